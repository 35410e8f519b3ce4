#pragma once
#include <string>
#include <vector>

#include "settings/settings_place.h"

namespace settings {

// How the program was laid out when it was built. The build tree's program
// keeps its things beside itself; the program built for installing is
// compiled with the place of its sample skins relative to its own directory
// (see the top CMakeLists.txt), so the choice never depends on what the
// directories happen to allow at run time: root may write anywhere, and an
// installed program still must not write under its prefix.
struct Program_Layout {
    // False: a program directory of the user's own (a build tree, a copy of
    // one), holding the settings file and the default skins directory.
    // True: installed under a prefix such as /usr, or into a folder such as
    // C:\Program Files\Quarvel, which is never written.
    bool installed = false;
    // Installed only: the sample skins, relative to the program's directory
    // ("../share/quarvel/Skins" for <prefix>/bin/quarvel, "Skins" beside an
    // installed Quarvel.exe).
    std::string sample_skins_from_program;
};

// The program's own directories in the user's part of the system. On Linux
// $XDG_CONFIG_HOME/Quarvel and $XDG_DATA_HOME/Quarvel (by default
// ~/.config/Quarvel and ~/.local/share/Quarvel); on Windows the roaming
// application data's Quarvel (%APPDATA%\Quarvel) and the user's
// Documents\Quarvel. Empty when the system names none.
struct User_Directories {
    std::string config;
    std::string data;
};

// Where the program keeps its settings and where it looks for skins when the
// settings name no directory.
struct Program_Places {
    Settings_Place settings;
    std::string default_skins_directory;
    // The skins shipped with the program, copied into the default skins
    // directory when that is first made. Empty: the default directory is
    // used as it is, nothing is made or copied.
    std::string sample_skins_directory;
};

// Beside the program: the settings as Place_Settings says, the skins in
// "Skins" beside the program. Installed: the settings file in the user's
// configuration directory, the skins in "Skins" in the user's data directory,
// filled from the installed samples. Without a user data directory the
// installed samples themselves are the default, read but never written.
// An empty program directory is one that could not be known: beside it,
// no settings file is read or written and there is no default skins
// directory (the lists stay empty, as for one that cannot be listed);
// installed, there are no samples to find.
Program_Places Place_Program(const Program_Layout &layout, const std::string &program_directory,
                             const User_Directories &user, bool program_directory_read_only);

// A step of preparing the skins directory that failed.
struct Preparation_Failure {
    std::string path; // the directory to make, the samples directory, or the copy
    int error = 0;    // the errno
};

// The first start of an installed program: when the default skins directory
// is missing, it is made (its missing parents too, private to the user, as
// the XDG directories are) and every sample skin file is copied into it. A
// directory that exists is left as it is, so samples the user deleted stay
// deleted; a file already there is never replaced. Nothing happens without a
// samples directory. Every step that failed is given back; none means done.
std::vector<Preparation_Failure> Prepare_Skins_Directory(const Program_Places &places);

} // namespace settings
