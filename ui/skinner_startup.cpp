// Start-up and shutdown of the window: what it does before it is first
// shown, and what it stores as it closes.
#include "ui/skinner.h"

#include <cmath>
#include <cstring>

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QtGlobal>

#include "ui/groups/about_panel.h"
#include "ui/groups/directory_panel.h"
#include "ui/twips.h"
#include "ui/user_directories.h"
#include "ui/window_geometry.h"

namespace ui {

namespace {

// Where a window of `window` twips stands centred on a screen of `screen`
// twips: worked out in floating point and rounded (halves to even), never
// limited to the screen, so a screen smaller than the window gives a
// negative place.
int Centred(int screen, int window)
{
    return static_cast<int>(std::nearbyint(screen / 2.0 - window / 2.0));
}

QSize Screen_Twips()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QSize pixels = screen ? screen->geometry().size() : QSize(0, 0);
    return {Twips(pixels.width()), Twips(pixels.height())};
}

} // namespace

// Runs once, before the window is first shown. The steps follow one another
// in this order; none of them can stop the start: a settings file that cannot
// be read leaves the defaults, a default skins directory that cannot be made
// is told on the standard error, with the system's reason, rather than passed
// over (the window has no place to show it before it is shown; the pickers
// then refuse the missing directory, and a save into it reports what it could
// not write), and pickers that refuse the skins directory (empty, relative,
// missing, unreadable) stay where they are while the window still gets its
// geometry, its place and its skin lists from the directory as read.
void Skinner::Start()
{
    about_->Show_Version();
    for (const session::Preparation_Failure &failure : session_.Start(Program_Places_Now()))
        qWarning("quarvel: cannot prepare the skins directory: %s: %s", failure.path.c_str(),
                 std::strerror(failure.error));
    session_.Apply_Stored_Language();

    directory_->Show_Directory(QString::fromStdString(session_.Directory()));

    Apply_Height(session_.Short_Height());
    about_->Move_To(window_geometry::Panel_Left);
    directory_->Move_To(window_geometry::Panel_Left);
    Set_Outer_Geometry({outer_.left, outer_.top, window_geometry::Working_Width, outer_.height});
    Centre_On_Screen();

    session_.Reload_Catalogue();
}

void Skinner::Centre_On_Screen()
{
    const QSize screen = Screen_Twips();
    Set_Outer_Geometry({Centred(screen.width(), outer_.width), Centred(screen.height(), outer_.height), outer_.width,
                        outer_.height});
}

// Both keys are written at every close, changed or not; a write that fails
// goes unnoticed and the window closes all the same.
void Skinner::closeEvent(QCloseEvent *event)
{
    session_.Write_Settings(Program_Places_Now().settings);
    event->accept();
}

// Worked out afresh at each use, so the start reads and the close writes
// where the directories stand at that moment.
session::Program_Places Skinner::Program_Places_Now() const
{
    const session::User_Directories user = Find_User_Directories();
    // Only a program kept beside itself asks whether its directory can be written.
    const bool read_only = !layout_.installed && surroundings_.Is_Read_Only_Directory(program_directory_);
    return session::Place_Program(layout_, program_directory_, user, read_only);
}

} // namespace ui
