#!/usr/bin/python3
"""Prints the accessible tree of the running program's main window as a screen reader sees it
through AT-SPI: one line per control with its role and name, indented by depth. Exits 1 when a
control (anything but a plain container) has no name.

    accessibility-tree.py [APPLICATION-NAME]    default: zarvel
"""
import sys
import time

import pyatspi

CONTAINERS = {"filler", "panel", "scroll bar", "menu bar", "frame", "application", "viewport",
              "unknown", "redundant object"}


def find_application(name):
    for _ in range(50):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == name:
                return app
        time.sleep(0.2)
    return None


def walk(node, depth, unnamed):
    role = node.getRoleName()
    name = node.name or ""
    states = node.getState()
    extra = []
    if states.contains(pyatspi.STATE_CHECKED):
        extra.append("checked")
    try:
        actions = node.queryAction()
        extra += [actions.getName(i) for i in range(actions.nActions)]
    except NotImplementedError:
        pass
    try:
        text = node.queryText()
        content = text.getText(0, text.characterCount)
        if content and content != name:
            extra.append(repr(content[:30]))
    except NotImplementedError:
        pass
    print("%s%s: %s%s" % ("  " * depth, role, repr(name), (" [" + ", ".join(extra) + "]") if extra else ""))
    if not name.strip() and role not in CONTAINERS:
        unnamed.append("%s at depth %d" % (role, depth))
    if role in ("menu bar", "menu"):
        return
    for child in node:
        if child is not None:
            walk(child, depth + 1, unnamed)


def main():
    name = sys.argv[1] if len(sys.argv) > 1 else "zarvel"
    app = find_application(name)
    if app is None:
        print("no application named %r on the accessibility bus" % name, file=sys.stderr)
        return 2
    unnamed = []
    for window in app:
        walk(window, 0, unnamed)
    if unnamed:
        print("unnamed controls: " + "; ".join(unnamed), file=sys.stderr)
        return 1
    print("every control is named")
    return 0


if __name__ == "__main__":
    sys.exit(main())
