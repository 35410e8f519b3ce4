// What the form gives its controls as dynamic properties reaches them: the
// program's hand over the controls that act on a click and nowhere else, each
// font at its size in pixels in the faces that stand for the form's, and
// each control's own mouse events.
#include <QAbstractScrollArea>
#include <QCursor>
#include <QFont>
#include <QWidget>
#include <gtest/gtest.h>

#include "support/skin_window.h"
#include "ui/faces.h"
#include "ui/skinner.h"

namespace {

// Looks controls up by object name in a freshly built window and compares their cursor, font and
// mouse attributes with what the form should give them. Two tables of cases drive the cursor and
// font checks, one test per row, while the mouse check walks every descendant widget of the
// window. Each test builds its own window through the shared fixture, so nothing carries over from
// one case to the next.
QWidget *Control_Of(ui::Skinner &window, const char *name)
{
    return window.findChild<QWidget *>(QString::fromUtf8(name));
}

// A widget without a cursor of its own reports its parent's, so WA_SetCursor is tested first to
// rule out an inherited hand. BitmapCursor is the shape Qt gives any cursor made from a picture;
// which picture it is goes unchecked.
bool Shows_The_Hand(const QWidget *control)
{
    return control->testAttribute(Qt::WA_SetCursor) && control->cursor().shape() == Qt::BitmapCursor;
}

class FormLooks : public ::testing::Test
{
protected:
    test_support::Skin_Window fixture{{}, test_support::Window_Start::Later};
    // Bound to the fixture's window, so it must stay declared after fixture: members are
    // initialised in declaration order.
    ui::Skinner &window = fixture.Window();
};

struct Pointer_Case {
    const char *control;
    bool hand;
};

class FormPointer : public FormLooks, public ::testing::WithParamInterface<Pointer_Case>
{
};

// A list shows the hand over its items too, which lie on its viewport.
TEST_P(FormPointer, TheHandOnlyOverWhatActsOnAClick)
{
    QWidget *control = Control_Of(window, GetParam().control);
    ASSERT_NE(control, nullptr) << GetParam().control;
    EXPECT_EQ(Shows_The_Hand(control), GetParam().hand) << GetParam().control;
    // The viewport is a separate widget with its own cursor, so it must agree with the list either
    // way: Top_List needs the hand on both, Directory_List on neither.
    if (auto *list = qobject_cast<QAbstractScrollArea *>(control))
        EXPECT_EQ(Shows_The_Hand(list->viewport()), GetParam().hand) << GetParam().control;
}

// The control's name becomes the test's name, so a control may stand only once in this table.
INSTANTIATE_TEST_SUITE_P(Controls, FormPointer,
                         ::testing::Values(Pointer_Case{"Top_List", true}, Pointer_Case{"Bottom_Prior_Button", true},
                                           Pointer_Case{"Full_Height_Option", true},
                                           Pointer_Case{"Link_Button", true}, Pointer_Case{"Save_Button", true},
                                           Pointer_Case{"Directory_Ok_Button", true},
                                           Pointer_Case{"About_Close_Button", true},
                                           Pointer_Case{"Language_Button", false}, Pointer_Case{"Name_Field", false},
                                           Pointer_Case{"Directory_List", false}, Pointer_Case{"Drive_Box", false},
                                           Pointer_Case{"Title_Label", false}, Pointer_Case{"Preview", false}),
                         [](const auto &info) { return std::string(info.param.control); });

struct Font_Case {
    const char *control;
    const char *face;
    int pixels;
    bool bold;
};

class FormFont : public FormLooks, public ::testing::WithParamInterface<Font_Case>
{
};

TEST_P(FormFont, InPixelsInTheFacesThatStandForTheForms)
{
    const QFont font = Control_Of(window, GetParam().control)->font();
    EXPECT_EQ(font.families(), ui::faces::Families_For(GetParam().face));
    // pixelSize() is -1 for a font set in points, so such a font fails here whatever its size on
    // screen.
    EXPECT_EQ(font.pixelSize(), GetParam().pixels);
    EXPECT_EQ(font.bold(), GetParam().bold);
}

INSTANTIATE_TEST_SUITE_P(Controls, FormFont,
                         ::testing::Values(Font_Case{"Title_Label", "MS Sans Serif", 24, true},
                                           Font_Case{"Height_Key_Label", "MS Sans Serif", 11, false},
                                           Font_Case{"Top_Name_Label", "MS Sans Serif", 13, true},
                                           Font_Case{"Version_Label", "MS Sans Serif", 16, false},
                                           Font_Case{"About_Korvex_Label", "Arial", 48, true},
                                           Font_Case{"Name_Field", "MS Sans Serif", 11, false}),
                         [](const auto &info) { return std::string(info.param.control); });

// No click on a control passes on to the control that holds it.
TEST_F(FormLooks, EveryControlKeepsItsMouseEvents)
{
    int controls = 0;
    for (const QWidget *control : window.findChildren<QWidget *>()) {
        // An absent property reads as an invalid QVariant, so widgets that carry no fontPixels are
        // passed over.
        if (!control->property("fontPixels").isValid())
            continue;
        ++controls;
        EXPECT_TRUE(control->testAttribute(Qt::WA_NoMousePropagation)) << control->objectName().toStdString();
    }
    // Without this count the test would pass with nothing checked if no widget carried the
    // property.
    EXPECT_GT(controls, 0);
}

} // namespace
