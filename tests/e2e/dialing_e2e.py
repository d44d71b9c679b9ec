"""End-to-end check of phone dialing, driven the way a person would.

With COM1 linked to nothing, the Dial button says the port could not be opened. Then a fake
modem on a pseudo-terminal is linked as $VESTRIO_HOME/devices/com1. On the Address Book page the
Dial button is clicked for the first household (Abbott); the confirmation is cancelled
with Esc, so only the wake command goes out. Clicked again, the confirmation is taken with Enter:
the modem gets the dial command, the status line says "Dialing ..." while "Pick up the phone"
shows, and Enter there hangs the modem up and empties the status line.

Usage: dialing_e2e.py VESTRIO FIRSTRUN DISK_DIR SCREENSHOT
Exit status 0 passed, 1 failed, 77 skipped (a tool is missing).
"""
import os
import subprocess
import time

import vestrio_e2e as e2e
from fake_modem import FakeModem
from vestrio_e2e import click, control, keys, text_of, wait_for

WAKE = b"AT\r\n"


def box_text(app, start):
    """The text of the message box that shows a text beginning with start, or None."""
    for node in e2e.walk(app):
        try:
            if node.name.startswith(start) and e2e.showing(node):
                return node.name
        except Exception:
            continue
    return None


def status_text(app):
    """The status line's text, which it tells as its description (its name is "Status")."""
    return control(app, "label", "Status").description


def screenshot_with_box(s):
    """The screen with the message box up. xwd shows a box's window black (it is not drawn on
    the root window's visual); ImageMagick's import reads each window."""
    subprocess.run(["import", "-window", "root", s.screenshot_path], env=s.env,
                   stderr=subprocess.DEVNULL)


def check(s):
    env = s.env
    # COM1 first leads nowhere.
    os.makedirs(os.path.join(s.home, "devices"))
    os.symlink(os.path.join(s.home, "no-modem"), os.path.join(s.home, "devices", "com1"))
    app = s.start()
    click(env, control(app, "check box", "Address Book"))
    click(env, control(app, "push button", "Dial Number"))
    told = wait_for("the open error", lambda: box_text(app, "Could not open COM1"))
    if told != "Could not open COM1. Error code -10":
        raise e2e.Failure(f"without a modem the program says {told!r}")
    keys(env, "Return")
    wait_for("the open error to close", lambda: not box_text(app, "Could not open COM1"))

    modem = FakeModem(s.home)
    try:
        # The sample's Abbott 1: twelve characters, so dialed long distance.
        phone = "317-555-0100"
        stored = e2e.query(s.home, "sample1.db",
                           'SELECT "PHONE (Home)" FROM records WHERE "LAST NAME" = ? '
                           'AND "NAME INDEX" = 1', ("Abbott",))
        if stored != [(phone,)]:
            raise e2e.Failure(f"the sample's Abbott has the phone {stored}")
        dial = b"ATDT 1317-555-0100\r\n"

        wait_for("Abbott shown", lambda: text_of(control(app, "text", "LAST NAME")) == "Abbott")
        dial_button = control(app, "push button", "Dial Number")

        # Cancelled: the modem is woken and nothing else.
        click(env, dial_button)
        asked = wait_for("the confirmation", lambda: box_text(app, "Will dial "))
        if asked != f"Will dial {phone}":
            raise e2e.Failure(f"the confirmation says {asked!r}")
        keys(env, "Escape")
        wait_for("the confirmation to close", lambda: not box_text(app, "Will dial "))
        time.sleep(0.5)
        if modem.received() != WAKE:
            raise e2e.Failure(f"after Cancel the modem got {modem.received()!r}")
        if status_text(app) != "":
            raise e2e.Failure(f"after Cancel the status line says {status_text(app)!r}")

        # Dialed.
        click(env, dial_button)
        wait_for("the confirmation", lambda: box_text(app, "Will dial "))
        keys(env, "Return")
        wait_for("Pick up the phone", lambda: box_text(app, "Pick up the phone"))
        wait_for("the dial command", lambda: modem.received() == WAKE + WAKE + dial)
        status = status_text(app)
        if status != f"Dialing {phone}":
            raise e2e.Failure(f"while the phone is picked up the status line says {status!r}")
        time.sleep(0.7)  # let the box paint before the screenshot
        screenshot_with_box(s)
        keys(env, "Return")
        try:
            wait_for("the hang-up command",
                     lambda: modem.received() == WAKE + WAKE + dial + b"ATH\r\n")
        except e2e.Failure as failure:
            raise e2e.Failure(f"{failure}; the modem got {modem.received()!r}")
        wait_for("the status line emptied", lambda: status_text(app) == "")
        if modem.faults():
            raise e2e.Failure(f"the modem found: {modem.faults()}")
        s.quit(app)
    finally:
        modem.close()
    return f"dialed {dial!r} and hung up; Cancel sent only the wake command"


if __name__ == "__main__":
    e2e.main(check, __doc__)
