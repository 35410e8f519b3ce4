#pragma once
// The window's controls as its form lays them out, for the suites that work
// the real program from outside and need to know where its controls stand:
// the form built once in this process, on a widget that never shows, with
// the looks the window gives it (fonts, sizes to captions and pictures).
#include <QRect>

class QWidget;

namespace test_support {

// The control of that object name in the form; a missing one stops the suite.
QWidget *Form_Control(const char *name);

// Its place and size in the window's inner pixels, as the form gives them,
// before start-up moves anything.
QRect Form_Place(const char *name);

} // namespace test_support
