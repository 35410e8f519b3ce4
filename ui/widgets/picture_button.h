#pragma once
#include <QAbstractButton>

#include "ui/widgets/picture_widget.h"

namespace ui {

// A button that is a picture: it shows its picture as a picture box does
// (unscaled from the inner corner, on a plain background, the same whether
// pressed or not) and works as a button for the keyboard and assistive
// tools: it takes the focus by Tab and by a click, shows a focus mark when
// the focus came from the keyboard, and Space, Enter and Return
// press it as a click does. Qt exposes it as a push button with a press
// action, or, when checkable, as a check box with a toggle action.
class Picture_Button : public Picture_Widget<QAbstractButton>
{
    Q_OBJECT
    Q_PROPERTY(Border border READ Border_Style WRITE Set_Border)
    Q_PROPERTY(QColor background READ Background WRITE Set_Background)
    Q_PROPERTY(QString picture READ Picture_Path WRITE Set_Picture_Path)
    Q_PROPERTY(bool sizesToPicture READ Sizes_To_Picture WRITE Set_Sizes_To_Picture)
public:
    enum class Border {
        None,
        Line, // flat, one pixel, black
    };
    Q_ENUM(Border)

    explicit Picture_Button(QWidget *parent = nullptr);

    Border Border_Style() const { return border_; }
    void Set_Border(Border border);

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    int Border_Width() const override { return border_ == Border::Line ? 1 : 0; }

    Border border_ = Border::None;
};

} // namespace ui
