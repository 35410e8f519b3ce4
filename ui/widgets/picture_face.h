#pragma once
#include <functional>

#include <QPixmap>

class QPainter;
class QRect;

namespace ui {

// The picture a box or a button shows: unscaled from the inner top-left
// corner, clipped at the inner edges, and loaded only when first needed
// (painted or asked for). A picture replaced before that is never loaded.
class Picture_Face
{
public:
    void Set(const QPixmap &picture);
    void Set_Source(std::function<QPixmap()> load);
    const QPixmap &Picture() const;

    // Drawn at its logical size: a picture of another density than the
    // screen's is resampled smoothly; one of a single density (a skin's)
    // keeps its pixels sharp.
    void Draw(QPainter &painter, const QRect &inside, qreal screen_ratio) const;

private:
    void Load_Pending() const;

    mutable QPixmap picture_;
    mutable std::function<QPixmap()> pending_load_;
};

} // namespace ui
