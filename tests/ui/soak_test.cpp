// A long run of random user actions through real mouse clicks and keys on
// the window: list clicks and keys, prior and next, the padlock, the height
// options and Alt+Y, the flag, the logo, the question mark, the panels' OK,
// cancel and close, typed names and saves answered Yes or No. After every
// action the window must be consistent, and over the run its memory must
// not grow.
//
// The run is seeded: QUARVEL_SOAK_SEED picks the seed (a fixed one by
// default) and QUARVEL_SOAK_ACTIONS the number of actions, so a failure,
// which names its seed and action, can be replayed.
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <optional>
#include <set>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include "skins/skin_files.h"
#include "support/process_memory.h"
#include "support/skin_window.h"
#include "support/test_files.h"
#include "support/watchdog.h"
#include "ui/message_boxes.h"
#include "ui/preview_skins.h"
#include "ui/widgets/command_button.h"
#include "ui/widgets/directory_picker.h"
#include "ui/widgets/drive_picker.h"
#include "ui/widgets/label.h"
#include "ui/widgets/picture_box.h"
#include "ui/widgets/picture_button.h"
#include "ui_skinner.h"

using test_support::Entries_Below;

namespace {

using namespace test_support;
using preview_skins::Items;

constexpr std::uint64_t Default_Seed = 20191014;
constexpr int Default_Actions = 10000;
constexpr int Warm_Up_Actions = 1000;
constexpr std::size_t Memory_Growth_Limit = 4 * 1024 * 1024;
constexpr auto Run_Time_Limit = std::chrono::seconds(600);

// Names typed into the name field. New names are few, so that most saves
// are refused and the skins directory stays small; the others exercise the
// refusals: an existing skin, a separator, and the empty name (itself a new
// skin once, as is the field's first text, "Mixed_001").
const std::vector<QString> Names{QStringLiteral("Mix_A"), QStringLiteral("  Mix_B "),
                                 QStringLiteral("Alpha"), QString(),
                                 QStringLiteral("Mix/C"), QStringLiteral("Mix_A")};
constexpr int New_Skins_At_Most = 4; // Mix_A, Mix_B, Mixed_001 and the empty name

std::uint64_t Setting(const char *name, std::uint64_t fallback)
{
    const char *value = std::getenv(name);
    return value && *value ? std::strtoull(value, nullptr, 10) : fallback;
}

const std::vector<Tiny_Skin> &Skins()
{
    static const std::vector<Tiny_Skin> skins{
        {"Alpha", QColor(200, 0, 0), QColor(0, 200, 0), QColor(0, 0, 200), "[a]\r\n", "T1\r\nB1\r\n"},
        {"Beta", QColor(250, 250, 0), QColor(0, 250, 250), QColor(250, 0, 250), "[b]\r\n", "T2\r\nB2\r\n"},
        {"Gamma", QColor(10, 20, 30), QColor(40, 50, 60), QColor(70, 80, 90), "[g]\r\n", "B3\r\nT3\r\n"},
        {"delta", QColor(90, 0, 90), QColor(0, 90, 90), QColor(90, 90, 0), "[d]\r\n", "T4\r"},
    };
    return skins;
}

// The offscreen platform warns at every change of the window's height,
// which the run makes thousands of times; other messages pass.
class Quiet_Size_Hints
{
public:
    Quiet_Size_Hints() { s_previous = qInstallMessageHandler(&Filter); }
    ~Quiet_Size_Hints() { qInstallMessageHandler(s_previous); }
    Quiet_Size_Hints(const Quiet_Size_Hints &) = delete;
    Quiet_Size_Hints &operator=(const Quiet_Size_Hints &) = delete;

private:
    static void Filter(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (!message.contains(QLatin1String("propagateSizeHints")))
            s_previous(type, context, message);
    }

    static inline QtMessageHandler s_previous = nullptr;
};

QString Selected(const QListView *list)
{
    return (Row(list) >= 0) ? Item(list, Row(list)) : QString();
}

class Monkey
{
public:
    explicit Monkey(std::uint64_t seed) : fixture_(Skins()), window_(fixture_.Window()), random_(seed)
    {
        fixture_.Surroundings().show_message = [this](QWidget *, const ui::message_boxes::Box &box) {
            if (!box.buttons.testFlag(QMessageBox::Yes))
                return QMessageBox::Ok;
            const bool yes = Chance(2);
            answers_ += yes ? " Yes" : " No";
            return yes ? QMessageBox::Yes : QMessageBox::No;
        };
        for (QListView *list : {window_.Form().Top_List, window_.Form().Bottom_List})
            QObject::connect(list->selectionModel(), &QItemSelectionModel::currentRowChanged,
                             [this] { selection_changed_ = true; });
        initial_files_ = Entries_Below(fixture_.Skins_Directory()).size();
        Fill_Actions();
    }

    // Runs one random action and tells what it did.
    std::string Act()
    {
        selection_changed_ = false;
        answers_.clear();
        const std::string done = Pick_Action()();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (!window_.Session().Linked())
            linked_since_change_ = false;
        else if (selection_changed_)
            linked_since_change_ = true;
        return done + answers_;
    }

    // What is wrong with the window now; "" when nothing is.
    std::string Inconsistency() const
    {
        std::ostringstream wrong;
        const QStringList top = Items(window_.Form().Top_List);
        if (top != Items(window_.Form().Bottom_List))
            wrong << "the lists differ; ";
        if (top != Catalogue())
            wrong << "the lists are not the catalogue of the skins directory; ";
        for (const ui::Label *label : {window_.Form().Top_Name_Label, window_.Form().Bottom_Name_Label}) {
            if (!label->text().isEmpty() && !top.contains(label->text()))
                wrong << "a label names no skin of the catalogue: \"" << label->text().toStdString() << "\"; ";
        }
        if (window_.Form().Top_Name_Label->text() != Selected(window_.Form().Top_List)
            || window_.Form().Bottom_Name_Label->text() != Selected(window_.Form().Bottom_List))
            wrong << "a label does not name its list's selection; ";
        if (linked_since_change_
            && (Row(window_.Form().Top_List) != Row(window_.Form().Bottom_List)
                || window_.Form().Top_Name_Label->text() != window_.Form().Bottom_Name_Label->text()))
            wrong << "the linked lists disagree; ";
        if (QApplication::overrideCursor())
            wrong << "the hourglass stayed; ";
        if (window_.Session().Directory() != fixture_.Skins_Directory())
            wrong << "the skins directory changed to " << window_.Session().Directory() << "; ";
        if (Entries_Below(fixture_.Skins_Directory()).size() > initial_files_ + 5 * New_Skins_At_Most)
            wrong << "the skins directory grows without bound: " << top.join(QStringLiteral(", ")).toStdString()
                  << "; ";
        return wrong.str();
    }

private:
    using Action = std::function<std::string()>;

    bool Chance(int one_in) { return std::uniform_int_distribution<int>(0, one_in - 1)(random_) == 0; }

    template <typename T> const T &One_Of(const std::vector<T> &choices)
    {
        return choices[std::uniform_int_distribution<std::size_t>(0, choices.size() - 1)(random_)];
    }

    QStringList Catalogue() const
    {
        QStringList names;
        const auto catalogue = skins::Scan_Skins(fixture_.Skins_Directory());
        for (const std::string &name : catalogue.value_or(std::vector<std::string>()))
            names.append(QString::fromStdString(name));
        return names;
    }

    // The directory pickers are left alone: a run that opened another
    // directory there and pressed OK would save outside its own directory.
    bool In_Directory_Pickers(const QWidget *widget) const
    {
        const QWidget *pickers[] = {window_.Form().Directory_List, window_.Form().Drive_Box};
        for (const QWidget *picker : pickers) {
            if (widget == picker || picker->isAncestorOf(widget))
                return true;
        }
        return false;
    }

    // A click where the user points, at `point` of the window: it reaches
    // whatever control lies on top there.
    std::string Click_At(const QPoint &point, const std::string &aim)
    {
        QWidget *target = window_.childAt(point);
        if (!target)
            target = &window_;
        if (In_Directory_Pickers(target))
            return "click on " + aim + " (lands on the directory pickers: not made)";
        QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->mapFrom(&window_, point));
        return "click on " + aim + " (reaches " + target->objectName().toStdString() + ")";
    }

    std::string Click(QWidget *control)
    {
        return Click_At(control->mapTo(&window_, control->rect().center()), control->objectName().toStdString());
    }

    std::string Click_Item(QListView *list)
    {
        if (Count(list) == 0)
            return Click(list);
        const int row = std::uniform_int_distribution<int>(0, Count(list) - 1)(random_);
        list->scrollTo(list->model()->index(row, 0));
        const QPoint centre = list->visualRect(list->model()->index(row, 0)).center();
        return Click_At(list->viewport()->mapTo(&window_, centre),
                        list->objectName().toStdString() + " row " + std::to_string(row));
    }

    // Keys go to the control that has the focus, as the keyboard's do.
    QWidget *Key_Target()
    {
        QWidget *focus = QApplication::focusWidget();
        return focus && !In_Directory_Pickers(focus) ? focus : &window_;
    }

    std::string Key_In_List(QListView *list)
    {
        static const std::vector<std::pair<Qt::Key, const char *>> keys{
            {Qt::Key_Up, "Up"},   {Qt::Key_Down, "Down"},     {Qt::Key_Home, "Home"},
            {Qt::Key_End, "End"}, {Qt::Key_PageUp, "PageUp"}, {Qt::Key_PageDown, "PageDown"},
            {Qt::Key_G, "G"},     {Qt::Key_D, "D"},           {Qt::Key_Space, "Space"}};
        const auto &[key, name] = One_Of(keys);
        QTest::keyClick(list, key);
        return std::string("key ") + name + " in " + list->objectName().toStdString();
    }

    std::string Type_Name()
    {
        const QString name = One_Of(Names);
        std::string done = Click(window_.Form().Name_Field);
        QWidget *target = Key_Target();
        QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
        if (name.isEmpty())
            QTest::keyClick(target, Qt::Key_Delete);
        else
            QTest::keyClicks(target, name);
        return done + ", type \"" + name.toStdString() + "\" into " + target->objectName().toStdString();
    }

    std::string Alt_Y()
    {
        QWidget *target = Key_Target();
        QTest::keyClick(target, Qt::Key_Y, Qt::AltModifier);
        return "Alt+Y on " + target->objectName().toStdString();
    }

    std::string Move_Pointer()
    {
        const QPoint point(std::uniform_int_distribution<int>(1, window_.width() - 1)(random_),
                           std::uniform_int_distribution<int>(1, window_.height() - 1)(random_));
        QWidget *target = window_.childAt(point);
        if (!target)
            target = &window_;
        QTest::mouseMove(target, target->mapFrom(&window_, point));
        return "pointer over " + target->objectName().toStdString();
    }

    std::string Click_Anywhere()
    {
        const QPoint point(std::uniform_int_distribution<int>(1, window_.width() - 1)(random_),
                           std::uniform_int_distribution<int>(1, window_.height() - 1)(random_));
        return Click_At(point, "the window");
    }

    void Fill_Actions()
    {
        ui::Skinner &w = window_;
        // Weights favour the pickers, where most of the state is.
        actions_ = {
            {8, [this, &w] { return Click_Item(w.Form().Top_List); }},
            {8, [this, &w] { return Click_Item(w.Form().Bottom_List); }},
            {5, [this, &w] { return Key_In_List(w.Form().Top_List); }},
            {5, [this, &w] { return Key_In_List(w.Form().Bottom_List); }},
            {3, [this, &w] { return Click(w.Form().Top_Prior_Button); }},
            {3, [this, &w] { return Click(w.Form().Top_Next_Button); }},
            {3, [this, &w] { return Click(w.Form().Bottom_Prior_Button); }},
            {3, [this, &w] { return Click(w.Form().Bottom_Next_Button); }},
            {4, [this, &w] { return Click(w.Form().Link_Button); }},
            {2, [this, &w] { return Click(w.Form().Short_Height_Option); }},
            {2, [this, &w] { return Click(w.Form().Full_Height_Option); }},
            {2, [this] { return Alt_Y(); }},
            {2, [this, &w] { return Click(w.Form().Language_Button); }},
            {2, [this, &w] { return Click(w.Form().Directory_Button); }},
            {2, [this, &w] { return Click(w.Form().About_Button); }},
            {2, [this, &w] { return Click(w.Form().Directory_Ok_Button); }},
            {2, [this, &w] { return Click(w.Form().Directory_Cancel_Button); }},
            {2, [this, &w] { return Click(w.Form().About_Close_Button); }},
            {3, [this] { return Type_Name(); }},
            {3, [this, &w] { return Click(w.Form().Save_Button); }},
            {2, [this] { return Move_Pointer(); }},
            {2, [this] { return Click_Anywhere(); }},
        };
        total_weight_ = 0;
        for (const auto &action : actions_)
            total_weight_ += action.first;
    }

    const Action &Pick_Action()
    {
        int pick = std::uniform_int_distribution<int>(0, total_weight_ - 1)(random_);
        for (const auto &[weight, action] : actions_) {
            if (pick < weight)
                return action;
            pick -= weight;
        }
        return actions_.back().second;
    }

    Skin_Window fixture_;
    ui::Skinner &window_;
    std::mt19937_64 random_;
    std::vector<std::pair<int, Action>> actions_;
    int total_weight_ = 0;
    std::size_t initial_files_ = 0;
    std::string answers_;
    bool selection_changed_ = false;
    // A selection changed while the padlock was closed, and it has stayed
    // closed since: both lists and both labels must agree.
    bool linked_since_change_ = false;
};

TEST(Soak, RandomUserActionsKeepTheWindowConsistent)
{
    const std::uint64_t seed = Setting("QUARVEL_SOAK_SEED", Default_Seed);
    const int count = static_cast<int>(Setting("QUARVEL_SOAK_ACTIONS", Default_Actions));
    const std::string replay = "seed " + std::to_string(seed) + " (QUARVEL_SOAK_SEED)";
    const Watchdog watchdog("the soak run with " + replay, Run_Time_Limit);
    const Quiet_Size_Hints quiet;
    Monkey monkey(seed);
    std::optional<std::size_t> memory_after_warm_up;

    for (int index = 0; index < count; ++index) {
        std::string done;
        try {
            done = monkey.Act();
        } catch (const std::exception &error) {
            FAIL() << replay << ", action " << index << ": exception " << error.what();
        } catch (...) {
            FAIL() << replay << ", action " << index << ": exception";
        }
        const std::string wrong = monkey.Inconsistency();
        ASSERT_EQ(wrong, "") << replay << ", action " << index << ": " << done;
        if (index + 1 == Warm_Up_Actions)
            memory_after_warm_up = Heap_Or_Resident_Bytes();
    }

    if (memory_after_warm_up) {
        const std::size_t now = Heap_Or_Resident_Bytes();
        const std::size_t growth = now > *memory_after_warm_up ? now - *memory_after_warm_up : 0;
        RecordProperty("memory_growth_bytes", std::to_string(growth));
        EXPECT_LT(growth, Memory_Growth_Limit)
            << replay << ": memory grew by " << growth << " bytes after action " << Warm_Up_Actions;
    }
}

} // namespace
