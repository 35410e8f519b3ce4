#pragma once
#include <QFrame>

#include "ui/widgets/picture_widget.h"

namespace ui {

// A box that shows a picture unscaled from the inner top-left corner of its
// border, clipped at its edges, on a plain background. It also serves as a
// container: children are placed from the inside of the border. It only
// shows: it never takes the focus (a picture that acts as a button is a
// Picture_Button).
class Picture_Box : public Picture_Widget<QFrame>
{
    Q_OBJECT
    Q_PROPERTY(Border border READ Border_Style WRITE Set_Border)
    Q_PROPERTY(QColor background READ Background WRITE Set_Background)
    Q_PROPERTY(QString picture READ Picture_Path WRITE Set_Picture_Path)
    Q_PROPERTY(bool sizesToPicture READ Sizes_To_Picture WRITE Set_Sizes_To_Picture)
public:
    enum class Border {
        None,
        Line,   // flat, one pixel, black
        Sunken, // the platform's sunken 3D border, two pixels
    };
    Q_ENUM(Border)

    explicit Picture_Box(QWidget *parent = nullptr);

    Border Border_Style() const { return border_; }
    void Set_Border(Border border);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int Border_Width() const override { return frameWidth(); }

    Border border_ = Border::None;
};

} // namespace ui
