// A whole save through the window (the click on the save button, the
// question answered Yes, the refusal test, the four copies, the .msk merge,
// the new catalogue and the new skin selected in both lists, the preview
// reloaded on the way) of two sample skins under a new name, beside the file
// work alone: the same durable save (four copies through temporary files,
// the .msk filtered), written with plain POSIX calls and no skin library. Each iteration takes a new name; the
// new skin's files are removed between iterations, outside the timing.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "ui/message_boxes.h"
#include "session/mixing_session.h"
#include "ui/skinner.h"
#include "ui/widgets/picture_button.h"
#include "support/list_views.h"
#include "ui_skinner.h"

namespace {

using namespace test_support;

namespace fs = std::filesystem;

const QString Top_Skin = QStringLiteral("Classic");
const QString Bottom_Skin = QStringLiteral("Ocean");

// Stand-ins of the samples' sizes, for a build without its sample skins.
void Write_Stand_In(const QString &skins, const QString &name)
{
    const QSize sizes[] = {{354, 170}, {354, 458}, {472, 472}};
    for (int n = 0; n < 3; ++n) {
        QImage picture(sizes[n], QImage::Format_RGB888);
        picture.fill(QColor(30 * n, 120, 200));
        picture.save(skins + "/" + name + QString::number(n + 1) + ".bmp", "BMP");
    }
    QFile ini(skins + "/" + name + ".ini");
    ini.open(QIODevice::WriteOnly);
    ini.write("[Skin]\r\nName=" + name.toUtf8() + "\r\n");
    QFile msk(skins + "/" + name + ".msk");
    msk.open(QIODevice::WriteOnly);
    for (int n = 0; n < 30; ++n)
        msk.write(QByteArray(n % 2 ? "B" : "T") + " region " + QByteArray::number(n) + " 10 10 40 30\r\n");
}

// A program directory whose Skins/ holds the two skins: the sample skins that
// the build draws beside the program when they are there, stand-ins else.
QString Program_Directory()
{
    static QTemporaryDir program;
    static bool made = false;
    if (!made) {
        made = true;
        const QString skins = program.path() + "/Skins";
        QDir().mkdir(skins);
        const QDir samples(QCoreApplication::applicationDirPath() + "/../Skins");
        for (const QString &name : {Top_Skin, Bottom_Skin}) {
            bool copied = true;
            for (const char *suffix : {"1.bmp", "2.bmp", "3.bmp", ".ini", ".msk"})
                copied = QFile::copy(samples.filePath(name + suffix), skins + "/" + name + suffix) && copied;
            if (!copied)
                Write_Stand_In(skins, name);
        }
    }
    return program.path();
}

std::string Skins_Directory()
{
    return (Program_Directory() + "/Skins").toStdString();
}

std::string Skin_File(const QString &name, const char *suffix)
{
    return Skins_Directory() + "/" + name.toStdString() + suffix;
}

void Remove_Skin(const QString &name)
{
    for (const char *suffix : {"1.bmp", "2.bmp", "3.bmp", ".ini", ".msk"})
        fs::remove(Skin_File(name, suffix));
}

// A click of the left button in the middle of the control, as the mouse
// makes it.
void Click(QWidget *control)
{
    const QPointF centre = QRectF(control->rect()).center();
    const QPointF global = control->mapToGlobal(centre);
    QMouseEvent press(QEvent::MouseButtonPress, centre, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(control, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(control, &release);
}

// A name not used before in this run. Like the name field's own
// "Mixed_001", it sorts between the two skins, so the save moves both
// selections to it.
QString New_Name()
{
    static int made = 0;
    return QStringLiteral("Mixed_%1").arg(++made, 6, 10, QLatin1Char('0'));
}

// The lines of `text` tagged `tag`, each ended by CR LF, appended to `out`.
// A line ends at CR LF or a lone CR.
void Append_Tagged(const std::string &text, char tag, std::string &out)
{
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\r', start);
        if (end == std::string::npos)
            end = text.size();
        if (end > start && text[start] == tag)
            out.append(text, start, end - start).append("\r\n");
        start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
}

// Plain POSIX file work for the baseline; any error aborts the run.
void Write_Whole(int fd, const std::string &bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (written <= 0)
            std::abort();
        done += static_cast<std::size_t>(written);
    }
}

std::string Read_Whole(const std::string &path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        std::abort();
    std::string bytes;
    char buffer[1 << 16];
    ssize_t got;
    while ((got = ::read(fd, buffer, sizeof buffer)) > 0)
        bytes.append(buffer, static_cast<std::size_t>(got));
    ::close(fd);
    return bytes;
}

void Sync_Directory(const std::string &directory)
{
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0 || ::fsync(fd) != 0)
        std::abort();
    ::close(fd);
}

void Durable_Copy(const std::string &from, const std::string &to, const std::string &directory)
{
    const std::string temporary = directory + "/.bench-copy.tmp";
    const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    const int out = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (in < 0 || out < 0)
        std::abort();
    static char buffer[1 << 16];
    ssize_t got;
    while ((got = ::read(in, buffer, sizeof buffer)) > 0) {
        if (::write(out, buffer, static_cast<std::size_t>(got)) != got)
            std::abort();
    }
    ::close(in);
    if (got < 0 || ::fsync(out) != 0 || ::close(out) != 0 || ::rename(temporary.c_str(), to.c_str()) != 0)
        std::abort();
    Sync_Directory(directory);
}

// Baseline: the file work of the same durable save written plainly with
// POSIX calls and nothing else. Each of the four files: the source read in
// pieces of 64 KB into a temporary beside the target, the temporary fsync'ed
// and renamed over the target, the directory fsync'ed. The two .msk files
// read whole and filtered in memory, the new .msk created (the directory
// fsync'ed for its name), written once and fsync'ed.
void BM_Copy_And_Filter(benchmark::State &state)
{
    const std::string directory = Skins_Directory();
    for (auto _ : state) {
        state.PauseTiming();
        const QString made = New_Name();
        state.ResumeTiming();

        Durable_Copy(Skin_File(Top_Skin, "1.bmp"), Skin_File(made, "1.bmp"), directory);
        Durable_Copy(Skin_File(Bottom_Skin, "2.bmp"), Skin_File(made, "2.bmp"), directory);
        Durable_Copy(Skin_File(Bottom_Skin, "3.bmp"), Skin_File(made, "3.bmp"), directory);
        Durable_Copy(Skin_File(Bottom_Skin, ".ini"), Skin_File(made, ".ini"), directory);
        std::string msk;
        Append_Tagged(Read_Whole(Skin_File(Top_Skin, ".msk")), 'T', msk);
        Append_Tagged(Read_Whole(Skin_File(Bottom_Skin, ".msk")), 'B', msk);
        const int fd = ::open(Skin_File(made, ".msk").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
        if (fd < 0)
            std::abort();
        Sync_Directory(directory);
        Write_Whole(fd, msk);
        if (::fsync(fd) != 0 || ::close(fd) != 0)
            std::abort();

        state.PauseTiming();
        Remove_Skin(made);
        state.ResumeTiming();
    }
}

// The same save by the session alone, without a window: the mix, the
// relisting and the selections, no preview.
void BM_Save_Through_Session(benchmark::State &state)
{
    session::Mixing_Session mixing;
    mixing.Set_Directory(Skins_Directory());
    const auto stand_on_the_two_skins = [&mixing] {
        mixing.Reload_Catalogue();
        mixing.Select(session::Side::Top, 0);    // Classic
        mixing.Select(session::Side::Bottom, 1); // Ocean
    };
    stand_on_the_two_skins();
    for (auto _ : state) {
        state.PauseTiming();
        const QString made = New_Name();
        state.ResumeTiming();

        const session::Save_Result result = mixing.Save(made.toStdString());

        state.PauseTiming();
        if (!result.Done())
            state.SkipWithError("the save did not write the new skin whole");
        Remove_Skin(made);
        stand_on_the_two_skins();
        state.ResumeTiming();
    }
}

// The machine is shared: the fastest repetition is the least disturbed one.
double Fastest(const std::vector<double> &times)
{
    return *std::min_element(times.begin(), times.end());
}

// Every question answered Yes, without a box.
class Answering_Yes : public ui::Desktop_Surroundings
{
public:
    QMessageBox::StandardButton Show_Message(QWidget *, const ui::message_boxes::Box &) override
    {
        return QMessageBox::Yes;
    }
};

void BM_Save_Through_Window(benchmark::State &state)
{
    Answering_Yes yes;
    ui::Skinner window(Program_Directory().toStdString(), yes);
    window.Start();
    window.show();
    const auto stand_on_the_two_skins = [&window] {
        window.Session().Reload_Catalogue();
        Select_Row(window.Form().Top_List, 0);    // Classic
        Select_Row(window.Form().Bottom_List, 1); // Ocean
        QApplication::processEvents();
    };
    stand_on_the_two_skins();
    for (auto _ : state) {
        state.PauseTiming();
        const QString made = New_Name();
        window.Form().Name_Field->setText(made);
        state.ResumeTiming();

        Click(window.Form().Save_Button);

        state.PauseTiming();
        if (Row(window.Form().Top_List) < 0 || Item(window.Form().Top_List, Row(window.Form().Top_List)) != made)
            state.SkipWithError("the save did not select the new skin");
        Remove_Skin(made);
        stand_on_the_two_skins();
        state.ResumeTiming();
    }
}

BENCHMARK(BM_Copy_And_Filter)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Fastest);
BENCHMARK(BM_Save_Through_Session)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Fastest);
BENCHMARK(BM_Save_Through_Window)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", Fastest);

} // namespace
