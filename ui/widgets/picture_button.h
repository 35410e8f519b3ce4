#pragma once
#include <functional>

#include <QAbstractButton>
#include <QColor>
#include <QPixmap>

#include "ui/widgets/picture_face.h"

// A button that is a picture: it shows its picture as a picture box does
// (unscaled from the inner corner, on a plain background, the same whether
// pressed or not) and works as a button for the keyboard and assistive
// tools: it takes the focus by Tab and by a click, shows a focus mark when
// the focus came from the keyboard, and Space, Enter and Return
// press it as a click does. Qt exposes it as a push button with a press
// action, or, when checkable, as a check box with a toggle action.
class PictureButton : public QAbstractButton
{
    Q_OBJECT
public:
    enum class Border {
        None,
        Line, // flat, one pixel, black
    };

    explicit PictureButton(QWidget *parent = nullptr);

    void setBackground(const QColor &colour);
    void setBorder(Border border);

    // A button that sizes itself to its picture takes the picture's logical
    // size plus its border, now and at every later change of picture.
    void setSizesToPicture(bool sizes);

    void setPicture(const QPixmap &picture);
    // The picture `load` gives, loaded only when it is first needed (see
    // Picture_Face).
    void setPictureSource(std::function<QPixmap()> load);
    const QPixmap &picture() const;

signals:
    // The pointer moved over the button (with or without a button held).
    void mouseMoved();

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    int borderWidth() const { return m_border == Border::Line ? 1 : 0; }
    void fitToPicture();

    QColor m_background = Qt::white;
    Border m_border = Border::None;
    bool m_sizesToPicture = false;
    Picture_Face m_face;
};
