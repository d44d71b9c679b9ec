"""End-to-end check of the menu bar's access keys on the Prospects page.

A person in the household's Address opens Preferences > Birthdays > By Month from the keyboard
(Alt+P, B, M), then changes page: the keys went to the menu, so the household's phone in its
table file is what it was, and no field took the letters.

Usage: menu_keys_e2e.py VESTRIO FIRSTRUN DISK_DIR SCREENSHOT
Exit status 0 passed, 1 failed, 77 skipped (a tool is missing).
"""
import time

import vestrio_e2e as e2e
from vestrio_e2e import click, control, keys, text_of, wait_for


def open_prospects(env, app):
    """Clicks the Prospects tab until its page shows (a click as the window first maps may miss)."""
    for _ in range(3):
        click(env, control(app, "check box", "Prospects"))
        try:
            return control(app, "text", "Address", timeout=5)
        except e2e.Failure:
            continue
    raise e2e.Failure("the Prospects page did not show")


def check(s):
    env = s.env
    app = s.start()
    time.sleep(1)  # the window settles where it shows before the first click
    address = open_prospects(env, app)
    phone = control(app, "text", "Phone")
    shown_address = wait_for("a prospect's address", lambda: text_of(address))
    shown_phone = text_of(phone)
    click(env, address)
    keys(env, "alt+p", "b", "m")
    time.sleep(0.5)
    if text_of(phone) != shown_phone or text_of(address) != shown_address:
        raise e2e.Failure(f"the keys were typed into the page: phone '{text_of(phone)}', "
                          f"address '{text_of(address)}'")
    click(env, control(app, "check box", "Members"))
    time.sleep(0.5)
    s.screenshot()
    s.quit(app)

    stored = e2e.query(s.home, "sample1.db",
                       'SELECT "PHONE (Home)" FROM records WHERE "ADDRESS" = ?', (shown_address,))
    if stored != [(shown_phone or None,)] and stored != [(shown_phone,)]:
        raise e2e.Failure(f"phone stored for {shown_address}: {stored}, expected '{shown_phone}'")
    typed = e2e.query(s.home, "sample1.db",
                      'SELECT "LAST NAME" FROM records WHERE "PHONE (Home)" LIKE ? '
                      'OR "ADDRESS" LIKE ?', ("%bm%", "%bm%"))
    if typed:
        raise e2e.Failure(f"households that took the letters: {typed}")
    return f"phone {shown_phone} of {shown_address} unchanged"


if __name__ == "__main__":
    e2e.main(check, __doc__)
