"""End-to-end check of the Sermons page, driven the way a person would.

The sermon "Salt and Light" is found by its title; a new point is typed under its outline and,
with Enter (New Point is the default button), a second one; the text view gets a line typed at
its end; Save writes both files. After a restart the sermon shows the new points.

Usage: sermons_e2e.py VESTRIO FIRSTRUN DISK_DIR SCREENSHOT
Exit status 0 passed, 1 failed, 77 skipped (a tool is missing).
"""
import os
import time

import vestrio_e2e as e2e
from vestrio_e2e import click, control, text_of, wait_for, xdotool


def sermon_file(s, name):
    with open(e2e.table_file(s.home, name), "rb") as f:
        return f.read()


def outline_items(app):
    tree = control(app, "tree", "Sermon outline")
    return [n.name for n in e2e.walk(tree) if n is not tree and n.name and e2e.showing(n)]


def find_salt(env, app):
    click(env, control(app, "push button", "Find sermon by title"))
    click(env, control(app, "text", "Find what"))
    e2e.type_text(env, "Salt")
    click(env, control(app, "push button", "Find Next"))
    title = control(app, "text", "Title")
    wait_for("Salt and Light shown", lambda: text_of(title) == "Salt and Light")


def check(s):
    env = s.env
    app = s.start()
    click(env, control(app, "check box", "Sermons"))
    find_salt(env, app)
    wait_for("its outline", lambda: "You are salt" in outline_items(app))

    click(env, control(app, "push button", "New Point"))
    e2e.type_text(env, "Let it show")
    xdotool(env, "key", "Return")
    e2e.type_text(env, "Starting this week")
    wait_for("the two points", lambda: outline_items(app)[-2:] == ["Let it show", "Starting this week"])

    click(env, control(app, "push button", "Text"))
    memo = control(app, "text", "Sermon text")
    click(env, memo)
    xdotool(env, "key", "ctrl+End")
    e2e.type_text(env, " Amen.")
    click(env, control(app, "push button", "Save"))
    time.sleep(0.3)
    s.quit(app)

    outline = sermon_file(s, "saltlite.out")
    if not outline.endswith(b"Let it show\r\nStarting this week\r\n"):
        raise e2e.Failure(f"outline file: {outline!r}")
    text = sermon_file(s, "saltlite.txt")
    if not text.endswith(b" Amen."):
        raise e2e.Failure(f"text file: {text!r}")

    app = s.start()
    click(env, control(app, "check box", "Sermons"))
    find_salt(env, app)
    items = wait_for("the saved points", lambda: outline_items(app)[-2:] == ["Let it show", "Starting this week"]
                     and outline_items(app))
    time.sleep(0.5)
    s.screenshot()
    s.quit(app)
    return f"Salt and Light saved with {len(items)} top-level points"


if __name__ == "__main__":
    e2e.main(check, __doc__)
