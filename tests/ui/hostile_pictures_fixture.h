#pragma once
// The hostile picture suites' fixture: the skin "Bad" has hostile pictures,
// and the window must show, list and save around them (see
// support/hostile_case.h for the rules every case keeps).
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QSize>
#include <gtest/gtest.h>

#include "support/hostile_case.h"
#include "ui_skinner.h"

namespace hostile_pictures_suites {

using namespace test_support;
using preview_skins::Items;
using preview_skins::Shown_Colour;

inline const QColor Loadable_Colour(40, 160, 220);

inline std::string Encoded_Picture(const QColor &colour, const char *format, QSize size = QSize(5, 7))
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, format);
    return bytes.toStdString();
}

struct Picture_Kind {
    std::string name;
    std::function<void(const std::string &path)> make;
    bool regular_file;              // listed when it is a bottom picture
    bool readable;                  // copied by a save
    std::optional<QColor> loads_as; // the loader reads it; nullopt: a failed load
    bool huge;
};

// The skin "Bad" has a hostile top and third picture; its bottom picture is
// hostile too when the hostile thing is a regular file (otherwise the skin
// would not be listed) and a good bitmap else. The user picks it as top and
// as bottom skin and saves the mix.
inline Hostile_Case Picture_Case(const Picture_Kind &kind)
{
    Hostile_Case c;
    c.name = "Picture" + kind.name;
    c.huge = kind.huge;
    c.prepare = [kind](Case_Run &run) {
        run.Write_Skins({Alpha, Beta, Bad});
        for (const char *suffix : {"1.bmp", "3.bmp"}) {
            std::filesystem::remove(run.home.Skin_File(std::string("Bad") + suffix));
            kind.make(run.home.Skin_File(std::string("Bad") + suffix));
        }
        if (kind.regular_file) {
            std::filesystem::remove(run.home.Skin_File("Bad2.bmp"));
            kind.make(run.home.Skin_File("Bad2.bmp"));
        }
    };
    c.act = [kind](Case_Run &run) {
        ui::Skinner &window = *run.window;
        ASSERT_EQ(Items(window.Form().Top_List), QStringList({"Alpha", "Bad", "Beta"}));
        ASSERT_EQ(Shown_Colour(window.Form().Top_Preview), Alpha.top);

        run.Click_Item(window.Form().Top_List, 1);
        run.Click_Item(window.Form().Bottom_List, 1);

        EXPECT_EQ(window.Form().Top_Name_Label->text(), QStringLiteral("Bad"));
        EXPECT_EQ(window.Form().Bottom_Name_Label->text(), QStringLiteral("Bad"));
        const auto expect_shown = [&kind](ui::Picture_Box *box, const QColor &kept) {
            const QColor shown = Shown_Colour(box);
            if (!kind.loads_as) {
                EXPECT_EQ(shown, kept) << "a picture that fails keeps the previous one";
                return;
            }
            // Lossy formats come back close to the colour, not equal.
            EXPECT_NEAR(shown.red(), kind.loads_as->red(), 8);
            EXPECT_NEAR(shown.green(), kind.loads_as->green(), 8);
            EXPECT_NEAR(shown.blue(), kind.loads_as->blue(), 8);
        };
        expect_shown(window.Form().Top_Preview, Alpha.top);
        if (kind.regular_file)
            expect_shown(window.Form().Bottom_Preview, Alpha.bottom);
        else
            EXPECT_EQ(Shown_Colour(window.Form().Bottom_Preview), Bad.bottom);

        const std::vector<std::string> before = run.Skins_Files();
        run.Save_As(QStringLiteral("Mixed"));

        // A copy whose source cannot be read is skipped; the others are made.
        const auto copy_of = [&kind](const char *file) -> std::optional<std::string> {
            if (kind.readable)
                return std::string(file);
            return std::nullopt;
        };
        const bool bottom_copied = !kind.regular_file || kind.readable;
        if (kind.readable && bottom_copied)
            EXPECT_EQ(run.Messages().size(), 1u) << "only the question";
        else
            Expect_Told_Unwritten(run, {"Mixed"});
        Expect_Made_Files(run, {{"1.bmp", copy_of("Bad1.bmp")},
                                {"2.bmp", bottom_copied ? std::optional<std::string>("Bad2.bmp") : std::nullopt},
                                {"3.bmp", copy_of("Bad3.bmp")},
                                {".ini", "Bad.ini"}});
        EXPECT_EQ(Read_File(run.home.Skin_File("Mixed.msk")), "T3 bad\r\nB3 bad\r\n");
        Expect_Only_New_Skin_Added(run, before);
        Expect_Selection_After_Save(window, bottom_copied);
    };
    return c;
}

// Columns: regular file, readable, what it loads as, huge.
constexpr bool Regular = true, Special = false;
constexpr bool Readable = true, Unreadable = false;
constexpr bool Huge = true, Small = false;
inline const std::optional<QColor> Fails;

class HostilePictures : public ::testing::TestWithParam<Hostile_Case>
{
};

} // namespace hostile_pictures_suites
