// The window as laid out: every control with its kind, container, place,
// look, pointer, stacking and focus order, and the window's own frame.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QFontInfo>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include "ui/control_geometry.h"
#include "ui/layout.h"
#include "ui/layout_builder.h"
#include "ui/pictures/pictures.h"
#include "ui/skinner.h"
#include "ui/twips.h"
#include "ui/widgets/command_button.h"
#include "ui/widgets/frame.h"
#include "ui/widgets/label.h"
#include "ui/widgets/picture_box.h"

namespace {

const QColor Lavender(192, 192, 255);
// Controls without a font of their own: 8.25 points at 96 dpi.
constexpr int Standard_Font_Pixels = 11;

// One control as the window must have it. Twips are written here as laid
// out, so a slip in the program's table shows as a mismatch.
struct Expected_Control {
    const char *name;
    const char *widget_class;
    const char *container;
    int left, top, width, height;
    bool visible;
    bool hand;
    const char *caption;  // nullptr: not a captioned control
    int font_pixels;      // 0: the standard font's size
    bool bold;
    bool sizes_to_caption;
};

void PrintTo(const Expected_Control &control, std::ostream *out)
{
    *out << control.name;
}

// clang-format off
const Expected_Control Controls[] = {
    {"ChxLang",    "PictureBox",    "Skinner",  10200, 600,   510,  345,  true,  false, nullptr, 0, false, false},
    {"btnFR",      "PictureBox",    "Skinner",  6200,  10680, 1800, 360,  false, false, nullptr, 0, false, false},
    {"btnEN",      "PictureBox",    "Skinner",  4200,  10680, 1800, 360,  false, false, nullptr, 0, false, false},
    {"ChoixDir",   "PictureBox",    "Skinner",  0,     1160,  5115, 7255, false, false, nullptr, 0, false, false},
    {"Picture6",   "PictureBox",    "ChoixDir", 2800,  5200,  630,  360,  true,  true,  nullptr, 0, false, false},
    {"Picture4",   "PictureBox",    "ChoixDir", 1600,  5200,  630,  360,  true,  true,  nullptr, 0, false, false},
    {"Dir1",       "DirPicker",     "ChoixDir", 1100,  1560,  2865, 2955, true,  false, nullptr, 0, false, false},
    {"Drive1",     "DrivePicker",   "ChoixDir", 1100,  1020,  2865, 315,  true,  false, nullptr, 0, false, false},
    {"Lang(1)",    "Label",         "ChoixDir", 90,    150,   2220, 240,  true,  false, "Korvex Skins Directory", 13, true, true},
    {"Vorn",       "PictureBox",    "Skinner",  120,   120,   5310, 8320, true,  false, nullptr, 0, false, false},
    {"Bas",        "PictureBox",    "Vorn",     0,     1450,  5310, 6870, true,  false, nullptr, 0, false, false},
    {"Haut",       "PictureBox",    "Vorn",     0,     0,     5310, 2550, true,  false, nullptr, 0, false, false},
    {"cadenas",    "PictureBox",    "Skinner",  5550,  3990,  750,  750,  true,  true,  nullptr, 0, false, false},
    {"cadf",       "PictureBox",    "Skinner",  12300, 270,   750,  750,  true,  false, nullptr, 0, false, false},
    {"cado",       "PictureBox",    "Skinner",  11400, 270,   750,  750,  true,  false, nullptr, 0, false, false},
    {"Picture1",   "PictureBox",    "Skinner",  5700,  150,   960,  960,  true,  true,  nullptr, 0, false, false},
    {"Frame4",     "Frame",         "Skinner",  5700,  1060,  4845, 450,  true,  false, nullptr, 0, false, false},
    {"Option1(1)", "QRadioButton",  "Frame4",   3000,  180,   1000, 195,  true,  true,  "Full Vorn", 11, true, false},
    {"Option1(0)", "QRadioButton",  "Frame4",   1650,  180,   1200, 195,  true,  true,  "Short Vorn", 11, true, false},
    {"Label10",    "Label",         "Frame4",   4170,  170,   540,  195,  true,  false, "[ALT Y]", 0, false, false},
    {"Label9",     "Label",         "Frame4",   300,   180,   1000, 195,  true,  false, "Height :", 11, true, false},
    {"Frame1",     "Frame",         "Skinner",  5700,  1500,  4845, 2900, true,  false, nullptr, 0, false, false},
    {"List1",      "QListWidget",   "Frame1",   2475,  300,   1995, 2400, true,  true,  nullptr, 0, false, false},
    {"Command1",   "CommandButton", "Frame1",   300,   1200,  765,  345,  true,  true,  "< Prior", 0, false, false},
    {"Command2",   "CommandButton", "Frame1",   1460,  1200,  765,  345,  true,  true,  "Next >", 0, false, false},
    {"Label3",     "Label",         "Frame1",   300,   400,   1600, 300,  true,  false, "Skin Top", 16, true, false},
    {"Label1",     "Label",         "Frame1",   300,   800,   1900, 285,  true,  false, "Classic", 13, true, false},
    {"Picture3",   "PictureBox",    "Skinner",  10260, 40,    480,  420,  true,  true,  nullptr, 0, false, false},
    {"Fenetre",    "PictureBox",    "Skinner",  10300, 1160,  5115, 7255, false, false, nullptr, 0, false, false},
    {"Picture22",  "PictureBox",    "Fenetre",  1155,  5295,  720,  720,  true,  false, nullptr, 0, false, false},
    {"Picture5",   "PictureBox",    "Fenetre",  4890,  30,    195,  195,  true,  true,  nullptr, 0, false, false},
    {"Label18",    "Label",         "Fenetre",  180,   4695,  4800, 525,  true,  false, "Version 1", 16, false, false},
    {"Label17",    "Label",         "Fenetre",  2205,  5445,  1605, 555,  true,  false, nullptr, 11, true, false},
    {"Lang(14)",   "Label",         "Fenetre",  450,   3915,  4365, 240,  true,  false, "Brimlet / Korvex / Solvane Emulator", 13, false, false},
    {"Label15",    "Label",         "Fenetre",  975,   2415,  3255, 705,  true,  false, "Korvex", 48, true, false},
    {"Lang(12)",   "Label",         "Fenetre",  90,    150,   2490, 240,  true,  false, "About Korvex Skins Mixer", 13, true, true},
    {"Label8",     "Label",         "Fenetre",  825,   1515,  3525, 555,  true,  false, "Skins Mixer for", 32, true, true},
    {"Frame3",     "Frame",         "Skinner",  5700,  7280,  4875, 1120, true,  false, nullptr, 0, false, false},
    {"Picture2",   "PictureBox",    "Frame3",   1500,  620,   1800, 360,  true,  true,  nullptr, 0, false, false},
    {"FicNom",     "QLineEdit",     "Frame3",   2475,  190,   1935, 285,  true,  false, "Mixed_001", 0, false, false},
    {"Label7",     "Label",         "Frame3",   330,   200,   1995, 285,  true,  false, "Skin name :", 13, true, false},
    {"Frame2",     "Frame",         "Skinner",  5700,  4380,  4845, 2900, true,  false, nullptr, 0, false, false},
    {"List2",      "QListWidget",   "Frame2",   2475,  300,   1995, 2400, true,  true,  nullptr, 0, false, false},
    {"Command3",   "CommandButton", "Frame2",   300,   1200,  765,  345,  true,  true,  "< Prior", 0, false, false},
    {"Command4",   "CommandButton", "Frame2",   1460,  1200,  765,  345,  true,  true,  "Next >", 0, false, false},
    {"Label4",     "Label",         "Frame2",   300,   400,   1600, 300,  true,  false, "Skin Bottom", 16, true, false},
    {"Label2",     "Label",         "Frame2",   300,   800,   1900, 285,  true,  false, "Classic", 13, true, false},
    {"Alt_Y",      "CommandButton", "Skinner",  300,   780,   945,  885,  true,  false, "&Y", 0, false, false},
    {"Label11",    "Label",         "Skinner",  6710,  830,   1800, 255,  false, false, "Change skins directory...", 0, false, false},
    {"Label5",     "Label",         "Skinner",  6800,  400,   3400, 400,  true,  false, "Korvex Skins Mixer", 24, true, false},
    {"Label6",     "Label",         "Skinner",  6840,  440,   3400, 400,  true,  false, "Korvex Skins Mixer", 24, true, false},
};
// clang-format on

// The inside of a sunken picture box begins two pixels in.
int Inner_Offset(const std::string &container)
{
    return container == "ChoixDir" ? 2 : 0;
}

bool Shows_Hand(const QWidget *widget)
{
    return widget->cursor().shape() == Qt::BitmapCursor
        && widget->cursor().hotSpot() == QPoint(pictures::HandHotspotX, pictures::HandHotspotY);
}

QWidget *Control(const Skinner &window, const char *name)
{
    return window.findChild<QWidget *>(QString::fromUtf8(name));
}

class LayoutControl : public ::testing::TestWithParam<Expected_Control>
{
protected:
    Skinner window{QString()};
};

TEST_P(LayoutControl, IsBuiltAsLaidOut)
{
    const Expected_Control &expected = GetParam();
    QWidget *control = Control(window, expected.name);
    ASSERT_NE(control, nullptr);
    EXPECT_STREQ(control->metaObject()->className(), expected.widget_class);
    ASSERT_NE(control->parentWidget(), nullptr);
    EXPECT_EQ(control->parentWidget()->objectName().toStdString(), expected.container);
    EXPECT_EQ(control->isHidden(), !expected.visible);

    const int inner = Inner_Offset(expected.container);
    const QRect pixels(inner + Pixels(expected.left), inner + Pixels(expected.top),
                       Pixels(expected.width), Pixels(expected.height));
    if (expected.sizes_to_caption) {
        EXPECT_EQ(control->pos(), pixels.topLeft());
        const int advance =
            control->fontMetrics().horizontalAdvance(QString::fromUtf8(expected.caption));
        EXPECT_EQ(control->height(), control->fontMetrics().height()) << "one line";
        EXPECT_GE(control->width(), advance);
        EXPECT_LE(control->width(), advance + 2);
    } else {
        EXPECT_EQ(control->geometry(), pixels);
        const layout::Twips_Rect twips{expected.left, expected.top, expected.width,
                                       expected.height};
        EXPECT_EQ(layout::Geometry(control), twips);
    }

    EXPECT_EQ(Shows_Hand(control), expected.hand);
    if (auto *list = qobject_cast<QAbstractScrollArea *>(control)) {
        EXPECT_EQ(Shows_Hand(list->viewport()), expected.hand);
    }
    if (!expected.hand) {
        const Qt::CursorShape own = qobject_cast<QLineEdit *>(control) ? Qt::IBeamCursor
                                                                       : Qt::ArrowCursor;
        EXPECT_EQ(control->cursor().shape(), own);
    }

    if (expected.caption) {
        const QString caption = QString::fromUtf8(expected.caption);
        if (auto *label = qobject_cast<QLabel *>(control)) {
            EXPECT_EQ(label->text(), caption);
        } else if (auto *button = qobject_cast<QAbstractButton *>(control)) {
            EXPECT_EQ(button->text(), caption);
        } else if (auto *field = qobject_cast<QLineEdit *>(control)) {
            EXPECT_EQ(field->text(), caption);
        }
    }
    const QFont font = control->font();
    EXPECT_EQ(font.pixelSize(),
              expected.font_pixels ? expected.font_pixels : Standard_Font_Pixels);
    EXPECT_EQ(QFontInfo(font).family(), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(font.bold(), expected.bold);
    EXPECT_FALSE(font.italic() || font.underline() || font.strikeOut());
}

INSTANTIATE_TEST_SUITE_P(EveryControl, LayoutControl, ::testing::ValuesIn(Controls),
                         [](const auto &info) {
                             std::string name = info.param.name;
                             for (char &c : name)
                                 if (c == '(' || c == ')')
                                     c = '_';
                             return name;
                         });

TEST(Layout, HasNoOtherControlsAndKeepsTheFileListAsData)
{
    Skinner window{QString()};
    std::vector<std::string> named;
    for (const QWidget *child : window.findChildren<QWidget *>()) {
        if (!child->objectName().isEmpty() && !child->objectName().startsWith("qt_"))
            named.push_back(child->objectName().toStdString());
    }
    EXPECT_EQ(named.size(), std::size(Controls));
    EXPECT_EQ(Control(window, "File1"), nullptr);

    const layout::Control_Spec *file_list = layout::Find_Control("File1");
    ASSERT_NE(file_list, nullptr);
    EXPECT_EQ(file_list->kind, layout::Kind::File_List);
    EXPECT_STREQ(file_list->caption, "*2.bmp");
    EXPECT_FALSE(file_list->visible);
}

TEST(Layout, ControlsBehaveAsTheirKind)
{
    Skinner window{QString()};
    for (QListWidget *list : {window.List1, window.List2}) {
        EXPECT_EQ(list->selectionMode(), QAbstractItemView::SingleSelection);
        EXPECT_FALSE(list->isSortingEnabled());
        EXPECT_EQ(list->count(), 0);
    }
    EXPECT_TRUE(window.Option1[1]->isChecked());
    EXPECT_FALSE(window.Option1[0]->isChecked());
    window.Option1[0]->click();
    EXPECT_FALSE(window.Option1[1]->isChecked()) << "the two options form one group";

    const QString long_name(40000, QLatin1Char('x'));
    window.FicNom->setText(long_name);
    EXPECT_EQ(window.FicNom->text(), long_name) << "the name field has no length limit";

    for (QPushButton *button : window.findChildren<QPushButton *>()) {
        EXPECT_FALSE(button->isDefault()) << button->objectName().toStdString();
        EXPECT_FALSE(button->autoDefault()) << button->objectName().toStdString();
    }
    for (QWidget *control : window.findChildren<QWidget *>())
        EXPECT_TRUE(control->isEnabled()) << control->objectName().toStdString();
}

TEST(Layout, ColoursAreTheLaidOutOnes)
{
    Skinner window{QString()};
    const QColor white(255, 255, 255);
    const QColor red(255, 0, 0);
    for (Frame *frame : {window.Frame1, window.Frame2, window.Frame3, window.Frame4})
        EXPECT_EQ(frame->background(), Lavender) << frame->objectName().toStdString();
    EXPECT_EQ(window.ChoixDir->background(), Lavender);
    EXPECT_EQ(window.Fenetre->background(), QColor(64, 64, 64));
    EXPECT_EQ(window.Haut->background(), QApplication::palette().color(QPalette::Base));
    for (QRadioButton *option : window.Option1) {
        const QImage shown = option->grab().toImage();
        EXPECT_EQ(QColor(shown.pixel(shown.width() - 1, 0)), Lavender)
            << option->objectName().toStdString();
    }
    const std::map<QLabel *, QColor> fore = {
        {window.Lang[1], white},          {window.Lang[12], white},
        {window.Lang[14], white},         {window.Label17, white},
        {window.Label18, white},          {window.Label8, red},
        {window.Label15, red},            {window.Label6, QColor(128, 128, 128)},
        {window.Label3, QApplication::palette().color(QPalette::Text)},
    };
    for (const auto &[label, colour] : fore)
        EXPECT_EQ(label->palette().color(QPalette::WindowText), colour)
            << label->objectName().toStdString();

    EXPECT_TRUE(window.Label11->autoFillBackground());
    EXPECT_EQ(window.Label11->palette().color(QPalette::Window), QColor(255, 255, 128));
    for (QLabel *opaque : {window.Label1, window.Label2})
        EXPECT_TRUE(opaque->autoFillBackground()) << opaque->objectName().toStdString();
    EXPECT_FALSE(window.Label5->autoFillBackground()) << "the title is transparent";

    // The window's own background shows where no control lies.
    const QImage image = window.grab().toImage();
    EXPECT_EQ(QColor(image.pixel(Pixels(5600), Pixels(8600))), Lavender);
}

// Front to back within each container, as laid out.
TEST(Layout, StacksFirstStoredInFrontAndLabelsBehind)
{
    Skinner window{QString()};
    const std::map<std::string, std::vector<std::string>> front_to_back = {
        {"Skinner", {"ChxLang", "btnFR", "btnEN", "ChoixDir", "Vorn", "cadenas", "cadf", "cado",
                     "Picture1", "Frame4", "Frame1", "Picture3", "Fenetre", "Frame3", "Frame2",
                     "Alt_Y", "Label11", "Label5", "Label6"}},
        {"ChoixDir", {"Picture6", "Picture4", "Dir1", "Drive1", "Lang(1)"}},
        {"Vorn", {"Bas", "Haut"}},
        {"Frame4", {"Option1(1)", "Option1(0)", "Label10", "Label9"}},
        {"Frame1", {"List1", "Command1", "Command2", "Label3", "Label1"}},
        {"Fenetre", {"Picture22", "Picture5", "Label18", "Label17", "Lang(14)", "Label15",
                     "Lang(12)", "Label8"}},
        {"Frame3", {"Picture2", "FicNom", "Label7"}},
        {"Frame2", {"List2", "Command3", "Command4", "Label4", "Label2"}},
    };
    for (const auto &[container_name, expected] : front_to_back) {
        QWidget *container = container_name == "Skinner"
                                 ? &window
                                 : Control(window, container_name.c_str());
        ASSERT_NE(container, nullptr);
        std::vector<std::string> order;
        const QObjectList &children = container->children();
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            if ((*it)->isWidgetType() && !(*it)->objectName().isEmpty())
                order.push_back((*it)->objectName().toStdString());
        }
        EXPECT_EQ(order, expected) << container_name;
    }
}

// What shows where controls overlap.
TEST(Layout, OverlapsShowTheFrontControl)
{
    Skinner window{QString()};
    const auto top_at = [&](int left, int top) {
        QWidget *widget = window.childAt(Pixels(left), Pixels(top));
        return widget ? widget->objectName().toStdString() : std::string();
    };
    EXPECT_EQ(top_at(120 + 100, 120 + 1450 + 100), "Bas") << "Bas over Haut at short height";
    EXPECT_EQ(top_at(120 + 100, 120 + 1400), "Haut");
    EXPECT_EQ(top_at(5800, 4100), "cadenas") << "over Frame1";
    EXPECT_EQ(top_at(5800, 4600), "cadenas") << "over Frame2";
    EXPECT_EQ(top_at(6000, 1090), "Picture1") << "over Frame4";
    EXPECT_EQ(top_at(8000, 1505), "Frame4") << "over Frame1";
    EXPECT_EQ(top_at(9000, 4385), "Frame1") << "over Frame2";
    EXPECT_EQ(top_at(7000, 700), "Label5") << "over its shadow";
    EXPECT_EQ(top_at(9000, 825), "Label6") << "the shadow shows below the title";

    // Alt_Y is wholly behind the preview.
    const QRect alt_y = window.Alt_Y->geometry();
    for (const QPoint corner : {alt_y.topLeft(), alt_y.bottomRight(), alt_y.center()}) {
        QWidget *shown = window.childAt(corner);
        EXPECT_TRUE(shown == window.Vorn || window.Vorn->isAncestorOf(shown));
    }

    window.Label11->show();
    EXPECT_EQ(top_at(7000, 1075), "Frame4") << "a label lies behind the frames";
    EXPECT_EQ(top_at(7000, 900), "Label11") << "and in front of the title's shadow";
}

struct Focus_Case {
    const char *name;
    std::function<void(Skinner &)> prepare;
    std::vector<std::string> cycle;
};

void PrintTo(const Focus_Case &focus_case, std::ostream *out)
{
    *out << focus_case.name;
}

const std::vector<std::string> Base_Cycle = {
    "Alt_Y",    "Command2", "Command1", "List1",      "Command4", "Command3", "List2",
    "Picture1", "FicNom",   "Picture2", "Picture3",   "Option1(1)", "cado", "cadf",
    "cadenas",  "Vorn",     "Haut",     "Bas",        "ChxLang"};

std::vector<std::string> Cycle_With(std::string after, std::vector<std::string> inserted,
                                    const char *replace_option = nullptr)
{
    std::vector<std::string> cycle = Base_Cycle;
    if (replace_option)
        *std::find(cycle.begin(), cycle.end(), "Option1(1)") = replace_option;
    auto at = std::find(cycle.begin(), cycle.end(), after) + 1;
    cycle.insert(at, inserted.begin(), inserted.end());
    return cycle;
}

std::string Focus_Name()
{
    QWidget *focus = QApplication::focusWidget();
    return focus ? focus->objectName().toStdString() : std::string("(none)");
}

// The focus before the first key and after each of `presses` Tab keys.
std::vector<std::string> Walk(Skinner &window, Qt::KeyboardModifiers modifiers, std::size_t presses)
{
    std::vector<std::string> seen{Focus_Name()};
    for (std::size_t i = 0; i < presses; ++i) {
        QWidget *focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : &window, Qt::Key_Tab, modifiers);
        seen.push_back(Focus_Name());
    }
    return seen;
}

class FocusOrder : public ::testing::TestWithParam<Focus_Case> {};

TEST_P(FocusOrder, TabWalksTheCycleByTabIndex)
{
    Skinner window{QString()};
    GetParam().prepare(window);
    window.show();

    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const std::vector<std::string> &cycle = GetParam().cycle;

    EXPECT_EQ(QApplication::focusWidget(), window.Alt_Y) << "the first stop has the focus";
    std::vector<std::string> forward = cycle;
    forward.push_back(cycle.front());
    EXPECT_EQ(Walk(window, Qt::NoModifier, cycle.size()), forward);

    const std::vector<std::string> backward(forward.rbegin(), forward.rend());
    EXPECT_EQ(Walk(window, Qt::ShiftModifier, cycle.size()), backward);
}

INSTANTIATE_TEST_SUITE_P(
    Panels, FocusOrder,
    ::testing::Values(
        Focus_Case{"AsLaidOut", [](Skinner &) {}, Base_Cycle},
        Focus_Case{"ShortHeightChosen", [](Skinner &w) { w.Option1[0]->setChecked(true); },
                   Cycle_With("Picture3", {}, "Option1(0)")},
        Focus_Case{"AboutPanelOpen", [](Skinner &w) { w.Fenetre->show(); },
                   Cycle_With("Picture2", {"Fenetre", "Picture5", "Picture22"})},
        Focus_Case{"ChooserOpen", [](Skinner &w) { w.ChoixDir->show(); },
                   Cycle_With("Bas", {"ChoixDir", "Drive1", "Dir1", "Picture4", "Picture6"})}),
    [](const auto &info) { return std::string(info.param.name); });

class AltYKey : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    Skinner window{QString()};
};

TEST_F(AltYKey, PressesTheHiddenButtonFromTheNameField)
{
    QSignalSpy clicks(window.Alt_Y, &QPushButton::clicked);
    window.FicNom->setFocus();
    QTest::keyClick(window.FicNom, Qt::Key_Y, Qt::AltModifier);
    EXPECT_TRUE(clicks.count() == 1 || clicks.wait(2000));
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(window.FicNom->text(), QStringLiteral("Mixed_001"));
}

TEST_F(AltYKey, SpaceAndEnterPressTheButtonThatHasTheFocus)
{
    QSignalSpy clicks(window.Alt_Y, &QPushButton::clicked);
    ASSERT_EQ(QApplication::focusWidget(), window.Alt_Y);
    QTest::keyClick(window.Alt_Y, Qt::Key_Space);
    EXPECT_EQ(clicks.count(), 1);
    QTest::keyClick(window.Alt_Y, Qt::Key_Return);
    EXPECT_EQ(clicks.count(), 2);
    QTest::keyClick(window.Alt_Y, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(clicks.count(), 3);
}

TEST(PictureBoxes, TakeTheFocusButIgnoreKeys)
{
    Skinner window{QString()};
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    window.Haut->setFocus();
    const QImage before = window.Haut->grab().toImage();
    QSignalSpy clicks(window.Haut, &PictureBox::clicked);
    QTest::keyClick(window.Haut, Qt::Key_Space);
    QTest::keyClick(window.Haut, Qt::Key_Return);
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_EQ(window.Haut->grab().toImage(), before) << "no focus mark";
    QTest::mouseClick(window.Haut, Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 1);

    // A press that ends outside the box is no click.
    QTest::mousePress(window.Haut, Qt::LeftButton);
    QTest::mouseRelease(window.Haut, Qt::LeftButton, {}, QPoint(window.Haut->width() + 5, 5));
    EXPECT_EQ(clicks.count(), 1);
    QTest::mouseClick(window.Haut, Qt::RightButton);
    EXPECT_EQ(clicks.count(), 1);
}

// Skin names reach labels as they are: never read as markup.
TEST(Labels, ShowCaptionsAsPlainText)
{
    Skinner window{QString()};
    const QString name = QStringLiteral("<b>Classic</b> &amp; <img src=\"x.png\">");
    layout::Set_Caption(window.Label1, name);
    EXPECT_EQ(window.Label1->text(), name);
    window.Label1->setWordWrap(false);
    EXPECT_GE(window.Label1->sizeHint().width(),
              window.Label1->fontMetrics().horizontalAdvance(name));
}

struct Shown_Picture {
    const char *box;
    const char *resource;
    int border; // pixels of border around the picture
};

void PrintTo(const Shown_Picture &picture, std::ostream *out)
{
    *out << picture.box;
}

class PictureShown : public ::testing::TestWithParam<Shown_Picture> {};

TEST_P(PictureShown, UnscaledFromTheInnerCorner)
{
    Skinner window{QString()};
    auto *box = window.findChild<PictureBox *>(QString::fromUtf8(GetParam().box));
    ASSERT_NE(box, nullptr);
    const QImage resource(QString::fromUtf8(GetParam().resource));
    ASSERT_FALSE(resource.isNull());

    const int border = GetParam().border;
    const QSize inner = box->size() - QSize(2 * border, 2 * border);
    QImage expected(inner, QImage::Format_RGB32);
    expected.fill(box->background());
    QPainter(&expected).drawImage(0, 0, resource);
    const QImage shown = box->grab().toImage().convertToFormat(QImage::Format_RGB32).copy(
        QRect(QPoint(border, border), inner));
    EXPECT_EQ(shown, expected);
    if (border == 1) {
        const QImage whole = box->grab().toImage();
        EXPECT_EQ(QColor(whole.pixel(0, 0)), QColor(Qt::black));
        EXPECT_EQ(QColor(whole.pixel(whole.width() - 1, whole.height() - 1)), QColor(Qt::black));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, PictureShown,
    ::testing::Values(Shown_Picture{"Haut", pictures::TopFace, 0},
                      Shown_Picture{"Bas", pictures::BottomFace, 0},
                      Shown_Picture{"Picture2", pictures::SaveButtonEn, 0},
                      Shown_Picture{"btnEN", pictures::SaveButtonEn, 0},
                      Shown_Picture{"btnFR", pictures::SaveButtonFr, 0},
                      Shown_Picture{"Picture1", pictures::Logo, 0},
                      Shown_Picture{"Picture3", pictures::AboutButton, 0},
                      Shown_Picture{"Picture4", pictures::OkButton, 0},
                      Shown_Picture{"Picture6", pictures::CancelButton, 0},
                      Shown_Picture{"Picture5", pictures::CloseButton, 0},
                      Shown_Picture{"Picture22", pictures::AboutPicture, 0},
                      Shown_Picture{"ChxLang", pictures::Flag, 1},
                      Shown_Picture{"cadenas", pictures::PadlockOpen, 1},
                      Shown_Picture{"cado", pictures::PadlockOpen, 1},
                      Shown_Picture{"cadf", pictures::PadlockClosed, 1}),
    [](const auto &info) { return std::string(info.param.box); });

TEST(PictureBoxes, SizeThemselvesToANewPicture)
{
    Skinner window{QString()};
    QPixmap wide(100, 30);
    wide.fill(Qt::red);
    window.cadenas->setPicture(wide);
    EXPECT_EQ(window.cadenas->size(), QSize(102, 32)) << "picture and line border";
    window.Haut->setPicture(wide);
    EXPECT_EQ(window.Haut->size(), QSize(354, 170)) << "Haut keeps its size";
}

TEST(Window, IsFixedWithoutMinimiseAndMaximise)
{
    Skinner window{QString()};
    const Qt::WindowFlags flags = window.windowFlags();
    EXPECT_TRUE(flags & Qt::WindowTitleHint);
    EXPECT_TRUE(flags & Qt::WindowSystemMenuHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Korvex Skins Mixer"));
    EXPECT_FALSE(window.windowIcon().isNull());
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    EXPECT_EQ(window.size(), QSize(Pixels(15240), Pixels(8655))) << "the stored inner size";

    window.Set_Outer_Geometry(300, 450, 10905, 10100);
    EXPECT_EQ(window.Inner_Width(), 10905 - 120);
    EXPECT_EQ(window.Inner_Height(), 10100 - 465);
    EXPECT_EQ(window.minimumSize(), window.size());
    EXPECT_EQ(window.maximumSize(), window.size());
    EXPECT_EQ(window.size(), QSize(Pixels(10905) - 8, Pixels(10100) - 31));
    EXPECT_EQ(window.pos(), QPoint(Pixels(300), Pixels(450)));

    window.Set_Height(9000);
    EXPECT_EQ(window.size(), QSize(Pixels(10905) - 8, Pixels(9000) - 31));
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    EXPECT_EQ(window.Outer_Left(), 300);
    EXPECT_EQ(window.Outer_Top(), 450);
    EXPECT_EQ(window.Outer_Width(), 10905);
    EXPECT_EQ(window.Outer_Height(), 9000);

    window.Move_To(-1500, 30);
    EXPECT_EQ(window.Outer_Left(), -1500) << "a window larger than the screen goes off it";
    EXPECT_EQ(window.Outer_Height(), 9000);
    window.Set_Width(12000);
    EXPECT_EQ(window.Outer_Width(), 12000);
    EXPECT_EQ(window.Outer_Left(), -1500);
}

// At both heights the preview and the whole right column lie inside the
// window, and the stores parked outside stay outside.
struct Height_Case {
    const char *name;
    int window_height, vorn_height, bas_top;
};

void PrintTo(const Height_Case &height, std::ostream *out)
{
    *out << height.name;
}

class WorkingHeight : public ::testing::TestWithParam<Height_Case> {};

TEST_P(WorkingHeight, EverythingShownFitsInside)
{
    Skinner window{QString()};
    const Height_Case &height = GetParam();
    layout::Set_Top(window.Bas, height.bas_top);
    layout::Set_Height(window.Vorn, height.vorn_height);
    window.Set_Outer_Geometry(0, 0, 10905, height.window_height);
    layout::Set_Left(window.Fenetre, 5550);
    layout::Set_Left(window.ChoixDir, 5550);

    const QRect inside = window.rect();
    for (QWidget *control :
         std::initializer_list<QWidget *>{window.Vorn, window.Picture1, window.Label5,
                                          window.Label6, window.Label11, window.Picture3,
                                          window.ChxLang, window.Frame4, window.Frame1,
                                          window.Frame2, window.Frame3, window.cadenas,
                                          window.ChoixDir, window.Fenetre})
        EXPECT_TRUE(inside.contains(control->geometry())) << control->objectName().toStdString();
    EXPECT_EQ(window.Bas->geometry().bottom(), window.Vorn->rect().bottom())
        << "the bottom picture ends with the preview";
    for (QWidget *store : std::initializer_list<QWidget *>{window.cado, window.cadf})
        EXPECT_GE(store->x(), inside.width()) << store->objectName().toStdString();
    for (QWidget *store : std::initializer_list<QWidget *>{window.btnEN, window.btnFR})
        EXPECT_GE(store->y(), inside.height()) << store->objectName().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Heights, WorkingHeight,
                         ::testing::Values(Height_Case{"Full", 10100, 9420, 2550},
                                           Height_Case{"Short", 9000, 8320, 1450}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(ControlGeometry, TwipsReadBackExactlyAndFollowPixelChanges)
{
    Skinner window{QString()};
    layout::Set_Top(window.Bas, 1450);
    EXPECT_EQ(layout::Geometry(window.Bas).top, 1450);
    EXPECT_EQ(window.Bas->y(), 97);
    layout::Set_Height(window.Vorn, 8320);
    EXPECT_EQ(layout::Geometry(window.Vorn).height, 8320);
    EXPECT_EQ(window.Vorn->height(), 555);

    // Inside a sunken panel the place counts from the inside of its border.
    layout::Set_Geometry(window.Picture4, {30, 45, 630, 360});
    EXPECT_EQ(window.Picture4->pos(), QPoint(2 + 2, 2 + 3));
    EXPECT_EQ(layout::Geometry(window.Picture4), (layout::Twips_Rect{30, 45, 630, 360}));

    window.Picture4->move(10, 12);
    EXPECT_EQ(layout::Geometry(window.Picture4).left, Twips(10 - 2));
    EXPECT_EQ(layout::Geometry(window.Picture4).top, Twips(12 - 2));
}

TEST(Twips, RoundToTheNearestPixel)
{
    const std::pair<int, int> cases[] = {{0, 0},    {7, 0},     {8, 1},     {15, 1},
                                         {1450, 97}, {8320, 555}, {10100, 673}, {-7, 0},
                                         {-8, -1},  {-1500, -100}};
    for (const auto &[twips, pixels] : cases)
        EXPECT_EQ(Pixels(twips), pixels) << twips;
    const std::pair<double, int> fonts[] = {{8.25, 11}, {9.75, 13}, {12, 16},
                                            {18, 24},   {24, 32},   {36, 48}};
    for (const auto &[points, pixels] : fonts)
        EXPECT_EQ(Font_Pixels(points), pixels) << points;
}

} // namespace
