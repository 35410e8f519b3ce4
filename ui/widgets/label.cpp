#include "ui/widgets/label.h"

#include <QEvent>

namespace ui {

Label::Label(QWidget *parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Qt indents the text of a framed label by half an "x" on the edges that
    // its alignment names, the top one included, which pushes a caption's
    // descenders out of a box sized for one line. The text starts at the border.
    setIndent(0);
}

void Label::Set_Caption(const QString &caption)
{
    QLabel::setText(caption);
    Fit_To_Caption();
}

void Label::Set_Sizes_To_Caption(bool sizes)
{
    sizes_to_caption_ = sizes;
    setWordWrap(!sizes);
    Fit_To_Caption();
}

void Label::Fit_To_Caption()
{
    if (!sizes_to_caption_)
        return;
    const QSize line = fontMetrics().size(Qt::TextSingleLine, text());
    const int border = 2 * frameWidth();
    resize(line + QSize(border, border));
}

void Label::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        Fit_To_Caption();
}

} // namespace ui
