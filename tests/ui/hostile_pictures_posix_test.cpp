// Hostile pictures under the window (see support/hostile_case_posix.h for the
// rules every case keeps): empty, cut short, claiming enormous sizes, not
// files at all, in other formats, unreadable.
#include <sys/stat.h>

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

#include "support/bitmap_writer.h"
#include "support/hostile_case_posix.h"
#include "support/qt_printers.h"
#include "ui/message_boxes.h"
#include "ui/widgets/label.h"
#include "ui/widgets/picture_box.h"

using test_support::Read_File;
using test_support::Write_File;

namespace {

namespace fs = std::filesystem;
using namespace test_support;
using preview_skins::Items;
using preview_skins::Shown_Colour;

constexpr QMessageBox::StandardButton Answer_Yes = QMessageBox::Yes;

const QColor Loadable_Colour(40, 160, 220);

std::string Encoded_Picture(const QColor &colour, const char *format, QSize size = QSize(5, 7))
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
    bool needs_non_root;
};

// The skin "Bad" has a hostile top and third picture; its bottom picture is
// hostile too when the hostile thing is a regular file (otherwise the skin
// would not be listed) and a good bitmap else. The user picks it as top and
// as bottom skin and saves the mix.
Hostile_Case Picture_Case(const Picture_Kind &kind)
{
    Hostile_Case c;
    c.name = "Picture" + kind.name;
    c.huge = kind.huge;
    c.prepare = [kind](Case_Run &run) {
        if (kind.needs_non_root && test_support::Running_As_Root()) {
            run.Skip("root reads every file");
            return;
        }
        run.Write_Skins({Alpha, Beta, Bad});
        for (const char *suffix : {"1.bmp", "3.bmp"}) {
            fs::remove(run.home.Skin_File(std::string("Bad") + suffix));
            kind.make(run.home.Skin_File(std::string("Bad") + suffix));
        }
        if (kind.regular_file) {
            fs::remove(run.home.Skin_File("Bad2.bmp"));
            kind.make(run.home.Skin_File("Bad2.bmp"));
        }
    };
    c.act = [kind](Case_Run &run) {
        ui::Skinner &window = *run.window;
        ASSERT_EQ(Items(Controls_Of(window).Top_List), QStringList({"Alpha", "Bad", "Beta"}));
        ASSERT_EQ(Shown_Colour(Controls_Of(window).Top_Preview), Alpha.top);

        run.Click_Item(Controls_Of(window).Top_List, 1);
        run.Click_Item(Controls_Of(window).Bottom_List, 1);

        EXPECT_EQ(Controls_Of(window).Top_Name_Label->text(), QStringLiteral("Bad"));
        EXPECT_EQ(Controls_Of(window).Bottom_Name_Label->text(), QStringLiteral("Bad"));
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
        expect_shown(Controls_Of(window).Top_Preview, Alpha.top);
        if (kind.regular_file)
            expect_shown(Controls_Of(window).Bottom_Preview, Alpha.bottom);
        else
            EXPECT_EQ(Shown_Colour(Controls_Of(window).Bottom_Preview), Bad.bottom);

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

// Columns: regular file, readable, what it loads as, huge, needs a user
// other than root.
constexpr bool Regular = true, Special = false;
constexpr bool Readable = true, Unreadable = false;
constexpr bool Huge = true, Small = false;
constexpr bool Any_User = false, Not_Root = true;
const std::optional<QColor> Fails;

std::vector<Picture_Kind> Picture_Kinds()
{
    const std::string bitmap = Encoded_Picture(Loadable_Colour, "BMP", QSize(40, 30));
    const auto bytes = [](std::string content) {
        return [content](const std::string &path) { Write_File(path, content); };
    };
    return {
        {"Empty", bytes(""), Regular, Readable, Fails, Small, Any_User},
        // A bitmap cut short would show whatever memory held: it is refused.
        {"Truncated", bytes(bitmap.substr(0, bitmap.size() / 2)), Regular, Readable, Fails, Small, Any_User},
        {"HeaderOnly", bytes(bitmap.substr(0, 60)), Regular, Readable, Fails, Small, Any_User},
        {"RandomBytes", bytes(Random_Bytes(4096, 7)), Regular, Readable, Fails, Small, Any_User},
        {"EnormousClaimedSize", bytes(Bmp_Header_Only(1000000, 1000000) + std::string(64, '\x55')), Regular,
         Readable, Fails, Huge, Any_User},
        // 5000 x 5000 pixels of 24 bits: a sparse file of 75 MB.
        {"HugeFile",
         [](const std::string &path) { Write_Sparse(path, Bmp_Header_Only(5000, 5000), 54 + 15000u * 5000u); },
         Regular, Readable, Fails, Huge, Any_User},
        {"Directory", [](const std::string &path) { fs::create_directory(path); }, Special, Unreadable, Fails,
         Small, Any_User},
        {"BrokenLink", [](const std::string &path) { fs::create_symlink("no-such-picture.bmp", path); }, Special,
         Unreadable, Fails, Small, Any_User},
        {"LinkToEndlessDevice", [](const std::string &path) { fs::create_symlink("/dev/zero", path); }, Special,
         Unreadable, Fails, Small, Any_User},
        {"Fifo", Make_Fifo, Special, Unreadable, Fails, Small, Any_User},
        // The loader reads pictures by their content, not by their name: a PNG
        // or JPEG file under a ".bmp" name is a picture that can be loaded.
        {"PngNamedBmp", bytes(Encoded_Picture(Loadable_Colour, "PNG")), Regular, Readable, Loadable_Colour, Small,
         Any_User},
        {"JpegNamedBmp", bytes(Encoded_Picture(Loadable_Colour, "JPEG")), Regular, Readable, Loadable_Colour,
         Small, Any_User},
        {"Unreadable",
         [bitmap](const std::string &path) {
             Write_File(path, bitmap);
             fs::permissions(path, fs::perms::none);
         },
         Regular, Unreadable, Fails, Small, Not_Root},
    };
}

std::vector<Hostile_Case> Cases()
{
    std::vector<Hostile_Case> cases;
    for (const Picture_Kind &kind : Picture_Kinds())
        cases.push_back(Picture_Case(kind));
    return cases;
}

class HostilePictures : public ::testing::TestWithParam<Hostile_Case>
{
};

TEST_P(HostilePictures, WindowCopesWithoutDamage)
{
    Run_Hostile_Case(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Cases, HostilePictures, ::testing::ValuesIn(Cases()), Case_Name);

} // namespace
