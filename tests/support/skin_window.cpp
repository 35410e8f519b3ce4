#include "support/skin_window.h"

#include <filesystem>

#include <QByteArray>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include "ui/message_boxes.h"

namespace fs = std::filesystem;

namespace test_support {
namespace {


// A point of `control` where the window finds `accept` under the pointer.
// The window's corner (0, 0) is never given: QTest takes a null point for
// "the middle of the widget".
template <typename Accept> std::optional<QPoint> Find_Point(QWidget *window, QWidget *control, Accept accept)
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

Skin_Window::Skin_Window(const std::vector<Tiny_Skin> &skins, Window_Start load)
    : config_before_(qgetenv("XDG_CONFIG_HOME")), had_config_(qEnvironmentVariableIsSet("XDG_CONFIG_HOME"))
{
    if (!directory_.isValid() || !config_.isValid())
        ADD_FAILURE() << "no temporary directory";
    qputenv("XDG_CONFIG_HOME", config_.path().toLocal8Bit());
    fs::create_directory(Skins_Directory());
    for (const Tiny_Skin &skin : skins)
        Write_Skin(Skins_Directory(), skin);
    Make_Window();
    if (load == Window_Start::Later)
        return;
    Start();
    Show();
}

Skin_Window::~Skin_Window()
{
    window_.reset();
    if (had_config_)
        qputenv("XDG_CONFIG_HOME", config_before_);
    else
        qunsetenv("XDG_CONFIG_HOME");
}

void Skin_Window::Make_Window()
{
    surroundings_.show_message = [this](QWidget *, const ui::message_boxes::Box &box) {
        messages.push_back({box.text, box.title, {box.icon, box.buttons, box.default_button}, box.details});
        if (!box.buttons.testFlag(QMessageBox::Yes))
            return QMessageBox::Ok;
        if (answers.empty()) {
            ++unexpected_messages;
            return QMessageBox::No;
        }
        const QMessageBox::StandardButton answer = answers.front();
        answers.pop_front();
        return answer;
    };
    window_ = std::make_unique<ui::Skinner>(directory_.path().toStdString(), surroundings_);
}

void Skin_Window::Start()
{
    window_->Start();
}

void Skin_Window::Show()
{
    window_->show();
    window_->activateWindow();
    if (!QTest::qWaitForWindowActive(window_.get()))
        ADD_FAILURE() << "the window did not become active";
}

void Skin_Window::Restart()
{
    Make_Window();
}

std::string Skin_Window::Program_Directory() const
{
    return directory_.path().toStdString();
}

std::string Skin_Window::Config_Directory() const
{
    return config_.path().toStdString();
}

std::string Skin_Window::Skins_Directory() const
{
    return Program_Directory() + "/Skins";
}

std::optional<QPoint> Point_On(QWidget *window, QWidget *control)
{
    const std::optional<QPoint> own = Find_Point(window, control, [&](QWidget *hit) {
        return control == window ? hit == nullptr : hit == control;
    });
    if (own || control == window)
        return own;
    return Find_Point(window, control, [&](QWidget *hit) { return hit && control->isAncestorOf(hit); });
}

} // namespace test_support
