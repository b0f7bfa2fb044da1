#!/usr/bin/python3
"""A pupil takes a whole test the way a screen reader meets it: through the AT-SPI bus.

Run on an X server with a D-Bus session (xvfb-run ... dbus-run-session -- this script PROGRAM
EDITION ...). Each program is started in a working folder of its own with one class list; keys
go in with xdotool, and at every step the object that has the focus is read as a screen reader
reads it: its role, its name, what it sits in, the task text, the graph's description, the F2
status and the grade message. Exits non-zero at the first thing a blind pupil would not hear.
With READER_DEBUG=1 in the environment it prints every focus event as it comes.
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time

import pyatspi
from gi.repository import GLib

EDITIONS = {
    "ru": {
        "title_name": "Компьютерный контроль знаний. Физика, 8 класс. Тепловые явления",
        "title_instruction": "Для продолжения работы нажмите любую клавишу...",
        "registration": "Регистрация ученика",
        "files": "Выбор класса.",
        "names": "Список выбранного класса.",
        "read": "Выбран файл: 8a.kl",
        "chosen": "Сделан выбор: 8a.kl, 1. Иванов Иван.",
        "next": "Дальше",
        "test": "Тест «Тепловые явления»",
        "task_heading": "Текст задания",
        "graph_segment": "Участок BC",
        "status": "Осталось времени:",
        "task_no": "Задание ",
        "hint": "F2: время, баллы и номер задания.",
        "results": "Результаты работы с тестирующей программой",
        "grade": "Ваша оценка",
        "protocol": "Протокол работы в текущей сесии",
        "pupil": "Иванов Иван (8a)",
        "yes": "Да",
        "goes_on": "Продолжить этот тест?",
    },
    "be": {
        "title_name": "Камп'ютарны кантроль ведаў. Фізіка, 8 клас. Цеплавыя з'явы",
        "title_instruction": "Для працягу работы націсніце любую клавішу...",
        "registration": "Рэгістрацыя вучня",
        "files": "Выбар класа.",
        "names": "Спіс выбранага класа.",
        "read": "Выбраны файл: 8a.kl",
        "chosen": "Зроблены выбар: 8a.kl, 1. Іваноў Іван.",
        "next": "Далей",
        "test": "Тэст «Цеплавыя з'явы»",
        "task_heading": "Тэкст задання",
        "graph_segment": "Участак BC",
        "status": "Засталося часу:",
        "task_no": "Заданне ",
        "hint": "F2: час, балы і нумар задання.",
        "results": "Рэзультаты работы з тэсціруючай праграмай",
        "grade": "Ваша адзнака",
        "protocol": "Пратакол апошняй работы",
        "pupil": "Іваноў Іван (8a)",
        "yes": "Так",
        "goes_on": "Працягнуць гэты тэст?",
    },
}

PUPILS = {"ru": "Иванов Иван\r\nПетрова Анна\r\n", "be": "Іваноў Іван\r\nПятрова Ганна\r\n"}


class Fault(Exception):
    pass


def check(holds, what):
    if not holds:
        raise Fault(what)
    print("  ok:", what)


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "120", *names], check=True)
    pump(0.5)


# The reader follows the focus by its events, as a screen reader does: a list item stays
# "focused" in its state while its list has lost the keyboard, so states alone mislead.
last_focus = [None]


def on_focus(event):
    if os.environ.get("READER_DEBUG"):
        print("    event", event.type, event.detail1, event.source.getRoleName(), repr(event.source.name)[:40])
    if event.detail1 == 1:
        last_focus[0] = event.source


def pump(seconds):
    loop = GLib.MainLoop()
    GLib.timeout_add(int(seconds * 1000), loop.quit)
    loop.run()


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
    raise Fault("the program never showed up on the AT-SPI bus")


def focused(app, timeout=6):
    """The object the last focus event came from."""
    deadline = time.time() + timeout
    while last_focus[0] is None and time.time() < deadline:
        pump(0.3)
    return last_focus[0]


def wait_focus(app, accept, what, timeout=8):
    deadline = time.time() + timeout
    obj = None
    while time.time() < deadline:
        obj = last_focus[0]
        if obj is not None and accept(obj):
            return obj
        pump(0.3)
    seen = f"{obj.getRoleName()} {obj.name!r}" if obj is not None else "nothing"
    raise Fault(f"{what}: the focus is on {seen}")


def in_list(obj, name):
    """The list of that name, or an item of it."""
    if obj.getRole() == pyatspi.ROLE_LIST:
        return obj.name == name
    return obj.getRole() == pyatspi.ROLE_LIST_ITEM and obj.parent.name == name


def ancestor(obj, role):
    obj = obj.parent
    while obj is not None:
        if obj.getRole() == role:
            return obj
        obj = obj.parent
    return None


def named(app, role, name_start):
    for obj in walk(app):
        if obj.getRole() == role and obj.name.startswith(name_start) and showing(obj):
            return obj
    return None


def task_text(app, texts):
    heading = named(app, pyatspi.ROLE_PANEL, texts["task_heading"])
    if heading is None:
        return ""
    labels = [heading.getChildAtIndex(i) for i in range(heading.childCount)]
    texts_shown = [l.name for l in labels if l is not None and l.name != texts["task_heading"]]
    return texts_shown[0] if texts_shown else ""


def start(program, folder):
    """The program started in the folder and given the keyboard, and its object on the bus."""
    env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    process = subprocess.Popen([program], cwd=folder, env=env)
    last_focus[0] = None
    app = find_app(program)
    time.sleep(1.5)
    give_keyboard(process)
    return process, app


def give_keyboard(process, window_name="."):
    """A window manager gives the program's window the keyboard, gives it to a box that opens
    over it and back when the box closes; on a bare X server that is done here, or Qt never
    counts its window as active and reports no focus at all."""
    subprocess.run(["xdotool", "search", "--sync", "--all", "--onlyvisible", "--pid",
                    str(process.pid), "--name", window_name, "windowfocus", "--sync"],
                   check=True, timeout=20)
    pump(0.5)


def class_folder(edition):
    folder = tempfile.mkdtemp(prefix="termiko-reader-")
    with open(os.path.join(folder, "8a.kl"), "wb") as kl:
        kl.write(PUPILS[edition].encode("cp1251"))
    return folder


def first_task(app):
    return wait_focus(app, lambda o: o.getRole() in (
        pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_TEXT,
        pyatspi.ROLE_ENTRY), "the first task's answer control")


def go_on(program, edition):
    """The program is killed at the first task, as a power cut kills it, and started again: the
    question about that pupil is said, and Yes brings the same task back, said as it was."""
    texts = EDITIONS[edition]
    folder = class_folder(edition)
    program = os.path.abspath(program)
    print(f"--- {edition}, a test stopped and taken up: {program}")
    process = None
    try:
        process, app = start(program, folder)
        keys("space")
        time.sleep(1)
        keys("Down", "Return", "Return", "Return")
        task = first_task(app)
        area_before = task.parent.name
        time.sleep(0.5)
        process.kill()
        process.wait()

        process, app = start(program, folder)
        give_keyboard(process, "^Termiko$")
        yes = wait_focus(app, lambda o: o.getRole() == pyatspi.ROLE_PUSH_BUTTON,
                         "the question's Yes")
        check(yes.name == texts["yes"], f"Yes named {yes.name!r}")
        box = next((o for o in walk(app) if o.getRole() in (pyatspi.ROLE_ALERT, pyatspi.ROLE_DIALOG)
                    and showing(o)), None)
        said = " ".join(o.name for o in walk(box)) if box is not None else ""
        check(texts["pupil"] in said and texts["goes_on"] in said,
              f"the question names the pupil: {said[:100]!r}")
        keys("Return")
        give_keyboard(process)
        task = first_task(app)
        check(task.parent.name == area_before,
              f"the same task said again: {task.parent.name[:60]!r}")
    finally:
        if process is not None:
            process.kill()
            process.wait()
        shutil.rmtree(folder, ignore_errors=True)


def play(program, edition):
    texts = EDITIONS[edition]
    folder = class_folder(edition)
    program = os.path.abspath(program)
    print(f"--- {edition}: {program}")
    process = None
    try:
        process, app = start(program, folder)

        # The title screen: its name, and the running line's instruction as its description.
        window = next(o for o in walk(app) if o.getRole() == pyatspi.ROLE_FRAME)
        check(window.name == texts["title_name"], f"title window named {window.name!r}")
        check(texts["title_instruction"] in window.description, "title says to press a key")

        # Registration: the lists named by their headings, the status said with the names list,
        # the choice said on Next.
        keys("space")
        screen = None
        for _ in range(20):
            screen = named(app, pyatspi.ROLE_FRAME, texts["registration"])
            if screen is not None:
                break
            time.sleep(0.3)
        check(screen is not None, "registration screen shown and named")
        # The files list has no current file on entry: the first Down selects one.
        keys("Down")
        files = wait_focus(app, lambda o: o.getRole() == pyatspi.ROLE_LIST_ITEM
                           and in_list(o, texts["files"]), "the class list files list")
        check(files.name == "8a.kl", f"file said: {files.name!r}")
        keys("Return")
        names = wait_focus(app, lambda o: in_list(o, texts["names"]), "the names list")
        names_list = names if names.getRole() == pyatspi.ROLE_LIST else names.parent
        check(texts["read"] in names_list.description,
              f"names list says what was read: {names_list.description!r}")
        keys("Return")
        nxt = wait_focus(app, lambda o: o.getRole() == pyatspi.ROLE_PUSH_BUTTON, "Next")
        check(nxt.name == texts["next"], f"Next named {nxt.name!r}")
        check(nxt.description == texts["chosen"], f"Next says the choice: {nxt.description!r}")
        keys("Return")

        # The test: every task's first control, in an area named by the task text.
        graph_described = False
        status_said = False
        for step in range(40):
            obj = wait_focus(app, lambda o: o.getRole() in (
                pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_TEXT,
                pyatspi.ROLE_ENTRY, pyatspi.ROLE_PUSH_BUTTON), "an answer control or a button")
            role = obj.getRole()
            if role == pyatspi.ROLE_PUSH_BUTTON:
                if texts["grade"] in obj.name:
                    break  # the results screen
                # A notice of the test (the early end): it is answered like any box.
                check(obj.name != "", f"box button named {obj.name!r}")
                keys("Return")
                continue
            check(obj.name.strip() != "", f"task control {obj.getRoleName()} named {obj.name!r}")
            area = obj.parent
            shown_task = task_text(app, texts)
            # The area's name is all a reader says of it as the focus enters: the task's number,
            # the task, the graph in words, the instruction, and on the first task the F2 hint.
            check(area.getRole() == pyatspi.ROLE_PANEL and shown_task
                  and area.name.startswith(texts["task_no"]) and area.name.count(shown_task) == 1,
                  f"answer area says the task: {area.name[:60]!r}")
            check((texts["hint"] in area.name) == (step == 0),
                  f"the F2 hint said with the first task only: {area.name[-60:]!r}")
            test_screen = ancestor(obj, pyatspi.ROLE_FRAME)
            check(test_screen is not None and test_screen.name == texts["test"],
                  "test screen named")
            window = ancestor(test_screen, pyatspi.ROLE_FRAME)
            check(window is not None and window.name == texts["test"],
                  f"the window named after the screen in front: {window.name if window else None!r}")
            picture = next((o for o in walk(app) if o.getRole() == pyatspi.ROLE_IMAGE
                            and o.name.startswith(("График", "Графік")) and showing(o)), None)
            if picture is not None:
                check(texts["graph_segment"] in picture.description,
                      f"graph described: {picture.description[:80]!r}")
                check(picture.description in area.name, "the graph said with the task")
                graph_described = True
            if not status_said:
                keys("F2")
                said = next((o for o in walk(app) if o.getRole() == pyatspi.ROLE_NOTIFICATION
                             and showing(o)), None)
                check(said is not None and said.name.startswith(texts["status"]),
                      f"F2 says the status: {said.name if said else None!r}")
                status_said = True
            if role in (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY):
                keys("5", "Return", "Return")
            else:
                keys("1", "Return", "Return")
        else:
            raise Fault("the test never ended")

        grade = focused(app)
        check(grade is not None and texts["grade"] in grade.name,
              f"results focus says the grade: {grade.name if grade else None!r}")
        results = ancestor(grade, pyatspi.ROLE_FRAME)
        check(results is not None and results.name == texts["results"], "results screen named")
        protocol = named(app, pyatspi.ROLE_LIST, texts["protocol"])
        check(protocol is not None, "protocol list named")
        keys("F2")
        said = next((o for o in walk(app) if o.getRole() == pyatspi.ROLE_NOTIFICATION
                     and showing(o)), None)
        check(said is not None and texts["grade"] in said.name,
              f"F2 says the grade: {said.name if said else None!r}")
        # Tab reaches the list on its summary, the last line, and goes on to Next.
        keys("Tab")
        line = wait_focus(app, lambda o: o.getRole() == pyatspi.ROLE_LIST_ITEM
                          and in_list(o, texts["protocol"]), "the protocol's summary line")
        last = protocol.getChildAtIndex(protocol.childCount - 1)
        check(last is not None and line.name == last.name, f"summary line said: {line.name!r}")
        keys("Tab")
        nxt = wait_focus(app, lambda o: o.getRole() == pyatspi.ROLE_PUSH_BUTTON, "Next")
        check(nxt.name == texts["next"], f"Tab goes on to Next: {nxt.name!r}")
        print(f"  a graph task met and described: {graph_described}")
    finally:
        if process is not None:
            process.kill()
            process.wait()
        shutil.rmtree(folder, ignore_errors=True)


def main():
    pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
    if len(sys.argv) < 3 or len(sys.argv) % 2 == 0:
        sys.exit("usage: screen_reader_walk.py PROGRAM EDITION [PROGRAM EDITION ...]")
    try:
        for program, edition in zip(sys.argv[1::2], sys.argv[2::2]):
            play(program, edition)
            go_on(program, edition)
    except Fault as fault:
        print("FAIL:", fault)
        sys.exit(1)
    print("PASS")


if __name__ == "__main__":
    main()
