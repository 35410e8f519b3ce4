#include "ui/focus_chain.h"

#include <QWidget>

namespace ui {

namespace focus_chain {

bool Is_Stop(QWidget *window, QWidget *control)
{
    if (control == window || control->window() != window || !(control->focusPolicy() & Qt::TabFocus)
        || !control->isVisibleTo(window) || !control->isEnabled() || control->focusProxy())
        return false;
    const QPoint middle = control->mapTo(window, control->rect().center());
    if (!window->rect().contains(middle))
        return false;
    // What a click at that point would reach: the control, or a part of it
    // such as a list's viewport.
    const QWidget *hit = window->childAt(middle);
    return hit == control || control->isAncestorOf(hit);
}

QWidget *Next_Stop(QWidget *window, bool forward)
{
    QWidget *start = window->focusWidget() ? window->focusWidget() : window;
    QWidget *candidate = start;
    do {
        candidate = forward ? candidate->nextInFocusChain() : candidate->previousInFocusChain();
        if (Is_Stop(window, candidate))
            return candidate;
    } while (candidate != start);
    return nullptr;
}

} // namespace focus_chain

} // namespace ui
