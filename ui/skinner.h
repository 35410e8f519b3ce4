#pragma once
#include <functional>
#include <string>

#include <QString>
#include <QWidget>

#include "ui/file_list.h"

class CommandButton;
class DirPicker;
class DrivePicker;
class Frame;
class Label;
class PictureBox;
class QCloseEvent;
class QLineEdit;
class QMouseEvent;
class QListWidget;
class QPaintEvent;
class QRadioButton;
namespace lang {
struct Text_Row;
}
namespace settings {
struct Settings_Place;
}

// The program's one window. It is built from the layout table; its controls
// are reachable under their layout names. The window's outer place and size
// (title bar and borders included) are kept in twips.
class Skinner : public QWidget
{
    Q_OBJECT
public:
    // The program directory holds the settings file and the default
    // skins directory.
    explicit Skinner(const QString &program_directory, QWidget *parent = nullptr);

    // Outer geometry in twips. Changing it re-fixes the window's size.
    int Outer_Left() const { return m_outerLeft; }
    int Outer_Top() const { return m_outerTop; }
    int Outer_Width() const { return m_outerWidth; }
    int Outer_Height() const { return m_outerHeight; }
    void Move_To(int left, int top);
    void Set_Width(int width);
    void Set_Height(int height);
    void Set_Outer_Geometry(int left, int top, int width, int height);

    // The inner area in twips: the outer size less the borders and title bar.
    int Inner_Width() const;
    int Inner_Height() const;

    // Public procedures of the window.
    void Change_Langue();
    void Change_Pic();
    void Init_List();
    void Focus();
    void Fleche();
    void Sablier();

    // Window state.
    std::string Rep_Skins; // the skins directory (UTF-8 path)
    QString Code_Langue;
    bool Liaison = false;
    QString Msg_Sauver;
    QString Msg_Existe;
    QString Msg_Nom; // refusal of a skin name with a directory separator

    // The controls, in the layout's stored order. Lang and Option1 are
    // control arrays: Lang[1], Lang[12], Lang[14]; Option1[0], Option1[1].
    PictureBox *ChxLang = nullptr;
    PictureBox *btnFR = nullptr;
    PictureBox *btnEN = nullptr;
    PictureBox *ChoixDir = nullptr;
    PictureBox *Picture6 = nullptr;
    PictureBox *Picture4 = nullptr;
    DirPicker *Dir1 = nullptr;
    DrivePicker *Drive1 = nullptr;
    Label *Lang[15] = {};
    PictureBox *Vorn = nullptr;
    PictureBox *Bas = nullptr;
    PictureBox *Haut = nullptr;
    PictureBox *cadenas = nullptr;
    PictureBox *cadf = nullptr;
    PictureBox *cado = nullptr;
    PictureBox *Picture1 = nullptr;
    Frame *Frame4 = nullptr;
    QRadioButton *Option1[2] = {};
    Label *Label10 = nullptr;
    Label *Label9 = nullptr;
    Frame *Frame1 = nullptr;
    QListWidget *List1 = nullptr;
    CommandButton *Command1 = nullptr;
    CommandButton *Command2 = nullptr;
    Label *Label3 = nullptr;
    Label *Label1 = nullptr;
    PictureBox *Picture3 = nullptr;
    PictureBox *Fenetre = nullptr;
    PictureBox *Picture22 = nullptr;
    PictureBox *Picture5 = nullptr;
    Label *Label18 = nullptr;
    Label *Label17 = nullptr;
    Label *Label15 = nullptr;
    Label *Label8 = nullptr;
    Frame *Frame3 = nullptr;
    PictureBox *Picture2 = nullptr;
    QLineEdit *FicNom = nullptr;
    Label *Label7 = nullptr;
    Frame *Frame2 = nullptr;
    QListWidget *List2 = nullptr;
    CommandButton *Command3 = nullptr;
    CommandButton *Command4 = nullptr;
    Label *Label4 = nullptr;
    Label *Label2 = nullptr;
    CommandButton *Alt_Y = nullptr;
    Label *Label11 = nullptr;
    Label *Label5 = nullptr;
    Label *Label6 = nullptr;

protected:
    void paintEvent(QPaintEvent *event) override;

    // Start-up and shutdown
public:
    // The Load event: the version line, the settings, the language, the
    // pickers, the full height, the centring and the skin lists. Run once,
    // before the window is first shown.
    void Form_Load();

protected:
    // The Unload event: stores the settings; the close always goes ahead.
    void closeEvent(QCloseEvent *event) override;

public:
    // Whether the program directory exists but cannot be written, which
    // moves the settings file to the user's configuration directory (see
    // settings/settings_place.h). Empty: the file system is asked. A caller
    // can answer in its place.
    std::function<bool(const std::string &directory)> Is_Read_Only_Directory;

private:
    void Centre_On_Screen();
    settings::Settings_Place Settings_Place_Now() const;
    std::string m_programDirectory; // UTF-8 path

    // Pickers and preview
private:
    void Connect_Pickers();
    void List1_Click();
    void List2_Click();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void cadenas_Click();
    void Option1_Click();
    void Alt_Y_Click();
    void List_Click(QListWidget *list, Label *label, QListWidget *other);
    void Step_List(QListWidget *list, Label *label, int step);
    void Apply_Height(bool short_height);

    FileList File1; // lists the skins of Rep_Skins for Init_List

    // Save panel
public:
    // Every message box of the window goes through here: it shows the box
    // (see ui/message_boxes.h for the style and answer codes) and gives the
    // answer. Replaceable, so that a caller can answer in its place.
    std::function<int(const QString &prompt, const QString &title, int style)> Show_Message;

private:
    void Connect_Save();
    void Picture2_Click();
    void Select_Skin(QListWidget *list, const QString &name);

    // Panels and hint
protected:
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void Connect_Panels();
    void Picture1_Click();
    void Picture3_Click();
    void Picture4_Click();
    void Drive1_Change();

private:
    void Find_Controls();
    template <typename Control> Control *Control_Named(const char *name) const;
    void Apply_Outer_Geometry();
    QString *Text_Variable(const std::string &name);
    void Apply_Text(const lang::Text_Row &row, const QString &text);

    int m_outerLeft = 0;
    int m_outerTop = 0;
    int m_outerWidth = 0;
    int m_outerHeight = 0;
};
