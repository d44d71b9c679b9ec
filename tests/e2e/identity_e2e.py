"""End-to-end check of the church identity panel and the return-address labels, driven the way
a person would.

A click on the church picture of the Calendar page opens the return-address editor in the
calendar's place, filled with the sample church's four lines; the lines typed over them and OK
go into the church file (read back from disk) while the caption keeps the old name; Esc closes a
second opening without storing. File > Print > Return Address Labels by Alt+F, P, R shows the
sheet of 30 labels with the new lines (read back through AT-SPI), whose pictures stay whole after
a click and a scroll (the screenshot), and one copy printed to the
PDF printer carries the new name thirty times (pdftotext, when poppler-utils is there). After a
restart the caption names the church by its new name.

Usage: identity_e2e.py VESTRIO FIRSTRUN DISK_DIR SCREENSHOT
Exit status 0 passed, 1 failed, 77 skipped (a tool is missing).
"""
import glob
import os
import shutil
import subprocess
import time

import vestrio_e2e as e2e
from vestrio_e2e import click, control, keys, wait_for

NEW_LINES = ["Grace Chapel", "1 Hill Road", "", "Salem, OR 97301"]


def church_file(home):
    directory = os.path.join(home, "drives", "c", "vestrio")
    name = next(f for f in os.listdir(directory) if f.lower() == "sample.vtr")
    with open(os.path.join(directory, name), "rb") as f:
        return f.read().decode("latin-1").split("\r\n")


def named(app, name):
    """A showing control of that accessible name, whatever its role."""
    for node in e2e.walk(app):
        try:
            if node.name == name and e2e.showing(node):
                return node
        except Exception:
            continue
    return None


def memo(app):
    for node in e2e.walk(app):
        try:
            if node.getRoleName() == "text" and node.name.startswith("Return Address") and e2e.showing(node):
                return node
        except Exception:
            continue
    return None


def memo_lines(node):
    return e2e.text_of(node).replace("\r\n", "\n").split("\n")


def main_caption(app):
    for i in range(app.childCount):
        frame = app.getChildAtIndex(i)
        if frame is not None and frame.name.startswith("Vestrio"):
            return frame.name
    return None


def pdfs(home):
    return sorted(glob.glob(os.path.join(home, "printed", "*.pdf")))


def window_screenshot(s, title):
    """The window itself: without a window manager the root capture leaves modal windows black."""
    ids = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{title}$"], env=s.env,
                         capture_output=True, text=True).stdout.split()
    if not ids:
        s.screenshot()
        return
    subprocess.run(f"xwd -id {ids[-1]} -silent | convert xwd:- '{s.screenshot_path}'", shell=True,
                   env=s.env, stderr=subprocess.DEVNULL)


def check(s):
    env = s.env
    before = church_file(s.home)
    old_lines = before[6:10]
    app = s.start()
    caption = wait_for("the main window's caption", lambda: main_caption(app))

    # The picture opens the editor over the calendar, with the church's four lines. Controls
    # found once are read again directly: a walk of the whole window is slow.
    click(env, control(app, "check box", "Calendar"))
    picture = wait_for("the church picture", lambda: named(app, "Church picture"))
    # The notebook's page of that name and the calendar itself.
    calendars = [n for n in e2e.walk(app) if n.name == "Calendar" and n.getRoleName() == "filler"
                 and e2e.showing(n)]
    click(env, picture)
    editor = wait_for("the editor", lambda: memo(app))
    wait_for("the church's lines in the editor", lambda: memo_lines(editor)[:4] == old_lines)
    if len([n for n in calendars if e2e.showing(n)]) != len(calendars) - 1:
        raise e2e.Failure("the calendar still shows beside the editor")

    # Typed over, then OK.
    click(env, editor)
    keys(env, "ctrl+a", "Delete")
    for k, line in enumerate(NEW_LINES):
        if k:
            keys(env, "Return")
        if line:
            e2e.type_text(env, line)
    wait_for("the typed lines", lambda: memo_lines(editor)[:4] == NEW_LINES)
    click(env, control(app, "push button", "OK"))
    wait_for("the editor closed", lambda: not e2e.showing(editor))
    written = wait_for("the church file's new lines", lambda: church_file(s.home)[6:10] == NEW_LINES
                       and church_file(s.home))
    if written[:6] != before[:6] or written[10:] != before[10:]:
        raise e2e.Failure(f"other lines of the church file changed: {written}")
    if main_caption(app) != caption:
        raise e2e.Failure(f"the caption changed before the next open: {main_caption(app)}")

    # Opened again: the stored lines; Esc closes it and stores nothing.
    click(env, picture)
    wait_for("the stored lines in the editor", lambda: e2e.showing(editor)
             and memo_lines(editor)[:4] == NEW_LINES)
    click(env, editor)
    e2e.type_text(env, "Not kept")
    keys(env, "Escape")
    wait_for("the editor closed by Esc", lambda: not e2e.showing(editor))
    if church_file(s.home) != written:
        raise e2e.Failure("Esc changed the church file")

    # The sheet of labels, by the File menu's Print item.
    keys(env, "alt+f", "p", "r")
    sheet = control(app, "table", "Report rows")
    rows = sheet.queryTable()
    label = NEW_LINES + [""]
    for column in (1, 3, 5):
        wait_for(f"the labels of column {column}", lambda: [
            rows.getAccessibleAt(r, column).name.strip() for r in range(rows.nRows)] == label * 10)
    if (rows.nRows, rows.nColumns) != (50, 6):
        raise e2e.Failure(f"the sheet is {rows.nRows} by {rows.nColumns}")
    if e2e.find(app, "push button", "Filters"):
        raise e2e.Failure("the sheet offers Filters")
    # A click on the empty cell below a picture and a scroll repaint parts of the grid: the
    # pictures stay whole over the cells below them (the screenshot shows it).
    click(env, rows.getAccessibleAt(1, 0))
    keys(env, *["Down"] * 9)
    time.sleep(0.5)
    window_screenshot(s, "Return Address Labels")

    # One copy to the PDF printer.
    printed_before = set(pdfs(s.home))
    click(env, control(app, "push button", "Print"))
    control(app, "spin button", "Copies")
    keys(env, "ctrl+a")
    e2e.type_text(env, "1")
    keys(env, "Return")
    printed = wait_for("one printed copy", lambda: [p for p in pdfs(s.home) if p not in printed_before],
                       timeout=30)
    wait_for("the preview closed after printing", lambda: not e2e.showing(sheet))
    s.quit(app)
    on_paper = "not read (poppler-utils missing)"
    if shutil.which("pdftotext"):
        time.sleep(0.5)
        text = subprocess.run(["pdftotext", "-layout", printed[0], "-"], capture_output=True,
                              text=True, check=True).stdout
        count = text.count("Grace Chapel")
        if count != 30 or text.count("Salem, OR 97301") != 30:
            raise e2e.Failure(f"{count} labels on paper")
        on_paper = "30 labels on paper"

    # The next open names the church by its new name.
    app = s.start()
    wait_for("the caption with the new name", lambda: main_caption(app) == "Vestrio - Grace Chapel")
    s.quit(app)
    return f"lines stored and shown on the sheet, {on_paper}"


if __name__ == "__main__":
    e2e.main(check, __doc__)
