"""End-to-end check that the file dialogs stay responsive for any typed name.

The sequence that once froze the program for minutes, replayed as a person would: the tool
bar's New, then Save Church, that Save As dialog closed with Return, then Esc; File > New with
Yes to "Save current church?"; 300 characters of ab'c"d\\e typed into the new Save As dialog,
then Delete; a click on Save Church behind the modal dialog; a click into the File name box and
10,000 digits typed. The program must answer within a second of the last key, the name box
must hold no more than the 255 characters a name can have, and Enter must give the message
about that limit.

Usage: file_name_freeze_e2e.py VESTRIO FIRSTRUN DISK_DIR SCREENSHOT
Exit status 0 passed, 1 failed, 77 skipped (a tool is missing).
"""
import time

import vestrio_e2e as e2e
from vestrio_e2e import click, control, keys, text_of, wait_for, xdotool

TOO_LONG = ("A file name of more than 255 characters cannot be used. "
            "Please type a shorter one.")


def named(app, name):
    return next((n for n in e2e.walk(app) if n.name == name and e2e.showing(n)), None)


def check(s):
    env = s.env
    app = s.start()
    time.sleep(1)  # the window settles where it shows before the first click
    save_church = control(app, "push button", "Save Church")
    click(env, control(app, "push button", "New Church"))
    click(env, save_church)
    control(app, "text", "File name")
    keys(env, "Return", "Escape")
    wait_for("the first Save As dialog closed", lambda: find_name_box(app) is None)

    click(env, control(app, "menu item", "File"))
    click(env, control(app, "menu item", "New"))
    click(env, control(app, "push button", "Yes"))
    name_box = control(app, "text", "File name")
    pattern = "ab'c\"d\\e"
    xdotool(env, "type", "--delay", "2", (pattern * 40)[:300])
    keys(env, "Delete")
    # A name box holds no more than the 255 characters a name can have.
    wait_for("the first 255 characters", lambda: len(text_of(name_box)) == 255)
    x, y = e2e.centre(save_church)
    xdotool(env, "mousemove", str(x), str(y), "click", "1")
    time.sleep(0.3)
    click(env, name_box)

    digits = "0123456789" * 1000
    for start in range(0, len(digits), 1000):
        xdotool(env, "type", "--delay", "1", digits[start:start + 1000])
    # Home after the last digit: the caret at the start shows every key before it was handled.
    xdotool(env, "key", "Home")
    last_key = time.monotonic()
    wait_for("the keys handled", lambda: name_box.queryText().caretOffset == 0, timeout=60)
    answered = time.monotonic() - last_key
    if answered > 1.0:
        raise e2e.Failure(f"the program answered {answered:.1f} s after the last key")
    typed = text_of(name_box)
    if len(typed) > 255:
        raise e2e.Failure(f"the File name box holds {len(typed)} characters")

    keys(env, "Return")
    wait_for("the 255-character message", lambda: named(app, TOO_LONG), timeout=5)
    time.sleep(0.5)
    s.screenshot()
    keys(env, "Return", "Escape")
    return f"answered {answered:.2f} s after the last key; the 255-character message shown"


def find_name_box(app):
    return e2e.find(app, "text", "File name")


if __name__ == "__main__":
    e2e.main(check, __doc__)
