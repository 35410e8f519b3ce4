#pragma once
#include <functional>
#include <utility>

#include <QColor>
#include <QPainter>
#include <QPixmap>

#include "ui/widgets/picture_face.h"

// What a picture box and a picture button share, on top of the Qt widget
// `Base` each builds on: a plain background, the picture (see Picture_Face)
// drawn inside the border, and the choice to size itself to its picture.
template <typename Base>
class Picture_Widget : public Base
{
public:
    using Base::Base;

    void setBackground(const QColor &colour)
    {
        m_background = colour;
        this->update();
    }
    QColor background() const { return m_background; }

    // A widget that sizes itself to its picture takes the picture's logical
    // size plus its border, now and at every later change of picture.
    void setSizesToPicture(bool sizes)
    {
        m_sizesToPicture = sizes;
        fitToPicture();
    }

    void setPicture(const QPixmap &picture)
    {
        m_face.set(picture);
        fitToPicture();
        this->update();
    }
    // The picture `load` gives, loaded only when it is first needed.
    void setPictureSource(std::function<QPixmap()> load)
    {
        m_face.setSource(std::move(load));
        fitToPicture();
        this->update();
    }
    const QPixmap &picture() const { return m_face.picture(); }

protected:
    virtual int borderWidth() const = 0;

    // A widget that sizes itself to its picture needs the picture now. A
    // picture drawn for a denser screen takes the room of its logical size.
    void fitToPicture()
    {
        if (m_sizesToPicture && !picture().isNull())
            this->resize(picture().deviceIndependentSize().toSize()
                         + QSize(2 * borderWidth(), 2 * borderWidth()));
    }

    // The background, then the picture inside the border.
    void paintPicture(QPainter &painter) const
    {
        painter.fillRect(this->rect(), m_background);
        const int border = borderWidth();
        m_face.draw(painter, this->rect().adjusted(border, border, -border, -border), this->devicePixelRatioF());
    }

    // The one-pixel black line of a flat border.
    void paintLine(QPainter &painter) const
    {
        painter.setPen(Qt::black);
        painter.drawRect(this->rect().adjusted(0, 0, -1, -1));
    }

private:
    QColor m_background = Qt::white;
    bool m_sizesToPicture = false;
    Picture_Face m_face;
};
