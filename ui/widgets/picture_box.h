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
public:
    enum class Border {
        None,
        Line,   // flat, one pixel, black
        Sunken, // the platform's sunken 3D border, two pixels
    };

    explicit Picture_Box(QWidget *parent = nullptr);

    void Set_Border(Border border);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int Border_Width() const override { return frameWidth(); }

    Border border_ = Border::None;
};

} // namespace ui
