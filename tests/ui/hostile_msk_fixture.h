#pragma once
// The hostile .msk suites' fixture: the skin "Bad" has good pictures and a
// hostile .msk, and a save of "Bad" over "Bad" must cope with it (see
// support/hostile_case.h for the rules every case keeps).
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/hostile_case.h"
#include "ui_skinner.h"

namespace hostile_msk_suites {

using namespace test_support;

struct Msk_Kind {
    std::string name;
    std::function<void(const std::string &path)> make;
    // The new .msk after a save of "Bad" over "Bad": nullopt when it must not
    // be written at all.
    std::function<std::optional<std::string>()> expected;
};

// The skin "Bad" has good pictures and a hostile .msk; the user picks it as
// top and bottom skin and saves the mix, whose .msk takes its "T" lines then
// its "B" lines.
inline Hostile_Case Msk_Case(const Msk_Kind &kind, bool huge = false)
{
    Hostile_Case c;
    c.name = "Msk" + kind.name;
    c.huge = huge;
    c.prepare = [kind](Case_Run &run) {
        run.Write_Skins({Alpha, Beta, Bad});
        std::filesystem::remove(run.home.Skin_File("Bad.msk"));
        kind.make(run.home.Skin_File("Bad.msk"));
    };
    c.act = [kind](Case_Run &run) {
        ui::Skinner &window = *run.window;
        run.Click_Item(window.Form().Top_List, 1);
        run.Click_Item(window.Form().Bottom_List, 1);
        const std::vector<std::string> before = run.Skins_Files();
        run.Save_As(QStringLiteral("Mixed"));

        if (kind.expected())
            EXPECT_EQ(run.Messages().size(), 1u) << "only the question";
        else
            Expect_Told_Unwritten(run, {"Mixed.msk"});
        Expect_Made_Files(
            run, {{"1.bmp", "Bad1.bmp"}, {"2.bmp", "Bad2.bmp"}, {"3.bmp", "Bad3.bmp"}, {".ini", "Bad.ini"}});
        const std::string made = run.home.Skin_File("Mixed.msk");
        const std::optional<std::string> expected = kind.expected();
        if (expected)
            EXPECT_TRUE(Read_File(made) == *expected) << "the merged .msk differs";
        else
            EXPECT_FALSE(std::filesystem::exists(made));
        Expect_Only_New_Skin_Added(run, before);
        Expect_Selection_After_Save(window, true);
    };
    return c;
}

inline Msk_Kind Msk_Of(const std::string &name, const std::string &content)
{
    return {name, [content](const std::string &path) { Write_File(path, content); },
            [content]() -> std::optional<std::string> {
                return Tagged_Lines(content, 'T') + Tagged_Lines(content, 'B');
            }};
}

class HostileMsk : public ::testing::TestWithParam<Hostile_Case>
{
};

} // namespace hostile_msk_suites
