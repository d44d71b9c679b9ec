"""End-to-end check of the Giving and Budget pages, driven the way a person would.

On the Giving page a date without gifts is typed, a gift is typed into the grid (the giver's
name and the account's description appear as the numbers are typed), the date is stepped a day
and a week away and back with the mouse, and the gift comes back each time. On the Budget page
an account's budget is edited in place. The table files hold both after the program ends.

Usage: giving_budget_e2e.py VESTRIO FIRSTRUN DISK_DIR SCREENSHOT
Exit status 0 passed, 1 failed, 77 skipped (a tool is missing).
"""
import time

import vestrio_e2e as e2e
from vestrio_e2e import click, control, keys, text_of, wait_for, xdotool


def named(app, name):
    """The showing node of that accessible name, whatever its role."""
    return wait_for(f"'{name}'", lambda: next(
        (n for n in e2e.walk(app) if n.name == name and e2e.showing(n)), None))


def click_half(env, node, upper):
    """A click on the upper or lower half of a spin button."""
    e = node.queryComponent().getExtents(e2e.pyatspi.DESKTOP_COORDS)
    y = e.y + (e.height // 4 if upper else e.height - e.height // 4 - 1)
    xdotool(env, "mousemove", str(e.x + e.width // 2), str(y), "click", "1")
    time.sleep(0.4)


def rows(app, grid):
    return control(app, "table", grid).queryTable().nRows


def check(s):
    env = s.env
    first, last, member = e2e.query(
        s.home, "sample2.db", 'SELECT "FIRST NAME", "LAST NAME", "Member No" FROM records '
        'WHERE "Member No" IS NOT NULL ORDER BY "Member No" LIMIT 1')[0]
    giver = f"{first} {last}"[:20]

    app = s.start()
    click(env, control(app, "check box", "Giving"))
    date = control(app, "text", "Date")
    click(env, date)
    keys(env, "ctrl+a")
    e2e.type_text(env, "3/6/2029")
    # Leaving the edit hands the date over; that Tuesday has no gifts.
    click(env, control(app, "table", "Gifts"))
    wait_for("an empty day", lambda: rows(app, "Gifts") == 0)

    e2e.type_text(env, str(member))
    keys(env, "Tab", "Tab")
    e2e.type_text(env, "300")
    keys(env, "Tab", "Tab")
    e2e.type_text(env, "12.50")
    keys(env, "Return")
    wait_for(f"the gift by {giver} to Missions",
             lambda: e2e.grid_column(app, "Gifts", 1) == [giver]
             and e2e.grid_column(app, "Gifts", 3) == ["Missions"])

    day = named(app, "Add/Subtract a Day")
    week = named(app, "Add/Subtract a Week")
    steps = [(day, True, "3/7/29", 0), (day, False, "3/6/29", 1),
             (week, True, "3/13/29", 0), (week, False, "3/6/29", 1)]
    for spin, upper, shown, count in steps:
        click_half(env, spin, upper)
        wait_for(f"the date {shown} with {count} gift(s)",
                 lambda: text_of(date) == shown and rows(app, "Gifts") == count)
    if e2e.grid_column(app, "Gifts", 1) != [giver]:
        raise e2e.Failure(f"the gift came back as {e2e.grid_column(app, 'Gifts', 1)}")

    # Missions' budget for this year, typed over in its cell; moving up stores the row.
    click(env, control(app, "check box", "Budget"))
    accounts = control(app, "table", "Income accounts").queryTable()
    wait_for("the accounts", lambda: accounts.nRows == 6)
    click(env, accounts.getAccessibleAt(2, 2))
    e2e.type_text(env, "17500")
    keys(env, "Return", "Up")
    wait_for("the new budget shown",
             lambda: e2e.grid_column(app, "Income accounts", 2)[2] == "$17,500.00")
    time.sleep(0.5)
    s.screenshot()
    s.quit(app)

    gifts = e2e.query(s.home, "sample7.db",
                      'SELECT "Date", "Member No", "Account", "Amount" FROM records '
                      'WHERE "Date" >= ?', ("2029-01-01",))
    if gifts != [("2029-03-06", member, 300, 12.5)]:
        raise e2e.Failure(f"gifts stored: {gifts}")
    budget = e2e.query(s.home, "sample6.db",
                       'SELECT "Budget - This Year" FROM records WHERE "Account" = 300')
    if budget != [(17500.0,)]:
        raise e2e.Failure(f"Missions' budget stored: {budget}")
    return f"gift of {giver} stored on 2029-03-06; Missions budgeted 17,500"


if __name__ == "__main__":
    e2e.main(check, __doc__)
