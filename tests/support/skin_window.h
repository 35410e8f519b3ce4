#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <QByteArray>
#include <QColor>
#include <QMessageBox>
#include <QPoint>
#include <QString>
#include <QTemporaryDir>

#include "support/skin_pictures.h"
#include "ui/skinner.h"

class QWidget;

// A program directory in a temporary place whose Skins/ holds tiny skins,
// and the window started on it, shown and active. Message boxes are answered
// from a queue and recorded instead of shown. The user's configuration
// directory is a temporary one too, so that no window writes into the real
// one.
namespace test_support {

// What a box shows besides its texts: its icon, its buttons and the button
// Enter presses.
struct Box_Style {
    QMessageBox::Icon icon;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton default_button;

    bool operator==(const Box_Style &other) const
    {
        return icon == other.icon && buttons == other.buttons && default_button == other.default_button;
    }
};

struct Message {
    QString prompt;
    QString title;
    Box_Style style;
    QString details;
};

// Later: the window is made but not started, so that a test can first lay
// out the program directory or set the window's hooks, then call Start() and,
// when it needs the window on screen, Show().
enum class Window_Start { Now, Later };

// The window's surroundings as a test sets them: each answer is the
// desktop's until a test gives its own.
class Test_Surroundings : public ui::Surroundings
{
public:
    std::function<QMessageBox::StandardButton(QWidget *window, const ui::message_boxes::Box &box)> show_message;
    std::function<bool(const std::string &directory)> is_read_only;
    // The text the next name question answers; none: it is cancelled.
    std::function<std::optional<QString>(const QString &label, const QString &text)> ask_text;
    // Where the window asked the file manager to show, instead of asking it.
    std::vector<std::pair<std::string, std::string>> shown_in_folder;

    QMessageBox::StandardButton Show_Message(QWidget *window, const ui::message_boxes::Box &box) override
    {
        return show_message ? show_message(window, box)
                            : ui::Desktop_Surroundings::Instance().Show_Message(window, box);
    }
    bool Is_Read_Only_Directory(const std::string &directory) override
    {
        return is_read_only ? is_read_only(directory)
                            : ui::Desktop_Surroundings::Instance().Is_Read_Only_Directory(directory);
    }
    std::optional<QString> Ask_Text(QWidget *window, const QString &title, const QString &label,
                                    const QString &text) override
    {
        return ask_text ? ask_text(label, text)
                        : ui::Desktop_Surroundings::Instance().Ask_Text(window, title, label, text);
    }
    void Show_In_Folder(const std::string &directory, const std::string &file) override
    {
        shown_in_folder.emplace_back(directory, file);
    }
};

class Skin_Window
{
public:
    explicit Skin_Window(const std::vector<Tiny_Skin> &skins, Window_Start load = Window_Start::Now);
    ~Skin_Window();

    ui::Skinner &Window() { return *window_; }
    // What the window's message boxes and read-only question go to; the
    // boxes are answered from `answers` and recorded in `messages`.
    Test_Surroundings &Surroundings() { return surroundings_; }
    std::string Skins_Directory() const;
    std::string Program_Directory() const;
    std::string Config_Directory() const;

    void Start();
    void Show(); // shown and active
    // The program started again: a new window, not yet started, on the same
    // program directory, in place of the old one (which the test closes
    // first as it needs).
    void Restart();

    // Answers for the next questions (Yes/No boxes), in order. A question
    // asked with no answer left is answered No and counted as unexpected.
    // Boxes with an OK button alone are answered OK.
    std::deque<QMessageBox::StandardButton> answers;
    std::vector<Message> messages;
    int unexpected_messages = 0;

private:
    void Make_Window();

    Test_Surroundings surroundings_;
    QTemporaryDir directory_;
    QTemporaryDir config_;
    QByteArray config_before_;
    bool had_config_;
    std::unique_ptr<ui::Skinner> window_;
};

// A point, in the window's coordinates, where `control` itself lies under
// the pointer (for the window: its own background); failing that, one of
// its own children. None when it is covered everywhere.
std::optional<QPoint> Point_On(QWidget *window, QWidget *control);

} // namespace test_support
