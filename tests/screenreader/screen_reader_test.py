#!/usr/bin/env python3
"""What a screen reader sees of the program, read over the AT-SPI bus.

Runs inside a display and a session bus of its own (with_xvfb.sh and
dbus-run-session): writes a small collection with pocket_fixture, starts
musicalmanac on it with the accessibility bridge on, and walks the
application's tree as a screen reader does: the main window's menus by name,
the list's rows as its columns show them, and the album editor's fields by
name, reached from the keyboard alone.

Exit codes: 0 passed, 1 failed, 77 skipped (the bus or the bindings are
missing; the reason is printed).
"""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import time

SKIP = 77


def skip(why):
    print("SKIPPED: " + why)
    sys.exit(SKIP)


try:
    import pyatspi
except ImportError as error:
    skip("the AT-SPI bindings (python3-pyatspi) cannot be loaded: %s" % error)


class Failed(Exception):
    pass


def check(condition, what):
    if not condition:
        raise Failed(what)


def find_all(node, pred, depth=0, out=None):
    out = [] if out is None else out
    if node is None or depth > 14:
        return out
    try:
        if pred(node):
            out.append(node)
        for i in range(node.childCount):
            find_all(node.getChildAtIndex(i), pred, depth + 1, out)
    except Exception:  # an object that went away while we walked
        pass
    return out


def find(node, pred):
    found = find_all(node, pred)
    return found[0] if found else None


def role_is(role, name=None):
    return lambda o: o.getRoleName() == role and (name is None or o.name == name)


def wait_for(what, timeout=30):
    end = time.time() + timeout
    while time.time() < end:
        got = what()
        if got:
            return got
        time.sleep(0.2)
    return None


def key(*keys):
    subprocess.run(["xdotool", "key", "--delay", "80"] + list(keys), check=True)


def application(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        try:
            if app is not None and app.get_process_id() == pid:
                return app
        except Exception:
            pass
    return None


def run(args):
    work = tempfile.mkdtemp(prefix="screenreader-", dir=args.work)
    home = os.path.join(work, "home")
    runtime = os.path.join(work, "run")
    os.makedirs(home)
    os.makedirs(runtime, mode=0o700)
    collection = os.path.join(work, "collection.mua")
    subprocess.run([args.fixture, collection, os.path.join(work, "covers")], check=True,
                   stdout=subprocess.DEVNULL)

    env = dict(os.environ, HOME=home, XDG_RUNTIME_DIR=runtime,
               XDG_CONFIG_HOME=os.path.join(home, "config"), XDG_DATA_HOME=os.path.join(home, "data"),
               QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    program = subprocess.Popen([args.program, collection], env=env)
    try:
        app = wait_for(lambda: application(program.pid), 60)
        if app is None:
            if program.poll() is not None:
                raise Failed("the program ended with %s before it showed" % program.returncode)
            raise Failed("the program never appeared on the AT-SPI bus")
        items = wait_for(lambda: find(app, role_is("table", "Items")), 60)
        check(items is not None, "no list named Items in the main window")

        # The menus, by their names.
        bar = find(app, role_is("menu bar"))
        check(bar is not None, "no menu bar")
        menus = [bar.getChildAtIndex(i).name for i in range(bar.childCount)]
        for name in ("File", "Edit", "View", "Search", "Help"):
            check(name in menus, "menu %r missing from the menu bar: %s" % (name, menus))
        edit_menu = [m for m in find_all(bar, role_is("menu item", "Edit"))][0]
        entries = [o.name for o in find_all(edit_menu, role_is("menu item"))]
        for name in ("Undo", "Add Album...", "Edit Album...", "Edit Lookup Lists..."):
            check(name in entries, "menu item %r missing from Edit: %s" % (name, entries))

        # The tree's folders; type-ahead opens one, and its albums come in
        # the list, each row read as its columns show it.
        tree = find(app, role_is("tree", "Folders"))
        check(tree is not None, "no tree named Folders")
        folders = [o.name for o in find_all(tree, role_is("table cell"))]
        check("The Lanterns" in folders, "the tree reads %s" % folders)
        subprocess.run(["xdotool", "type", "--delay", "80", "The L"], check=True)

        def rows():
            table = items.queryTable()
            return [[table.getAccessibleAt(r, c).name for c in range(table.nColumns)] for r in range(table.nRows)]

        shown = wait_for(lambda: (lambda r: r if r and r[0][0] == "Quiet Harbour" else None)(rows()), 20)
        check(shown is not None, "the list's rows read %s" % rows())
        check(shown == [["Quiet Harbour", "The Lanterns", "1999"], ["Missing Picture", "The Lanterns", "2004"]],
              "the list's rows read %s" % shown)
        headers = [items.queryTable().getColumnDescription(c) or items.queryTable().getColumnHeader(c).name
                   for c in range(items.queryTable().nColumns)]
        check(headers == ["Title", "Artist/Composer", "Year"], "the list's column headers read %s" % headers)

        # The album editor from the keyboard: Tab to the list, the first
        # row, Enter.
        key("Tab", "Home", "Return")
        dialog = wait_for(lambda: find(app, lambda o: o.getRoleName() == "dialog"
                                       and o.name.startswith("Edit Album")), 20)
        check(dialog is not None, "the album editor did not open")
        focusable = [o.name for o in find_all(dialog, lambda o: o.getState().contains(pyatspi.STATE_FOCUSABLE))]
        for name in ("Title:", "Conductor:", "Edit Artist/Composer", "Secondary Genre", "Tracks", "OK", "Cancel"):
            check(name in focusable, "the album editor has no field named %r: %s" % (name, focusable))
        # A tab widget hands its focus to its tab bar; a combo box's list and
        # line are read as the combo box.
        def hands_on(o):
            return o.getRoleName() == "filler" and any(
                o.getChildAtIndex(i).getRoleName() == "page tab list" for i in range(o.childCount))

        unnamed = ["%s in %s" % (o.getRoleName(), o.parent.name)
                   for o in find_all(dialog, lambda o: o.getState().contains(pyatspi.STATE_FOCUSABLE)
                                     and o.getState().contains(pyatspi.STATE_SHOWING) and not o.name
                                     and o.getRoleName() not in ("list", "text") and not hands_on(o))]
        check(not unnamed, "focusable controls without a name in the album editor: %s" % unnamed)
        tracks = find(dialog, role_is("tree", "Tracks"))
        titles = [o.name for o in find_all(tracks, role_is("table cell"))]
        check(any("Harbour Lights" in t for t in titles), "the track tree reads %s" % titles)
        key("Escape")
        check(wait_for(lambda: find(app, role_is("dialog")) is None, 20), "the album editor did not close")
        print("screen reader view: menus %s; rows %s; %d named fields in the album editor"
              % (menus, shown, len(focusable)))
    finally:
        program.terminate()
        try:
            program.wait(20)
        except subprocess.TimeoutExpired:
            program.kill()
            program.wait()
        shutil.rmtree(work, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--fixture", required=True)
    parser.add_argument("--work", required=True)
    args = parser.parse_args()
    os.makedirs(args.work, exist_ok=True)
    if not os.environ.get("DBUS_SESSION_BUS_ADDRESS"):
        skip("no session D-Bus: run under dbus-run-session")
    if shutil.which("xdotool") is None:
        skip("xdotool is missing: the test drives the program from the keyboard")
    try:
        pyatspi.Registry.getDesktop(0).childCount
    except Exception as error:
        skip("the AT-SPI bus cannot be reached in this session: %s" % error)
    try:
        run(args)
    except Failed as failure:
        print("FAILED: %s" % failure)
        return 1
    print("passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
