#include "ui/skinner.h"

#include <algorithm>
#include <string_view>

#include <QIcon>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QRadioButton>

#include "lang/texts.h"
#include "ui/layout.h"
#include "ui/layout_builder.h"
#include "ui/picture_density.h"
#include "ui/pictures/pictures.h"
#include "ui/standard_texts.h"
#include "ui/twips.h"
#include "ui/widgets/command_button.h"
#include "ui/widgets/dir_picker.h"
#include "ui/widgets/drive_picker.h"
#include "ui/widgets/frame.h"
#include "ui/widgets/label.h"
#include "ui/widgets/picture_box.h"

namespace {

constexpr const char *Window_Caption = "Korvex Skins Mixer";
constexpr layout::Colour Window_Background = 0x00FFC0C0u;

// The inner area as laid out; the window starts with it until start-up
// gives the window its working size.
constexpr int Stored_Inner_Width = 15240;
constexpr int Stored_Inner_Height = 8655;

// The window frame assumed when outer twips become the inner area: the
// platform's real frame varies, so one nominal frame keeps the layout fixed.
constexpr int Frame_Border_Pixels = 4;
constexpr int Title_Bar_Pixels = 23;
constexpr int Frame_Width_Twips = Twips(2 * Frame_Border_Pixels);
constexpr int Frame_Height_Twips = Twips(Title_Bar_Pixels + 2 * Frame_Border_Pixels);

QIcon Program_Icon()
{
    return Window_Icon({pictures::Icon48, pictures::Icon32, pictures::Icon24, pictures::Icon16});
}

} // namespace

Skinner::Skinner(const QString &program_directory, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_programDirectory(program_directory.toStdString())
{
    setObjectName(QString::fromUtf8(layout::Window_Name));
    setWindowTitle(QString::fromUtf8(Window_Caption));
    setWindowIcon(Program_Icon());
    layout::Build(this);
    Find_Controls();
    Set_Outer_Geometry(0, 0, Stored_Inner_Width + Frame_Width_Twips,
                       Stored_Inner_Height + Frame_Height_Twips);
    connect(ChxLang, &PictureBox::clicked, this, &Skinner::Change_Langue);
    Connect_Pickers();
    Connect_Save();
    Connect_Panels();
}

template <typename Control> Control *Skinner::Control_Named(const char *name) const
{
    auto *control = findChild<Control *>(QString::fromUtf8(name));
    if (!control)
        qFatal("The layout has no control %s of the expected kind", name);
    return control;
}

void Skinner::Find_Controls()
{
    ChxLang = Control_Named<PictureBox>("ChxLang");
    btnFR = Control_Named<PictureBox>("btnFR");
    btnEN = Control_Named<PictureBox>("btnEN");
    ChoixDir = Control_Named<PictureBox>("ChoixDir");
    Picture6 = Control_Named<PictureBox>("Picture6");
    Picture4 = Control_Named<PictureBox>("Picture4");
    Dir1 = Control_Named<DirPicker>("Dir1");
    Drive1 = Control_Named<DrivePicker>("Drive1");
    for (int index : {1, 12, 14})
        Lang[index] = Control_Named<Label>(("Lang(" + std::to_string(index) + ")").c_str());
    Vorn = Control_Named<PictureBox>("Vorn");
    Bas = Control_Named<PictureBox>("Bas");
    Haut = Control_Named<PictureBox>("Haut");
    cadenas = Control_Named<PictureBox>("cadenas");
    cadf = Control_Named<PictureBox>("cadf");
    cado = Control_Named<PictureBox>("cado");
    Picture1 = Control_Named<PictureBox>("Picture1");
    Frame4 = Control_Named<Frame>("Frame4");
    Option1[0] = Control_Named<QRadioButton>("Option1(0)");
    Option1[1] = Control_Named<QRadioButton>("Option1(1)");
    Label10 = Control_Named<Label>("Label10");
    Label9 = Control_Named<Label>("Label9");
    Frame1 = Control_Named<Frame>("Frame1");
    List1 = Control_Named<QListWidget>("List1");
    Command1 = Control_Named<CommandButton>("Command1");
    Command2 = Control_Named<CommandButton>("Command2");
    Label3 = Control_Named<Label>("Label3");
    Label1 = Control_Named<Label>("Label1");
    Picture3 = Control_Named<PictureBox>("Picture3");
    Fenetre = Control_Named<PictureBox>("Fenetre");
    Picture22 = Control_Named<PictureBox>("Picture22");
    Picture5 = Control_Named<PictureBox>("Picture5");
    Label18 = Control_Named<Label>("Label18");
    Label17 = Control_Named<Label>("Label17");
    Label15 = Control_Named<Label>("Label15");
    Label8 = Control_Named<Label>("Label8");
    Frame3 = Control_Named<Frame>("Frame3");
    Picture2 = Control_Named<PictureBox>("Picture2");
    FicNom = Control_Named<QLineEdit>("FicNom");
    Label7 = Control_Named<Label>("Label7");
    Frame2 = Control_Named<Frame>("Frame2");
    List2 = Control_Named<QListWidget>("List2");
    Command3 = Control_Named<CommandButton>("Command3");
    Command4 = Control_Named<CommandButton>("Command4");
    Label4 = Control_Named<Label>("Label4");
    Label2 = Control_Named<Label>("Label2");
    Alt_Y = Control_Named<CommandButton>("Alt_Y");
    Label11 = Control_Named<Label>("Label11");
    Label5 = Control_Named<Label>("Label5");
    Label6 = Control_Named<Label>("Label6");
}

void Skinner::Move_To(int left, int top)
{
    Set_Outer_Geometry(left, top, m_outerWidth, m_outerHeight);
}

void Skinner::Set_Width(int width)
{
    Set_Outer_Geometry(m_outerLeft, m_outerTop, width, m_outerHeight);
}

void Skinner::Set_Height(int height)
{
    Set_Outer_Geometry(m_outerLeft, m_outerTop, m_outerWidth, height);
}

void Skinner::Set_Outer_Geometry(int left, int top, int width, int height)
{
    m_outerLeft = left;
    m_outerTop = top;
    m_outerWidth = width;
    m_outerHeight = height;
    Apply_Outer_Geometry();
}

int Skinner::Inner_Width() const
{
    return m_outerWidth - Frame_Width_Twips;
}

int Skinner::Inner_Height() const
{
    return m_outerHeight - Frame_Height_Twips;
}

// The one place where the outer twips become the window's Qt geometry: the
// outer corner is the frame's corner, the fixed size is the inner area.
void Skinner::Apply_Outer_Geometry()
{
    setFixedSize(std::max(1, Pixels(Inner_Width())), std::max(1, Pixels(Inner_Height())));
    move(Pixels(m_outerLeft), Pixels(m_outerTop));
}

void Skinner::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), layout::Colour_Of(Window_Background));
}

QString *Skinner::Text_Variable(const std::string &name)
{
    if (name == "Code_Langue")
        return &Code_Langue;
    if (name == "Msg_Sauver")
        return &Msg_Sauver;
    if (name == "Msg_Existe")
        return &Msg_Existe;
    if (name == "Msg_Nom")
        return &Msg_Nom;
    return nullptr;
}

// Switches to the other language: exactly "EN" goes to French, anything else
// to English. The rows apply in table order: the code, the save button's
// picture from its store, the captions, the messages and what assistive
// tools say of the controls; then Qt's own texts follow.
void Skinner::Change_Langue()
{
    const lang::Language language = lang::Language_After(Code_Langue.toStdString());
    for (const lang::Text_Row &row : lang::Texts()) {
        const std::string_view text = lang::Text_In(row, language);
        Apply_Text(row, QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    }
    standard_texts::Use(language);
}

void Skinner::Apply_Text(const lang::Text_Row &row, const QString &text)
{
    const QString target = QString::fromUtf8(row.target);
    switch (row.kind) {
    case lang::Target_Kind::Variable:
        if (QString *variable = Text_Variable(row.target))
            *variable = text;
        break;
    case lang::Target_Kind::Picture: {
        auto *box = findChild<PictureBox *>(target);
        const auto *store = findChild<PictureBox *>(text);
        if (box && store)
            box->setPicture(store->picture());
        break;
    }
    case lang::Target_Kind::Caption:
        if (QWidget *control = findChild<QWidget *>(target))
            layout::Set_Caption(control, text);
        break;
    case lang::Target_Kind::Accessible_Name:
        if (QWidget *control = findChild<QWidget *>(target))
            control->setAccessibleName(text);
        break;
    case lang::Target_Kind::Accessible_Description:
        if (QWidget *control = findChild<QWidget *>(target))
            control->setAccessibleDescription(text);
        break;
    }
}
