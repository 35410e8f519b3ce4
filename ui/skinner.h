#pragma once
#include <memory>
#include <string>

#include <QMessageBox>
#include <QString>
#include <QWidget>

#include "session/mixing_session.h"
#include "session/program_places.h"
#include "ui/folder_watch.h"
#include "ui/message_boxes.h"
#include "ui/surroundings.h"
#include "ui/window_geometry.h"

class QCloseEvent;
class QEvent;
class QPainter;
class QPaintEvent;

namespace Ui {
class Skinner;
}

namespace ui {

class About_Panel;
class Catalogue_Model;
class Directory_Panel;
class Height_Group;
class Import_Flow;
class Picker_Group;
class Preview_Group;
class Save_Group;
class Skin_Menu;
class Skin_Tidying;

// The program's one window: a view of its mixing session. Its controls come
// from its form (ui/skinner.ui); its groups react to them, and the window
// wires the groups to the session and to each other, and reacts itself to
// the few controls of its own: the language button, the padlock and the
// title. The window's outer place and size (title bar and borders included)
// are kept in twips.
class Skinner : public QWidget, private session::Listener
{
    Q_OBJECT
public:
    // The layout the program was built for says where the settings file and
    // the default skins directory are: beside the program in its directory,
    // or in the user's own directories for an installed program (see
    // session/program_places.h). The program directory is the system's
    // bytes, never decoded; empty when it could not be known. Message boxes
    // and the question whether the program directory can be written go to
    // `surroundings`.
    explicit Skinner(const std::string &program_directory,
                     Surroundings &surroundings = Desktop_Surroundings::Instance(),
                     const session::Program_Layout &layout = {}, QWidget *parent = nullptr);
    ~Skinner() override;

    // What the window shows and works on.
    session::Mixing_Session &Session() { return session_; }
    const session::Mixing_Session &Session() const { return session_; }

    // The outer place and size in twips, title bar and borders included.
    // Setting it places the window and fixes its inner size.
    const window_geometry::Twips_Rect &Outer_Geometry() const { return outer_; }
    void Set_Outer_Geometry(const window_geometry::Twips_Rect &outer);

    // The window's controls, as its form made them, under their object names:
    // for the suites and tools that work the window.
    const Ui::Skinner &Form() const { return *form_; }
    // Skins in by drop or file dialog, and out as archives: its slots take
    // the lists' menu's requests.
    Import_Flow &Imports() { return *imports_; }
    // The skin lists' context menu, whose import and share entries the
    // archive controller answers.
    Skin_Menu &Skin_Menu_Of_Lists() const { return *skin_menu_; }

    // Public procedures of the window.
    void Switch_Language();
    void Trim_And_Select_Field();
    void Normal_Cursor();
    void Busy_Cursor();

    // The start: the version line, the settings, the language, the pickers,
    // the full height, the centring and the skin lists. Run once, before the
    // window is first shown.
    void Start();

protected:
    void paintEvent(QPaintEvent *event) override;
    // A new language in place: the texts are read again.
    void changeEvent(QEvent *event) override;
    // The close: stores the settings; the close always goes ahead.
    void closeEvent(QCloseEvent *event) override;
    // Tab and Shift+Tab pass the controls the user cannot see.
    bool focusNextPrevChild(bool next) override;

private:
    void Connect_Groups();
    void Focus_First_Stop();
    void Retranslate();
    void Paint_Title_Shadow(QPainter &painter) const;
    void Apply_Height(bool short_height);
    void Centre_On_Screen();
    session::Program_Places Program_Places_Now() const;
    void Save_Clicked();
    QMessageBox::StandardButton Show_Message(const message_boxes::Box &box);
    Picker_Group &Picker(session::Side side) const;

    // What the session reports, shown.
    void Catalogue_Will_Change() override;
    void Catalogue_Changed() override;
    void Selection_Changed(session::Side side, int index) override;
    void Places_Kept() override;
    void Name_Changed(session::Side side, const std::string &name) override;
    void Preview_Requested(const std::string &top_path, const std::string &bottom_path) override;
    void Link_Changed(bool linked) override;
    void Height_Changed(bool short_height) override;
    void Language_Changed(lang::Language language) override;
    void Mix_Starting() override;
    void Files_Copied() override;

    Surroundings &surroundings_;
    std::string program_directory_; // as the system names it
    session::Program_Layout layout_;
    session::Mixing_Session session_;
    Catalogue_Model *catalogue_;
    // Gone before the session it relists.
    std::unique_ptr<Folder_Watch> folder_watch_;

    std::unique_ptr<Ui::Skinner> form_;
    Directory_Panel *directory_ = nullptr;
    Preview_Group *preview_ = nullptr;
    Height_Group *height_ = nullptr;
    Picker_Group *top_picker_ = nullptr;
    Picker_Group *bottom_picker_ = nullptr;
    About_Panel *about_ = nullptr;
    Save_Group *save_ = nullptr;
    Import_Flow *imports_ = nullptr;
    Skin_Menu *skin_menu_ = nullptr;
    Skin_Tidying *tidying_ = nullptr;
    window_geometry::Twips_Rect outer_;
};

} // namespace ui
