"""What both AT-SPI checks read the window with: its application on the bus, and a walk of
its tree."""
import sys
import time

import pyatspi


def application(pid, wait=time.sleep):
    """The application of process PID on the accessibility bus, waited for up to 10 s with
    WAIT (a reader's main loop passes its own, so that events keep coming in)."""
    deadline = time.monotonic() + 10
    while time.monotonic() < deadline:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == pid:
                return app
        wait(0.1)
    sys.exit("the window is not on the accessibility bus")


def every(accessible):
    """ACCESSIBLE and everything below it, depth first."""
    yield accessible
    for i in range(accessible.childCount):
        child = accessible.getChildAtIndex(i)
        if child is not None:
            yield from every(child)
