#!/usr/bin/python3
"""A screen reader's session with Vorlix, through the desktop's accessibility bus.

Run by screen_reader_bus.sh, which starts the program once this listens (once the file named by
VORLIX_READER_LISTENING exists). It finds the controls by their names as a reader does, works
them through AT-SPI alone (text set through EditableText, buttons pressed by their action) or
through real keys, prints what it hears and ends with one FAIL line at the first thing that is
not as a reader needs it.
"""

import os
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
import pyatspi  # noqa: E402
from gi.repository import GLib  # noqa: E402

# (event, role of its source, name of its source, detail1), as they arrive.
events = []


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


def listen(event):
    try:
        source = event.source
        events.append((event.type, source.getRoleName(), source.name, event.detail1))
    except Exception:  # a source that is gone by the time the event is read
        pass


def pump(seconds, done=lambda: False):
    """Lets the events arrive for up to `seconds`, or until done(); returns done()."""
    end = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while time.monotonic() < end:
        while context.iteration(False):
            pass
        if done():
            return True
        time.sleep(0.02)
    return done()


def wait_for(what, seconds, look):
    """What look() returns once it returns something within `seconds`; else fails with `what`."""
    found = []

    def attempt():
        result = look()
        if result:
            found.append(result)
        return bool(result)

    if not pump(seconds, attempt):
        fail(what)
    return found[0]


def descendants(node, depth=0):
    if node is None or depth > 12:
        return
    yield node
    for index in range(node.childCount):
        yield from descendants(node.getChildAtIndex(index), depth + 1)


def find(root, role, name):
    return next((node for node in descendants(root)
                 if node.getRole() == role and node.name == name), None)


def press(node):
    actions = node.queryAction()
    for index in range(actions.nActions):
        if actions.getName(index) == "Press":
            actions.doAction(index)
            return
    fail(f"{node.getRoleName()} '{node.name}' has no Press action")


def text_of(node):
    return node.queryText().getText(0, -1)


def number(text):
    return float(text.replace(",", ".").replace(" ", ""))


def xdotool(*arguments):
    return subprocess.run(["xdotool", *arguments], check=True, timeout=10,
                          capture_output=True, text=True).stdout


def focus_events():
    return [(role, name) for kind, role, name, detail in events
            if kind == "object:state-changed:focused" and detail == 1]


def key(name):
    """Presses a key as the user does, and returns where the focus went."""
    before = len(focus_events())
    xdotool("key", name)
    return wait_for(f"no control took the focus after {name}", 10,
                    lambda: focus_events()[before:] and focus_events()[-1])


def announced_after(action, what):
    """The notification that shows after action(), which a reader speaks."""
    start = len(events)
    action()
    return wait_for(f"nothing was announced after {what}", 5, lambda: next(
        (event for event in events[start:] if event[0] == "object:state-changed:showing"
         and event[3] == 1 and event[1] == "notification"), None))


pyatspi.Registry.registerEventListener(listen, "object:state-changed:focused",
                                       "object:state-changed:showing")

# A call to the registry answered after the registrations it follows: the program, started once
# this says so, finds them listed.
desktop = pyatspi.Registry.getDesktop(0)
desktop.childCount
open(os.environ["VORLIX_READER_LISTENING"], "w").close()
application = wait_for("the program never appeared on the accessibility bus", 20, lambda: next(
    (app for app in desktop if app is not None and app.name == "Vorlix"), None))


def window(title):
    return wait_for(f"no window '{title}'", 10, lambda: next(
        (child for child in application
         if child is not None and child.name.startswith(title)), None))


main = window("Vorlix")
print(f"window: {main.getRoleName()} '{main.name}'")
if main.getRole() != pyatspi.ROLE_FRAME:
    fail(f"the main window is a {main.getRoleName()}, not a frame")

# A combo box is named by what it is for; its value is read after its name.
width = find(main, pyatspi.ROLE_COMBO_BOX, "Largeur en millimètres, pneumatique 1")
if width is None:
    fail("no combo box named 'Largeur en millimètres, pneumatique 1'")
print(f"combo box: '{width.name}'")

# The table's grid lines are drawn, not listed.
table = find(main, pyatspi.ROLE_PANEL, "Donnée transmission")
if table is None:
    fail("no panel 'Donnée transmission'")
decorations = [node.getRoleName() for node in descendants(table)
               if node.getRole() in (pyatspi.ROLE_FILLER, pyatspi.ROLE_SEPARATOR)]
if decorations:
    fail(f"the table lists {len(decorations)} decorations: {decorations[:3]}")

# The whole job through AT-SPI alone: an input, then "Calculez", then a speed read back.
crown = find(main, pyatspi.ROLE_COMBO_BOX, "Couronne, transmission 2")
crown_text = next(node for node in descendants(crown) if node.getRole() == pyatspi.ROLE_TEXT)
crown_text.queryEditableText().setTextContents("58")
press(find(main, pyatspi.ROLE_PUSH_BUTTON, "Calculez"))
speed1 = find(main, pyatspi.ROLE_TEXT, "Vitesse 1 à 5000 tours par minute")
speed2 = find(main, pyatspi.ROLE_TEXT, "Vitesse 2 à 5000 tours par minute")
wait_for("no speed after Calculez", 5, lambda: text_of(speed1) and text_of(speed2))
print(f"after crown 2 = 58 and Calculez: speed 1 {text_of(speed1)}, speed 2 {text_of(speed2)}")
# A smaller crown turns the wheel faster.
if not 0 < number(text_of(speed1)) < number(text_of(speed2)):
    fail("the speeds read back do not follow crown 2 at 58")

# The main window answers its own menu: "Copier le tableau" (Ctrl+Shift+C) is confirmed under
# the table, and the confirmation is announced. With no window manager, the window is activated
# by hand before the keys go to it.
xdotool("windowfocus", "--sync", xdotool("search", "--name", "^Vorlix").split()[0])
wait_for("the main window never became active", 10,
         lambda: main.getState().contains(pyatspi.STATE_ACTIVE))
copied = announced_after(lambda: xdotool("key", "ctrl+shift+c"), "Ctrl+Shift+C")
print(f"Ctrl+Shift+C: {copied[1]} '{copied[2]}'")
if copied[2] != "Tableau copié":
    fail("the announced confirmation is not 'Tableau copié'")

# The analysis window, driven by the keyboard as a reader's user drives it.
press(next(node for node in descendants(main) if node.getRole() == pyatspi.ROLE_PUSH_BUTTON
           and node.name.startswith("Analyse")))
analysis = window("Analyse")
print(f"window: {analysis.getRoleName()} '{analysis.name}'")
if analysis.getRole() != pyatspi.ROLE_FRAME:
    fail(f"the analysis window is a {analysis.getRoleName()}, not a frame")
# With no window manager, the window is activated by hand before the keys go to it; the keys
# wait until the program says the window is active, which a loaded machine may take a while to.
xdotool("windowfocus", "--sync", xdotool("search", "--name", "^Analyse").split()[0])
wait_for("the analysis window never became active", 10,
         lambda: analysis.getState().contains(pyatspi.STATE_ACTIVE))

# The window opens on its tabs; the chart comes next, and its readout moves by the keys.
chart = key("Tab")
print(f"Tab: {chart[0]} '{chart[1]}'")
if chart[1] != "Graphique de la vitesse selon les tours moteur":
    fail(f"Tab from the tabs went to {chart}, not the chart")
readout = announced_after(lambda: xdotool("key", "Right"), "Right on the chart")
print(f"Right: {readout[1]} '{readout[2]}'")
if not readout[2].startswith("À 500 tr/min"):
    fail("the readout heard is not the speeds at 500 rev/min")


def spoken_since(start, texts):
    """The notifications saying one of texts that showed since events[start]; a late event of
    another control, the chart's readout, is not the one looked for."""
    return [event for event in events[start:] if event[0] == "object:state-changed:showing"
            and event[3] == 1 and event[1] == "notification" and event[2] in texts]


# The tab opens with its target speed still empty: it says what to type, and says it in a plain
# text, read where it stands, not in a notification spoken as news.
opened_from = len(events)
press(find(analysis, pyatspi.ROLE_PAGE_TAB, "Recherche de rapport"))
hint = "Tapez la vitesse visée : les pignons et les couronnes seront classés du plus proche " \
       "au plus éloigné."
refused = "La vitesse visée n'est pas un nombre."
wait_for("the search tab does not say what to type", 5,
         lambda: find(analysis, pyatspi.ROLE_LABEL, hint))
pump(0.5)
if spoken_since(opened_from, (hint, refused)):
    fail(f"opening the search tab announced {spoken_since(opened_from, (hint, refused))}")
print(f"search tab opened: label '{hint}', nothing announced")

target = find(analysis, pyatspi.ROLE_TEXT, "Vitesse visée (km/h)")
target.queryComponent().grabFocus()
wait_for("the target speed never took the focus", 5,
         lambda: ("text", target.name) in focus_events())
# What holds no number is refused as such, and heard; emptied, the field is to be
# typed again, which is not news.
typed_from = len(events)
xdotool("type", "-")
wait_for(f"'{refused}' was not announced after '-' typed", 5,
         lambda: spoken_since(typed_from, (refused,)))
print(f"'-': notification '{refused}'")
emptied_from = len(events)
xdotool("key", "BackSpace")
wait_for("the emptied target speed never arrived", 5, lambda: text_of(target) == "")
pump(0.5)
if spoken_since(emptied_from, (hint,)):
    fail(f"emptying the target speed announced {spoken_since(emptied_from, (hint,))}")
print("BackSpace: the target speed emptied, nothing announced")
typed_from = len(events)
xdotool("type", "--delay", "60", "75")
wait_for("the typed target speed never arrived", 5, lambda: text_of(target) == "75")
pump(0.5)
moved = [event for event in events[typed_from:] if event[0] == "object:state-changed:focused"
         and event[3] == 1]
if moved:
    fail(f"typing moved the reader to {moved}")
print("typed 75 in 'Vitesse visée (km/h)': the focus stayed there")

# Tab: the engine speed, the ranked table (on its current cell), then out of it.
stops = [key("Tab") for _ in range(3)]
print("Tab: " + " > ".join(f"{role} '{name}'" for role, name in stops))
if stops[1][0] not in ("table", "table cell"):
    fail(f"Tab from the engine speed went to {stops[1]}, not the ranked table")
if stops[2] != ("push button", "Appliquer le pignon et la couronne choisis"):
    fail(f"Tab from the ranked table went to {stops[2]}, not 'Appliquer'")

# What the tab says is announced: a notification shows.
message = announced_after(lambda: xdotool("key", "space"), "'Appliquer'")
print(f"Space: {message[1]} '{message[2]}'")
if not message[2].startswith("Pignon "):
    fail("the announced message is not the pair applied")

xdotool("key", "Escape")
wait_for("Escape did not close the analysis window", 5,
         lambda: not analysis.getState().contains(pyatspi.STATE_SHOWING))
print("Escape closed the analysis window")
print("PASS")
