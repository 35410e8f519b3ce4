#pragma once
#include <functional>

#include <QColor>
#include <QFrame>
#include <QPixmap>

// A box that shows a picture unscaled from the inner top-left corner of its
// border, clipped at its edges, on a plain background. It also serves as a
// container: children are placed from the inside of the border. It takes the
// focus but shows no mark of it and reacts to no key.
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
    // The picture `load` gives, loaded only when it is first needed: when
    // the box is painted or its picture asked for. A box whose picture is
    // replaced before that, or that never shows, never loads it.
    void setPictureSource(std::function<QPixmap()> load);
    const QPixmap &picture() const;

signals:
    // Left button pressed and released inside the box.
    void clicked();
    // The pointer moved over the box (with or without a button held).
    void mouseMoved();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void fitToPicture();
    void loadPending() const;

    QColor m_background;
    Border m_border = Border::None;
    bool m_sizesToPicture = false;
    bool m_pressed = false;
    mutable QPixmap m_picture;
    mutable std::function<QPixmap()> m_pendingLoad;
};
