#pragma once
#include <QLabel>

namespace ui {

// A caption drawn on its container. The text is plain (never rich text), so
// any skin name shows as it is. A label either wraps its caption at word
// boundaries inside its box or sizes itself to the caption on one line,
// keeping its left and top.
class Label : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(bool sizesToCaption READ Sizes_To_Caption WRITE Set_Sizes_To_Caption)
public:
    explicit Label(QWidget *parent = nullptr);

    // Sets the text and, for a label that sizes itself, its new size.
    void Set_Caption(const QString &caption);
    // The same under QLabel's name, which it hides: the form's code sets a
    // label's caption through it (QLabel::setText is no virtual function, and
    // QLabel says nothing of a new text).
    void setText(const QString &caption) { Set_Caption(caption); }

    bool Sizes_To_Caption() const { return sizes_to_caption_; }
    void Set_Sizes_To_Caption(bool sizes);

protected:
    void changeEvent(QEvent *event) override;

private:
    void Fit_To_Caption();

    bool sizes_to_caption_ = false;
};

} // namespace ui
