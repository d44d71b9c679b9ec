"""End-to-end check of the names a person types into the file dialogs.

Save As of a new church, typed "c:\\vestrio\\sample" where SAMPLE.VTR is: the dialog asks before
replacing it, and No leaves the dialog open with the name kept and the church file as it was.
Open starts with "*.vtr" in its name box and takes "C:\\VESTRIO\\sample": the sample church opens.

Usage: file_dialogs_e2e.py VESTRIO FIRSTRUN DISK_DIR SCREENSHOT
Exit status 0 passed, 1 failed, 77 skipped (a tool is missing).
"""
import os
import time

import vestrio_e2e as e2e
from vestrio_e2e import click, control, keys, text_of, wait_for, xdotool


def named(app, name):
    return next((n for n in e2e.walk(app) if n.name == name and e2e.showing(n)), None)


def check(s):
    env = s.env
    church_file = e2e.table_file(s.home, "sample.vtr")
    with open(church_file, "rb") as f:
        church_before = f.read()

    app = s.start()
    time.sleep(1)  # the window settles where it shows before the first click
    click(env, control(app, "push button", "New Church"))
    click(env, control(app, "push button", "Save Church"))
    name_box = control(app, "text", "File name")
    e2e.type_text(env, "c:\\vestrio\\sample")
    keys(env, "Return")
    wait_for("the question before replacing SAMPLE.VTR",
             lambda: named(app, "C:\\vestrio\\sample.vtr already exists. Replace it?"))
    click(env, control(app, "push button", "No"))
    if text_of(name_box) != "c:\\vestrio\\sample":
        raise e2e.Failure(f"the name box holds '{text_of(name_box)}' after No")
    keys(env, "Escape")
    wait_for("the Save As dialog closed", lambda: e2e.find(app, "text", "File name") is None)
    with open(church_file, "rb") as f:
        if f.read() != church_before:
            raise e2e.Failure("SAMPLE.VTR changed")

    click(env, control(app, "push button", "Open Church"))
    click(env, control(app, "push button", "No"))  # Save current database?
    name_box = control(app, "text", "File name")
    if text_of(name_box) != "*.vtr":
        raise e2e.Failure(f"the Open dialog's name starts as '{text_of(name_box)}'")
    keys(env, "ctrl+a")
    e2e.type_text(env, "C:\\VESTRIO\\sample")
    keys(env, "Return")
    wait_for("the sample church open",
             lambda: named(app, "Vestrio - Grace Community Church"), timeout=20)
    time.sleep(0.5)
    s.screenshot()
    return "SAMPLE.VTR kept on No; C:\\VESTRIO\\sample opened the sample church"


if __name__ == "__main__":
    e2e.main(check, __doc__)
