#pragma once
#include <functional>
#include <utility>

#include <QColor>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QString>

#include "ui/picture_density.h"
#include "ui/widgets/picture_face.h"

namespace ui {

// What a picture box and a picture button share, on top of the Qt widget
// `Base` each builds on: a plain background, the picture (see Picture_Face)
// drawn inside the border, and the choice to size itself to its picture.
// The form sets them through the properties each class declares.
template <typename Base> class Picture_Widget : public Base
{
public:
    using Base::Base;

    // The background, by default the system's window background.
    const QColor &Background() const { return background_; }
    void Set_Background(const QColor &colour)
    {
        background_ = colour;
        this->update();
    }

    // A widget that sizes itself to its picture takes the picture's logical
    // size plus its border, now and at every later change of picture.
    bool Sizes_To_Picture() const { return sizes_to_picture_; }
    void Set_Sizes_To_Picture(bool sizes)
    {
        sizes_to_picture_ = sizes;
        Fit_To_Picture();
    }

    void Set_Picture(const QPixmap &picture)
    {
        face_.Set(picture);
        Fit_To_Picture();
        this->update();
    }
    // The picture `load` gives, loaded only when it is first needed.
    void Set_Picture_Source(std::function<QPixmap()> load)
    {
        face_.Set_Source(std::move(load));
        Fit_To_Picture();
        this->update();
    }
    const QPixmap &Picture() const { return face_.Picture(); }

    // One of the window's own pictures (ui/pictures/pictures.h), by its
    // resource path, at the screen's density, loaded when first needed.
    const QString &Picture_Path() const { return picture_path_; }
    void Set_Picture_Path(const QString &path)
    {
        picture_path_ = path;
        Set_Picture_Source([path] { return Window_Pixmap(path.toUtf8().constData()); });
    }

protected:
    virtual int Border_Width() const = 0;

    // A widget that sizes itself to its picture needs the picture now. A
    // picture drawn for a denser screen takes the room of its logical size.
    void Fit_To_Picture()
    {
        if (sizes_to_picture_ && !Picture().isNull())
            this->resize(Picture().deviceIndependentSize().toSize() + QSize(2 * Border_Width(), 2 * Border_Width()));
    }

    // The background, then the picture inside the border.
    void Paint_Picture(QPainter &painter) const
    {
        painter.fillRect(this->rect(), background_);
        const int border = Border_Width();
        face_.Draw(painter, this->rect().adjusted(border, border, -border, -border), this->devicePixelRatioF());
    }

    // The one-pixel black line of a flat border.
    void Paint_Line(QPainter &painter) const
    {
        painter.setPen(Qt::black);
        painter.drawRect(this->rect().adjusted(0, 0, -1, -1));
    }

private:
    QColor background_ = QGuiApplication::palette().color(QPalette::Base);
    bool sizes_to_picture_ = false;
    QString picture_path_;
    Picture_Face face_;
};

} // namespace ui
