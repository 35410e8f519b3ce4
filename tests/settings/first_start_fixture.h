// What the program places suites share: an installed program's folders in
// a scratch directory, with its sample skins, before its first start.
#ifndef QUARVEL_TESTS_SETTINGS_FIRST_START_FIXTURE_H
#define QUARVEL_TESTS_SETTINGS_FIRST_START_FIXTURE_H

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "settings/program_places.h"
#include "support/scratch_dir.h"

namespace program_places_suites {

using settings::Place_Program;
using settings::Program_Layout;
using settings::Program_Places;

// Seen from usr/bin, the relative path leads to usr/share/quarvel/Skins, the folder that SetUp
// fills with the samples.
inline const Program_Layout Installed{true, "../share/quarvel/Skins"};
inline const std::vector<std::string> Sample_Files = {"Classic1.bmp", "Classic2.bmp", "Classic.msk"};

class First_Start : public ::testing::Test
{
protected:
    // Only the installed side is made here. Nothing under home exists yet, as before a first
    // start. The text of a sample holds its own name, so one file cannot pass for another.
    void SetUp() override
    {
        std::filesystem::create_directories(dir.Path("usr/share/quarvel/Skins"));
        std::filesystem::create_directories(dir.Path("usr/bin"));
        for (const std::string &name : Sample_Files)
            dir.Write("usr/share/quarvel/Skins/" + name, "sample " + name);
    }

    // Asks Place_Program afresh on each call, so a test can change the folders in between and ask
    // again.
    Program_Places Places() const
    {
        return Place_Program(Installed, dir.Path("usr/bin"), {dir.Path("home/config"), dir.Path("home/data")},
                             false);
    }
    // The user's skins folder, under the data directory that Places passes in; SetUp does not
    // create it.
    std::string Skins() const { return dir.Path("home/data/Skins"); }

    test_support::Scratch_Dir dir;
};

} // namespace program_places_suites

#endif
