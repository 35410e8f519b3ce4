#include "ui/form_looks.h"

#include <QAbstractScrollArea>
#include <QCursor>
#include <QFont>
#include <QGuiApplication>
#include <QPixmap>
#include <QVariant>
#include <QWidget>

#include "ui/faces.h"
#include "ui/picture_density.h"
#include "ui/pictures/pictures.h"

namespace ui {

namespace form_looks {
namespace {

constexpr const char *Font_Pixels_Property = "fontPixels";
constexpr const char *Hand_Pointer_Property = "handPointer";

// The hand at the screen's density. QCursor takes the hotspot in logical
// pixels, but the X11 backend hands picture and hotspot to the server as they
// are, in the picture's own pixels; there both are given in those pixels.
QCursor Make_Hand_Cursor()
{
    QPixmap hand = Window_Pixmap(pictures::Hand);
    QPointF hotspot(pictures::Hand_Hotspot_X, pictures::Hand_Hotspot_Y);
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        hotspot *= hand.devicePixelRatio();
        hand.setDevicePixelRatio(1.0);
    }
    return QCursor(hand, qRound(hotspot.x()), qRound(hotspot.y()));
}

const QCursor &Hand_Cursor()
{
    static const QCursor hand = Make_Hand_Cursor();
    return hand;
}

// The form's family and weight at the size in pixels.
void Set_Font(QWidget *control, int pixels)
{
    const QFont form = control->font();
    QFont font;
    font.setFamilies(faces::Families_For(form.family().toUtf8().constData()));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixels);
    font.setBold(form.bold());
    control->setFont(font);
}

void Set_Hand_Pointer(QWidget *control)
{
    control->setCursor(Hand_Cursor());
    // A list shows its items on a viewport, which has its own pointer.
    if (auto *list = qobject_cast<QAbstractScrollArea *>(control))
        list->viewport()->setCursor(Hand_Cursor());
}

} // namespace

void Apply(QWidget *window)
{
    for (QWidget *control : window->findChildren<QWidget *>()) {
        const QVariant pixels = control->property(Font_Pixels_Property);
        if (!pixels.isValid())
            continue;
        control->setAttribute(Qt::WA_NoMousePropagation);
        Set_Font(control, pixels.toInt());
        if (control->property(Hand_Pointer_Property).toBool())
            Set_Hand_Pointer(control);
    }
}

} // namespace form_looks

} // namespace ui
