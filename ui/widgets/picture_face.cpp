#include "ui/widgets/picture_face.h"

#include <utility>

#include <QPainter>
#include <QRect>

void Picture_Face::set(const QPixmap &picture)
{
    m_pendingLoad = nullptr;
    m_picture = picture;
}

void Picture_Face::setSource(std::function<QPixmap()> load)
{
    m_pendingLoad = std::move(load);
    m_picture = QPixmap();
}

const QPixmap &Picture_Face::picture() const
{
    loadPending();
    return m_picture;
}

void Picture_Face::loadPending() const
{
    if (m_pendingLoad)
        m_picture = std::exchange(m_pendingLoad, nullptr)();
}

void Picture_Face::draw(QPainter &painter, const QRect &inside, qreal screen_ratio) const
{
    const QPixmap &shown = picture();
    if (shown.isNull())
        return;
    painter.save();
    painter.setClipRect(inside);
    if (shown.devicePixelRatio() > 1.0 && shown.devicePixelRatio() != screen_ratio)
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(inside.topLeft(), shown);
    painter.restore();
}
