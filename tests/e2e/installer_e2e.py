"""End-to-end check of the installer, driven the way a person would.

A fresh home (its path holds a blank and a "%", as a user's may) with drive A: linked to the
built distribution disk. build/install starts with the focus on the drive box; "a" picks drive
A:, Enter presses Yes; the final box is closed with Enter. Then the installed files, the two
WIN.INI keys and the desktop menu entries are read back, and the menu entry's command (parsed
by the desktop-entry rules) starts the installed program on the sample church.

Usage: installer_e2e.py VESTRIO FIRSTRUN DISK_DIR SCREENSHOT (build/install lies beside VESTRIO)
Exit status 0 passed, 1 failed, 77 skipped (a tool is missing).
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

import vestrio_e2e as e2e
from vestrio_e2e import Failure, control, find, keys, wait_for, walk


def find_named_app(name):
    desktop = e2e.pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == name and app.childCount > 0:
            return app
    return None


def focused(node):
    try:
        return node.getState().contains(e2e.pyatspi.STATE_FOCUSED)
    except Exception:
        return False


def unescape_string(value):
    """A desktop entry's string value: \\s \\n \\t \\r \\\\."""
    out, i = [], 0
    while i < len(value):
        c = value[i]
        if c == "\\" and i + 1 < len(value):
            out.append({"s": " ", "n": "\n", "t": "\t", "r": "\r", "\\": "\\"}.get(value[i + 1], value[i + 1]))
            i += 2
        else:
            out.append(c)
            i += 1
    return "".join(out)


def exec_arguments(value):
    """The Exec key's arguments by the desktop-entry rules: quoting, backslashes, %%."""
    text = unescape_string(value)
    args, current, quoted, i, has = [], [], False, 0, False
    while i < len(text):
        c = text[i]
        if quoted:
            if c == "\\" and i + 1 < len(text) and text[i + 1] in '"`$\\':
                current.append(text[i + 1])
                i += 1
            elif c == '"':
                quoted = False
            else:
                current.append(c)
        elif c == '"':
            quoted, has = True, True
        elif c == " ":
            if current or has:
                args.append("".join(current))
            current, has = [], False
        else:
            current.append(c)
        i += 1
    if current or has:
        args.append("".join(current))
    return [a.replace("%%", "%") for a in args]


def read_entry(path):
    keys_ = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            if "=" in line and not line.startswith("["):
                k, v = line.rstrip("\n").split("=", 1)
                keys_[k] = v
    return keys_


def check(run, install, disk, screenshot):
    env = run.env
    process = run.session.start([install])
    app = wait_for("the installer window", lambda: find_named_app("Install Vestrio"), timeout=30)
    # On Linux a combo box is announced by its text; the installer has only the one.
    drive = wait_for("the drive box", lambda: next((n for n in walk(app)
                                                   if n.getRoleName() == "combo box"), None))
    if drive.name != "c:":
        raise Failure(f"the drive box starts on {drive.name!r}, not the current drive c:")
    wait_for("the focus on the drive box", lambda: focused(drive) or any(
        focused(n) for n in walk(drive)))
    keys(env, "a")
    wait_for("drive a: chosen", lambda: drive.name == "a:")
    keys(env, "Return")
    done = control(app, "label", "Vestrio has been sucessfully installed!", timeout=60)
    run.screenshot_to(screenshot.replace(".png", "-box.png"))
    keys(env, "Return")
    process.wait(20)
    if process.returncode != 0:
        raise Failure(f"the installer ended with {process.returncode}")
    del done

    home = run.home
    target = os.path.join(home, "drives", "c", "vestrio")
    with open(os.path.join(disk, "vestrio.fls"), encoding="latin-1") as f:
        listed = [line.rstrip("\r\n") for line in f if line.strip()]
    missing = [n for n in listed if not os.path.isfile(os.path.join(target, n))]
    if missing:
        raise Failure(f"not installed: {missing}")
    for name in listed:
        with open(os.path.join(disk, name), "rb") as a, open(os.path.join(target, name), "rb") as b:
            if a.read() != b.read():
                raise Failure(f"{name} differs from the disk")
    if not os.access(os.path.join(target, "VESTRIO.EXE"), os.X_OK):
        raise Failure("the installed program lost its run bit")
    with open(os.path.join(home, "drives", "c", "windows", "win.ini"), encoding="utf-8", newline="") as f:
        win_ini = f.read()
    if "[Vestrio]\r\nWorkDir=c:\\vestrio\r\nLastFile=c:\\vestrio\\sample.vtr\r\n" not in win_ini:
        raise Failure(f"WIN.INI holds {win_ini!r}")

    data, config = env["XDG_DATA_HOME"], env["XDG_CONFIG_HOME"]
    menu = os.path.join(config, "menus", "applications-merged", "progman-vestrio.menu")
    with open(menu, encoding="utf-8") as f:
        if "<Name>Vestrio</Name>" not in f.read():
            raise Failure("the menu file names no Vestrio submenu")
    entry_file = os.path.join(data, "applications", "progman-vestrio-vestrio.desktop")
    directory_file = os.path.join(data, "desktop-directories", "progman-vestrio.directory")
    if shutil.which("desktop-file-validate"):
        for path in (entry_file, directory_file):
            checked = subprocess.run(["desktop-file-validate", path], capture_output=True, text=True)
            if checked.returncode != 0 or "error" in checked.stdout:
                raise Failure(f"{path} is not a valid desktop entry: {checked.stdout}{checked.stderr}")
    entry = read_entry(entry_file)
    if entry.get("Name") != "Vestrio" or entry.get("Type") != "Application":
        raise Failure(f"desktop entry {entry}")
    args = exec_arguments(entry["Exec"])
    workdir = unescape_string(entry["Path"])
    if os.path.realpath(workdir) != os.path.realpath(target):
        raise Failure(f"the entry starts in {workdir}, not {target}")

    # Start the program as the desktop's menu would: the entry's command in its folder.
    menu_env = dict(env)
    del menu_env["VESTRIO_HOME"]
    program = subprocess.Popen(args, cwd=workdir, env=menu_env)
    run.session.started.append(program)
    vestrio = wait_for("the installed Vestrio window", lambda: find_named_app("Vestrio"), timeout=30)
    wait_for("the sample church in the caption",
             lambda: find(vestrio, "filler", "Vestrio - Grace Community Church"), timeout=30)
    control(vestrio, "check box", "Address Book")
    time.sleep(0.5)
    run.screenshot_to(screenshot)
    e2e.click(env, control(vestrio, "menu item", "File"))
    e2e.click(env, control(vestrio, "menu item", "Exit"))
    program.wait(15)
    return f"{len(listed)} files installed; the menu entry started {args[-1]}"


class InstallerRun:
    """A fresh home whose drive A: is the distribution disk, with Xvfb and the AT-SPI bus."""

    def __init__(self, disk):
        self.home = tempfile.mkdtemp(prefix="vestrio e2e 100% ")
        drives = os.path.join(self.home, "drives")
        os.makedirs(os.path.join(drives, "c", "windows"))
        os.makedirs(os.path.join(drives, "c", "temp"))
        os.symlink("/", os.path.join(drives, "z"))
        os.symlink(os.path.abspath(disk), os.path.join(drives, "a"))
        self.env = dict(os.environ)
        self.env.update(VESTRIO_HOME=self.home, DISPLAY=e2e.free_display(), QT_QPA_PLATFORM="xcb",
                        QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1",
                        XDG_DATA_HOME=os.path.join(self.home, "xdg data"),
                        XDG_CONFIG_HOME=os.path.join(self.home, "xdg config"))
        os.environ.update(DISPLAY=self.env["DISPLAY"])
        self.session = e2e.Session(self.env)
        self.session.start(["Xvfb", self.env["DISPLAY"], "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait_for("Xvfb", lambda: subprocess.run(["xdpyinfo"], env=self.env, stdout=subprocess.DEVNULL,
                                                stderr=subprocess.DEVNULL).returncode == 0)
        self.session.start([e2e.BUS_LAUNCHER, "--launch-immediately"], stdout=subprocess.DEVNULL,
                           stderr=subprocess.DEVNULL)
        time.sleep(1)

    def screenshot_to(self, path):
        subprocess.run(f"xwd -root -silent | convert xwd:- '{path}'", shell=True, env=self.env,
                       stderr=subprocess.DEVNULL)

    def close(self):
        self.session.close()
        shutil.rmtree(self.home, ignore_errors=True)


def main():
    if len(sys.argv) != 5:
        print(__doc__)
        sys.exit(2)
    vestrio, _firstrun, disk, screenshot = sys.argv[1:]
    install = os.path.join(os.path.dirname(vestrio), "install")
    if not os.access(install, os.X_OK):
        e2e.skip(f"{install} is not built")
    run = InstallerRun(disk)
    try:
        print(f"passed: {check(run, install, disk, screenshot)}; screenshot {screenshot}")
        status = 0
    except Failure as failure:
        print(f"FAILED: {failure}")
        run.screenshot_to(screenshot)
        status = 1
    finally:
        run.close()
    sys.exit(status)


if __name__ == "__main__":
    main()
