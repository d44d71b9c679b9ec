"""What every end-to-end check shares: a fresh home with the sample church, Xvfb and the
accessibility bus, xdotool for keys and clicks, AT-SPI to find controls by accessible name, and
read-only access to the table files.

A check script does:

    import vestrio_e2e as e2e

    def check(s):                      # s is an e2e.Run
        app = s.start()                # the program on the sample church
        e2e.click(s.env, e2e.control(app, "check box", "Address Book"))
        ...
        s.screenshot()                 # before quitting: what the check ended on
        s.quit(app)

    if __name__ == "__main__":
        e2e.main(check, __doc__)

and is run as: SCRIPT VESTRIO FIRSTRUN DISK_DIR SCREENSHOT (exit 0 passed, 1 failed, 77 skipped).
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

for _tool in ("Xvfb", "xdotool", "xdpyinfo"):
    if shutil.which(_tool) is None:
        skip(f"{_tool} is not installed")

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
    """Processes started for one check; ended in reverse."""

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


def keys(env, *names):
    """Presses keys as xdotool names them ("alt+p", "Return", "Escape")."""
    for name in names:
        xdotool(env, "key", name)
        time.sleep(0.2)


def type_text(env, text):
    xdotool(env, "type", "--delay", "30", text)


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


def control(app, role, name, timeout=15.0):
    return wait_for(f"{role} '{name}'", lambda: find(app, role, name), timeout)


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


def grid_column(app, grid_name, column=0):
    table = control(app, "table", grid_name).queryTable()
    return [table.getAccessibleAt(row, column).name for row in range(table.nRows)]


# ---- the table files ----

def table_file(home, name):
    """The path of a table file under C:\\vestrio, found without regard to case."""
    directory = os.path.join(home, "drives", "c", "vestrio")
    return os.path.join(directory, next(f for f in os.listdir(directory)
                                        if f.lower() == name.lower()))


def query(home, table, sql, params=()):
    """Rows of a read-only query on a table file; the table's SQL name is records."""
    with sqlite3.connect(f"file:{table_file(home, table)}?mode=ro", uri=True) as db:
        return [tuple(r) for r in db.execute(sql, params).fetchall()]


# ---- one run ----

class Run:
    """One check's world: a fresh home with the sample church, Xvfb and the AT-SPI bus."""

    def __init__(self, vestrio, firstrun, disk, screenshot):
        self.vestrio = vestrio
        self.screenshot_path = screenshot
        self.home = tempfile.mkdtemp(prefix="vestrio-e2e-")
        self.env = dict(os.environ)
        self.env.update(VESTRIO_HOME=self.home, DISPLAY=free_display(), QT_QPA_PLATFORM="xcb",
                        QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
        # The user's folders of this world too: Qt's dialogs, the menu entries and the caches
        # of the programs run here write nothing into the real home.
        user = os.path.join(self.home, "user")
        for variable, folder in (("HOME", ""), ("XDG_CONFIG_HOME", ".config"),
                                 ("XDG_DATA_HOME", ".local/share"), ("XDG_CACHE_HOME", ".cache")):
            path = os.path.join(user, folder)
            os.makedirs(path, exist_ok=True)
            self.env[variable] = path
        os.environ.update(DISPLAY=self.env["DISPLAY"])
        self.session = Session(self.env)
        subprocess.run([firstrun, disk], env=self.env, check=True, stdout=subprocess.DEVNULL)
        self.session.start(["Xvfb", self.env["DISPLAY"], "-screen", "0", "1024x768x24",
                            "-nolisten", "tcp"],
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait_for("Xvfb", lambda: subprocess.run(["xdpyinfo"], env=self.env,
                                                stdout=subprocess.DEVNULL,
                                                stderr=subprocess.DEVNULL).returncode == 0)
        self.session.start([BUS_LAUNCHER, "--launch-immediately"], stdout=subprocess.DEVNULL,
                           stderr=subprocess.DEVNULL)
        time.sleep(1)
        self.process = None

    def start(self):
        """Starts the program; returns its AT-SPI application once the main window is up."""
        self.process = self.session.start([self.vestrio])
        app = wait_for("the Vestrio window", find_app, timeout=30)
        control(app, "check box", "Address Book")
        return app

    def quit(self, app):
        click(self.env, control(app, "menu item", "File"))
        click(self.env, control(app, "menu item", "Exit"))
        self.process.wait(15)

    def screenshot(self):
        subprocess.run(f"xwd -root -silent | convert xwd:- '{self.screenshot_path}'", shell=True,
                       env=self.env, stderr=subprocess.DEVNULL)

    def close(self):
        self.session.close()
        shutil.rmtree(self.home, ignore_errors=True)


def main(check, doc):
    """Runs check(run) in a fresh world; prints passed/FAILED and exits with the outcome."""
    if len(sys.argv) != 5:
        print(doc)
        sys.exit(2)
    run = Run(*sys.argv[1:])
    try:
        message = check(run)
        print(f"passed: {message or 'all checks held'}; screenshot {run.screenshot_path}")
        status = 0
    except Failure as failure:
        print(f"FAILED: {failure}")
        run.screenshot()
        status = 1
    finally:
        run.close()
    sys.exit(status)
