#!/usr/bin/python3
"""A screen reader's view of a running program, for the suites that start it.

Reads the program through the desktop's accessibility bus (AT-SPI), as Orca
does, and acts on it the same way:

    atspi_client.py PID find ROLE NAME      a control of that role and name shows
    atspi_client.py PID press ROLE NAME     ... and its press action is done
    atspi_client.py PID gone ROLE NAME      no such control shows any more
    atspi_client.py PID menu KEYS ENTRIES
        KEYS pressed (xdotool) open a popup menu whose menu items are ENTRIES,
        in that order, each with a press action, the first one focused

PID is the program's process id; ROLE is an AT-SPI role name ("push button",
"alert"); NAME is the accessible name, or several separated by "|", as are
ENTRIES. Each command waits up to ten seconds. Exit status: 0 done, 1 not so
in time (the program's tree, or the menus seen, printed to standard error),
2 no press action.

A popup menu is a window of its own that no frame holds, and the program's
tree does not list it: a screen reader learns of it from the events it sends
as it shows and its first entry takes the focus. So does the menu command.
"""
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

WAIT_SECONDS = 10


def application(pid):
    desktop = Atspi.get_desktop(0)
    for index in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(index)
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def walk(node, depth=0):
    if node is None or depth > 40:
        return
    yield node, depth
    for index in range(node.get_child_count()):
        yield from walk(node.get_child_at_index(index), depth + 1)


def showing(node):
    return node.get_state_set().contains(Atspi.StateType.SHOWING)


def find(pid, role, names):
    app = application(pid)
    if app is None:
        return None
    for node, _ in walk(app):
        if node.get_role_name() == role and node.get_name() in names and showing(node):
            return node
    return None


def focused_control(pid):
    app = application(pid)
    if app is None:
        return None
    app.clear_cache()
    for node, _ in walk(app):
        if node.get_state_set().contains(Atspi.StateType.FOCUSED):
            return node
    return None


def print_tree(pid):
    app = application(pid)
    if app is None:
        print("no application of process %d on the accessibility bus" % pid, file=sys.stderr)
        return
    for node, depth in walk(app):
        print("%s%s %r" % ("  " * depth, node.get_role_name(), node.get_name()), file=sys.stderr)


def wait_for(look):
    """What look() gives once it gives something; None when not in time."""
    deadline = time.monotonic() + WAIT_SECONDS
    while True:
        try:
            value = look()
            if value:
                return value
        except GLib.Error:
            pass  # the program is still starting, or an object just went
        if time.monotonic() > deadline:
            return None
        time.sleep(0.2)


def press(node):
    action = node.get_action_iface()
    if action is None:
        return False
    for index in range(action.get_n_actions()):
        if action.get_action_name(index).lower() == "press":
            return action.do_action(index)
    return False


def entries(menu):
    items = (menu.get_child_at_index(index) for index in range(menu.get_child_count()))
    return [item for item in items if item is not None and item.get_role_name() == "menu item"]


def has_press(node):
    action = node.get_action_iface()
    return action is not None and any(
        action.get_action_name(index).lower() == "press" for index in range(action.get_n_actions()))


def open_menu(pid, keys, names):
    """Listens as a screen reader does, presses the keys, and reads the popup
    menu that the events name; the exit status."""
    menus, focused = [], []

    def heard(event):
        node = event.source
        if node.get_process_id() != pid:
            return
        if node.get_role_name() == "menu item":
            if event.type.endswith("focused") and event.detail1:
                focused.append(node.get_name())
            node = node.get_parent()
        if node is not None and node.get_role_name() == "popup menu" and node not in menus:
            menus.append(node)

    listener = Atspi.EventListener.new(heard)
    listener.register("object:state-changed:showing")
    listener.register("object:state-changed:focused")
    # The keys go where the focus is: a control must have it first. The
    # program learns of the listeners from the registry, which tells it
    # before it answers us; the program's answers to the calls that look for
    # the focus also make sure it has heard, and sends the menu's events.
    if wait_for(lambda: focused_control(pid)) is None:
        print("menu %s: no control has the focus" % keys, file=sys.stderr)
        print_tree(pid)
        return 1
    subprocess.run(["xdotool", "key", keys], check=True)

    context = GLib.MainContext.default()

    def read_menu():
        while context.iteration(False):
            pass
        for menu in menus:
            items = entries(menu)
            if showing(menu) and [item.get_name() for item in items] == names and names[0] in focused:
                return items
        return None

    items = wait_for(read_menu)
    if items is None:
        print("menu %s %s: not so in time" % (keys, names), file=sys.stderr)
        for menu in menus:
            print("popup menu: %r" % [item.get_name() for item in entries(menu)], file=sys.stderr)
        print("focused entries: %r" % focused, file=sys.stderr)
        return 1
    if not all(has_press(item) for item in items):
        print("an entry of %s has no press action" % names, file=sys.stderr)
        return 2
    return 0


def main(argv):
    if len(argv) != 5 or argv[2] not in ("find", "press", "gone", "menu"):
        print(__doc__, file=sys.stderr)
        return 2
    pid, command, role, names = int(argv[1]), argv[2], argv[3], argv[4].split("|")
    if command == "menu":
        return open_menu(pid, role, names)
    if command == "gone":
        if wait_for(lambda: find(pid, role, names) is None):
            return 0
    else:
        node = wait_for(lambda: find(pid, role, names))
        if node is not None:
            if command == "find":
                return 0
            return 0 if press(node) else 2
    print("%s %s %s: not so in time" % (command, role, names), file=sys.stderr)
    print_tree(pid)
    return 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
