#include "ui/widgets/picture_face.h"

#include <utility>

#include <QPainter>
#include <QRect>

namespace ui {

void Picture_Face::Set(const QPixmap &picture)
{
    pending_load_ = nullptr;
    picture_ = picture;
}

void Picture_Face::Set_Source(std::function<QPixmap()> load)
{
    pending_load_ = std::move(load);
    picture_ = QPixmap();
}

const QPixmap &Picture_Face::Picture() const
{
    Load_Pending();
    return picture_;
}

void Picture_Face::Load_Pending() const
{
    if (pending_load_)
        picture_ = std::exchange(pending_load_, nullptr)();
}

void Picture_Face::Draw(QPainter &painter, const QRect &inside, qreal screen_ratio) const
{
    const QPixmap &shown = Picture();
    if (shown.isNull())
        return;
    painter.save();
    painter.setClipRect(inside);
    if (shown.devicePixelRatio() > 1.0 && shown.devicePixelRatio() != screen_ratio)
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(inside.topLeft(), shown);
    painter.restore();
}

} // namespace ui
