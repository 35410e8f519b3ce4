#pragma once

class QWidget;

namespace ui {

// The stops of the Tab key: Qt's focus chain (the tab order), less every
// control that the user cannot see where it stands. An open panel lies over
// the controls of the right-hand column, and a control may lie outside the
// window; Tab passes both.
namespace focus_chain {

// Whether Tab stops at `control` of `window` now: it takes the focus by Tab,
// it and its containers show and are enabled, and the middle of it lies
// inside the window, under no other control.
bool Is_Stop(QWidget *window, QWidget *control);

// The stop after (or before) the focus in the window's focus chain, going
// round; nullptr when there is none.
QWidget *Next_Stop(QWidget *window, bool forward);

} // namespace focus_chain

} // namespace ui
