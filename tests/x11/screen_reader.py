"""The program as a screen reader reads it, through the accessibility bus
(AT-SPI): what each control is called, what has the focus, what can be
changed. Run by screen_reader_test.sh within a virtual X server and a
session bus of their own.

    screen_reader.py CHECK [ARGUMENT...]

CHECK is one of:
  named            every control of the main window has a name
  verdict PREFIX   the analysis window reads its verdict in full, and it
                   begins with PREFIX
  read-only NAME   the text field NAME of the analysis window cannot be
                   changed: it says it is not editable and refuses text
  focus            the focus in the active window is one object (and, in
                   a table, its current cell below it), not several apart
Prints what it read; exits 1 where the check fails, 2 where the program is
not found within half a minute.
"""

import sys
import time

import pyatspi

PATIENCE = 30  # seconds: the program and its windows may start slowly


def application():
    end = time.monotonic() + PATIENCE
    while time.monotonic() < end:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == "quillmar":
                return app
        time.sleep(0.2)
    print("the program is not on the accessibility bus")
    sys.exit(2)


def frame(title):
    end = time.monotonic() + PATIENCE
    while time.monotonic() < end:
        for window in application():
            if window is not None and window.name == title:
                return window
        time.sleep(0.2)
    print(f"no window '{title}' on the accessibility bus")
    sys.exit(2)


def tree(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from tree(child)


def paths(node, path=()):
    """Each object below `node` with the indices that lead to it."""
    yield node, path
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from paths(child, path + (i,))


def has(node, state):
    return node.getState().contains(state)


def fail(message):
    print(f"FAIL: {message}")
    sys.exit(1)


# The roles a person works with: each must be named for a screen reader.
CONTROLS = {
    pyatspi.ROLE_PUSH_BUTTON,
    pyatspi.ROLE_RADIO_BUTTON,
    pyatspi.ROLE_TEXT,
    pyatspi.ROLE_ENTRY,
    pyatspi.ROLE_COMBO_BOX,
    pyatspi.ROLE_TABLE,
}


def named():
    unnamed = [n.getRoleName() for n in tree(frame("Quillmar")) if n.getRole() in CONTROLS and not n.name]
    if unnamed:
        fail(f"unnamed controls: {unnamed}")
    print("every control of the main window is named")


def verdict(prefix):
    analysis = frame("Schlüsselwort ermitteln")
    end = time.monotonic() + PATIENCE * 4
    while time.monotonic() < end:
        labels = [n.name for n in tree(analysis) if n.getRole() == pyatspi.ROLE_LABEL]
        found = [name for name in labels if name.startswith(prefix)]
        if found:
            print(f"the verdict reads: {found[0]}")
            if not found[0].endswith(")."):
                fail("the verdict is cut short")
            return
        time.sleep(0.2)
    fail(f"no label begins with '{prefix}'; the labels read: {labels}")


def read_only(name):
    fields = [n for n in tree(frame("Schlüsselwort ermitteln")) if n.name == name]
    if not fields:
        fail(f"no field '{name}'")
    field = fields[0]
    text = field.queryText()
    before = text.getText(0, -1)
    print(f"'{name}' holds {len(before)} characters; states: "
          + ", ".join(pyatspi.stateToString(s) for s in field.getState().getStates()))
    if has(field, pyatspi.STATE_EDITABLE):
        fail(f"'{name}' says it is editable")
    try:
        editable = field.queryEditableText()
    except NotImplementedError:
        editable = None
    if editable is not None:
        editable.insertText(0, "XYZ", 3)
        editable.deleteText(0, 5)
        editable.setTextContents("ersetzt")
    time.sleep(0.5)
    after = field.queryText().getText(0, -1)
    if after != before:
        fail(f"'{name}' took text: it now begins '{after[:20]}'")
    print(f"'{name}' is read-only and refused every change")


def focus():
    windows = [w for w in application() if w is not None and has(w, pyatspi.STATE_ACTIVE)]
    if len(windows) != 1:
        fail(f"{len(windows)} active windows")
    focused = sorted(((path, n) for n, path in paths(windows[0]) if has(n, pyatspi.STATE_FOCUSED)),
                     key=lambda found: len(found[0]))
    print(f"in '{windows[0].name}' the focus is on: "
          + ", ".join(f"{n.getRoleName()} '{n.name}'" for _, n in focused))
    if not focused:
        fail("no object says it has the focus")
    # Each focused object lies within the one before: a control and its current part.
    for (outer, _), (inner, _) in zip(focused, focused[1:]):
        if inner[:len(outer)] != outer:
            fail(f"{len(focused)} objects apart say they have the focus")


CHECKS = {"named": named, "verdict": verdict, "read-only": read_only, "focus": focus}

if __name__ == "__main__":
    CHECKS[sys.argv[1]](*sys.argv[2:])
