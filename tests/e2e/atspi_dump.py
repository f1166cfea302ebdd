#!/usr/bin/python3
"""Prints, as JSON, the accessible windows of one process: each window's role
and name with the texts and buttons inside it and where they are on screen.

    atspi_dump.py PID

Reads the desktop's accessibility bus (DBUS_SESSION_BUS_ADDRESS must be the
session that the program uses).  Web content is not descended into.
"""

import json
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

SKIPPED_ROLES = {"document web", "document frame", "embedded"}


def extents(acc):
    component = acc.get_component_iface()
    if component is None:
        return None
    box = component.get_extents(Atspi.CoordType.SCREEN)
    return [box.x, box.y, box.width, box.height]


def text_of(acc):
    text = acc.get_text_iface()
    if text is None:
        return None
    return Atspi.Text.get_text(text, 0, Atspi.Text.get_character_count(text))


def walk(acc, depth, out):
    role = acc.get_role_name()
    if role in SKIPPED_ROLES or depth > 20:
        return
    states = acc.get_state_set()
    item = {"role": role, "name": acc.get_name() or "", "text": text_of(acc), "box": extents(acc),
            "showing": states.contains(Atspi.StateType.SHOWING)}
    out.append(item)
    for i in range(acc.get_child_count()):
        child = acc.get_child_at_index(i)
        if child is not None:
            walk(child, depth + 1, out)


def main():
    pid = int(sys.argv[1])
    desktop = Atspi.get_desktop(0)
    windows = []
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is None:
            continue
        try:
            if app.get_process_id() != pid:
                continue
        except Exception:
            continue
        for j in range(app.get_child_count()):
            window = app.get_child_at_index(j)
            if window is None:
                continue
            items = []
            walk(window, 0, items)
            windows.append({"role": window.get_role_name(), "name": window.get_name() or "",
                            "box": extents(window), "items": items[1:]})
    json.dump(windows, sys.stdout, ensure_ascii=False)


if __name__ == "__main__":
    main()
