"""The five auxiliary windows (update, yinyue, jieshao, about, help), opened by
the window viewer: alone as its start-up window, or from its launcher.  Their
frames, sizes and places, what they draw, the pages their browsers load and
when they load them again, and how they close."""

import re
import time
from dataclasses import dataclass

import pytest

from desktop import (BUILD_DIR, PAGE_COLOUR, SCREEN_HEIGHT, SCREEN_WIDTH, SOURCE_DIR, TITLE, WindowInfo,
                     accessible_windows, near, wait_for)

VIEWER = BUILD_DIR / "tests" / "lanling_window_viewer"
LAUNCHER_TITLE = "viewer"
LAUNCHER_SIZE = (100, 150)
# The launcher's push buttons, 25 px high each, from the top.
LAUNCHER_BUTTONS = ["frmMain", "update", "yinyue", "jieshao", "about", "help"]

UPDATE_PAGE = "http://www.lanling-music.example/gequ/update.htm"
ADD_MUSIC_PAGE = "http://lanling-music.example/musc/add_music.asp"

WHITE = (255, 255, 255)
BLACK = (0, 0, 0)
GREEN = (0, 255, 0)
RED = (255, 0, 0)


@dataclass(frozen=True)
class Aux:
    name: str
    title: str
    size: tuple


WINDOWS = {
    "update": Aux("update", "升级软件", (364, 257)),
    "yinyue": Aux("yinyue", "伤感情歌推荐,您推荐的歌曲我们会给喜欢伤感情歌的朋友共分享！",
                  (710, 499)),
    "jieshao": Aux("jieshao", "软件介绍", (367, 248)),
    "about": Aux("about", "关于我们", (469, 329)),
    "help": Aux("help", "软件使用帮助", (915, 629)),
}
ALL = list(WINDOWS)
BROWSER_PAGES = {"update": UPDATE_PAGE, "yinyue": ADD_MUSIC_PAGE}

# Boxes (x, y, width, height) in the client areas.
UPDATE_LABEL1 = (72, 16, 273, 25)
UPDATE_BROWSER = (0, 40, 361, 177)
UPDATE_LABEL2 = (24, 232, 217, 25)
UPDATE_COMMAND1 = (272, 232, 81, 25)
YINYUE_BROWSER = (0, 0, 710, 497)
JIESHAO_COMMAND1 = (272, 216, 81, 25)
JIESHAO_LABEL1 = (24, 24, 305, 113)
ABOUT_IMAGE1 = (136, 0, 128, 104)    # the part of the 128x128 picture inside the window
ABOUT_IMAGE1_CUT = 24                # rows of the picture above the window's top edge
ABOUT_LABEL8 = (280, 80, 153, 25)
ABOUT_LABEL6 = (88, 152, 265, 25)
HELP_IMAGE1 = (120, 152, 339, 155)
HELP_IMAGE2 = (120, 360, 266, 194)
HELP_LABEL6 = (128, 320, 169, 33)    # green
HELP_LABEL5 = (32, 576, 753, 49)     # red
HELP_LABEL4 = (128, 8, 513, 57)
HELP_LABEL3 = (8, 8, 89, 25)
HELP_LABEL2 = (128, 112, 329, 17)
HELP_LABEL1 = (8, 112, 81, 17)

# Where a click lands in each window when it should activate it without
# pressing anything: above Label1 in update, the strip below yinyue's browser.
BLANK_POINTS = {"update": (10, 6), "yinyue": (355, 497)}


def inside(x, y, box):
    bx, by, bw, bh = box
    return bx <= x < bx + bw and by <= y < by + bh


def box_pixels(shot, box):
    x, y, w, h = box
    return [((x + dx, y + dy), shot.pixel(x + dx, y + dy)) for dy in range(h) for dx in range(w)]


def ink_of(shot, box, background, tolerance=60):
    """The points of a box whose colour is far from the background."""
    return [p for p, colour in box_pixels(shot, box)
            if sum(abs(a - b) for a, b in zip(colour, background)) > tolerance]


def bounds(points):
    xs, ys = [p[0] for p in points], [p[1] for p in points]
    return min(xs), min(ys), max(xs), max(ys)


# ---------------------------------------------------------------------------
# Starting the viewer
# ---------------------------------------------------------------------------

@pytest.fixture(scope="module")
def theme(display):
    """The GTK theme's named colours on this desktop, as (r, g, b)."""
    script = ("import gi\n"
              "gi.require_version('Gtk', '3.0')\n"
              "from gi.repository import Gtk\n"
              "context = Gtk.Window().get_style_context()\n"
              "for name in ('theme_bg_color', 'theme_fg_color', 'theme_selected_fg_color'):\n"
              "    found, colour = context.lookup_color(name)\n"
              "    assert found, name\n"
              "    print(name, *(round(255 * c) for c in (colour.red, colour.green, colour.blue)))\n")
    out = display.run("/usr/bin/python3", "-c", script).stdout.decode()
    colours = {}
    for line in out.splitlines():
        name, *rgb = line.split()
        colours[name] = tuple(int(c) for c in rgb)
    return colours


@pytest.fixture
def viewer(launch, proxy, tmp_path):
    """Starts the window viewer with NAME as its start-up window, or with its
    launcher when NAME is None; the browsers go through the recording proxy."""
    count = [0]

    def start(name=None):
        if not VIEWER.exists():
            pytest.fail(f"{VIEWER} is not built (set LANLING_BUILD_DIR to the build directory)")
        # The launch fixture runs a program without arguments: a script hands
        # the name on, and exec keeps the process (its pid and exit status).
        count[0] += 1
        script = tmp_path / f"viewer{count[0]}.sh"
        script.write_text(f"#!/bin/sh\nexec '{VIEWER}' {name or ''}\n")
        script.chmod(0o755)
        title = WINDOWS[name].title if name else LAUNCHER_TITLE
        return launch(executable=script, proxy_url=proxy.url, path="/usr/bin:/bin", main_title=title)
    return start


def window_ids(display, program):
    return set(display.search("--all", "--onlyvisible", "--pid", str(program.pid), "--name", "."))


def wait_active(display, window_id, what):
    wait_for(lambda: display.active_window() == window_id, what=f"{what} to be the active window")


def outer_frame(display, window_id):
    """(x, y, width, height) of the window manager's frame round a window: the
    window's ancestor that is a child of the root window."""
    window = window_id
    while True:
        out = display.run("xwininfo", "-tree", "-id", str(window)).stdout.decode()
        parent = re.search(r"Parent window id: (0x[0-9a-f]+)( \(the root window\))?", out)
        if parent.group(2):
            break
        window = int(parent.group(1), 16)
    info = display.info(window)
    return info.x, info.y, info.width, info.height


def assert_frame_centred(frame):
    """The frame's outer rectangle stands in the middle of the screen (to the
    pixel where the free space is odd)."""
    x, y, width, height = frame
    assert abs(x - (SCREEN_WIDTH - width) / 2) <= 0.5, frame
    assert abs(y - (SCREEN_HEIGHT - height) / 2) <= 0.5, frame


def move_frame(display, window_id, x, y):
    """Moves a window's frame to x, y and returns the client's new place."""
    display.run("xdotool", "windowmove", str(window_id), str(x), str(y))

    def moved():
        return outer_frame(display, window_id)[:2] == (x, y) and display.info(window_id)
    return wait_for(moved, what=f"window {window_id:#x} to move to {x},{y}")


def click_in(display, info, point):
    display.click(info.x + point[0], info.y + point[1])


def click_title_bar(display, info):
    """A click on the title bar, right of its window menu icon and clear of
    the buttons at its right end."""
    display.click(info.x + 35, info.y - 8)


def settled_shot(display, window_id, ready=None):
    """A picture of the client area once two in a row are the same (and ready(shot))."""
    last = [None]

    def look():
        shot = display.window_shot(display.info(window_id))
        same = last[0] is not None and shot.data == last[0].data
        last[0] = shot
        return shot if same and (ready is None or ready(shot)) else None
    return wait_for(look, interval=0.3, what="the window to finish drawing")


def page_shown(box):
    x, y, w, h = box
    return lambda shot: shot.pixel(x + 5, y + 5) == PAGE_COLOUR and shot.pixel(x + w - 5, y + h - 5) == PAGE_COLOUR


def wait_page_played(proxy, page):
    host = page.split("/")[2]
    proxy.wait_request(lambda r: r.host == host and r.path == "/played", what=f"the page from {host} to play")


class Launcher:
    """The viewer's launcher window, its frame moved to corner (the top left
    unless told), where no window of the project opens."""

    def __init__(self, display, program, corner=(0, 0)):
        self.display = display
        self.program = program
        info = program.wait_main_window(size=LAUNCHER_SIZE)
        self.id = info.id
        self.info = move_frame(display, info.id, *corner)

    def open(self, name):
        """Clicks name's button; returns the new window once it shows."""
        title = WINDOWS[name].title
        before = {i.id for i in self.display.viewable_windows(title, self.program.pid)}
        row = LAUNCHER_BUTTONS.index(name)
        click_in(self.display, self.info, (LAUNCHER_SIZE[0] // 2, 25 * row + 12))
        return self.display.wait_window(title, self.program.pid, check=lambda i: i.id not in before)

    def activate_by_click(self):
        click_title_bar(self.display, self.display.info(self.id))
        wait_active(self.display, self.id, "the launcher")


@pytest.fixture
def launcher(display, viewer):
    return Launcher(display, viewer())


def open_alone(display, viewer, name):
    program = viewer(name)
    return program, program.wait_main_window(size=None)


# ---------------------------------------------------------------------------
# Frame, size, place, taskbar
# ---------------------------------------------------------------------------

@pytest.mark.parametrize("name", ALL)
def test_window_is_framed_fixed_size_centred_and_on_the_taskbar(display, viewer, name):
    aux = WINDOWS[name]
    program, info = open_alone(display, viewer, name)
    width, height = aux.size
    assert display.title(info.id) == aux.title
    assert (info.width, info.height) == aux.size, info

    # openbox's decorations: a title bar and a thin frame round the client area.
    extents = [int(v) for v in display.prop(info.id, "_NET_FRAME_EXTENTS").split(",")]
    left, right, top, bottom = extents
    assert top >= 15 and 1 <= left <= 6 and 1 <= right <= 6 and 1 <= bottom <= 6, extents
    frame = outer_frame(display, info.id)
    assert (frame[2], frame[3]) == (width + left + right, height + top + bottom), frame

    # Not resizable, neither by hints nor by what the window manager offers.
    hints = display.run("xprop", "-id", str(info.id), "WM_NORMAL_HINTS").stdout.decode()
    assert f"minimum size: {width} by {height}" in hints, hints
    assert f"maximum size: {width} by {height}" in hints, hints
    actions = display.prop(info.id, "_NET_WM_ALLOWED_ACTIONS") or ""
    assert "_NET_WM_ACTION_RESIZE" not in actions and "_NET_WM_ACTION_MAXIMIZE" not in actions, actions

    # Centred on the screen as a whole, frame and title bar included.
    assert_frame_centred(frame)

    # A window of its own on the taskbar.
    assert "_NET_WM_STATE_SKIP_TASKBAR" not in (display.prop(info.id, "_NET_WM_STATE") or "")
    assert display.prop(info.id, "WM_TRANSIENT_FOR") is None


@pytest.mark.parametrize("name", ALL)
def test_window_opened_from_the_launcher_has_its_size_and_place(display, launcher, name):
    info = launcher.open(name)
    width, height = WINDOWS[name].size
    assert (info.width, info.height) == (width, height), info
    assert_frame_centred(outer_frame(display, info.id))


# ---------------------------------------------------------------------------
# Closing
# ---------------------------------------------------------------------------

@pytest.mark.parametrize("name", ALL)
def test_window_manager_close_of_the_only_window_ends_with_status_0(display, viewer, name):
    program, info = open_alone(display, viewer, name)
    display.run("wmctrl", "-i", "-c", hex(info.id))
    assert program.wait_exit() == 0, program.log()
    wait_for(lambda: display.info(info.id) is None or not display.info(info.id).viewable,
             what="the window to go")


@pytest.mark.parametrize("name", ALL)
def test_window_manager_close_beside_the_launcher_closes_only_that_window(display, launcher, name):
    info = launcher.open(name)
    display.run("wmctrl", "-c", WINDOWS[name].title)
    display.wait_no_window(WINDOWS[name].title, launcher.program.pid)
    assert info.id not in window_ids(display, launcher.program)
    time.sleep(1)  # an error box or a late exit would show now
    assert launcher.program.proc.poll() is None, launcher.program.log()
    assert window_ids(display, launcher.program) == {launcher.id}
    assert display.info(launcher.id).viewable


def press_command1(display, name, info):
    box = UPDATE_COMMAND1 if name == "update" else JIESHAO_COMMAND1
    click_in(display, info, (box[0] + box[2] // 2, box[1] + box[3] // 2))


def press_space(display, name, info):
    display.key("space")


CLOSE_BUTTONS = [
    pytest.param("update", press_command1, id="update-Command1-click"),
    pytest.param("jieshao", press_command1, id="jieshao-Command1-click"),
    pytest.param("jieshao", press_space, id="jieshao-Space-on-focused-Command1"),
]


@pytest.mark.parametrize("name, press", CLOSE_BUTTONS)
def test_close_button_of_the_only_window_ends_with_status_0(display, viewer, name, press):
    program, info = open_alone(display, viewer, name)
    wait_active(display, info.id, name)
    if name == "update":
        settled_shot(display, info.id, ready=page_shown(UPDATE_BROWSER))
    press(display, name, info)
    assert program.wait_exit() == 0, program.log()


@pytest.mark.parametrize("name, press", CLOSE_BUTTONS)
def test_close_button_beside_the_launcher_closes_only_its_window_and_the_launcher_is_active(
        display, launcher, name, press):
    info = launcher.open(name)
    wait_active(display, info.id, name)
    if name == "update":
        settled_shot(display, info.id, ready=page_shown(UPDATE_BROWSER))
    press(display, name, info)
    display.wait_no_window(WINDOWS[name].title, launcher.program.pid)
    wait_active(display, launcher.id, "the launcher")
    time.sleep(1)  # an error box or a late exit would show now
    assert launcher.program.proc.poll() is None, launcher.program.log()
    assert window_ids(display, launcher.program) == {launcher.id}
    assert display.active_window() == launcher.id


@pytest.mark.parametrize("key", ["Return", "KP_Enter"])
def test_enter_keys_do_not_press_the_focused_push_button(display, viewer, key):
    program, info = open_alone(display, viewer, "jieshao")
    wait_active(display, info.id, "jieshao")
    display.key(key)
    time.sleep(2)  # a click would have closed the window by now
    assert program.proc.poll() is None, program.log()
    assert window_ids(display, program) == {info.id}
    # The button had the focus all along: the space bar presses it.
    display.key("space")
    assert program.wait_exit() == 0, program.log()


# ---------------------------------------------------------------------------
# The browsers: the first showing, and activation coming back
# ---------------------------------------------------------------------------

def page_requests(proxy):
    """The addresses of pages requested (leaving out what the test page fetches itself)."""
    return [r.url for r in proxy.snapshot()
            if not (r.path.endswith("/tone.wav") or r.path in ("/played", "/audio-error", "/favicon.ico"))]


@pytest.mark.parametrize("name", list(BROWSER_PAGES))
def test_first_showing_loads_its_page_once_through_the_proxy(display, viewer, proxy, name):
    page = BROWSER_PAGES[name]
    program, info = open_alone(display, viewer, name)
    first = proxy.wait_request(lambda r: r.url == page, what=f"the request for {page}")
    assert (first.method, first.host) == ("GET", page.split("/")[2])
    wait_page_played(proxy, page)
    time.sleep(3)  # a second load would come now
    assert page_requests(proxy) == [page]


@pytest.mark.parametrize("place", ["title bar", "client area"])
@pytest.mark.parametrize("name", list(BROWSER_PAGES))
def test_activation_coming_from_the_launcher_loads_the_page_again(display, launcher, proxy, name, place):
    page = BROWSER_PAGES[name]
    info = launcher.open(name)
    wait_page_played(proxy, page)
    assert proxy.count(page) == 1

    def click_window():
        if place == "title bar":
            click_title_bar(display, info)
        else:
            click_in(display, info, BLANK_POINTS[name])

    for loads in (2, 3):
        launcher.activate_by_click()
        click_window()
        wait_active(display, info.id, name)
        wait_for(lambda: proxy.count(page) >= loads, what=f"load {loads} of {page}")
        # A click into the window that is active already moves no activation.
        time.sleep(0.6)
        click_window()
        time.sleep(2)  # an extra load would come now
        assert proxy.count(page) == loads, page_requests(proxy)
    assert page_requests(proxy) == [page] * 3
    assert launcher.program.proc.poll() is None, launcher.program.log()


def activate_by_click(display, info):
    click_title_bar(display, info)


def activate_by_request(display, info):
    display.run("xdotool", "windowactivate", str(info.id))


@pytest.mark.parametrize("how", [activate_by_click, activate_by_request], ids=["click", "windowactivate"])
@pytest.mark.parametrize("name", list(BROWSER_PAGES))
def test_activation_coming_from_another_program_does_not_load_the_page(display, launcher, viewer, proxy, name,
                                                                        how):
    page = BROWSER_PAGES[name]
    info = launcher.open(name)
    wait_page_played(proxy, page)

    # Another process: a second viewer with its launcher at the top right.
    other = Launcher(display, viewer(), corner=(SCREEN_WIDTH - LAUNCHER_SIZE[0] - 10, 0))
    other.activate_by_click()

    how(display, info)
    wait_active(display, info.id, name)
    time.sleep(3)  # a load would come now
    assert proxy.count(page) == 1, page_requests(proxy)

    # The window still loads again once activation comes from its own program.
    launcher.activate_by_click()
    how(display, info)
    wait_active(display, info.id, name)
    wait_for(lambda: proxy.count(page) >= 2, what=f"the second load of {page}")
    assert launcher.program.proc.poll() is None and other.program.proc.poll() is None


# ---------------------------------------------------------------------------
# What the windows draw
# ---------------------------------------------------------------------------

def strays(shot, boxes, colour):
    """Pixels outside all the boxes that are not colour."""
    return [((x, y), shot.pixel(x, y)) for y in range(shot.height) for x in range(shot.width)
            if shot.pixel(x, y) != colour and not any(inside(x, y, b) for b in boxes)]


def test_update_window_shows_page_strip_and_labels_on_the_theme_background(display, viewer, theme):
    program, info = open_alone(display, viewer, "update")
    shot = settled_shot(display, info.id, ready=page_shown(UPDATE_BROWSER))
    back = shot.pixel(2, 5)
    assert back == theme["theme_bg_color"]

    # The browser, over Label1's lowest row (y 40), and the 3 px strip at its right.
    wrong = [(p, c) for p, c in box_pixels(shot, UPDATE_BROWSER) if c != PAGE_COLOUR]
    assert wrong == [], f"{len(wrong)} pixels of the browser are not the page's, first {wrong[:5]}"
    strip = [(p, c) for p, c in box_pixels(shot, (361, 40, 3, 177)) if c != back]
    assert strip == [], f"the strip right of the browser: {strip[:5]}"

    # Label1: opaque in the window's colour, its text from the box's top left, dark.
    label1 = (72, 16, 273, 24)  # above the browser
    ink = ink_of(shot, label1, back)
    assert len(ink) >= 100, "no text in Label1"
    left, top, right, bottom = bounds(ink)
    assert left <= 74 and top <= 22 and 60 <= right - left <= 140, (left, top, right, bottom)
    colours = {c for p, c in box_pixels(shot, label1)}
    assert back in colours and any(near(c, theme["theme_fg_color"], 16) for c in colours)

    # Label2: the notice wraps onto a second line, which the box cuts.
    ink = ink_of(shot, UPDATE_LABEL2, back)
    assert len(ink) >= 200, "no text in Label2"
    left, top, right, bottom = bounds(ink)
    assert left <= 26 and top <= 236, (left, top)
    assert any(y >= 246 for x, y in ink), "Label2 shows no second line"


def test_update_window_draws_nothing_outside_its_controls(display, viewer):
    program, info = open_alone(display, viewer, "update")
    shot = settled_shot(display, info.id, ready=page_shown(UPDATE_BROWSER))
    back = shot.pixel(2, 5)
    wrong = strays(shot, [UPDATE_LABEL1, UPDATE_BROWSER, UPDATE_LABEL2, UPDATE_COMMAND1], back)
    assert wrong == [], f"{len(wrong)} pixels outside the controls differ from {back}, first {wrong[:8]}"


def test_yinyue_window_is_its_page_above_a_2_px_strip(display, viewer, theme):
    program, info = open_alone(display, viewer, "yinyue")
    shot = settled_shot(display, info.id, ready=page_shown(YINYUE_BROWSER))
    wrong = [(p, c) for p, c in box_pixels(shot, YINYUE_BROWSER) if c != PAGE_COLOUR]
    assert wrong == [], f"{len(wrong)} pixels of the browser are not the page's, first {wrong[:5]}"
    strip = [(p, c) for p, c in box_pixels(shot, (0, 497, 710, 2)) if c != theme["theme_bg_color"]]
    assert strip == [], f"{len(strip)} pixels of the bottom strip are not the theme's background: {strip[:5]}"


@pytest.mark.parametrize("name, box, caption", [
    pytest.param("update", UPDATE_COMMAND1, "离开", id="update-Command1"),
    pytest.param("jieshao", JIESHAO_COMMAND1, "确定", id="jieshao-Command1"),
])
def test_push_button_is_drawn_in_its_box_with_its_caption_centred(display, viewer, theme, name, box, caption):
    program, info = open_alone(display, viewer, name)
    ready = page_shown(UPDATE_BROWSER) if name == "update" else None
    shot = settled_shot(display, info.id, ready=ready)
    back = shot.pixel(2, 5)
    x, y, w, h = box

    def accessible_buttons():
        return [item["box"] for window in accessible_windows(display, program.pid) for item in window["items"]
                if item["role"] == "push button" and item["name"] == caption]
    buttons = wait_for(accessible_buttons, what=f"the button {caption} on the accessibility bus")
    assert buttons == [[info.x + x, info.y + y, w, h]], f"the button {caption} is at {buttons}"

    # The button's edge runs along all four sides of its box.
    def edge(px, py):
        return sum(back) - sum(shot.pixel(px, py)) >= 60
    sides = {"top": [(px, y) for px in range(x + 6, x + w - 6)],
             "bottom": [(px, y + h - 1) for px in range(x + 6, x + w - 6)],
             "left": [(x, py) for py in range(y + 6, y + h - 6)],
             "right": [(x + w - 1, py) for py in range(y + 6, y + h - 6)]}
    missing = [side for side, points in sides.items() if not all(edge(*p) for p in points)]
    assert missing == [], f"the button's edge is missing along its {missing} side(s)"

    # The caption, in the theme's button text colour, in the middle of the box.
    ink = [p for p, c in box_pixels(shot, (x + 2, y + 2, w - 4, h - 4)) if max(c) < 150]
    assert len(ink) >= 40, "no caption on the button"
    left, top, right, bottom = bounds(ink)
    assert abs((left + right) / 2 - (x + (w - 1) / 2)) <= 3, (left, right)
    assert abs((top + bottom) / 2 - (y + (h - 1) / 2)) <= 3, (top, bottom)
    assert any(near(shot.pixel(*p), theme["theme_fg_color"], 16) for p in ink)


def test_jieshao_window_is_white_but_for_its_button(display, viewer):
    program, info = open_alone(display, viewer, "jieshao")
    shot = settled_shot(display, info.id)
    wrong = strays(shot, [JIESHAO_COMMAND1], WHITE)
    assert wrong == [], f"{len(wrong)} pixels outside the button are not white, first {wrong[:8]}"


def blended_over_white(rgba):
    r, g, b, a = rgba
    return tuple(round((c * a + 255 * (255 - a)) / 255) for c in (r, g, b))


def test_about_window_shows_the_lower_part_of_the_butterfly(display, viewer):
    from PIL import Image as PictureFile  # Debian's python3-pil
    program, info = open_alone(display, viewer, "about")
    shot = settled_shot(display, info.id)
    with PictureFile.open(SOURCE_DIR / "resources" / "butterfly_128.ico") as icon:
        icon = icon.convert("RGBA")
    x0, y0, w, h = ABOUT_IMAGE1
    wrong, opaque = [], 0
    for y in range(h):
        for x in range(w):
            rgba = icon.getpixel((x, y + ABOUT_IMAGE1_CUT))
            expected, seen = blended_over_white(rgba), shot.pixel(x0 + x, y0 + y)
            opaque += rgba[3] == 255
            if not near(seen, expected, 0 if rgba[3] == 255 else 2):
                wrong.append(((x0 + x, y0 + y), seen, expected))
    assert opaque > 1000
    assert wrong == [], f"{len(wrong)} pixels differ from the picture cut 24 px at the top, first {wrong[:5]}"
    # The window's top row is the picture's row 24, which is partly opaque.
    assert any(shot.pixel(x, 0) != WHITE for x in range(x0, x0 + w))


@pytest.mark.parametrize("box", [pytest.param(ABOUT_LABEL8, id="Label8"), pytest.param(ABOUT_LABEL6, id="Label6")])
def test_about_window_label_text_is_in_the_theme_text_colour(display, viewer, theme, box):
    program, info = open_alone(display, viewer, "about")
    shot = settled_shot(display, info.id)
    ink = ink_of(shot, box, WHITE)
    assert len(ink) >= 100, "no text in the label"
    left, top, right, bottom = bounds(ink)
    assert left <= box[0] + 2 and top <= box[1] + 6, (left, top)
    assert right - left >= box[2] // 2, "the text is shorter than expected"
    assert any(near(shot.pixel(*p), theme["theme_fg_color"], 16) for p in ink)
    # Dark text on white: nothing coloured.
    coloured = [(p, shot.pixel(*p)) for p in ink if max(shot.pixel(*p)) - min(shot.pixel(*p)) > 30]
    assert coloured == [], coloured[:5]


def test_about_window_draws_nothing_outside_its_picture_and_labels(display, viewer):
    program, info = open_alone(display, viewer, "about")
    shot = settled_shot(display, info.id)
    wrong = strays(shot, [ABOUT_IMAGE1, ABOUT_LABEL8, ABOUT_LABEL6], WHITE)
    assert wrong == [], f"{len(wrong)} pixels outside the controls are not white, first {wrong[:8]}"


@pytest.mark.parametrize("picture, box", [
    pytest.param("help_old_version.bmp", HELP_IMAGE1, id="Image1"),
    pytest.param("help_desktop_corner.bmp", HELP_IMAGE2, id="Image2"),
])
def test_help_window_shows_its_pictures_unscaled(display, viewer, picture, box):
    from PIL import Image as PictureFile  # Debian's python3-pil
    program, info = open_alone(display, viewer, "help")
    shot = settled_shot(display, info.id)
    with PictureFile.open(SOURCE_DIR / "resources" / picture) as image:
        image = image.convert("RGB")
    assert image.size == (box[2], box[3])
    x0, y0 = box[0], box[1]
    wrong = [((x0 + x, y0 + y), shot.pixel(x0 + x, y0 + y), image.getpixel((x, y)))
             for y in range(image.height) for x in range(image.width)
             if shot.pixel(x0 + x, y0 + y) != image.getpixel((x, y))]
    assert wrong == [], f"{len(wrong)} pixels differ from {picture}, first {wrong[:5]}"


@pytest.mark.parametrize("box, colour", [
    pytest.param(HELP_LABEL6, GREEN, id="Label6-green"),
    pytest.param(HELP_LABEL5, RED, id="Label5-red"),
    pytest.param(HELP_LABEL4, "theme_selected_fg_color", id="Label4-selected-text"),
    pytest.param(HELP_LABEL3, WHITE, id="Label3-white"),
    pytest.param(HELP_LABEL2, "theme_selected_fg_color", id="Label2-selected-text"),
    pytest.param(HELP_LABEL1, "theme_selected_fg_color", id="Label1-selected-text"),
])
def test_help_window_label_text_colour(display, viewer, theme, box, colour):
    colour = theme[colour] if isinstance(colour, str) else colour
    program, info = open_alone(display, viewer, "help")
    shot = settled_shot(display, info.id)
    ink = ink_of(shot, box, BLACK)
    assert len(ink) >= 60, "no text in the label"
    # Antialiased: the most covered pixels are the colour itself, or nearly.
    brightest = max((shot.pixel(*p) for p in ink), key=sum)
    assert max(brightest) >= 200, f"the brightest pixel of the text is {brightest}, dim for {colour}"
    strong = [p for p in ink if sum(shot.pixel(*p)) >= 0.75 * sum(colour)]
    assert len(strong) >= 10, f"only {len(strong)} pixels near {colour} in the label"
    # Antialiased text of one colour on black: every pixel is that colour, darker.
    off = [(p, shot.pixel(*p)) for p in ink
           if max(abs(c / max(shot.pixel(*p)) * 255 - k) for c, k in zip(shot.pixel(*p), colour)) > 60]
    assert off == [], f"{len(off)} pixels of another colour, first {off[:5]}"


def test_help_window_is_black_outside_its_pictures_and_labels(display, viewer):
    program, info = open_alone(display, viewer, "help")
    shot = settled_shot(display, info.id)
    boxes = [HELP_IMAGE1, HELP_IMAGE2, HELP_LABEL1, HELP_LABEL2, HELP_LABEL3, HELP_LABEL4, HELP_LABEL5, HELP_LABEL6]
    wrong = strays(shot, boxes, BLACK)
    assert wrong == [], f"{len(wrong)} pixels outside the controls are not black, first {wrong[:8]}"
    right = [((x, y), shot.pixel(x, y)) for y in range(shot.height) for x in range(786, shot.width)
             if shot.pixel(x, y) != BLACK]
    assert right == [], f"{len(right)} pixels right of x 785 are not black"


# ---------------------------------------------------------------------------
# Clicks that do nothing
# ---------------------------------------------------------------------------

@pytest.mark.parametrize("name, point", [
    pytest.param("jieshao", (JIESHAO_LABEL1[0] + 2, JIESHAO_LABEL1[1] + 2), id="jieshao-Label1-top-left"),
    pytest.param("jieshao", (JIESHAO_LABEL1[0] + JIESHAO_LABEL1[2] // 2, JIESHAO_LABEL1[1] + JIESHAO_LABEL1[3] // 2),
                 id="jieshao-Label1-middle"),
    pytest.param("jieshao", (JIESHAO_LABEL1[0] + JIESHAO_LABEL1[2] - 3, JIESHAO_LABEL1[1] + JIESHAO_LABEL1[3] - 3),
                 id="jieshao-Label1-bottom-right"),
    pytest.param("about", (200, 50), id="about-Image1"),
    pytest.param("about", (300, 92), id="about-Label8"),
    pytest.param("about", (200, 164), id="about-Label6"),
    pytest.param("about", (400, 300), id="about-blank"),
    pytest.param("help", (280, 230), id="help-Image1"),
    pytest.param("help", (500, 40), id="help-Label4"),
])
def test_click_does_nothing(display, viewer, name, point):
    program, info = open_alone(display, viewer, name)
    wait_active(display, info.id, name)
    display.move_pointer(info.x + point[0], info.y + point[1])
    before = settled_shot(display, info.id)
    for _ in range(2):
        click_in(display, info, point)
        time.sleep(0.6)  # two clicks, not a double click
    time.sleep(2)  # a window or an exit would come now
    assert program.proc.poll() is None, program.log()
    assert window_ids(display, program) == {info.id}
    after = settled_shot(display, info.id)
    assert display.info(info.id) == WindowInfo(info.id, info.x, info.y, info.width, info.height, "IsViewable")
    changed = sum(1 for i in range(0, len(before.data), 3) if before.data[i:i + 3] != after.data[i:i + 3])
    assert changed == 0, f"{changed} pixels changed"


# ---------------------------------------------------------------------------
# The program itself
# ---------------------------------------------------------------------------

def test_program_opens_none_of_the_auxiliary_windows(display, launch, proxy):
    program = launch(proxy_url=proxy.url, path="/usr/bin:/bin")
    program.wait_main_window()
    seen = set()
    for _ in range(10):  # look for a few seconds after the start
        for aux in WINDOWS.values():
            if display.windows_titled(aux.title):
                seen.add(aux.name)
        time.sleep(0.5)
    assert seen == set()
    assert {display.title(w) for w in window_ids(display, program)} == {TITLE}
