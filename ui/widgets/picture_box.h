#pragma once
#include <functional>

#include <QColor>
#include <QFrame>
#include <QPixmap>

#include "ui/widgets/picture_face.h"

// A box that shows a picture unscaled from the inner top-left corner of its
// border, clipped at its edges, on a plain background. It also serves as a
// container: children are placed from the inside of the border. It only
// shows: it never takes the focus (a picture that acts as a button is a
// PictureButton).
class PictureBox : public QFrame
{
    Q_OBJECT
public:
    enum class Border {
        None,
        Line,   // flat, one pixel, black
        Sunken, // the platform's sunken 3D border, two pixels
    };

    explicit PictureBox(QWidget *parent = nullptr);

    void setBackground(const QColor &colour);
    QColor background() const { return m_background; }

    void setBorder(Border border);

    // A box that sizes itself to its picture takes the picture's logical
    // size plus its border, now and at every later change of picture.
    void setSizesToPicture(bool sizes);

    void setPicture(const QPixmap &picture);
    // The picture `load` gives, loaded only when it is first needed (see
    // Picture_Face).
    void setPictureSource(std::function<QPixmap()> load);
    const QPixmap &picture() const;

signals:
    // The pointer moved over the box (with or without a button held).
    void mouseMoved();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void fitToPicture();

    QColor m_background;
    Border m_border = Border::None;
    bool m_sizesToPicture = false;
    Picture_Face m_face;
};
