// Hostile files and failing file systems under the window: broken pictures,
// odd .msk files, damaged settings files, and skins directories that turn
// read-only, fill up or vanish while the window works on them.
//
// Every case runs the window on a program directory of its own and is held
// to the same rules besides its own expected behaviour: it finishes (a
// watchdog ends a case that hangs), a huge input never comes into memory
// whole, nothing is written outside the skins directory except the settings
// file at close, no file that was in the skins directory is damaged, both
// lists hold the same names with each label naming its list's selection,
// and the hourglass is gone once the window is idle.
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QLineEdit>
#include <QListView>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include "settings/settings.h"
#include "support/file_snapshot.h"
#include "support/process_memory.h"
#include "support/qt_printers.h"
#include "support/scratch_mount.h"
#include "support/skin_window.h"
#include "support/watchdog.h"
#include "ui/message_boxes.h"
#include "ui/preview_skins.h"
#include "ui/widgets/command_button.h"
#include "ui/widgets/label.h"
#include "ui/widgets/picture_box.h"
#include "ui/widgets/picture_button.h"

namespace {

namespace fs = std::filesystem;
using namespace test_support;
using message_boxes::Answer_Yes;
using preview_skins::Items;
using preview_skins::Shown_Colour;

constexpr std::size_t MiB = 1024 * 1024;
const std::vector<std::string> None; // no changes, no files
// Generous: a case takes seconds; only a hang comes near this.
constexpr auto Case_Time_Limit = std::chrono::seconds(180);
// The huge inputs are hundreds of megabytes; the window may hold buffers,
// never the file.
constexpr std::size_t Memory_Growth_Limit = 64 * MiB;
constexpr std::size_t Huge_Msk_Bytes = 300 * MiB;

const Tiny_Skin Alpha{"Alpha", QColor(200, 0, 0), QColor(0, 200, 0), QColor(0, 0, 200), "[alpha]\r\n",
                      "T1 alpha\r\nB1 alpha\r\n"};
const Tiny_Skin Beta{"Beta", QColor(250, 250, 0), QColor(0, 250, 250), QColor(250, 0, 250), "[beta]\r\n",
                     "T2 beta\r\nB2 beta\r\n"};
// Good pictures for the skin "Bad", whose other files are the hostile ones.
const Tiny_Skin Bad{"Bad", QColor(90, 90, 90), QColor(120, 60, 30), QColor(30, 60, 120), "[bad]\r\n",
                    "T3 bad\r\nB3 bad\r\n"};
const QColor Loadable_Colour(40, 160, 220);

bool Is_Root()
{
    return ::geteuid() == 0;
}

std::string Random_Bytes(std::size_t count, unsigned seed)
{
    std::mt19937 generator(seed);
    std::string bytes(count, '\0');
    for (char &byte : bytes)
        byte = static_cast<char>(generator() & 0xFF);
    return bytes;
}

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

// A Windows bitmap header (file header and 40-byte info header) for a
// 24-bit picture of the given size, with no pixels after it.
std::string Bitmap_Header(qint32 width, qint32 height)
{
    std::string header;
    const auto put = [&header](quint32 value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            header += static_cast<char>((value >> (8 * i)) & 0xFF);
    };
    header += "BM";
    put(54, 4); // file size as claimed
    put(0, 4);
    put(54, 4); // pixels start here
    put(40, 4);
    put(static_cast<quint32>(width), 4);
    put(static_cast<quint32>(height), 4);
    put(1, 2);
    put(24, 2);
    for (int i = 0; i < 6; ++i)
        put(0, 4);
    return header;
}

// A file of `size` bytes that starts with `start` and is a hole after it:
// it takes no room on disk and reads as NUL bytes.
void Write_Sparse(const std::string &path, const std::string &start, std::size_t size)
{
    Write_Bytes(path, start);
    std::error_code error;
    fs::resize_file(path, size, error);
    ASSERT_FALSE(error) << path;
}

// The lines of a .msk whose first byte is `tag`, each ended by CR LF. A line
// ends at CR LF or at a lone CR; a lone LF belongs to its line.
std::string Tagged_Lines(const std::string &text, char tag)
{
    std::string out;
    std::string line;
    bool open_line = false;
    const auto end_line = [&] {
        if (!line.empty() && line.front() == tag)
            out += line + "\r\n";
        line.clear();
        open_line = false;
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            end_line();
            if (i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            line += text[i];
            open_line = true;
        }
    }
    if (open_line)
        end_line();
    return out;
}

// ------------------------------------------------------------ one case's run

// Where a case's files lie: the fixture's program directory, its skins
// directory and the user's configuration directory.
class Home
{
public:
    explicit Home(const Skin_Window &fixture) : m_fixture(fixture) {}

    std::string Program() const { return m_fixture.program_directory(); }
    std::string Skins() const { return m_fixture.skins_directory(); }
    std::string Skin_File(const std::string &name) const { return Skins() + "/" + name; }
    std::string Settings_File() const { return Program() + "/quarvel.ini"; }
    std::string Config() const { return m_fixture.config_directory(); }

private:
    const Skin_Window &m_fixture;
};

// Permissions taken away by a case are given back at the end, so that the
// whole can be removed.
class Case_Run
{
public:
    Skin_Window fixture{{}, Load_Event::Later};
    Skinner *const window = &fixture.window();
    Home home{fixture};
    std::vector<std::unique_ptr<Scratch_Mount>> mounts;
    std::string skip_reason;
    Tree_State outside_before; // the program and configuration directories, the skins aside
    Tree_State skins_before;

    ~Case_Run()
    {
        mounts.clear();
        const auto give_back = [](const fs::path &path) {
            std::error_code ignored;
            fs::permissions(path, fs::perms::owner_all, fs::perm_options::add, ignored);
        };
        give_back(home.Program());
        std::error_code error;
        for (fs::recursive_directory_iterator entry(home.Program(), error), end; !error && entry != end;
             entry.increment(error)) {
            if (entry->is_directory(error) && !entry->is_symlink(error))
                give_back(entry->path());
        }
    }

    void Skip(const std::string &reason) { skip_reason = reason; }

    void Write_Skins(const std::vector<Tiny_Skin> &skins)
    {
        for (const Tiny_Skin &skin : skins)
            Write_Skin(home.Skins(), skin);
    }

    // A tmpfs of `bytes` over `directory`; false (and the case skipped) when
    // no mount can be made here.
    bool Mount(const std::string &directory, std::size_t bytes)
    {
        if (const std::string reason = Scratch_Mount::Unavailable_Reason(); !reason.empty()) {
            Skip(reason);
            return false;
        }
        mounts.push_back(std::make_unique<Scratch_Mount>(directory, bytes));
        if (!mounts.back()->Mounted())
            Skip("tmpfs cannot be mounted here");
        return mounts.back()->Mounted();
    }

    // Read-only for everybody: a read-only mount for root, the permission
    // bits otherwise. The directory is filled by `fill` first.
    void Make_Read_Only(const std::string &directory, const std::function<void()> &fill)
    {
        if (!Is_Root()) {
            fill();
            fs::permissions(directory, fs::perms::owner_read | fs::perms::owner_exec);
            return;
        }
        if (!Mount(directory, 4 * MiB))
            return;
        fill();
        if (!mounts.back()->Make_Read_Only())
            Skip("the tmpfs cannot be made read-only");
    }

    void Remember_Skins() { skins_before = Snapshot(home.Skins()); }
    // "program/..." and "config/..." entries.
    Tree_State Outside_Skins() const
    {
        Tree_State state;
        for (const auto &[path, entry] : Snapshot(home.Program(), {"Skins"}))
            state["program/" + path] = entry;
        for (const auto &[path, entry] : Snapshot(home.Config()))
            state["config/" + path] = entry;
        return state;
    }

    void Start()
    {
        fixture.Load();
        fixture.Show();
    }

    const std::vector<Message> &messages() const { return fixture.messages; }

    // The platform's close command, as from the title bar.
    void Close()
    {
        EXPECT_TRUE(window->windowHandle()->close());
        EXPECT_FALSE(window->isVisible());
    }

    void Click(QWidget *control)
    {
        QTest::mouseClick(control, Qt::LeftButton, Qt::NoModifier, control->rect().center());
    }

    void Click_Item(QListView *list, int row)
    {
        ASSERT_LT(row, Count(list));
        preview_skins::Click_Item(list, row);
    }

    // Types the name into the name field as a user does (a click, Ctrl+A and
    // typing over the whole text) and clicks the save button; the question is
    // answered `answer`.
    void Save_As(const QString &name, int answer = Answer_Yes)
    {
        Click(Controls_Of(window).Name_Field);
        QTest::keyClick(Controls_Of(window).Name_Field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(Controls_Of(window).Name_Field, Qt::Key_Delete);
        QTest::keyClicks(Controls_Of(window).Name_Field, name);
        fixture.answers.push_back(answer);
        Click(Controls_Of(window).Save_Button);
    }

    // The names in the skins directory, sorted.
    std::vector<std::string> Skins_Files() const
    {
        std::vector<std::string> names;
        std::error_code error;
        for (fs::directory_iterator entry(home.Skins(), error), end; !error && entry != end;
             entry.increment(error))
            names.push_back(entry->path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
};

// The question, then one message that names each of `files` of the new
// skin as not written.
void Expect_Told_Unwritten(const Case_Run &run, const std::vector<std::string> &files)
{
    ASSERT_EQ(run.messages().size(), 2u) << "the question, then what was not written";
    const QString said = run.messages()[1].prompt;
    EXPECT_TRUE(said.startsWith(Message_Text(*run.window, lang::Message::Written_In_Part))) << said.toStdString();
    for (const std::string &file : files)
        EXPECT_TRUE(said.contains("\n" + QString::fromStdString(file))) << file;
}

void Expect_Idle_And_In_Step(Skinner &window)
{
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the hourglass stayed";
    EXPECT_EQ(Items(Controls_Of(window).Top_List), Items(Controls_Of(window).Bottom_List));
    const auto selected = [](const QListView *list) { return Row(list) >= 0 ? Item(list, Row(list)) : QString(); };
    EXPECT_EQ(Controls_Of(window).Top_Name_Label->text(), selected(Controls_Of(window).Top_List));
    EXPECT_EQ(Controls_Of(window).Bottom_Name_Label->text(), selected(Controls_Of(window).Bottom_List));
}

// Compares two files a block at a time: the files may be huge.
bool Same_Bytes(const std::string &first, const std::string &second)
{
    std::ifstream a(first, std::ios::binary), b(second, std::ios::binary);
    if (!a || !b)
        return false;
    std::vector<char> block_a(1 << 16), block_b(1 << 16);
    for (;;) {
        a.read(block_a.data(), static_cast<std::streamsize>(block_a.size()));
        b.read(block_b.data(), static_cast<std::streamsize>(block_b.size()));
        if (a.gcount() != b.gcount()
            || !std::equal(block_a.begin(), block_a.begin() + a.gcount(), block_b.begin()))
            return false;
        if (a.gcount() == 0)
            return true;
    }
}

// The files of a new skin "Mixed" that exist after a save, and where each
// came from: an existing file of the skins directory (copied byte for byte),
// or nothing (not written).
struct Made_File {
    const char *suffix;
    std::optional<std::string> copied_from;
};

void Expect_Made_Files(const Case_Run &run, const std::vector<Made_File> &files)
{
    for (const Made_File &file : files) {
        const std::string made = run.home.Skin_File(std::string("Mixed") + file.suffix);
        SCOPED_TRACE(made);
        if (!file.copied_from) {
            EXPECT_FALSE(fs::exists(fs::symlink_status(made))) << "written although it should fail";
            continue;
        }
        ASSERT_TRUE(fs::is_regular_file(made));
        EXPECT_TRUE(Same_Bytes(made, run.home.Skin_File(*file.copied_from)))
            << "not a copy of " << *file.copied_from;
    }
}

// No temporary file of a copy is left behind, and nothing but the new skin's
// five files was added.
void Expect_Only_New_Skin_Added(const Case_Run &run, const std::vector<std::string> &before)
{
    for (const std::string &entry : run.Skins_Files()) {
        const std::vector<std::string> new_skin = {"Mixed1.bmp", "Mixed2.bmp", "Mixed3.bmp", "Mixed.ini",
                                                   "Mixed.msk"};
        const auto listed_in = [&entry](const std::vector<std::string> &names) {
            return std::find(names.begin(), names.end(), entry) != names.end();
        };
        EXPECT_TRUE(listed_in(before) || listed_in(new_skin)) << "left behind: " << entry;
    }
}

// When the save made the new skin's bottom picture, the new skin is listed
// and selected in both lists; otherwise both lists stand on their first skin.
void Expect_Selection_After_Save(Skinner &window, bool listed)
{
    for (QListView *list : {Controls_Of(window).Top_List, Controls_Of(window).Bottom_List}) {
        if (listed) {
            ASSERT_GE(Row(list), 0);
            EXPECT_EQ(Item(list, Row(list)), QStringLiteral("Mixed"));
        } else if (Count(list) > 0) {
            EXPECT_EQ(Row(list), 0);
        }
    }
}

struct Hostile_Case {
    std::string name;
    // Lays out the program directory before the window starts; may skip.
    std::function<void(Case_Run &)> prepare;
    // Drives the started window and checks what it must do.
    std::function<void(Case_Run &)> act;
    // Checks the settings file once the window has closed.
    std::function<void(Case_Run &)> after_close = {};
    // The input is huge: the case must keep its memory growth small.
    bool huge = false;
};

void PrintTo(const Hostile_Case &c, std::ostream *out)
{
    *out << c.name;
}

// ------------------------------------------------------------ pictures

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
        if (kind.needs_non_root && Is_Root()) {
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
        Skinner &window = *run.window;
        ASSERT_EQ(Items(Controls_Of(window).Top_List), QStringList({"Alpha", "Bad", "Beta"}));
        ASSERT_EQ(Shown_Colour(Controls_Of(window).Top_Preview), Alpha.top);

        run.Click_Item(Controls_Of(window).Top_List, 1);
        run.Click_Item(Controls_Of(window).Bottom_List, 1);

        EXPECT_EQ(Controls_Of(window).Top_Name_Label->text(), QStringLiteral("Bad"));
        EXPECT_EQ(Controls_Of(window).Bottom_Name_Label->text(), QStringLiteral("Bad"));
        const auto expect_shown = [&kind](PictureBox *box, const QColor &kept) {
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
            EXPECT_EQ(run.messages().size(), 1u) << "only the question";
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

void Make_Fifo(const std::string &path)
{
    ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0) << path;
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
        return [content](const std::string &path) { Write_Bytes(path, content); };
    };
    return {
        {"Empty", bytes(""), Regular, Readable, Fails, Small, Any_User},
        // A bitmap cut short would show whatever memory held: it is refused.
        {"Truncated", bytes(bitmap.substr(0, bitmap.size() / 2)), Regular, Readable, Fails, Small, Any_User},
        {"HeaderOnly", bytes(bitmap.substr(0, 60)), Regular, Readable, Fails, Small, Any_User},
        {"RandomBytes", bytes(Random_Bytes(4096, 7)), Regular, Readable, Fails, Small, Any_User},
        {"EnormousClaimedSize", bytes(Bitmap_Header(1000000, 1000000) + std::string(64, '\x55')), Regular,
         Readable, Fails, Huge, Any_User},
        // 5000 x 5000 pixels of 24 bits: a sparse file of 75 MB.
        {"HugeFile",
         [](const std::string &path) { Write_Sparse(path, Bitmap_Header(5000, 5000), 54 + 15000u * 5000u); },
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
             Write_Bytes(path, bitmap);
             fs::permissions(path, fs::perms::none);
         },
         Regular, Unreadable, Fails, Small, Not_Root},
    };
}

// ------------------------------------------------------------ .msk files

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
Hostile_Case Msk_Case(const Msk_Kind &kind, bool huge = false)
{
    Hostile_Case c;
    c.name = "Msk" + kind.name;
    c.huge = huge;
    c.prepare = [kind](Case_Run &run) {
        run.Write_Skins({Alpha, Beta, Bad});
        fs::remove(run.home.Skin_File("Bad.msk"));
        kind.make(run.home.Skin_File("Bad.msk"));
    };
    c.act = [kind](Case_Run &run) {
        Skinner &window = *run.window;
        run.Click_Item(Controls_Of(window).Top_List, 1);
        run.Click_Item(Controls_Of(window).Bottom_List, 1);
        const std::vector<std::string> before = run.Skins_Files();
        run.Save_As(QStringLiteral("Mixed"));

        if (kind.expected())
            EXPECT_EQ(run.messages().size(), 1u) << "only the question";
        else
            Expect_Told_Unwritten(run, {"Mixed.msk"});
        Expect_Made_Files(run, {{"1.bmp", "Bad1.bmp"}, {"2.bmp", "Bad2.bmp"}, {"3.bmp", "Bad3.bmp"},
                                {".ini", "Bad.ini"}});
        const std::string made = run.home.Skin_File("Mixed.msk");
        const std::optional<std::string> expected = kind.expected();
        if (expected)
            EXPECT_TRUE(Read_File(made) == *expected) << "the merged .msk differs";
        else
            EXPECT_FALSE(fs::exists(made));
        Expect_Only_New_Skin_Added(run, before);
        Expect_Selection_After_Save(window, true);
    };
    return c;
}

Msk_Kind Msk_Of(const std::string &name, const std::string &content)
{
    return {name, [content](const std::string &path) { Write_Bytes(path, content); },
            [content]() -> std::optional<std::string> {
                return Tagged_Lines(content, 'T') + Tagged_Lines(content, 'B');
            }};
}

std::string Binary_Msk()
{
    using namespace std::string_literals;
    return "T\0\x01\xff\r\nB\0\0\r\n\0T\r\nT\x80\x81\rB\xfe\r\n\r\nt\0\r\n"s + Random_Bytes(2048, 11)
           + "\rTlast\0"s;
}

std::string Msk_Without_Line_Ends()
{
    std::string line = "T";
    for (int i = 0; i < 100000; ++i)
        line += static_cast<char>('a' + i % 26);
    return line;
}

// One line of 300 MB: a "T", then a hole that reads as NUL bytes. The merge
// carries it whole, so it is written out again byte for byte.
Msk_Kind Huge_Line_Msk()
{
    return {"SingleLineOfHundredsOfMegabytes",
            [](const std::string &path) { Write_Sparse(path, "T", Huge_Msk_Bytes); },
            []() -> std::optional<std::string> { return std::nullopt; }};
}

Hostile_Case Huge_Line_Case()
{
    Hostile_Case c = Msk_Case(Huge_Line_Msk(), true);
    c.act = [](Case_Run &run) {
        Skinner &window = *run.window;
        run.Click_Item(Controls_Of(window).Top_List, 1);
        run.Click_Item(Controls_Of(window).Bottom_List, 1);
        run.Save_As(QStringLiteral("Mixed"));

        const std::string made = run.home.Skin_File("Mixed.msk");
        std::error_code error;
        ASSERT_EQ(fs::file_size(made, error), Huge_Msk_Bytes + 2);
        std::ifstream file(made, std::ios::binary);
        std::string start(16, '\x7f'), end(2, '\0');
        file.read(&start[0], 16);
        file.seekg(-2, std::ios::end);
        file.read(&end[0], 2);
        EXPECT_EQ(start, std::string("T") + std::string(15, '\0'));
        EXPECT_EQ(end, "\r\n");
        Expect_Selection_After_Save(window, true);
        fs::remove(made, error); // 300 MB less to scan afterwards
    };
    return c;
}

// ------------------------------------------------------------ settings files

// Language and directory the window must start with.
struct Started_With {
    const char *code;
    bool stored_directory; // Rep_Skins is the skins directory, read from the file
};

void Expect_Start(Case_Run &run, const Started_With &start)
{
    Skinner &window = *run.window;
    EXPECT_EQ(QString::fromStdString(window.Session().Language_Code()), QString::fromUtf8(start.code));
    if (start.stored_directory) {
        EXPECT_EQ(window.Session().Directory(), run.home.Skins());
        EXPECT_EQ(Items(Controls_Of(window).Top_List), QStringList({"Alpha", "Beta"}));
    }
}

// The settings file holds `content` at start; after the close it holds
// exactly the same bytes (both keys rewritten with the values they had).
Hostile_Case Settings_Kept_Case(const std::string &name, std::function<std::string(const Home &)> content,
                                Started_With start)
{
    auto written = std::make_shared<std::string>();
    Hostile_Case c;
    c.name = "Settings" + name;
    c.prepare = [content, written](Case_Run &run) {
        run.Write_Skins({Alpha, Beta});
        *written = content(run.home);
        Write_Bytes(run.home.Settings_File(), *written);
    };
    c.act = [start](Case_Run &run) { Expect_Start(run, start); };
    c.after_close = [written](Case_Run &run) {
        EXPECT_TRUE(Read_File(run.home.Settings_File()) == *written) << "the settings file was rewritten";
    };
    return c;
}

std::string Skins_Line(const Home &home, const char *end = "\n")
{
    return "Repertoire=" + home.Skins() + end;
}

// Bytes that hold no section at all: the file opens, neither key is there,
// so the directory read is empty and the language French. The close adds the
// section after the garbage and keeps every byte of it.
Hostile_Case Settings_Garbage_Case()
{
    const std::string garbage = Random_Bytes(64 * 1024, 3);
    Hostile_Case c;
    c.name = "SettingsBinaryGarbage";
    c.prepare = [garbage](Case_Run &run) {
        run.Write_Skins({Alpha, Beta});
        Write_Bytes(run.home.Settings_File(), garbage);
    };
    c.act = [](Case_Run &run) {
        EXPECT_EQ(QString::fromStdString(run.window->Session().Language_Code()), QStringLiteral("FR"));
        EXPECT_EQ(run.window->Session().Directory(), "");
    };
    c.after_close = [garbage](Case_Run &run) {
        const std::string now = Read_File(run.home.Settings_File());
        EXPECT_TRUE(now.compare(0, garbage.size(), garbage) == 0) << "the garbage was not kept";
        const auto stored = settings::Read_Settings(run.home.Settings_File());
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->directory, "");
        EXPECT_EQ(stored->language, lang::Language::French);
    };
    return c;
}

// Something that is no settings file stands under its name: the defaults
// apply, and the close leaves it alone.
Hostile_Case Settings_Not_A_File_Case(const std::string &name, std::function<void(const std::string &)> make,
                                      bool needs_non_root = false)
{
    Hostile_Case c;
    c.name = "Settings" + name;
    c.prepare = [make, needs_non_root](Case_Run &run) {
        if (needs_non_root && Is_Root()) {
            run.Skip("root reads every file");
            return;
        }
        run.Write_Skins({Alpha, Beta});
        make(run.home.Settings_File());
    };
    c.act = [](Case_Run &run) { Expect_Start(run, {"FR", true}); };
    c.after_close = [](Case_Run &run) {
        for (const std::string &change : Changes_Between(run.outside_before, run.Outside_Skins()))
            EXPECT_EQ(change.find("program/quarvel.ini"), std::string::npos)
                << "the close touched what stands under the settings file's name: " << change;
    };
    return c;
}

Hostile_Case Settings_Read_Only_Program_Case()
{
    auto written = std::make_shared<std::string>();
    Hostile_Case c;
    c.name = "SettingsReadOnlyProgramDirectory";
    c.prepare = [written](Case_Run &run) {
        *written = "[Skins]\r\n" + Skins_Line(run.home, "\r\n") + "Langue=EN\r\n";
        run.Make_Read_Only(run.home.Program(), [&run, written] {
            fs::create_directories(run.home.Skins());
            run.Write_Skins({Alpha, Beta});
            Write_Bytes(run.home.Settings_File(), *written);
        });
    };
    c.act = [](Case_Run &run) { Expect_Start(run, {"EN", true}); };
    c.after_close = [written](Case_Run &run) {
        EXPECT_TRUE(Read_File(run.home.Settings_File()) == *written);
    };
    return c;
}

// ------------------------------------------------------------ skins directory

// A save of Alpha over Beta under "Mixed" in a skins directory that cannot
// be written: the question only, nothing written, both lists back on their
// first skin.
Hostile_Case Read_Only_Skins_Case()
{
    Hostile_Case c;
    c.name = "SkinsReadOnly";
    c.prepare = [](Case_Run &run) {
        run.Make_Read_Only(run.home.Skins(), [&run] { run.Write_Skins({Alpha, Beta}); });
    };
    c.act = [](Case_Run &run) {
        Skinner &window = *run.window;
        run.Click_Item(Controls_Of(window).Bottom_List, 1);
        const std::vector<std::string> before = run.Skins_Files();
        run.Save_As(QStringLiteral("Mixed"));

        Expect_Told_Unwritten(run, {"Mixed1.bmp", "Mixed2.bmp", "Mixed3.bmp", "Mixed.ini", "Mixed.msk"});
        EXPECT_EQ(run.Skins_Files(), before);
        EXPECT_EQ(Items(Controls_Of(window).Top_List), QStringList({"Alpha", "Beta"}));
        EXPECT_EQ(Row(Controls_Of(window).Bottom_List), 0);
    };
    return c;
}

void Click_Each(Case_Run &run, const std::vector<QWidget *> &controls)
{
    for (QWidget *control : controls) {
        run.Click(control);
        Expect_Idle_And_In_Step(*run.window);
    }
}

// The skins directory vanishes while the window shows it: prior and next
// still move through the lists (the pictures stay, their files are gone), a
// save writes nothing and empties the lists, and OK in the chooser relists
// the same vanished directory.
Hostile_Case Skins_Removed_Case()
{
    Hostile_Case c;
    c.name = "SkinsRemovedWhileOpen";
    c.prepare = [](Case_Run &run) { run.Write_Skins({Alpha, Beta}); };
    c.act = [](Case_Run &run) {
        Skinner &window = *run.window;
        fs::remove_all(run.home.Skins());
        run.Remember_Skins();

        run.Click(Controls_Of(window).Top_Next_Button); // next top
        EXPECT_EQ(Controls_Of(window).Top_Name_Label->text(), QStringLiteral("Beta"));
        EXPECT_EQ(Shown_Colour(Controls_Of(window).Top_Preview), Alpha.top);
        run.Click(Controls_Of(window).Bottom_Prior_Button); // prior bottom wraps to the last
        EXPECT_EQ(Controls_Of(window).Bottom_Name_Label->text(), QStringLiteral("Beta"));
        EXPECT_EQ(Shown_Colour(Controls_Of(window).Bottom_Preview), Alpha.bottom);
        run.Click(Controls_Of(window).Link_Button);
        run.Click(Controls_Of(window).Bottom_Next_Button); // next bottom, the top follows
        EXPECT_EQ(Row(Controls_Of(window).Top_List), 0);
        EXPECT_EQ(Row(Controls_Of(window).Bottom_List), 0);

        run.Save_As(QStringLiteral("Mixed"));
        Expect_Told_Unwritten(run, {"Mixed1.bmp", "Mixed2.bmp", "Mixed3.bmp", "Mixed.ini", "Mixed.msk"});
        EXPECT_FALSE(fs::exists(run.home.Skins()));
        EXPECT_EQ(Count(Controls_Of(window).Top_List), 0);
        EXPECT_EQ(Controls_Of(window).Top_Name_Label->text(), QString());

        Click_Each(run, {Controls_Of(window).Top_Prior_Button, Controls_Of(window).Top_Next_Button, Controls_Of(window).Bottom_Prior_Button, Controls_Of(window).Bottom_Next_Button, Controls_Of(window).Directory_Button,
                         Controls_Of(window).Directory_Ok_Button});
        EXPECT_EQ(window.Session().Directory(), run.home.Skins());
        EXPECT_TRUE(Controls_Of(window).Directory_Panel->isHidden());
        EXPECT_EQ(Count(Controls_Of(window).Bottom_List), 0);
    };
    return c;
}

Hostile_Case Skins_Emptied_Case()
{
    Hostile_Case c;
    c.name = "SkinsEmptiedBetweenListingAndSave";
    c.prepare = [](Case_Run &run) { run.Write_Skins({Alpha, Beta}); };
    c.act = [](Case_Run &run) {
        Skinner &window = *run.window;
        run.Click_Item(Controls_Of(window).Bottom_List, 1);
        for (const std::string &file : run.Skins_Files())
            fs::remove(run.home.Skin_File(file));
        run.Remember_Skins();
        run.Save_As(QStringLiteral("Mixed"));

        Expect_Told_Unwritten(run, {"Mixed1.bmp", "Mixed2.bmp", "Mixed3.bmp", "Mixed.ini", "Mixed.msk"});
        EXPECT_EQ(run.Skins_Files(), None);
        EXPECT_EQ(Count(Controls_Of(window).Top_List), 0);
        EXPECT_EQ(Controls_Of(window).Bottom_Name_Label->text(), QString());
        Click_Each(run, {Controls_Of(window).Top_Prior_Button, Controls_Of(window).Bottom_Next_Button});
    };
    return c;
}

Hostile_Case Skin_Removed_Before_Save_Case()
{
    Hostile_Case c;
    c.name = "BottomSkinRemovedBetweenSelectionAndSave";
    c.prepare = [](Case_Run &run) { run.Write_Skins({Alpha, Beta}); };
    c.act = [](Case_Run &run) {
        Skinner &window = *run.window;
        run.Click_Item(Controls_Of(window).Bottom_List, 1);
        for (const char *suffix : {"1.bmp", "2.bmp", "3.bmp", ".ini", ".msk"})
            fs::remove(run.home.Skin_File(std::string("Beta") + suffix));
        run.Remember_Skins();
        run.Save_As(QStringLiteral("Mixed"));

        Expect_Told_Unwritten(run, {"Mixed2.bmp", "Mixed3.bmp", "Mixed.ini", "Mixed.msk"});
        Expect_Made_Files(run, {{"1.bmp", "Alpha1.bmp"}, {"2.bmp", std::nullopt}, {"3.bmp", std::nullopt},
                                {".ini", std::nullopt}});
        EXPECT_EQ(Read_File(run.home.Skin_File("Mixed.msk")), "T1 alpha\r\n");
        EXPECT_EQ(Items(Controls_Of(window).Top_List), QStringList({"Alpha"}));
        EXPECT_EQ(Controls_Of(window).Bottom_Name_Label->text(), QStringLiteral("Alpha"));
    };
    return c;
}

std::uintmax_t Free_Bytes(const std::string &directory)
{
    struct statvfs status {};
    if (::statvfs(directory.c_str(), &status) != 0)
        return 0;
    return static_cast<std::uintmax_t>(status.f_bavail) * status.f_frsize;
}

// Fills the file system of `directory` with a file until at most `keep`
// bytes are free.
void Fill_Up(const std::string &directory, std::uintmax_t keep)
{
    std::ofstream filler(directory + "/filler.dat", std::ios::binary);
    const std::string block(4096, 'f');
    while (Free_Bytes(directory) > keep && filler.write(block.data(), block.size()))
        filler.flush();
}

// A 1 MB file system for the skins. "Full": not one block free, so every
// copy fails (and leaves no temporary). "Nearly full": room for the small top
// picture but not for Beta's large bottom picture; the skin without its
// bottom picture is not listed, yet its name is taken.
Hostile_Case Full_File_System_Case(bool nearly)
{
    Hostile_Case c;
    c.name = nearly ? "SkinsOnANearlyFullFileSystem" : "SkinsOnAFullFileSystem";
    c.prepare = [nearly](Case_Run &run) {
        if (!run.Mount(run.home.Skins(), 1 * MiB))
            return;
        run.Write_Skins({Alpha, Beta});
        const QString large_bottom = QString::fromStdString(run.home.Skin_File("Beta2.bmp"));
        QImage picture(200, 200, QImage::Format_RGB888);
        picture.fill(Beta.bottom);
        ASSERT_TRUE(picture.save(large_bottom, "BMP"));
        Fill_Up(run.home.Skins(), nearly ? 32 * 1024 : 0);
    };
    c.act = [nearly](Case_Run &run) {
        Skinner &window = *run.window;
        run.Click_Item(Controls_Of(window).Bottom_List, 1);
        const std::vector<std::string> before = run.Skins_Files();
        run.Save_As(QStringLiteral("Mixed"));

        Expect_Told_Unwritten(run, {"Mixed2.bmp"});
        Expect_Made_Files(run, {{"1.bmp", nearly ? std::optional<std::string>("Alpha1.bmp") : std::nullopt},
                                {"2.bmp", std::nullopt}});
        const std::string msk = Read_File(run.home.Skin_File("Mixed.msk"));
        const std::string merged = "T1 alpha\r\nB2 beta\r\n";
        EXPECT_EQ(merged.compare(0, msk.size(), msk), 0) << "the lines written so far stay, nothing else";
        Expect_Only_New_Skin_Added(run, before);
        EXPECT_EQ(Items(Controls_Of(window).Top_List), QStringList({"Alpha", "Beta"}));
        Expect_Selection_After_Save(window, false);

        if (nearly) {
            run.Save_As(QStringLiteral("Mixed"));
            ASSERT_EQ(run.messages().size(), 4u);
            EXPECT_EQ(run.messages()[3].prompt, Message_Text(window, lang::Message::Name_Taken));
        }
    };
    return c;
}

// ------------------------------------------------------------ the table

std::vector<Hostile_Case> All_Cases()
{
    std::vector<Hostile_Case> cases;
    for (const Picture_Kind &kind : Picture_Kinds())
        cases.push_back(Picture_Case(kind));

    cases.push_back(Msk_Case(Msk_Of("BinaryBytesAndNuls", Binary_Msk())));
    cases.push_back(Msk_Case(Msk_Of("NoLineEnds", Msk_Without_Line_Ends())));
    cases.push_back(Msk_Case(Msk_Of("OnlyCarriageReturns", "\r\r\rT1\rB1\r\r\rT2\rB2")));
    cases.push_back(Msk_Case(Msk_Of("LineFeedsOnly", "T1\nB1\nT2\n")));
    cases.push_back(Msk_Case({"Fifo", Make_Fifo, []() -> std::optional<std::string> { return std::nullopt; }}));
    cases.push_back(Huge_Line_Case());

    cases.push_back(Settings_Garbage_Case());
    cases.push_back(Settings_Kept_Case(
        "ByteOrderMark",
        [](const Home &home) { return "\xEF\xBB\xBF[Skins]\r\n" + Skins_Line(home, "\r\n") + "Langue=EN\r\n"; },
        {"EN", true}));
    cases.push_back(Settings_Kept_Case(
        "NoFinalLineEnd", [](const Home &home) { return "[Skins]\n" + Skins_Line(home) + "Langue=EN"; },
        {"EN", true}));
    cases.push_back(Settings_Kept_Case(
        "ValueOfMegabytes",
        [](const Home &) { return "[Skins]\r\nLangue=EN\r\nRepertoire=/" + std::string(8 * MiB, 'x') + "\r\n"; },
        {"EN", false}));
    cases.push_back(Settings_Kept_Case(
        "DuplicateSectionsAndKeys",
        [](const Home &home) {
            return "[Skins]\n" + Skins_Line(home) + "Langue=EN\nRepertoire=/nowhere\n[Other]\nk=v\n"
                   "[Skins]\nLangue=FR\nRepertoire=/elsewhere\n";
        },
        {"EN", true}));
    cases.push_back(Settings_Not_A_File_Case(
        "IsADirectory", [](const std::string &path) { fs::create_directory(path); }));
    cases.push_back(Settings_Not_A_File_Case("IsAFifo", Make_Fifo));
    cases.push_back(Settings_Not_A_File_Case(
        "Unreadable",
        [](const std::string &path) {
            Write_Bytes(path, "[Skins]\nLangue=EN\n");
            fs::permissions(path, fs::perms::none);
        },
        true));
    cases.push_back(Settings_Read_Only_Program_Case());

    cases.push_back(Read_Only_Skins_Case());
    cases.push_back(Skins_Removed_Case());
    cases.push_back(Skins_Emptied_Case());
    cases.push_back(Skin_Removed_Before_Save_Case());
    cases.push_back(Full_File_System_Case(false));
    cases.push_back(Full_File_System_Case(true));
    return cases;
}

// The close writes the settings file: beside the program, or in the user's
// configuration directory when the program directory is read-only.
bool Is_Settings_Change(const std::string &change)
{
    for (const char *kind : {"added ", "changed "}) {
        const std::string prefix = kind;
        if (change == prefix + "program/quarvel.ini" || change.rfind(prefix + "config", 0) == 0)
            return true;
    }
    return false;
}

class HostileFiles : public ::testing::TestWithParam<Hostile_Case>
{
};

TEST_P(HostileFiles, WindowCopesWithoutDamage)
{
    const Hostile_Case &c = GetParam();
    const Watchdog watchdog("hostile case " + c.name, Case_Time_Limit);
    Case_Run run;
    c.prepare(run);
    if (!run.skip_reason.empty())
        GTEST_SKIP() << run.skip_reason;
    ASSERT_FALSE(HasFatalFailure());
    run.outside_before = run.Outside_Skins();
    run.Remember_Skins();

    run.Start();
    ASSERT_FALSE(HasFailure());
    Reset_Peak_Resident();
    const std::size_t resident = Resident_Bytes();
    c.act(run);
    if (c.huge) {
        const std::size_t peak = Peak_Resident_Bytes();
        const std::size_t growth = peak > resident ? peak - resident : 0;
        RecordProperty("peak_memory_growth_bytes", std::to_string(growth));
        EXPECT_LT(growth, Memory_Growth_Limit) << "the huge input came into memory";
    }
    Expect_Idle_And_In_Step(*run.window);
    EXPECT_EQ(Changes_Between(run.outside_before, run.Outside_Skins()), None)
        << "written outside the skins directory";

    run.Close();
    std::vector<std::string> changes = Changes_Between(run.outside_before, run.Outside_Skins());
    changes.erase(std::remove_if(changes.begin(), changes.end(), Is_Settings_Change), changes.end());
    EXPECT_EQ(changes, None) << "the close wrote more than the settings file";
    if (c.after_close)
        c.after_close(run);
    EXPECT_EQ(Damaged_Entries(run.skins_before, run.home.Skins()), None) << "an existing skin file was damaged";
}

INSTANTIATE_TEST_SUITE_P(Cases, HostileFiles, ::testing::ValuesIn(All_Cases()),
                         [](const ::testing::TestParamInfo<Hostile_Case> &info) { return info.param.name; });

} // namespace
