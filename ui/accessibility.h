#pragma once

namespace ui {

// What assistive tools (screen readers) are told of the window's own kinds
// of controls, where Qt's general answer would mislead: the window is a
// frame; frames and panels are groups, named (as the drive picker is) by
// the form; pictures that only show are graphics.
namespace accessibility {

// Installs that knowledge into Qt's accessibility, once for the program.
void Install();

} // namespace accessibility

} // namespace ui
