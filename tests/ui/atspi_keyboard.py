"""The window driven by keyboard alone, as a screen reader's user drives it, with a reader's
event listener on the bus: Send (Alt+E), Read (Alt+R), a compare with the unit and the
history (both from the Wählgerät menu). After each step its result was told, one object has
the focus, and the focus is back where it was; one Send stays within a bound of events.
Run by check_atspi.sh inside a private session.
    atspi_keyboard.py PID WINDOW_ID"""
import subprocess
import sys
import time

import pyatspi
from atspi_tree import application, every
from gi.repository import GLib

pid = int(sys.argv[1])
window_id = sys.argv[2]
problems = []
# What one Send may cost a reader: the dialog's coming and going, its label and progress,
# the status bar's news. Disabling every control of the window cost about 1,400.
SEND_EVENTS_BOUND = 200


def check(condition, what):
    if not condition:
        problems.append(what)


heard = []


def listen(event):
    try:
        role = event.source.getRoleName() if event.source is not None else ""
    except Exception:  # the source went away before the reader asked
        role = ""
    heard.append((event.type, role))


EVENT_KINDS = ["object:state-changed", "object:property-change", "object:text-changed",
               "object:children-changed", "object:value-changed", "object:announcement",
               "object:visible-data-changed", "object:selection-changed", "window", "focus:"]
for kind in EVENT_KINDS:
    pyatspi.Registry.registerEventListener(listen, kind)


def pump(seconds=0.0):
    # The reader's events come through the main loop; a wait lets them in.
    end = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while True:
        while context.iteration(False):
            pass
        if time.monotonic() >= end:
            return
        time.sleep(0.02)


def focused(app):
    # The innermost focused objects of the active window: a list that has the focus tells
    # it of its current item too, and a button box of the button it passes the focus to.
    found = []
    for top in app:
        if top is None or not top.getState().contains(pyatspi.STATE_ACTIVE):
            continue
        found += [a for a in every(top) if a.getState().contains(pyatspi.STATE_FOCUSED)]
    inner = []
    for a in found:
        if not any(b is not a and is_inside(b, a) for b in found):
            inner.append(a)
    return inner


def is_inside(inner, outer):
    node = inner.parent
    for _ in range(40):
        if node is None:
            return False
        if node == outer:
            return True
        node = node.parent
    return False


def described(what):
    return "%s %r" % (what.getRoleName(), what.name)


def activate():
    for _ in range(10):
        if subprocess.run(["xdotool", "windowactivate", "--sync", window_id],
                          stderr=subprocess.DEVNULL).returncode == 0:
            return
        pump(0.2)
    subprocess.run(["xdotool", "windowfocus", "--sync", window_id], check=True)


def key(*names):
    # Keys go to the active window, whichever it is: a step's own dialog too.
    for name in names:
        subprocess.run(["xdotool", "key", "--clearmodifiers", name], check=True)
        pump(0.1)


def wait_for(condition, seconds):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        result = condition()
        if result:
            return result
        pump(0.1)
    return condition()


def status_text(app):
    bars = [a for top in app for a in every(top) if a.getRoleName() == "status bar"]
    return bars[0].description if bars else ""


def one_focus(app, what):
    # A reader follows one focus; after a step it settles on one object of real size.
    now = wait_for(lambda: (lambda f: f if len(f) == 1 else None)(focused(app)), 10) or []
    check(len(now) == 1, "%s: focus on %r" % (what, [described(a) for a in focused(app)]))
    if len(now) == 1:
        size = now[0].queryComponent().getSize()
        check(size[0] > 0 and size[1] > 0, "%s: the focus is on %s, of no size"
              % (what, described(now[0])))
        return now[0]
    return None


def transfer(app, keys, news, entry, what):
    # The step, its news on the status bar, and the focus back on the entry it left.
    before = len(heard)
    key(*keys)
    told = wait_for(lambda: news in status_text(app), 60)
    pump(0.5)  # what the end itself sends
    events = heard[before:]
    check(told, "%s: the status bar does not tell %r but %r" % (what, news, status_text(app)))
    check(any(role == "status bar" for _, role in events),
          "%s: a reader heard nothing of the status bar" % what)
    now = one_focus(app, what)
    check(now is not None and now.name == entry,
          "%s: the focus is on %s, not on %r" % (what, now and described(now), entry))
    return events


app = application(pid, pump)
activate()
wait_for(lambda: focused(app), 10)
key("Tab")
first = one_focus(app, "Tab from the page tabs")
entry = first.name if first is not None else None
check(first is not None and first.getRoleName() == "text",
      "Tab from the page tabs: %s" % (first and described(first)))

send = transfer(app, ["alt+e"], "Senden gelungen", entry, "Send (Alt+E)")
check(len(send) < SEND_EVENTS_BOUND,
      "one Send made %d events, not fewer than %d" % (len(send), SEND_EVENTS_BOUND))
print("one Send: %d events" % len(send))

transfer(app, ["alt+r"], "Lesen gelungen", entry, "Read (Alt+R)")

# A compare with the unit after one typed digit: the differences come as a table in the
# window, which takes the focus, lets a reader know which row is chosen, and goes with
# Escape, giving the focus back to the entry.
def differences_table():
    tables = [a for top in app if top is not None for a in every(top)
              if a.getRoleName() == "table" and a.getState().contains(pyatspi.STATE_SHOWING)]
    return tables[0] if tables else None


activate()
key("End", "7")
key("alt+w", "v")
table = wait_for(differences_table, 60)
check(table is not None, "compare: no table of differences a reader is told of")
if table is not None:
    inside = one_focus(app, "compare")
    check(inside is not None and (inside == table or is_inside(inside, table)),
          "compare: the focus is not in the table")
    try:
        chosen = table.queryTable().nSelectedRows
    except NotImplementedError:
        chosen = -1
    check(chosen >= 1, "compare: the table tells no chosen row (%d)" % chosen)
    key("Escape")
    check(wait_for(lambda: differences_table() is None, 10), "compare: Escape left the table")
    back = wait_for(lambda: (lambda f: f if len(f) == 1 and f[0].name == entry else None)(
        focused(app)), 10)
    check(bool(back), "after the compare the focus is on %r, not on %r"
          % ([described(a) for a in focused(app)], entry))
key("BackSpace")

# The history: opened from the menu, walked with the arrows, closed with Escape.
activate()
before = len(heard)
key("alt+w", "e")
dialog = wait_for(lambda: [top for top in app
                           if top is not None and top.getState().contains(pyatspi.STATE_ACTIVE)
                           and top.name != "" and any(a.getRoleName() in ("tree", "tree table")
                                                      for a in every(top))], 20)
check(bool(dialog), "history: no active window with the list of units")
inside = one_focus(app, "history")
key("Down")
one_focus(app, "history, Down")
key("Escape")
check(wait_for(lambda: not [top for top in app if top is not None and top.name == dialog[0].name
                            and top.getState().contains(pyatspi.STATE_SHOWING)], 10)
      if dialog else False, "history: Escape left it open")
activate()  # the window manager's part; without one the test's
back = wait_for(lambda: (lambda f: f if len(f) == 1 and f[0].name == entry else None)(
    focused(app)), 10)
check(bool(back), "after the history the focus is on %r, not on %r"
      % ([described(a) for a in focused(app)], entry))

if problems:
    print("\n".join(problems))
    sys.exit(1)
print("the window serves the keyboard and a reader as it should")
