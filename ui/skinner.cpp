#include "ui/skinner.h"

#include <algorithm>
#include <string_view>

#include <QIcon>
#include <QPainter>
#include <QPalette>
#include <QRect>
#include <QStyle>

#include "files/error_text.h"
#include "lang/texts.h"
#include "ui/accessibility.h"
#include "ui/control_geometry.h"
#include "ui/focus_chain.h"
#include "ui/layout.h"
#include "ui/layout_builder.h"
#include "ui/picture_density.h"
#include "ui/pictures/pictures.h"
#include "ui/standard_texts.h"
#include "ui/twips.h"
#include "ui/widgets/command_button.h"
#include "ui/widgets/directory_picker.h"
#include "ui/widgets/drive_picker.h"
#include "ui/widgets/frame.h"
#include "ui/widgets/label.h"
#include "ui/widgets/picture_box.h"
#include "ui/widgets/picture_button.h"

namespace ui {

namespace {

QIcon Program_Icon()
{
    return Window_Icon({pictures::Icon48, pictures::Icon32, pictures::Icon24, pictures::Icon16});
}

// The language table's texts are UTF-8.
QString From_Table(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

Skinner::Skinner(const QString &program_directory, Surroundings &surroundings, const session::Program_Layout &layout,
                 QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      surroundings_(surroundings),
      program_directory_(program_directory.toStdString()),
      layout_(layout)
{
    accessibility::Install();
    setObjectName(QString::fromUtf8(layout::Window_Name));
    setWindowTitle(QString::fromUtf8(layout::Window.caption));
    setWindowIcon(Program_Icon());
    layout::Build(this, controls_);
    Set_Outer_Geometry({0, 0, layout::Window.inner_width + layout::Window_Frame.width,
                        layout::Window.inner_height + layout::Window_Frame.height});
    connect(controls_.Language_Button, &QAbstractButton::clicked, this, &Skinner::Switch_Language);
    Connect_Pickers();
    Connect_Save();
    Connect_Panels();
    session_.Set_Listener(this);
}

Skinner::~Skinner()
{
    session_.Set_Listener(nullptr);
}

// The one place where the outer twips become the window's Qt geometry: the
// outer corner is the frame's corner, the fixed size is the inner area, the
// outer size less the layout's nominal frame.
void Skinner::Set_Outer_Geometry(const layout::Twips_Rect &outer)
{
    outer_ = outer;
    setFixedSize(std::max(1, Pixels(outer.width - layout::Window_Frame.width)),
                 std::max(1, Pixels(outer.height - layout::Window_Frame.height)));
    move(Pixels(outer.left), Pixels(outer.top));
}

bool Skinner::focusNextPrevChild(bool next)
{
    QWidget *stop = focus_chain::Next_Stop(this, next);
    if (!stop)
        return false;
    stop->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void Skinner::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), layout::Colour_Of(layout::Window.background));
    Paint_Title_Shadow(painter);
}

// The shadow is the title's caption drawn as the title label draws it, in
// the shadow's colour and place; every control lies in front of it.
void Skinner::Paint_Title_Shadow(QPainter &painter) const
{
    const Label *title = controls_.Title_Label;
    layout::Twips_Rect place = layout::Geometry(title);
    place.left += layout::Title_Shadow.offset;
    place.top += layout::Title_Shadow.offset;
    QPalette palette = title->palette();
    palette.setColor(QPalette::WindowText, layout::Colour_Of(layout::Title_Shadow.colour));
    painter.setFont(title->font());
    const int flags = static_cast<int>(title->alignment()) | (title->wordWrap() ? Qt::TextWordWrap : 0)
                      | Qt::TextForceLeftToRight;
    const QRect area(Pixels(place.left), Pixels(place.top), Pixels(place.width), Pixels(place.height));
    style()->drawItemText(&painter, area, flags, palette, true, title->text(), QPalette::WindowText);
}

// Switches to the other language: exactly "EN" goes to French, anything else
// to English.
void Skinner::Switch_Language()
{
    session_.Switch_Language();
}

// The captions, the pictures and what assistive tools say of the controls,
// all from the language table; then Qt's own texts follow.
void Skinner::Language_Changed(lang::Language language)
{
    for (const lang::Text_Row &row : lang::Texts()) {
        const QString shown = From_Table(lang::Text_In(row, language));
        QWidget *control = controls_.Widget(row.target);
        switch (row.kind) {
        case lang::Target_Kind::Caption:
            layout::Set_Caption(control, shown);
            break;
        case lang::Target_Kind::Accessible_Name:
            control->setAccessibleName(shown);
            break;
        case lang::Target_Kind::Accessible_Description:
            control->setAccessibleDescription(shown);
            break;
        }
    }
    controls_.Save_Button->Set_Picture(
        Window_Pixmap(language == lang::Language::French ? pictures::Save_Button_Fr : pictures::Save_Button_En));
    standard_texts::Use(language);
}

QString Skinner::Message_Text(lang::Message message) const
{
    return From_Table(lang::Message_In(message, session_.Language()));
}

QString Skinner::Error_Text(int error) const
{
    const std::string_view text = lang::System_Error_In(error, session_.Language());
    return text.empty() ? QString::fromStdString(files::Error_Text(error)) : From_Table(text);
}

} // namespace ui
