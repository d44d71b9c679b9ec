"""End-to-end check of the Organizations page and the Members page's positions, driven the way
a person would.

On the sample church's tree, "Sunday School" gets a new sub-item "Nursery" (Add Child, the
title typed, Enter presses OK), which goes behind the Sunday School's last position and moves
Worship and everything after it one number up; an Add taken back with Esc leaves nothing
behind; after a restart the tree shows the new item, and the Members page lists a member's
positions.

Usage: organizations_e2e.py VESTRIO FIRSTRUN DISK_DIR SCREENSHOT
Exit status 0 passed, 1 failed, 77 skipped (a tool is missing).
"""
import time

import vestrio_e2e as e2e
from vestrio_e2e import click, control, text_of, wait_for, xdotool

TREE = "Organizations and positions"


def numbers(s):
    return e2e.query(s.home, "sample4.db",
                     'SELECT "Node", "Parent", "Title" FROM records ORDER BY 1')


def item(app, text):
    """The outline's line of that text."""
    return wait_for(f"outline item '{text}'",
                    lambda: next((n for n in e2e.walk(control(app, "tree", TREE))
                                  if n.name == text and e2e.showing(n)), None))


def check(s):
    env = s.env
    before = numbers(s)
    worship = next(node for node, parent, title in before if title == "Worship")

    app = s.start()
    click(env, control(app, "check box", "Organizations"))
    click(env, item(app, "Sunday School -  "))
    title = control(app, "text", "Title")
    wait_for("Sunday School shown", lambda: text_of(title) == "Sunday School")
    click(env, control(app, "push button", "Add Child"))
    click(env, control(app, "text", "Title"))
    e2e.type_text(env, "Nursery")
    xdotool(env, "key", "Return")
    item(app, "Nursery -  ")
    time.sleep(0.3)

    # Add, then Esc: the added line goes again and the numbers are as they were.
    click(env, item(app, "Nursery -  "))
    click(env, control(app, "push button", "Add"))
    wait_for("the adding panel", lambda: e2e.find(app, "push button", "OK"))
    xdotool(env, "key", "Escape")
    wait_for("the commands back", lambda: e2e.find(app, "push button", "Add Child"))
    time.sleep(0.3)
    s.quit(app)

    # The files are read once the program has let go of them.
    after = numbers(s)
    expected = ([(n, p, t) for n, p, t in before if n < worship]
                + [(worship, 14, "Nursery")]
                + [(n + 1, p + 1 if p >= worship else p, t) for n, p, t in before if n >= worship])
    if after != expected:
        raise e2e.Failure(f"positions after Add Child and an Add taken back: {after}")

    # Again after a restart; then the Members page shows Thomas Hale's position.
    app = s.start()
    click(env, control(app, "check box", "Organizations"))
    click(env, item(app, "Sunday School -  "))
    xdotool(env, "key", "Right")
    item(app, "Nursery -  ")
    click(env, control(app, "check box", "Members"))
    control(app, "table", "Positions held by the member")
    # On through the member households until one member holds a position.
    held = []
    for _ in range(40):
        held = [t for t in e2e.grid_column(app, "Positions held by the member", 2) if t]
        if held:
            break
        click(env, control(app, "push button", "Next record"))
    if not held:
        raise e2e.Failure("no member's positions shown")
    time.sleep(0.5)
    s.screenshot()
    s.quit(app)
    return f"Nursery placed at {worship}; first member holds {held}"


if __name__ == "__main__":
    e2e.main(check, __doc__)
