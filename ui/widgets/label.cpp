#include "ui/widgets/label.h"

#include <QEvent>
#include <QMouseEvent>

Label::Label(QWidget *parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Qt indents the text of a framed label by half an "x" on the edges that
    // its alignment names, the top one included, which pushes a caption's
    // descenders out of a box sized for one line. The text starts at the border.
    setIndent(0);
    setMouseTracking(true);
}

void Label::setCaption(const QString &caption)
{
    setText(caption);
    fitToCaption();
}

void Label::setSizesToCaption(bool sizes)
{
    m_sizesToCaption = sizes;
    setWordWrap(!sizes);
    fitToCaption();
}

void Label::fitToCaption()
{
    if (!m_sizesToCaption)
        return;
    const QSize line = fontMetrics().size(Qt::TextSingleLine, text());
    const int border = 2 * frameWidth();
    resize(line + QSize(border, border));
}

void Label::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        fitToCaption();
}

void Label::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
    emit mouseMoved();
}
