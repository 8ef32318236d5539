#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Steerwise developers
# SPDX-License-Identifier: MIT

# The calculator as a screen reader meets it: read through the AT-SPI registry on the
# accessibility bus, the way Orca reads it.
#
#   /usr/bin/python3 screen_reader.py path/to/steerwise
#
# It starts an X server, a session bus of its own, the accessibility bus launcher on that
# bus, a window manager (openbox) and the calculator with Qt's accessibility forced on, then
# checks the windows' roles and names, which label belongs to which box, that no control
# claims to control anything,
# the controls' states before and after the unknown changes, and the scroll bars' values;
# then, with the focus in a box, a value typed and Enter pressed, and a refused one: the
# answer and the refusal's words heard as a notification, the focus where Enter put it.
# It opens the tyre-size window by pressing its button through the bus, as a screen reader
# user would. Everything it starts it stops again, whatever happens.
#
# Debian's python3-pyatspi is needed: run it with /usr/bin/python3.

import os
import signal
import subprocess
import sys
import tempfile
import time

XVFB = "Xvfb"
DBUS_DAEMON = "dbus-daemon"
LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
APP_NAME = "Steerwise"
MAIN_TITLE = "Steerwise Calculator"
TIRE_TITLE = "Estimate Diameter From Metric Tire Size"
TIRE_BUTTON = "Estimate diameter from metric tire size"

# Bounds on waiting for the buses and the calculator, generous for a loaded machine; a
# wait ends as soon as what it waits for is there. Together they stay inside the bound
# CTest's registration puts on the whole run, so that a wait that gives up is reported.
START_SECONDS = 60
CHANGE_SECONDS = 60
CALL_MILLISECONDS = 20000

# Every control of each window as (role, name), in the windows' child order.
MAIN_CONTROLS = [
    ("text", "Wheel diameter in inches"),
    ("text", "Wheel diameter in millimetres"),
    ("text", "Rake, degrees"),
    ("text", "Trail in inches"),
    ("text", "Trail in millimetres"),
    ("text", "Offset in inches"),
    ("text", "Offset in millimetres"),
    ("scroll bar", "Wheel diameter, millimetres"),
    ("scroll bar", "Rake, degrees"),
    ("scroll bar", "Trail, millimetres"),
    ("scroll bar", "Offset, millimetres"),
    ("radio button", "Solve for wheel diameter"),
    ("radio button", "Solve for rake"),
    ("radio button", "Solve for trail"),
    ("radio button", "Solve for offset"),
    ("push button", TIRE_BUTTON),
    ("label", "inches"),
    ("label", "millimetres"),
    ("label", "degrees"),
    ("label", "inches"),
    ("label", "millimetres"),
    ("label", "inches"),
    ("label", "millimetres"),
    # What the calculator says after a change, with no widget of its own: nothing said yet.
    ("notification", ""),
]
TIRE_CONTROLS = [
    ("text", "Tyre width in millimetres"),
    ("label", "slash"),
    ("text", "Aspect ratio, percent"),
    ("label", "dash"),
    ("text", "Rim diameter in inches"),
    ("push button", "Estimate"),
]

# Each box with the name of the unit label that labels it; the box keeps its own name.
UNIT_OF_BOX = {
    "Wheel diameter in inches": "inches",
    "Wheel diameter in millimetres": "millimetres",
    "Rake, degrees": "degrees",
    "Trail in inches": "inches",
    "Trail in millimetres": "millimetres",
    "Offset in inches": "inches",
    "Offset in millimetres": "millimetres",
}

# Each scroll bar: its range, and the box that shows its quantity in the bar's unit.
BARS = {
    "Wheel diameter, millimetres": (400, 800, "Wheel diameter in millimetres"),
    "Rake, degrees": (10, 65, "Rake, degrees"),
    "Trail, millimetres": (-150, 300, "Trail in millimetres"),
    "Offset, millimetres": (-50, 200, "Offset in millimetres"),
}


class Failure(Exception):
    pass


failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
        print("FAIL: " + message, flush=True)
    return condition


started = []


def start(argv, **kwargs):
    process = subprocess.Popen(argv, **kwargs)
    started.append(process)
    return process


def stop_all():
    for process in reversed(started):
        if process.poll() is None:
            process.terminate()
            try:
                process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()


def wait_for(what, probe, seconds, watched=()):
    """Returns probe()'s first true result; fails after the given bound, or at once when
    a watched process has ended."""
    deadline = time.monotonic() + seconds
    while True:
        result = probe()
        if result:
            return result
        for process in watched:
            if process.poll() is not None:
                raise Failure("%s ended (status %s) while waiting for %s"
                              % (process.args[0], process.returncode, what))
        if time.monotonic() > deadline:
            raise Failure("gave up waiting for " + what)
        time.sleep(0.1)


# ---- Reading the tree -------------------------------------------------------------------

def children(node):
    return [node.getChildAtIndex(i) for i in range(node.childCount)]


def descendants(node):
    for child in children(node):
        yield child
        yield from descendants(child)


def states(node):
    import pyatspi
    return {pyatspi.stateToString(s) for s in node.getState().getStates()}


def relations(node):
    """(relation name, target) for every target of every relation of the node."""
    import pyatspi
    found = []
    for relation in node.getRelationSet():
        kind = pyatspi.relationToString(relation.getRelationType())
        for i in range(relation.getNTargets()):
            found.append((kind, relation.getTarget(i)))
    return found


def same(a, b):
    return a is not None and b is not None and a.path == b.path


def describe(node):
    return "%s %r" % (node.getRoleName(), node.name)


def control(window, name, role=None):
    matches = [c for c in children(window)
               if c.name == name and (role is None or c.getRoleName() == role)]
    if len(matches) != 1:
        raise Failure("%d controls named %r in %s" % (len(matches), name, describe(window)))
    return matches[0]


def box_text(window, name):
    return control(window, name, "text").queryText().getText(0, -1)


def number(text):
    return float(text.strip().replace(",", "."))


def press(node, action):
    actions = node.queryAction()
    names = [actions.getName(i) for i in range(actions.nActions)]
    if action not in names:
        raise Failure("%s offers no %s action, only %s" % (describe(node), action, names))
    actions.doAction(names.index(action))


# ---- The checks -------------------------------------------------------------------------

def check_window(window, role, title, expected):
    check(window.getRoleName() == role,
          "%s is read as a %s, not a %s" % (title, window.getRoleName(), role))
    check(window.name == title, "window named %r, not %r" % (window.name, title))
    check(window.description, "%s has no description" % title)
    found = [(c.getRoleName(), c.name) for c in children(window)]
    check(found == expected, "%s holds %s, not %s" % (title, found, expected))
    for c in children(window):
        # The notification alone has none: it would be said after its words every time.
        if c.getRoleName() != "notification":
            check(c.description, "%s has no description" % describe(c))


def check_relations(windows):
    """The only relations are a unit label labelling its box: nothing claims to control
    anything, nothing points at a window, and no box is labelled by anything, so that a
    screen reader, which names a box after its label first, reads the box's own name."""
    window_paths = {w.path for w in windows}
    for window in windows:
        check(not relations(window), "%s has relations %s" % (describe(window), relations(window)))
        for node in descendants(window):
            for kind, target in relations(node):
                check(target.path not in window_paths,
                      "%s is %s a window, %s" % (describe(node), kind, describe(target)))
                check(kind == "label for",
                      "%s has a %s relation to %s" % (describe(node), kind, describe(target)))


def check_unit_labels(main):
    boxes = {c.name: c for c in children(main) if c.getRoleName() == "text"}
    labels = [c for c in children(main) if c.getRoleName() == "label"]
    labelled = []
    for name, unit in UNIT_OF_BOX.items():
        box = boxes.get(name)
        if not check(box is not None, "no box %r" % name):
            continue
        # Read as a screen reader names it: by its label if it had one, else by its name.
        by = [t for kind, t in relations(box) if kind == "labelled by"]
        check(not by, "%r is labelled by %s" % (name, [describe(t) for t in by]))
        check(box.name == name, "box read as %r, not %r" % (box.name, name))
        mine = [label for label in labels
                if any(kind == "label for" and same(t, box) for kind, t in relations(label))]
        if not check(len(mine) == 1, "%r has unit labels %s" % (name, [describe(l) for l in mine])):
            continue
        check(mine[0].name == unit, "%r has the unit label %s, not %r" % (name, describe(mine[0]), unit))
        labelled.append(mine[0].path)
    # Each unit label labels one box of its own.
    check(len(set(labelled)) == len(labelled), "two boxes share a unit label")


def check_spoken(main, pyatspi, heard, pump, watched):
    """After a typed change and after a refusal, the words reach the bus as a notification
    showing afresh, which a screen reader speaks whatever has the focus; the focus stays
    where the Enter's Tab put it."""
    from gi.repository import Atspi

    def focused_name():
        for c in children(main):
            if "focused" in states(c):
                return c.name
        return None

    def said(words):
        def probe():
            pump()
            return words in heard
        return probe

    def enter(box_name, text):
        box = control(main, box_name, "text")
        box.queryComponent().grabFocus()
        wait_for("the focus in %r" % box_name, lambda: focused_name() == box_name,
                 CHANGE_SECONDS, watched)
        box.queryEditableText().setTextContents(text)
        wait_for("%r to show %r" % (box_name, text), lambda: box_text(main, box_name) == text,
                 CHANGE_SECONDS, watched)
        Atspi.generate_keyboard_event(0xff0d, None, Atspi.KeySynthType.SYM)  # Return

    press(control(main, "Solve for rake", "radio button"), "Toggle")
    wait_for("the rake told as the unknown", said("Rake 25.0 degrees."), CHANGE_SECONDS, watched)

    enter("Trail in millimetres", "80")
    wait_for("the answer after 80 mm of trail", said("Rake 22.4 degrees."), CHANGE_SECONDS, watched)
    check(focused_name() == "Offset in inches",
          "after Enter the focus is on %r, not the next box" % focused_name())
    check(box_text(main, "Rake, degrees") == "22.4", "the rake box shows %r"
          % box_text(main, "Rake, degrees"))

    enter("Offset in inches", "abc")
    wait_for("the refusal's words", said("Not a number: the values stay as they were."),
             CHANGE_SECONDS, watched)
    check(focused_name() == "Offset in millimetres",
          "after a refusal the focus is on %r" % focused_name())


def check_bar_states(main, disabled):
    """The bars and the tyre button: the disabled ones are neither enabled nor focusable,
    the others are both."""
    for name, role in [(bar, "scroll bar") for bar in BARS] + [(TIRE_BUTTON, "push button")]:
        node = control(main, name, role)
        have = states(node)
        if name in disabled:
            check("enabled" not in have and "sensitive" not in have,
                  "%s is enabled: %s" % (describe(node), sorted(have)))
            check("focusable" not in have, "disabled %s is focusable" % describe(node))
        else:
            check({"enabled", "sensitive", "focusable"} <= have,
                  "%s is not enabled and focusable: %s" % (describe(node), sorted(have)))


def check_bar_values(main):
    for name, (low, high, box) in BARS.items():
        value = control(main, name, "scroll bar").queryValue()
        check((value.minimumValue, value.maximumValue) == (low, high),
              "%r runs from %s to %s, not %s to %s"
              % (name, value.minimumValue, value.maximumValue, low, high))
        shown = box_text(main, box)
        # The bar holds whole units; the box shows the quantity it stands for.
        check(abs(value.currentValue - number(shown)) <= 0.5,
              "%r reads %s while %r shows %r" % (name, value.currentValue, box, shown))


def read_line(fd, what, process):
    """The first line a server writes to the pipe it was given, once it is ready."""
    with os.fdopen(fd) as pipe:
        line = pipe.readline().strip()
    if not line:
        raise Failure("%s did not start (status %s)" % (what, process.wait()))
    return line


def managed():
    """Whether a window manager has announced itself on the root window."""
    probe = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"],
                           capture_output=True, text=True)
    return "window id" in probe.stdout


def start_servers(runtime):
    """An X server and a session bus of this run's own, each telling its address only when
    it is ready; the server picks a display no other run holds. The bus launcher is a
    passing X client: an X server left to reset when its last client goes would refuse
    the calculator meanwhile."""
    read, write = os.pipe()
    xvfb = start([XVFB, "-displayfd", str(write), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
                  "-noreset"], pass_fds=[write], stdout=subprocess.DEVNULL)
    os.close(write)
    os.environ["DISPLAY"] = ":" + read_line(read, "the X server", xvfb)

    read, write = os.pipe()
    bus = start([DBUS_DAEMON, "--session", "--nofork", "--print-address=%d" % write], pass_fds=[write])
    os.close(write)
    os.environ["DBUS_SESSION_BUS_ADDRESS"] = read_line(read, "the session bus", bus)

    os.environ["XDG_RUNTIME_DIR"] = runtime
    for name in ("AT_SPI_BUS_ADDRESS", "WAYLAND_DISPLAY", "QT_QPA_PLATFORMTHEME", "QT_SCALE_FACTOR"):
        os.environ.pop(name, None)


def run(app_path, runtime):
    start_servers(runtime)
    # Both read the bus addresses when first used, so only now.
    import pyatspi
    from gi.repository import Atspi, Gio, GLib

    # A busy machine answers slowly: calls to the calculator may take their time, within
    # the overall bound.
    Atspi.set_timeout(CALL_MILLISECONDS, START_SECONDS * 1000)
    session = Gio.bus_get_sync(Gio.BusType.SESSION, None)

    def owned(name):
        reply = session.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus",
                                  "org.freedesktop.DBus", "NameHasOwner",
                                  GLib.Variant("(s)", (name,)), GLib.VariantType("(b)"),
                                  Gio.DBusCallFlags.NONE, -1, None)
        return reply.unpack()[0]

    launcher = start([LAUNCHER, "--launch-immediately"])
    wait_for("the accessibility bus", lambda: owned("org.a11y.Bus"), START_SECONDS, [launcher])

    # A window manager, so that the calculator's window takes the keyboard as it shows.
    wm = start(["openbox", "--sm-disable"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    wait_for("the window manager", managed, START_SECONDS, [wm])

    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    app_process = start([app_path], env=env)
    watched = [launcher, wm, app_process]

    desktop = pyatspi.Registry.getDesktop(0)

    # What a screen reader hears without a focus move: a notification shown afresh.
    heard = []

    def on_showing(event):
        if event.detail1 and event.source.getRoleName() == "notification":
            heard.append(event.source.name)

    listener = Atspi.EventListener.new(on_showing)
    listener.register("object:state-changed:showing")
    context = GLib.MainContext.default()

    def pump():
        while context.iteration(False):
            pass

    def the_app():
        for node in children(desktop):
            if node is not None and node.name == APP_NAME and node.childCount > 0:
                return node
        return None

    app = wait_for("the calculator on the accessibility bus", the_app, START_SECONDS, watched)
    # Read every property afresh from the calculator: it changes under us.
    app.set_cache_mask(Atspi.Cache.NONE)
    check(app.childCount == 1, "%d windows at start" % app.childCount)
    main_window = app.getChildAtIndex(0)

    check_window(main_window, "frame", MAIN_TITLE, MAIN_CONTROLS)
    check_unit_labels(main_window)
    check_bar_values(main_window)
    check_bar_states(main_window, disabled={"Offset, millimetres"})
    # While the main window has the keyboard.
    check_spoken(main_window, pyatspi, heard, pump, watched)

    # The tyre-size window, opened by pressing its button through the bus.
    press(control(main_window, TIRE_BUTTON, "push button"), "Press")
    wait_for("the tyre-size window", lambda: app.childCount == 2, CHANGE_SECONDS, watched)
    tire = app.getChildAtIndex(1)
    check_window(tire, "dialog", TIRE_TITLE, TIRE_CONTROLS)
    check_relations([main_window, tire])

    # A value set through the bus is taken in as the bar's own change.
    control(main_window, "Trail, millimetres", "scroll bar").queryValue().currentValue = 120
    wait_for("the trail box to show 120",
             lambda: box_text(main_window, "Trail in millimetres") == "120", CHANGE_SECONDS, watched)
    check_bar_values(main_window)

    # The wheel diameter made the unknown: its bar and the tyre button give up the focus,
    # and the offset bar takes it again.
    press(control(main_window, "Solve for wheel diameter", "radio button"), "Toggle")
    diameter_bar = control(main_window, "Wheel diameter, millimetres", "scroll bar")
    wait_for("the wheel diameter to become the unknown",
             lambda: "enabled" not in states(diameter_bar), CHANGE_SECONDS, watched)
    check_bar_states(main_window, disabled={"Wheel diameter, millimetres", TIRE_BUTTON})
    check_bar_values(main_window)
    check_relations([main_window, tire])

    check(app_process.poll() is None, "the calculator ended (status %s)" % app_process.returncode)


def main(argv):
    if len(argv) != 2:
        print("usage: screen_reader.py path/to/steerwise", file=sys.stderr)
        return 2
    # A timeout's TERM still stops what was started.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit("terminated"))
    with tempfile.TemporaryDirectory(prefix="steer-a11y-") as runtime:
        os.chmod(runtime, 0o700)
        try:
            run(os.path.abspath(argv[1]), runtime)
        except Failure as failure:
            failures.append(str(failure))
            print("FAIL: %s" % failure, flush=True)
        finally:
            stop_all()
    if failures:
        print("%d check(s) failed" % len(failures))
        return 1
    print("The calculator reads right through the accessibility bus.")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
