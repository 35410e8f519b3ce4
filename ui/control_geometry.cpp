#include "ui/control_geometry.h"

#include <QRect>
#include <QVariant>
#include <QWidget>

#include "ui/twips.h"
#include "ui/widgets/picture_box.h"

namespace ui {

namespace layout {
namespace {

constexpr const char *Twips_Property = "twipsGeometry";

// Controls inside a picture box are placed from the inside of its border.
QPoint Inner_Origin(const QWidget *container)
{
    const auto *box = qobject_cast<const Picture_Box *>(container);
    return box ? box->contentsRect().topLeft() : QPoint(0, 0);
}

QRect Pixel_Geometry(const QWidget *control)
{
    return control->geometry().translated(-Inner_Origin(control->parentWidget()));
}

// The stored twips while they still give the control's pixels.
int Twips_Of(int stored, int pixels)
{
    return Pixels(stored) == pixels ? stored : Twips(pixels);
}

} // namespace

Twips_Rect Geometry(const QWidget *control)
{
    const QRect pixels = Pixel_Geometry(control);
    const QVariant stored = control->property(Twips_Property);
    const QRect twips = stored.isValid() ? stored.toRect() : QRect();
    return {Twips_Of(twips.x(), pixels.x()), Twips_Of(twips.y(), pixels.y()),
            Twips_Of(twips.width(), pixels.width()),
            Twips_Of(twips.height(), pixels.height())};
}

void Set_Geometry(QWidget *control, const Twips_Rect &rect)
{
    control->setProperty(Twips_Property,
                         QRect(rect.left, rect.top, rect.width, rect.height));
    const QPoint origin = Inner_Origin(control->parentWidget());
    control->setGeometry(origin.x() + Pixels(rect.left), origin.y() + Pixels(rect.top),
                         Pixels(rect.width), Pixels(rect.height));
}

void Set_Left(QWidget *control, int left)
{
    Twips_Rect rect = Geometry(control);
    rect.left = left;
    Set_Geometry(control, rect);
}

void Set_Top(QWidget *control, int top)
{
    Twips_Rect rect = Geometry(control);
    rect.top = top;
    Set_Geometry(control, rect);
}

void Set_Height(QWidget *control, int height)
{
    Twips_Rect rect = Geometry(control);
    rect.height = height;
    Set_Geometry(control, rect);
}

} // namespace layout

} // namespace ui
