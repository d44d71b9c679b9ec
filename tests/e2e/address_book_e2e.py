"""End-to-end check of the Address Book page, driven the way a person would.

A new household "Carter" (the sample has Carter 1 and 2) gets two family members typed into the
grid; the program is closed, started again, and the household is found again with both people
and the number 3.

Usage: address_book_e2e.py VESTRIO FIRSTRUN DISK_DIR SCREENSHOT
Exit status 0 passed, 1 failed, 77 skipped (a tool is missing).
"""
import time

import vestrio_e2e as e2e
from vestrio_e2e import click, control, text_of, wait_for, xdotool


def check(s):
    env = s.env
    # Add Carter with two people, as typed on the page.
    app = s.start()
    click(env, control(app, "check box", "Address Book"))
    click(env, control(app, "push button", "Insert record"))
    click(env, control(app, "text", "LAST NAME"))
    e2e.type_text(env, "Carter")
    click(env, control(app, "table", "Family Members"))
    # Down past the last row begins a person; Enter ends the cell.
    xdotool(env, "key", "Down")
    e2e.type_text(env, "Zoe")
    xdotool(env, "key", "Return")
    xdotool(env, "key", "Down")
    e2e.type_text(env, "Sam")
    xdotool(env, "key", "Return")
    time.sleep(0.3)
    # Moving on saves the household; it is numbered as it is saved.
    click(env, control(app, "push button", "First record"))
    last_name = control(app, "text", "LAST NAME")
    wait_for("the first household", lambda: text_of(last_name) == "Abbott")
    s.quit(app)

    # Start again and find the third Carter.
    app = s.start()
    click(env, control(app, "check box", "Address Book"))
    click(env, control(app, "push button", "Find  Name"))
    click(env, control(app, "text", "Find what"))
    e2e.type_text(env, "Carter")
    find_next = control(app, "push button", "Find Next")
    for _ in range(3):
        click(env, find_next)
    last_name = control(app, "text", "LAST NAME")
    wait_for("Carter shown", lambda: text_of(last_name) == "Carter")
    family = wait_for("the family grid with Sam and Zoe",
                      lambda: sorted(e2e.grid_column(app, "Family Members")) == ["Sam", "Zoe"]
                      and e2e.grid_column(app, "Family Members"))
    time.sleep(0.5)
    s.screenshot()
    s.quit(app)

    stored = e2e.query(s.home, "sample2.db",
                       'SELECT "LAST NAME", "NAME INDEX", "FIRST NAME" FROM records '
                       'WHERE "LAST NAME" = ? ORDER BY 2, 3', ("Carter",))
    expected = [("Carter", 1, "Evelyn"), ("Carter", 1, "Howard"), ("Carter", 2, "Daniel"),
                ("Carter", 2, "Emma"), ("Carter", 2, "Noah"), ("Carter", 2, "Rachel"),
                ("Carter", 3, "Sam"), ("Carter", 3, "Zoe")]
    if stored != expected:
        raise e2e.Failure(f"people stored: {stored}, expected {expected}")
    return f"Carter 3 found again with {family}"


if __name__ == "__main__":
    e2e.main(check, __doc__)
