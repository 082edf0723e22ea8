"""The window as a screen reader meets it over AT-SPI: roles, names, values, one focus,
and a Send: its progress bar's value and, after it, the status bar's news and the focus
back in the field it left.  Run by check_atspi.sh inside a private session.
    atspi_window.py PID WINDOW_ID"""
import subprocess
import sys
import time

import pyatspi
from atspi_tree import application, every

pid = int(sys.argv[1])
window_id = sys.argv[2]
problems = []


def check(condition, what):
    if not condition:
        problems.append(what)


def of_role(app, role):
    return [a for top in app for a in every(top) if a.getRoleName() == role]


def focused(app):
    return [a for top in app for a in every(top)
            if a.getState().contains(pyatspi.STATE_FOCUSED)]


def activate():
    # A busy window manager may refuse an activation once; without one, focus serves.
    for _ in range(10):
        if subprocess.run(["xdotool", "windowactivate", "--sync", window_id],
                          stderr=subprocess.DEVNULL).returncode == 0:
            return
        time.sleep(0.2)
    subprocess.run(["xdotool", "windowfocus", "--sync", window_id], check=True)


def key(name):
    activate()
    subprocess.run(["xdotool", "key", "--clearmodifiers", name], check=True)


app = application(pid)
frames = [top for top in app if top.getRoleName() == "frame"]
check(len(frames) >= 1, "the main window is no frame")

tab_lists = of_role(app, "page tab list")
check(len(tab_lists) == 3, "%d page tab lists, not 3" % len(tab_lists))
for tabs in tab_lists:
    names = [tabs.getChildAtIndex(i).name for i in range(tabs.childCount)]
    check(len(names) >= 2 and all(names), "unnamed tabs: %r" % names)

spins = of_role(app, "spin button")
check(len(spins) == 7, "%d spin buttons, not 7" % len(spins))
for spin in spins:
    value = spin.queryValue()
    check(value.maximumValue > value.minimumValue and
          value.minimumValue <= value.currentValue <= value.maximumValue,
          "%s: no value in its range" % spin.name)

radios = of_role(app, "radio button")
check(len(radios) == 4, "%d radio buttons, not 4" % len(radios))
for radio in radios:
    group = radio.parent
    check(group.childCount == 2 and group.name, "%s: not in a named pair" % radio.name)

check(len(of_role(app, "status bar")) == 1, "no status bar")
# The status line tells no empty part, a reader would hear it as a nameless label.
for bar in of_role(app, "status bar"):
    empty = [a.getRoleName() for a in every(bar) if a is not bar and a.getRoleName() == "label"
             and not a.name and a.getState().contains(pyatspi.STATE_SHOWING)]
    check(not empty, "the status bar holds %d empty labels" % len(empty))

# A reader's basic rules: every input has a name; each child is where its parent says; a
# label that names a field is named back by it. (Qt's own controller relations, of a scroll
# bar to its field and of a button to the window its signal reaches, are one-sided; they
# name nothing and are left out.)
RECIPROCAL = {pyatspi.RELATION_LABEL_FOR: pyatspi.RELATION_LABELLED_BY,
              pyatspi.RELATION_LABELLED_BY: pyatspi.RELATION_LABEL_FOR}


def related(accessible, kind):
    return [relation.getTarget(i) for relation in accessible.getRelationSet()
            if relation.getRelationType() == kind for i in range(relation.getNTargets())]


for top in frames:
    for a in every(top):
        for kind, back in RECIPROCAL.items():
            for target in related(a, kind):
                check(a in related(target, back), "%s %r: %s %s %r is not answered"
                      % (a.getRoleName(), a.name, kind, target.getRoleName(), target.name))
        if a.getRoleName() in ("text", "spin button", "radio button", "check box",
                               "combo box", "push button", "page tab"):
            check(bool(a.name), "an unnamed %s" % a.getRoleName())
        for i in range(a.childCount):
            child = a.getChildAtIndex(i)
            if child is not None and child.getIndexInParent() != i:
                check(False, "%s %r: child %d says it is %d"
                      % (a.getRoleName(), a.name, i, child.getIndexInParent()))

# The first focus is on a page tab (the output numbers' first, as the design orders the
# window); Right moves it, and the reader with it, to the next tab.
def focused_names():
    return [(a.getRoleName(), a.name) for a in focused(app)]


activate()
deadline = time.monotonic() + 10
while time.monotonic() < deadline and not focused_names():
    time.sleep(0.1)
first = focused_names()
check(len(first) == 1 and first[0][0] == "page tab", "first focus: %r" % first)
key("Right")
deadline = time.monotonic() + 10
while time.monotonic() < deadline and focused_names() == first:
    time.sleep(0.1)
after = focused_names()
check(len(after) == 1 and after[0][0] == "page tab" and after != first,
      "after Right: %r" % after)
key("Left")

# Tab from the page tabs into the first entry; one object has the focus.
key("Tab")
deadline = time.monotonic() + 10
while time.monotonic() < deadline:
    now = focused(app)
    if len(now) == 1 and now[0].getRoleName() == "text":
        break
    time.sleep(0.1)
now = focused(app)
check(len(now) == 1, "focused: %r" % [(a.getRoleName(), a.name) for a in now])
entry = now[0].name if now else None

key("alt+e")
highest = -1
# A walk of the whole tree takes a while over the bus: the wait is bounded by time.
deadline = time.monotonic() + 40
while time.monotonic() < deadline:
    for bar in of_role(app, "progress bar"):
        try:
            highest = max(highest, bar.queryValue().currentValue)
        except NotImplementedError:
            pass
    status = of_role(app, "status bar")
    if status and "Senden gelungen" in status[0].description:
        break
    time.sleep(0.05)
check(highest > 0, "the progress bar's value never moved")
status = of_role(app, "status bar")
check(status and "Senden gelungen" in status[0].description,
      "the status bar does not tell the Send's end")
time.sleep(0.5)
now = focused(app)
check(len(now) == 1 and now[0].name == entry,
      "after the Send the focus is on %r, not on %r" % ([a.name for a in now], entry))

if problems:
    print("\n".join(problems))
    sys.exit(1)
print("the window reads as it should over AT-SPI")
