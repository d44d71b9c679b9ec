"""End-to-end check of the phone list preview and its printing, driven the way a person would.

File > Print Setup by Alt+F, R is a set-up dialog with OK naming the PDF printer. View > Phone
List by Alt+V, P lists every household of the sample church, read back through
AT-SPI; Filters leaves the prospects out; Format offers Heading and Report, Esc there asks
nothing more; Esc closes the preview; Alt+V, M shows the mailing labels three across. Printed with 999 copies, a
real click on the printing window's Cancel stops the copies; one copy printed to the PDF printer
holds the header and every household (read back with pdftotext when poppler-utils is there).

Usage: phone_list_e2e.py VESTRIO FIRSTRUN DISK_DIR SCREENSHOT
Exit status 0 passed, 1 failed, 77 skipped (a tool is missing).
"""
import glob
import os
import shutil
import subprocess
import time

import vestrio_e2e as e2e
from vestrio_e2e import click, control, keys, showing, wait_for


def phone_lines(home, where=""):
    rows = e2e.query(home, "sample1.db",
                     'SELECT "LAST NAME", "MAIL NAME", ADDRESS, "PHONE (Home)" FROM records '
                     + where + ' ORDER BY "LAST NAME", "NAME INDEX", _seq')
    return [f"{(a or '')[:16]:<16} {(b or '')[:24]:<24} {(c or '')[:24]:<24} {(d or '')[:12]:<12}".rstrip()
            for a, b, c, d in rows]


def shown_rows(app):
    return [row.rstrip() for row in e2e.grid_column(app, "Report rows")]


def pdfs(home):
    return sorted(glob.glob(os.path.join(home, "printed", "*.pdf")))


def window_ids(s, title):
    return subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{title}$"], env=s.env,
                          capture_output=True, text=True).stdout.split()


def window_screenshot(s, title):
    """The window itself: without a window manager the root capture leaves modal windows black."""
    ids = window_ids(s, title)
    if not ids:
        s.screenshot()
        return
    subprocess.run(f"xwd -id {ids[-1]} -silent | convert xwd:- '{s.screenshot_path}'", shell=True,
                   env=s.env, stderr=subprocess.DEVNULL)


def open_phone_list(env, app):
    # Without a window manager a closed dialog hands the focus back to no one: a click on the
    # main window's Calendar tab takes it.
    click(env, control(app, "check box", "Calendar"))
    keys(env, "alt+v", "p")
    return control(app, "table", "Report rows")


def print_copies(env, app, copies):
    """Prints the phone list from its window: Enter on Print, the copies typed, Enter."""
    open_phone_list(env, app)
    keys(env, "Return")
    control(app, "spin button", "Copies")
    keys(env, "ctrl+a")
    e2e.type_text(env, str(copies))
    keys(env, "Return")


def check(s):
    env = s.env
    app = s.start()
    # File > Print Setup: a set-up dialog with OK, naming the PDF printer when none is installed.
    keys(env, "alt+f", "r")
    wait_for("the Print Setup dialog", lambda: window_ids(s, "Print Setup"))
    control(app, "push button", "OK")
    if e2e.find(app, "push button", "Print") is not None:
        raise e2e.Failure("Print Setup offers a Print button")
    combos = [n.name for n in e2e.walk(app) if showing(n) and n.getRoleName() == "combo box"]
    if not shutil.which("lpstat") and os.path.join(s.home, "printed") not in " ".join(combos):
        raise e2e.Failure(f"Print Setup names no PDF printer: {combos}")
    keys(env, "Return")
    wait_for("Print Setup closed", lambda: not window_ids(s, "Print Setup"))

    everyone = phone_lines(s.home)
    open_phone_list(env, app)
    wait_for("every household in the phone list", lambda: shown_rows(app) == everyone)
    time.sleep(0.5)
    window_screenshot(s, "Phone List")

    # Leave the prospects out: the mark beside "Prospects" (the second group).
    click(env, control(app, "push button", "Filters"))
    groups = control(app, "table", "Include").queryTable()
    click(env, groups.getAccessibleAt(1, 1))
    click(env, control(app, "push button", "OK"))
    without = phone_lines(s.home, "WHERE \"GROUP\" IS NULL OR \"GROUP\" <> 'Prospect'")
    wait_for("the list without prospects", lambda: shown_rows(app) == without)
    # Format asks which font; Esc there asks nothing more.
    click(env, control(app, "push button", "Format"))
    wait_for("the pick-one dialog", lambda: window_ids(s, "Format Options"))
    listed = wait_for("its list", lambda: e2e.find(app, "list", "Change font for...")
                      or e2e.find(app, "list", "Choices"))
    choices = [listed.getChildAtIndex(i).name for i in range(listed.childCount)]
    if choices != ["Heading", "Report"]:
        raise e2e.Failure(f"pick-one choices {choices}")
    keys(env, "Escape")
    wait_for("the pick-one dialog closed", lambda: not window_ids(s, "Format Options"))
    time.sleep(0.5)
    if window_ids(s, "Font"):
        raise e2e.Failure("the font dialog opened after Cancel")
    keys(env, "Escape")
    wait_for("the preview closed", lambda: e2e.find(app, "table", "Report rows") is None)

    # The mailing labels, three across.
    click(env, control(app, "check box", "Calendar"))
    keys(env, "alt+v", "m")
    first = e2e.query(s.home, "sample1.db", 'SELECT "MAIL NAME", "LAST NAME", ADDRESS FROM records '
                      'ORDER BY "LAST NAME", "NAME INDEX", _seq LIMIT 2')
    wait_for("the first labels", lambda: e2e.grid_column(app, "Report rows", 1)[:2] == [
        f"{first[1][0]} {first[1][1]}", first[1][2]] and e2e.grid_column(app, "Report rows")[:2] == [
        f"{first[0][0]} {first[0][1]}", first[0][2]])
    keys(env, "Escape")
    wait_for("the labels closed", lambda: e2e.find(app, "table", "Report rows") is None)

    # The most copies the dialog takes, stopped by a click on the printing window's Cancel.
    print_copies(env, app, 999)
    printing = wait_for("the printing window", lambda: window_ids(s, "Printing...")
                        and len(pdfs(s.home)) > 0 and window_ids(s, "Printing..."))
    geometry = subprocess.run(["xdotool", "getwindowgeometry", "--shell", printing[-1]], env=env,
                              capture_output=True, text=True).stdout
    at = dict(line.split("=") for line in geometry.split())
    # Cancel lies at 96, 56 in the window, 81 by 25.
    e2e.xdotool(env, "mousemove", str(int(at["X"]) + 136), str(int(at["Y"]) + 68), "click", "1")
    wait_for("the preview closed after Cancel", lambda: e2e.find(app, "table", "Report rows") is None,
             timeout=60)
    stopped = len(pdfs(s.home))
    if not 0 < stopped < 999:
        raise e2e.Failure(f"{stopped} copies printed after Cancel")

    # One copy to the PDF printer.
    before = set(pdfs(s.home))
    print_copies(env, app, 1)
    printed = wait_for("one printed copy", lambda: [p for p in pdfs(s.home) if p not in before], timeout=30)
    wait_for("the preview closed after printing", lambda: e2e.find(app, "table", "Report rows") is None)
    s.quit(app)
    if shutil.which("pdftotext"):
        time.sleep(0.5)
        text = subprocess.run(["pdftotext", "-layout", printed[0], "-"], capture_output=True,
                              text=True, check=True).stdout
        flat = " ".join(text.split())
        missing = [line for line in everyone + ["Phone List"] if " ".join(line.split()) not in flat]
        if missing:
            raise e2e.Failure(f"not on paper: {missing[:3]}")
    return f"{len(everyone)} households listed, {stopped} of 999 copies before Cancel"


if __name__ == "__main__":
    e2e.main(check, __doc__)
