#include "support/skin_window.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include <QImage>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include "ui/message_boxes.h"

namespace fs = std::filesystem;

namespace test_support {
namespace {

void Write_Picture(const std::string &path, const QColor &colour)
{
    QImage picture(4, 3, QImage::Format_RGB32);
    picture.fill(colour);
    picture.save(QString::fromStdString(path), "BMP");
}

void Write_Text(const std::string &path, const std::string &text)
{
    std::ofstream(path, std::ios::binary) << text;
}

// A point of `control` where the window finds `accept` under the pointer.
// The window's corner (0, 0) is never given: QTest takes a null point for
// "the middle of the widget".
template <typename Accept>
std::optional<QPoint> Find_Point(QWidget *window, QWidget *control, Accept accept)
{
    const QRect area = control->rect();
    for (int y = area.top() + 1; y <= area.bottom(); y += 2) {
        for (int x = area.left() + 1; x <= area.right(); x += 2) {
            const QPoint point = control->mapTo(window, QPoint(x, y));
            if (accept(window->childAt(point)))
                return point;
        }
    }
    return std::nullopt;
}

} // namespace

void Write_Skin(const std::string &directory, const Tiny_Skin &skin)
{
    const std::string base = directory + "/" + skin.name;
    Write_Picture(base + "1.bmp", skin.top);
    Write_Picture(base + "2.bmp", skin.bottom);
    Write_Picture(base + "3.bmp", skin.third);
    Write_Text(base + ".ini", skin.ini);
    Write_Text(base + ".msk", skin.msk);
}

std::string Read_File(const std::string &path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

std::vector<std::string> Tree(const std::string &directory)
{
    std::vector<std::string> entries;
    std::error_code error;
    for (fs::recursive_directory_iterator entry(directory, error), end; !error && entry != end;
         entry.increment(error))
        entries.push_back(fs::relative(entry->path(), directory).string());
    std::sort(entries.begin(), entries.end());
    return entries;
}

Skin_Window::Skin_Window(const std::vector<Tiny_Skin> &skins)
{
    fs::create_directory(skins_directory());
    for (const Tiny_Skin &skin : skins)
        Write_Skin(skins_directory(), skin);
    m_window = std::make_unique<Skinner>(m_directory.path());
    m_window->Show_Message = [this](const QString &prompt, const QString &title, int style) {
        messages.push_back({prompt, title, style});
        if ((style & 0x7) != message_boxes::Yes_No)
            return message_boxes::Answer_Ok;
        if (answers.empty()) {
            ++unexpected_messages;
            return message_boxes::Answer_No;
        }
        const int answer = answers.front();
        answers.pop_front();
        return answer;
    };
    m_window->Form_Load();
    m_window->show();
    m_window->activateWindow();
    if (!QTest::qWaitForWindowActive(m_window.get()))
        ADD_FAILURE() << "the window did not become active";
}

std::string Skin_Window::program_directory() const
{
    return m_directory.path().toStdString();
}

std::string Skin_Window::skins_directory() const
{
    return program_directory() + "/Skins";
}

std::optional<QPoint> Point_On(QWidget *window, QWidget *control)
{
    const std::optional<QPoint> own = Find_Point(window, control, [&](QWidget *hit) {
        return control == window ? hit == nullptr : hit == control;
    });
    if (own || control == window)
        return own;
    return Find_Point(window, control,
                      [&](QWidget *hit) { return hit && control->isAncestorOf(hit); });
}

} // namespace test_support
