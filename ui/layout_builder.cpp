#include "ui/layout_builder.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <utility>
#include <vector>

#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListView>
#include <QPalette>
#include <QPixmap>
#include <QRadioButton>

#include "ui/control_geometry.h"
#include "ui/faces.h"
#include "ui/picture_density.h"
#include "ui/pictures/pictures.h"
#include "ui/twips.h"
#include "ui/widgets/command_button.h"
#include "ui/widgets/directory_picker.h"
#include "ui/widgets/drive_picker.h"
#include "ui/widgets/frame.h"
#include "ui/widgets/label.h"
#include "ui/widgets/picture_box.h"
#include "ui/widgets/picture_button.h"

namespace ui {

namespace layout {
namespace {

constexpr Colour System_Colour_Flag = 0x80000000u;
constexpr int System_Window_Background = 5;
constexpr int System_Window_Text = 8;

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

void Set_Palette_Colour(QWidget *widget, QPalette::ColorRole role, Colour colour)
{
    QPalette palette = widget->palette();
    palette.setColor(role, Colour_Of(colour));
    widget->setPalette(palette);
}

// Each kind's widget, made in its container with the look its row gives.
template <Kind kind> Class_Of_Kind<kind> *Make(const Control_Spec &spec, QWidget *container);

template <> Picture_Box *Make<Kind::Picture_Box>(const Control_Spec &spec, QWidget *container)
{
    auto *box = new Picture_Box(container);
    box->Set_Border(spec.border == Border::Line     ? Picture_Box::Border::Line
                   : spec.border == Border::Sunken ? Picture_Box::Border::Sunken
                                                   : Picture_Box::Border::None);
    box->Set_Background(Colour_Of(spec.background));
    return box;
}

template <> Picture_Button *Make<Kind::Picture_Button>(const Control_Spec &spec, QWidget *container)
{
    auto *button = new Picture_Button(container);
    button->Set_Border(spec.border == Border::Line ? Picture_Button::Border::Line : Picture_Button::Border::None);
    button->Set_Background(Colour_Of(spec.background));
    button->setCheckable(spec.Has(Checkable));
    return button;
}

template <> Label *Make<Kind::Label>(const Control_Spec &spec, QWidget *container)
{
    auto *label = new Label(container);
    if (spec.border == Border::Sunken)
        label->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    if (spec.background != Transparent) {
        label->setAutoFillBackground(true);
        if (spec.background != Default_Colour)
            Set_Palette_Colour(label, QPalette::Window, spec.background);
    }
    if (spec.fore != Default_Colour)
        Set_Palette_Colour(label, QPalette::WindowText, spec.fore);
    if (spec.Has(Centred))
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->Set_Sizes_To_Caption(spec.Has(Sizes_To_Caption));
    return label;
}

template <> Frame *Make<Kind::Frame>(const Control_Spec &spec, QWidget *container)
{
    auto *frame = new Frame(container);
    frame->Set_Background(Colour_Of(spec.background));
    frame->setAcceptDrops(spec.Has(Accepts_Drops));
    return frame;
}

// Catalogues may hold many thousands of skins: one row height for all items
// spares the list from measuring each one.
template <> QListView *Make<Kind::List_Box>(const Control_Spec &, QWidget *container)
{
    auto *list = new QListView(container);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setUniformItemSizes(true);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return list;
}

template <> Command_Button *Make<Kind::Command_Button>(const Control_Spec &, QWidget *container)
{
    return new Command_Button(container);
}

// Two option buttons of a group are one tab stop, at the selected one; the
// other still takes the focus by a click.
void Make_Group_One_Stop(QRadioButton *option)
{
    const auto follow = [option](bool checked) {
        option->setFocusPolicy(checked ? Qt::StrongFocus : Qt::ClickFocus);
    };
    follow(option->isChecked());
    QObject::connect(option, &QAbstractButton::toggled, option, follow);
}

template <> QRadioButton *Make<Kind::Option_Button>(const Control_Spec &spec, QWidget *container)
{
    auto *option = new QRadioButton(container);
    option->setAutoFillBackground(true);
    Set_Palette_Colour(option, option->backgroundRole(), spec.background);
    option->setChecked(spec.Has(Selected));
    Make_Group_One_Stop(option);
    return option;
}

template <> QLineEdit *Make<Kind::Text_Field>(const Control_Spec &, QWidget *container)
{
    auto *field = new QLineEdit(container);
    field->setMaxLength(std::numeric_limits<int>::max());
    return field;
}

template <> Drive_Picker *Make<Kind::Drive_Picker>(const Control_Spec &, QWidget *container)
{
    return new Drive_Picker(container);
}

template <> Directory_Picker *Make<Kind::Directory_Picker>(const Control_Spec &, QWidget *container)
{
    return new Directory_Picker(container);
}

void Set_Pointer(QWidget *control, Pointer pointer)
{
    if (pointer != Pointer::Hand)
        return;
    control->setCursor(Hand_Cursor());
    // A list shows its items on a viewport, which has its own pointer.
    if (auto *list = qobject_cast<QAbstractScrollArea *>(control))
        list->viewport()->setCursor(Hand_Cursor());
}

// The stored picture, loaded when it first shows.
template <typename Box> void Set_Picture(Box *box, const Control_Spec &spec)
{
    box->Set_Sizes_To_Picture(spec.Has(Sizes_To_Picture));
    if (spec.picture) {
        const char *picture = spec.picture;
        box->Set_Picture_Source([picture] { return Window_Pixmap(picture); });
    }
}

// What every control takes from its row, whatever its kind.
void Finish(QWidget *control, const Control_Spec &spec)
{
    control->setObjectName(QString::fromUtf8(::controls::Name_Of(spec.id)));
    // Every control gets its own mouse events; none pass on to its container.
    control->setAttribute(Qt::WA_NoMousePropagation);
    control->setFont(Font_Of(spec.font));
    Set_Geometry(control, {spec.left, spec.top, spec.width, spec.height});
    if (spec.caption)
        Set_Caption(control, QString::fromUtf8(spec.caption));
    if (auto *box = qobject_cast<Picture_Box *>(control))
        Set_Picture(box, spec);
    else if (auto *button = qobject_cast<Picture_Button *>(control))
        Set_Picture(button, spec);
    Set_Pointer(control, spec.pointer);
    if (!spec.visible)
        control->hide();
}

// A control as built, with its row.
struct Built {
    const Control_Spec *row;
    QWidget *control;
};

// Every control of the window, known by its object name, which is its
// identity's, in the rows' order.
std::vector<Built> Built_In(QWidget *window)
{
    std::vector<Built> built;
    for (QWidget *control : window->findChildren<QWidget *>()) {
        if (const Control_Spec *row = Find_Control(control->objectName().toStdString()))
            built.push_back({row, control});
    }
    std::sort(built.begin(), built.end(),
              [](const Built &a, const Built &b) { return Place_Of(a.row->id) < Place_Of(b.row->id); });
    return built;
}

// Labels are drawn on their container's surface, behind its other controls;
// otherwise the first control stored lies in front. Raising back to front
// gives that order among the controls of every container.
void Stack(const std::vector<Built> &built)
{
    for (bool labels : {true, false}) {
        for (auto control = built.rbegin(); control != built.rend(); ++control) {
            if ((control->row->kind == Kind::Label) == labels)
                control->control->raise();
        }
    }
}

// The focus follows the tab index through the whole window; the first stop
// that shows holds the focus when the window opens.
void Order_Focus(const std::vector<Built> &built)
{
    std::vector<std::pair<int, QWidget *>> stops; // tab index, control
    for (const Built &control : built) {
        if (control.control->focusPolicy() != Qt::NoFocus)
            stops.emplace_back(control.row->tab_index, control.control);
    }
    std::sort(stops.begin(), stops.end(),
              [](const auto &a, const auto &b) { return a.first < b.first; });
    for (std::size_t i = 1; i < stops.size(); ++i)
        QWidget::setTabOrder(stops[i - 1].second, stops[i].second);
    const auto first_shown = std::find_if(stops.begin(), stops.end(), [](const auto &stop) {
        return !stop.second->isHidden();
    });
    if (first_shown != stops.end())
        first_shown->second->setFocus();
}

} // namespace

template <Kind kind> Class_Of_Kind<kind> *Build(controls::Control_Id id, QWidget *container)
{
    const Control_Spec &spec = Row_Of(id);
    if (spec.kind != kind)
        qFatal("The row of %s is of another kind", ::controls::Name_Of(id));
    Class_Of_Kind<kind> *control = Make<kind>(spec, container);
    Finish(control, spec);
    return control;
}

template Picture_Box *Build<Kind::Picture_Box>(controls::Control_Id, QWidget *);
template Picture_Button *Build<Kind::Picture_Button>(controls::Control_Id, QWidget *);
template Label *Build<Kind::Label>(controls::Control_Id, QWidget *);
template Frame *Build<Kind::Frame>(controls::Control_Id, QWidget *);
template QListView *Build<Kind::List_Box>(controls::Control_Id, QWidget *);
template Command_Button *Build<Kind::Command_Button>(controls::Control_Id, QWidget *);
template QRadioButton *Build<Kind::Option_Button>(controls::Control_Id, QWidget *);
template QLineEdit *Build<Kind::Text_Field>(controls::Control_Id, QWidget *);
template Drive_Picker *Build<Kind::Drive_Picker>(controls::Control_Id, QWidget *);
template Directory_Picker *Build<Kind::Directory_Picker>(controls::Control_Id, QWidget *);

void Arrange(QWidget *window)
{
    const std::vector<Built> built = Built_In(window);
    Stack(built);
    Order_Focus(built);
}

void Set_Caption(QWidget *control, const QString &caption)
{
    if (auto *label = qobject_cast<Label *>(control))
        label->Set_Caption(caption);
    else if (auto *button = qobject_cast<QAbstractButton *>(control))
        button->setText(caption);
    else if (auto *field = qobject_cast<QLineEdit *>(control))
        field->setText(caption);
}

QColor Colour_Of(Colour colour)
{
    if (colour & System_Colour_Flag) {
        const QPalette palette = QApplication::palette();
        switch (colour & 0xFFu) {
        case System_Window_Background:
            return palette.color(QPalette::Base);
        case System_Window_Text:
            return palette.color(QPalette::Text);
        default:
            return palette.color(QPalette::Window);
        }
    }
    return QColor(colour & 0xFFu, (colour >> 8) & 0xFFu, (colour >> 16) & 0xFFu);
}

QFont Font_Of(const Font_Spec &font)
{
    const Font_Spec &face = font.face ? font : Standard_Font;
    QFont result;
    result.setFamilies(faces::Families_For(face.face));
    result.setStyleHint(QFont::SansSerif);
    result.setPixelSize(Font_Pixels(face.points));
    result.setBold(font.bold);
    return result;
}

} // namespace layout

} // namespace ui
