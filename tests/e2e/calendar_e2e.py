"""End-to-end check of the Calendar page, driven the way a person would.

The page opens on today's month: the birthday and anniversary list shows only dates of that
month. A reminder is typed for today; clicking another day of the calendar stores it; the next
start shows it again for today, and the reminders table holds it. The year's arrow moves the
list to the same month of the next year.

Usage: calendar_e2e.py VESTRIO FIRSTRUN DISK_DIR SCREENSHOT
Exit status 0 passed, 1 failed, 77 skipped (a tool is missing).
"""
import datetime
import time

import vestrio_e2e as e2e
from vestrio_e2e import click, control, text_of, wait_for, xdotool

REMINDER = "Choir practice at seven"


def named(app, name):
    """The showing node of that accessible name, whatever its role."""
    return wait_for(f"'{name}'", lambda: next(
        (n for n in e2e.walk(app) if n.name == name and e2e.showing(n)), None))


def listed_months(app):
    """The month of each date in the birthday list ("12/1/41" is December)."""
    table = control(app, "table", "Birthdays and anniversaries").queryTable()
    return [int(table.getAccessibleAt(row, 1).name.split("/")[0]) for row in range(table.nRows)
            if table.getAccessibleAt(row, 1).name]


def area(node):
    e = node.queryComponent().getExtents(e2e.pyatspi.DESKTOP_COORDS)
    return e.width * e.height


def year_text(app):
    node = named(app, "Year")
    try:
        return text_of(node)
    except NotImplementedError:
        return node.queryValue().currentValue and str(int(node.queryValue().currentValue))


def check(s):
    env = s.env
    today = datetime.date.today()
    app = s.start()

    months = wait_for("the birthday list", lambda: listed_months(app))
    if set(months) != {today.month}:
        raise e2e.Failure(f"the list of month {today.month} shows months {sorted(set(months))}")

    click(env, control(app, "text", "Reminders"))
    e2e.type_text(env, REMINDER)
    # Another day: the reminder typed for today is stored as the calendar moves.
    # The page and its month calendar are both "Calendar": the smaller one is the calendar.
    calendar = min((n for n in e2e.walk(app) if n.name == "Calendar" and e2e.showing(n)
                    and n.getRoleName() != "check box"), key=area)
    ext = calendar.queryComponent().getExtents(e2e.pyatspi.DESKTOP_COORDS)
    # A heading and six weeks: the second week's Wednesday is the 4th to the 11th, the fourth
    # week's the 18th to the 25th, so one of them is another day than today.
    week = 2 if today.day > 14 else 4
    day_row = ext.y + ext.height * (2 * week + 1) // 14
    xdotool(env, "mousemove", str(ext.x + ext.width // 2), str(day_row), "click", "1")
    time.sleep(0.5)
    memo = control(app, "text", "Reminders")
    wait_for("the other day's reminders", lambda: REMINDER not in text_of(memo))

    # The year's up arrow: the same month of the next year.
    year = named(app, "Year")
    ext = year.queryComponent().getExtents(e2e.pyatspi.DESKTOP_COORDS)
    xdotool(env, "mousemove", str(ext.x + ext.width - 6), str(ext.y + ext.height // 4),
            "click", "1")
    wait_for("the next year", lambda: year_text(app) == str(today.year + 1))
    months = wait_for("the list of the next year", lambda: listed_months(app))
    if set(months) != {today.month}:
        raise e2e.Failure(f"the next year's list shows months {sorted(set(months))}")
    s.quit(app)

    stored = e2e.query(s.home, "sample3.db",
                       "SELECT Reminders FROM records WHERE Reminders LIKE ?", (f"%{REMINDER}%",))
    if len(stored) != 1:
        raise e2e.Failure(f"reminders stored: {stored}")

    app = s.start()
    memo = control(app, "text", "Reminders")
    wait_for("today's reminder after a restart", lambda: REMINDER in text_of(memo))
    s.screenshot()
    s.quit(app)
    return f"{len(months)} dates of month {today.month}; the reminder came back"


if __name__ == "__main__":
    e2e.main(check, __doc__)
