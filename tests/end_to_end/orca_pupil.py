#!/usr/bin/python3
"""Plays one pupil through one whole test while Orca listens; run by orca_transcript.sh.

Usage: orca_pupil.py PROGRAM EDITION KEYLOG

Starts PROGRAM in a working folder of its own with one class list and presses the keys a blind
pupil would press: a key on the title, the class list file and a pupil on registration, then on
every task a look at the other options, the first option's digit, F2 once on the first task and
once on a graph task, Esc and Esc again (No) on the second task, and Enter to answer and go on, until the results screen. It only steers by
the AT-SPI bus; what Orca makes of it is in Orca's own log. Every key goes into KEYLOG with the
clock in the format of Orca's log, so the two can be merged into one transcript.
"""

import datetime
import os
import shutil
import subprocess
import sys
import tempfile
import time

import pyatspi
from gi.repository import GLib

PUPILS = {"ru": "Иванов Иван\r\nПетрова Анна\r\n", "be": "Іваноў Іван\r\nПятрова Ганна\r\n"}
GRADE = {"ru": "Ваша оценка", "be": "Ваша адзнака"}
GRAPH = ("График", "Графік")

ANSWER_ROLES = (pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_TEXT,
                pyatspi.ROLE_ENTRY, pyatspi.ROLE_PUSH_BUTTON)

last_focus = [None]
keylog = None


def stamp():
    return datetime.datetime.now().strftime("%H:%M:%S.%f")


def note(text):
    keylog.write(f"{stamp()} - {text}\n")
    keylog.flush()


def pump(seconds):
    loop = GLib.MainLoop()
    GLib.timeout_add(int(seconds * 1000), loop.quit)
    loop.run()


# Orca needs a moment to turn each event into speech; a pupil does not press faster than that.
def keys(*names, pause=1.5):
    for name in names:
        note(f"KEY: {name}")
        subprocess.run(["xdotool", "key", name], check=True)
        pump(pause)


def on_focus(event):
    if event.detail1 == 1:
        last_focus[0] = event.source


def walk(obj, depth=0):
    yield obj
    if depth > 12:
        return
    for i in range(obj.childCount):
        child = obj.getChildAtIndex(i)
        if child is not None:
            yield from walk(child, depth + 1)


def showing(obj):
    return obj.getState().contains(pyatspi.STATE_SHOWING)


def find_app(program, timeout=20):
    desktop = pyatspi.Registry.getDesktop(0)
    deadline = time.time() + timeout
    while time.time() < deadline:
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.description == program:
                return app
        time.sleep(0.3)
    sys.exit("the program never showed up on the AT-SPI bus")


def wait_focus(accept, timeout=10):
    deadline = time.time() + timeout
    while time.time() < deadline:
        obj = last_focus[0]
        if obj is not None and accept(obj):
            return obj
        pump(0.3)
    return None


def graph_shown(app):
    return any(o.getRole() == pyatspi.ROLE_IMAGE and o.name.startswith(GRAPH) and showing(o)
               for o in walk(app))


def answer_task(obj, app, state):
    role = obj.getRole()
    note(f"TASK {state['task']}: {obj.getRoleName()} focused")
    graph = graph_shown(app)
    if not state["status_heard"] or (graph and not state["graph_status_heard"]):
        keys("F2", pause=2.5)
        state["status_heard"] = True
        state["graph_status_heard"] = state["graph_status_heard"] or graph
    if state["task"] == 2:
        # Esc asks whether to stop; Esc again answers No. As the box closes the window is
        # active again and Orca says it: it must be the test screen, not the title screen.
        keys("Escape", pause=3)
        keys("Escape", pause=3)
    if role in (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY):
        keys("5")
    else:
        # The other options as a pupil hears them by moving through them, then the first one
        # chosen by its digit.
        move = "Down" if role == pyatspi.ROLE_RADIO_BUTTON else "Tab"
        siblings = [obj.parent.getChildAtIndex(i) for i in range(obj.parent.childCount)]
        options = sum(1 for o in siblings if o.getRole() == role and showing(o))
        keys(*[move] * max(0, min(options, 6) - 1), pause=1.2)
        keys("1")
    last_focus[0] = None
    keys("Return", "Return")


def play(program, edition):
    folder = tempfile.mkdtemp(prefix="termiko-orca-")
    with open(os.path.join(folder, "8a.kl"), "wb") as kl:
        kl.write(PUPILS[edition].encode("cp1251"))
    env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    program = os.path.abspath(program)
    note(f"START: {program}")
    process = subprocess.Popen([program], cwd=folder, env=env)
    try:
        app = find_app(program)
        # No window manager gives the window the keyboard on a bare X server.
        time.sleep(1.5)
        subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid",
                        str(process.pid), "--name", ".", "windowfocus", "--sync"],
                       check=True, timeout=20)
        note("FOCUS: window given the keyboard")
        pump(4)

        keys("space", pause=3)
        keys("Down", pause=2)
        keys("Return", pause=2)
        keys("Down", "Up", pause=1.5)
        keys("Return", pause=2)
        keys("Return", pause=3)

        state = {"task": 0, "status_heard": False, "graph_status_heard": False}
        for _ in range(60):
            obj = wait_focus(lambda o: o.getRole() in ANSWER_ROLES)
            if obj is None:
                note("DRIVER: no answer control got the focus")
                break
            if obj.getRole() == pyatspi.ROLE_PUSH_BUTTON:
                if GRADE[edition] in obj.name:
                    note("RESULTS: shown")
                    pump(3)
                    keys("F2", pause=2)
                    # Orca may take a few seconds over the focus leaving a long list.
                    keys("Tab", pause=2)
                    keys("Tab", pause=8)
                    break
                note(f"BOX: {obj.name!r}")
                last_focus[0] = None
                keys("Return", pause=2)
                continue
            state["task"] += 1
            answer_task(obj, app, state)
        else:
            note("DRIVER: the test never ended")
        pump(2)
    finally:
        note("STOP")
        process.kill()
        process.wait()
        shutil.rmtree(folder, ignore_errors=True)


def main():
    global keylog
    if len(sys.argv) != 4:
        sys.exit("usage: orca_pupil.py PROGRAM EDITION KEYLOG")
    program, edition, keylog_path = sys.argv[1:]
    keylog = open(keylog_path, "w", encoding="utf-8")
    pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
    play(program, edition)


if __name__ == "__main__":
    main()
