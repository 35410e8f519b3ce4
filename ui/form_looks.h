#pragma once

class QWidget;

namespace ui {

// What a Designer form cannot hold of the window's controls, given in the
// form as dynamic properties and applied here, once the form is set up:
// - "fontPixels": the size of the control's font in pixels, so that the
//   window does not depend on the screen's dpi (the form's fonts are in
//   points); the form's family stands for the faces that draw it
//   (ui/faces.h);
// - "handPointer": the program's own hand as the pointer over the control.
// Every control of the form has a font size, by which this finds them all,
// and each gets its own mouse events, none passed on to its container: a
// widget attribute, which a form cannot set either.
namespace form_looks {

void Apply(QWidget *window);

} // namespace form_looks

} // namespace ui
