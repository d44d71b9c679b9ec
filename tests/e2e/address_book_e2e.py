"""End-to-end check of the Address Book page, driven the way a person would.

The sample church is installed into a fresh VESTRIO_HOME, Vestrio runs under its own Xvfb
display, and xdotool clicks and types on it; AT-SPI tells where each control is (by its
accessible name) and what it shows. A new household "Carter" (the sample has Carter 1 and 2)
gets two family members typed into the grid; the program is closed, started again, and the
household is found again with both people and the number 3.

Usage: address_book_e2e.py VESTRIO FIRSTRUN DISK_DIR SCREENSHOT
Exit status 0 passed, 1 failed, 77 skipped (a tool is missing).
"""
import os
import shutil
import sqlite3
import subprocess
import sys
import tempfile
import time

SKIP = 77


def skip(reason):
    print(f"SKIPPED: {reason}")
    sys.exit(SKIP)


try:
    import pyatspi
except ImportError:
    skip("python3-pyatspi is not installed (AT-SPI is needed to find the controls)")

for tool in ("Xvfb", "xdotool", "xdpyinfo"):
    if shutil.which(tool) is None:
        skip(f"{tool} is not installed")

BUS_LAUNCHER = next((p for p in ("/usr/libexec/at-spi-bus-launcher",
                                 "/usr/lib/at-spi2-core/at-spi-bus-launcher")
                     if os.access(p, os.X_OK)), None)
if BUS_LAUNCHER is None:
    skip("at-spi-bus-launcher is not installed (at-spi2-core)")


class Failure(Exception):
    pass


def wait_for(what, probe, timeout=15.0):
    """Polls probe() until it returns something true; fails after timeout seconds."""
    end = time.monotonic() + timeout
    while True:
        value = probe()
        if value:
            return value
        if time.monotonic() > end:
            raise Failure(f"timed out waiting for {what}")
        time.sleep(0.1)


def free_display():
    n = 140
    while os.path.exists(f"/tmp/.X11-unix/X{n}") or os.path.exists(f"/tmp/.X{n}-lock"):
        n += 1
    return f":{n}"


class Session:
    """Xvfb, the accessibility bus and the processes started on them; ended in reverse."""

    def __init__(self, env):
        self.env = env
        self.started = []

    def start(self, args, **kwargs):
        process = subprocess.Popen(args, env=self.env, **kwargs)
        self.started.append(process)
        return process

    def close(self):
        for process in reversed(self.started):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(5)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()


def xdotool(env, *args):
    subprocess.run(["xdotool", *args], env=env, check=True)


# ---- AT-SPI ----

def find_app():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == "Vestrio" and app.childCount > 0:
            return app
    return None


def walk(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def showing(node):
    try:
        return node.getState().contains(pyatspi.STATE_SHOWING)
    except Exception:
        return False


def find(app, role, name):
    for node in walk(app):
        try:
            if node.getRoleName() == role and node.name == name and showing(node):
                return node
        except Exception:
            continue
    return None


def control(app, role, name):
    return wait_for(f"{role} '{name}'", lambda: find(app, role, name))


def centre(node):
    e = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return e.x + e.width // 2, e.y + e.height // 2


def click(env, node, dx=0, dy=0):
    x, y = centre(node)
    xdotool(env, "mousemove", str(x + dx), str(y + dy), "click", "1")
    time.sleep(0.3)


def text_of(node):
    t = node.queryText()
    return t.getText(0, t.characterCount)


def grid_first_column(app):
    grid = control(app, "table", "Family Members")
    table = grid.queryTable()
    return [table.getAccessibleAt(row, 0).name for row in range(table.nRows)]


# ---- the program ----

def start_vestrio(session, vestrio):
    process = session.start([vestrio])
    app = wait_for("the Vestrio window", find_app, timeout=30)
    control(app, "check box", "Address Book")
    return process, app


def quit_vestrio(env, app, process):
    click(env, control(app, "menu item", "File"))
    click(env, control(app, "menu item", "Exit"))
    process.wait(15)


def run(vestrio, firstrun, disk, screenshot):
    home = tempfile.mkdtemp(prefix="vestrio-e2e-")
    env = dict(os.environ)
    env.update(VESTRIO_HOME=home, DISPLAY=free_display(), QT_QPA_PLATFORM="xcb",
               QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
    os.environ.update(DISPLAY=env["DISPLAY"])
    session = Session(env)
    try:
        subprocess.run([firstrun, disk], env=env, check=True, stdout=subprocess.DEVNULL)
        session.start(["Xvfb", env["DISPLAY"], "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
                      stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait_for("Xvfb", lambda: subprocess.run(["xdpyinfo"], env=env, stdout=subprocess.DEVNULL,
                                                stderr=subprocess.DEVNULL).returncode == 0)
        session.start([BUS_LAUNCHER, "--launch-immediately"], stdout=subprocess.DEVNULL,
                      stderr=subprocess.DEVNULL)
        time.sleep(1)

        # Add Carter with two people, as typed on the page.
        process, app = start_vestrio(session, vestrio)
        click(env, control(app, "check box", "Address Book"))
        click(env, control(app, "push button", "Insert record"))
        click(env, control(app, "text", "LAST NAME"))
        xdotool(env, "type", "--delay", "30", "Carter")
        grid = control(app, "table", "Family Members")
        click(env, grid)
        # Down past the last row begins a person; Enter ends the cell.
        xdotool(env, "key", "Down")
        xdotool(env, "type", "--delay", "30", "Zoe")
        xdotool(env, "key", "Return")
        xdotool(env, "key", "Down")
        xdotool(env, "type", "--delay", "30", "Sam")
        xdotool(env, "key", "Return")
        time.sleep(0.3)
        # Moving on saves the household; it is numbered as it is saved.
        click(env, control(app, "push button", "First record"))
        last_name = control(app, "text", "LAST NAME")
        wait_for("the first household", lambda: text_of(last_name) == "Abbott")
        quit_vestrio(env, app, process)

        # Start again and find the third Carter.
        process, app = start_vestrio(session, vestrio)
        click(env, control(app, "check box", "Address Book"))
        click(env, control(app, "push button", "Find  Name"))
        click(env, control(app, "text", "Find what"))
        xdotool(env, "type", "--delay", "30", "Carter")
        find_next = control(app, "push button", "Find Next")
        for _ in range(3):
            click(env, find_next)
        last_name = control(app, "text", "LAST NAME")
        wait_for("Carter shown", lambda: text_of(last_name) == "Carter")
        family = wait_for("the family grid with Sam and Zoe",
                          lambda: sorted(grid_first_column(app)) == ["Sam", "Zoe"]
                          and grid_first_column(app))
        time.sleep(0.5)
        subprocess.run(f"xwd -root -silent | convert xwd:- '{screenshot}'", shell=True, env=env,
                       stderr=subprocess.DEVNULL)
        quit_vestrio(env, app, process)

        stored = stored_people(home, "Carter")
        expected = [("Carter", 1, "Evelyn"), ("Carter", 1, "Howard"), ("Carter", 2, "Daniel"),
                    ("Carter", 2, "Emma"), ("Carter", 2, "Noah"), ("Carter", 2, "Rachel"),
                    ("Carter", 3, "Sam"), ("Carter", 3, "Zoe")]
        if stored != expected:
            raise Failure(f"people stored: {stored}, expected {expected}")
        print(f"passed: Carter 3 found again with {family}; screenshot {screenshot}")
        return 0
    except Failure as failure:
        print(f"FAILED: {failure}")
        subprocess.run(f"xwd -root -silent | convert xwd:- '{screenshot}'", shell=True, env=env,
                       stderr=subprocess.DEVNULL)
        return 1
    finally:
        session.close()
        shutil.rmtree(home, ignore_errors=True)


def stored_people(home, last_name):
    directory = os.path.join(home, "drives", "c", "vestrio")
    name = next(f for f in os.listdir(directory) if f.lower() == "sample2.db")
    with sqlite3.connect(f"file:{os.path.join(directory, name)}?mode=ro", uri=True) as db:
        rows = db.execute('SELECT "LAST NAME", "NAME INDEX", "FIRST NAME" FROM records '
                          'WHERE "LAST NAME" = ? ORDER BY 2, 3', (last_name,)).fetchall()
    return [tuple(r) for r in rows]


if __name__ == "__main__":
    if len(sys.argv) != 5:
        print(__doc__)
        sys.exit(2)
    sys.exit(run(*sys.argv[1:]))
