#pragma once
#include <string>
#include <vector>

// Where the program keeps its settings and its skins, as the window asks for
// them and the session uses them. The rule itself is the settings layer's;
// these are the session's own words for its inputs and its answer.
namespace session {

// How the program was laid out when it was built. The build tree's program
// keeps its things beside itself; the program built for installing is
// compiled with the place of its sample skins relative to its own directory
// (see the top CMakeLists.txt), so the choice never depends on what the
// directories happen to allow at run time.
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

// The program's own directories in the user's part of the system, as the
// window's toolkit names them (the XDG directories on Linux, the roaming
// application data and Documents on Windows). Empty when the system names
// none.
struct User_Directories {
    std::string config;
    std::string data;
};

// Where the settings file is read at start and written at close.
struct Settings_Place {
    std::string read_path;
    std::string write_path;
    // The directory to create before writing; empty when none is to be made.
    std::string directory_to_create;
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

// Beside the program, or, installed, in the user's directories; a program
// directory that cannot be written sends the settings to the user's
// configuration directory (settings/program_places.h has the whole rule).
Program_Places Place_Program(const Program_Layout &layout, const std::string &program_directory,
                             const User_Directories &user, bool program_directory_read_only);

// A step of preparing the skins directory that failed.
struct Preparation_Failure {
    std::string path; // the directory to make, the samples directory, or the copy
    int error = 0;    // the errno
};

// The first start of an installed program: the default skins directory,
// when missing, made and filled with the sample skins, never replacing a
// file. Every step that failed; none means done or nothing to do.
std::vector<Preparation_Failure> Prepare_Skins_Directory(const Program_Places &places);

} // namespace session
