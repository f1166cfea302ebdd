"""The header's links and picture buttons, clicked for real: the addresses
they open, the message boxes, minimizing to the caption bar, and closing."""

import time

import pytest

from desktop import (MAIN_HEIGHT, MAIN_WIDTH, PAGE_COLOUR, SCREEN_HEIGHT, SOURCE_DIR, START_PAGE, TITLE, alive,
                     descendants, near, wait_for, wait_message_box, which_in)

GAMES = "http://www.lanling-games.example"
RECOMMENDED = "http://mp3.lanling-music.example/tuijian/"
OFFICIAL_ROOT = "http://www.lanling-soft.example/"
OFFICIAL = "http://www.lanling-soft.example"

ABOUT_TEXT = ("一群被感情所伤的90后，欢迎您访问www.lanling-soft.example 和www.lanling-partner.example"
              "感谢您对我们的支持和信赖，我们提供最好最流行的歌曲！")

# Points in the window, and what a click there opens.
LABEL7 = (344 + 36, 8 + 8)
LABEL7_TRANSPARENT = (344 + 70, 8 + 22)   # inside the box, away from the text
LABEL6 = (424 + 28, 8 + 8)
LABEL5 = (496 + 24, 8 + 8)
LABEL4 = (560 + 24, 8 + 8)
LABEL3 = (624 + 24, 8 + 8)
MINIMIZE = (712 + 12, 8)
OFFICIAL_BUTTON = (736 + 12, 8)
CLOSE = (760 + 12, 8)

LAUNCHERS = [
    pytest.param(LABEL7, GAMES, id="Label7"),
    pytest.param(LABEL7_TRANSPARENT, GAMES, id="Label7-transparent-part"),
    pytest.param(LABEL6, RECOMMENDED, id="Label6"),
    pytest.param(LABEL4, OFFICIAL_ROOT, id="Label4"),
    pytest.param(OFFICIAL_BUTTON, OFFICIAL, id="asPopup3"),
]


def screen_point(program, point):
    return program.window.x + point[0], program.window.y + point[1]


def click(display, program, point, **how):
    display.click(*screen_point(program, point), **how)


def wait_loaded(display, program, proxy):
    """Waits for the start page to be requested and shown."""
    proxy.wait_request(lambda r: r.url == START_PAGE, what="the start page request")

    def shown():
        shot = display.window_shot(display.info(program.window.id))
        return shot.pixel(10, 150) == PAGE_COLOUR
    wait_for(shown, what="the page to show")


def other_windows(display, program):
    """The program's viewable windows other than its main window."""
    found = []
    for w in display.search("--all", "--onlyvisible", "--pid", str(program.pid), "--name", "."):
        info = display.info(w)
        if w != program.window.id and info is not None and info.viewable:
            found.append(info)
    return found


def assert_window_as_before(display, program, proxy):
    info = display.info(program.window.id)
    assert info is not None and info.viewable
    assert (info.x, info.y, info.width, info.height) == (program.window.x, program.window.y, MAIN_WIDTH, MAIN_HEIGHT)
    assert proxy.count(START_PAGE) == 1, "the page was loaded again"
    assert program.proc.poll() is None, program.log()


# ---------------------------------------------------------------------------
# Links and the official-site button
# ---------------------------------------------------------------------------

@pytest.mark.parametrize("point, address", LAUNCHERS)
def test_click_opens_its_address_once_per_click(display, program, proxy, fake_opener, point, address):
    wait_loaded(display, program, proxy)
    for n in (1, 2):
        click(display, program, point)
        assert fake_opener.wait_calls(n) == [[address]] * n
        time.sleep(0.6)  # the next click is a click of its own, not the second of a double click
    time.sleep(2)  # a late extra launch would show now
    assert fake_opener.calls() == [[address]] * 2
    # The embedded browser stays on its page.
    assert not any(r.url.startswith(address) for r in proxy.snapshot())
    assert_window_as_before(display, program, proxy)
    assert other_windows(display, program) == []


@pytest.mark.parametrize("point", [
    pytest.param((420, 16), id="between-Label7-and-Label6"),
    pytest.param((488, 16), id="between-Label6-and-Label5"),
    pytest.param((552, 16), id="between-Label5-and-Label4"),
    pytest.param((616, 16), id="between-Label4-and-Label3"),
    pytest.param((690, 16), id="right-of-Label3"),
    pytest.param((340, 16), id="left-of-Label7"),
    pytest.param((380, 38), id="below-Label7"),
    pytest.param((440, 28), id="below-Label6"),
    pytest.param((584, 28), id="below-Label4"),
    pytest.param((200, 40), id="empty-header"),
])
def test_click_beside_the_links_does_nothing(display, program, proxy, fake_opener, point):
    wait_loaded(display, program, proxy)
    click(display, program, point)
    time.sleep(2)
    assert fake_opener.calls() == []
    assert other_windows(display, program) == []
    assert_window_as_before(display, program, proxy)


# The band lies 72 px below the header: a point of the band whose height
# within the band falls inside a link's box in the header.
BAND_UNDER_LINKS = [
    pytest.param((LABEL7[0], 72 + 28), id="under-Label7"),
    pytest.param((LABEL7_TRANSPARENT[0], 72 + 13), id="under-Label7-transparent-part"),
    pytest.param((LABEL6[0], 72 + 13), id="under-Label6"),
    pytest.param((LABEL5[0], 72 + 13), id="under-Label5"),
    pytest.param((LABEL4[0], 72 + 13), id="under-Label4"),
    pytest.param((LABEL3[0], 72 + 18), id="under-Label3"),
    pytest.param((MINIMIZE[0], 72 + 8), id="under-asPopup2"),
    pytest.param((OFFICIAL_BUTTON[0], 72 + 8), id="under-asPopup3"),
    pytest.param((CLOSE[0], 72 + 8), id="under-asPopup1"),
]


@pytest.mark.parametrize("point", BAND_UNDER_LINKS)
def test_click_on_the_band_does_nothing_with_either_button(display, program, proxy, fake_opener, point):
    wait_loaded(display, program, proxy)
    for button in (1, 3):
        click(display, program, point, button=button)
        time.sleep(0.6)  # two clicks, not a double click
    time.sleep(2)
    assert fake_opener.calls() == []
    assert other_windows(display, program) == []
    assert_window_as_before(display, program, proxy)


def test_hundred_rapid_clicks_launch_a_hundred_times_and_leave_no_zombies(display, program, proxy, fake_opener):
    wait_loaded(display, program, proxy)
    click(display, program, LABEL4, repeat=100, delay_ms=50)
    fake_opener.wait_calls(100, timeout=90)
    time.sleep(2)
    assert fake_opener.calls() == [[OFFICIAL_ROOT]] * 100
    wait_for(lambda: not [c for c in program.children() if c[1] == "Z"],
             what="the launched openers to be reaped")
    assert_window_as_before(display, program, proxy)


@pytest.mark.parametrize("point, answer", [
    pytest.param(LABEL7, "Return", id="Label7"),
    pytest.param(LABEL6, "Return", id="Label6"),
    pytest.param(LABEL4, "确定", id="Label4"),
    pytest.param(OFFICIAL_BUTTON, "确定", id="asPopup3"),
])
def test_launch_without_xdg_open_reports_error_53_and_ends_with_status_1(display, launch, proxy, tmp_path, point,
                                                                         answer):
    empty = tmp_path / "path-without-xdg-open"
    empty.mkdir()
    assert which_in(str(empty), "xdg-open") is None
    program = launch(proxy_url=proxy.url, path=str(empty))
    program.window = program.wait_main_window()
    click(display, program, point)
    box = wait_message_box(display, program.pid, program.window.id)
    assert box.texts[0].startswith("实时错误 '53'"), box.texts
    assert list(box.buttons) == ["确定"]
    time.sleep(1)
    assert program.proc.poll() is None, "the program ended before the error box was answered"
    if answer == "Return":
        display.key("Return")
    else:
        display.click(*box.buttons["确定"])
    assert program.wait_exit() == 1, program.log()


# ---------------------------------------------------------------------------
# Message boxes
# ---------------------------------------------------------------------------

MESSAGE_BOXES = [
    pytest.param(LABEL5, "软件申明", None, id="Label5-statement"),
    pytest.param(LABEL3, "关于岚铃软件", ABOUT_TEXT, id="Label3-about"),
]


def close_message_box(display, box, close_with):
    if close_with in ("Return", "Escape"):
        display.key(close_with)
    else:
        display.click(*box.buttons[close_with])
    wait_for(lambda: display.info(box.window.id) is None or not display.info(box.window.id).viewable,
             what="the message box to close")


def assert_active_again_without_reload(display, program, proxy):
    """The player window is the active window again, and that was no activation
    that loads the page anew."""
    wait_for(lambda: display.active_window() == program.window.id, what="the player window to be active again")
    time.sleep(2)  # a load of the page would come now
    assert display.active_window() == program.window.id
    assert_window_as_before(display, program, proxy)


@pytest.mark.parametrize("close_with", ["Return", "Escape", "确定"])
@pytest.mark.parametrize("point, title, text", MESSAGE_BOXES)
def test_link_shows_message_box_and_ok_returns_to_the_window(display, program, proxy, fake_opener, point, title,
                                                             text, close_with):
    wait_loaded(display, program, proxy)
    before = display.window_shot(display.info(program.window.id)).crop(0, 0, MAIN_WIDTH, 145)
    click(display, program, point)
    box = wait_message_box(display, program.pid, program.window.id)
    assert box.title == title
    assert "_NET_WM_STATE_MODAL" in (display.prop(box.window.id, "_NET_WM_STATE") or "")
    if text is None:
        assert len(box.texts) == 1 and len(box.texts[0]) == 111, box.texts
    else:
        assert box.texts == [text]
    assert list(box.buttons) == ["确定"]

    close_message_box(display, box, close_with)
    assert other_windows(display, program) == []
    assert_active_again_without_reload(display, program, proxy)
    after = display.window_shot(display.info(program.window.id)).crop(0, 0, MAIN_WIDTH, 145)
    assert after.data == before.data, "the header or the band changed"
    assert fake_opener.calls() == []


@pytest.mark.parametrize("close_with", ["Return", "确定"])
def test_minimized_message_box_comes_back(display, program, proxy, fake_opener, close_with):
    wait_loaded(display, program, proxy)
    click(display, program, LABEL5)
    box = wait_message_box(display, program.pid, program.window.id)
    display.run("xdotool", "windowminimize", str(box.window.id))
    time.sleep(2)  # minimized, it would be hidden by now
    shown = display.info(box.window.id)
    assert shown is not None and shown.viewable, "the minimized message box stays hidden"
    assert "_NET_WM_STATE_HIDDEN" not in (display.prop(box.window.id, "_NET_WM_STATE") or "")
    wait_for(lambda: display.active_window() == box.window.id, what="the message box to be active again")
    close_message_box(display, wait_message_box(display, program.pid, program.window.id), close_with)
    assert_active_again_without_reload(display, program, proxy)
    assert fake_opener.calls() == []


def test_message_box_blocks_the_window_until_answered(display, program, proxy, fake_opener):
    wait_loaded(display, program, proxy)
    click(display, program, LABEL5)
    box = wait_message_box(display, program.pid, program.window.id)
    click(display, program, LABEL4)
    time.sleep(2)
    assert fake_opener.calls() == [], "a link worked behind the message box"
    assert [w.id for w in other_windows(display, program)] == [box.window.id]
    display.click(*box.buttons["确定"])
    wait_for(lambda: not other_windows(display, program), what="the message box to close")
    click(display, program, LABEL4)
    assert fake_opener.wait_calls(1) == [[OFFICIAL_ROOT]]


# ---------------------------------------------------------------------------
# Picture buttons
# ---------------------------------------------------------------------------

# (x of the button's box, its picture's colour at (12, 8) at rest, and with the pointer over it)
PICTURE_BUTTONS = [
    pytest.param(712, (0x2B, 0x2B, 0x2B), (0x5A, 0xB0, 0xF0), id="asPopup2-minimize"),
    pytest.param(736, (0x2B, 0x2B, 0x2B), (0x9D, 0xC4, 0xEE), id="asPopup3-official-site"),
    pytest.param(760, (0xC8, 0xC8, 0xC8), (0x2E, 0x2E, 0x2E), id="asPopup1-close"),
]


def button_probe(display, program, x):
    return display.window_shot(display.info(program.window.id)).pixel(x + 12, 8)


def button_box(display, program, x):
    return display.window_shot(display.info(program.window.id)).crop(x, 0, 25, 17).data


@pytest.mark.parametrize("x, rest, hover", PICTURE_BUTTONS)
def test_button_shows_mouse_over_picture_while_the_pointer_is_on_it(display, program, proxy, x, rest, hover):
    wait_loaded(display, program, proxy)
    at_rest = button_box(display, program, x)
    assert near(button_probe(display, program, x), rest)
    # Point at the button's lower right so that the pointer does not hide the probe.
    display.move_pointer(*screen_point(program, (x + 20, 14)))
    wait_for(lambda: near(button_probe(display, program, x), hover), what="the mouse-over picture")
    assert button_box(display, program, x) != at_rest
    display.move_pointer(*screen_point(program, (x + 12, 40)))
    wait_for(lambda: near(button_probe(display, program, x), rest), what="the normal picture again")
    assert button_box(display, program, x) == at_rest


@pytest.mark.parametrize("x, rest, hover", PICTURE_BUTTONS)
def test_button_shows_mouse_over_picture_while_pressed(display, program, proxy, x, rest, hover):
    wait_loaded(display, program, proxy)
    display.press(*screen_point(program, (x + 20, 14)))
    try:
        wait_for(lambda: near(button_probe(display, program, x), hover), what="the pressed picture")
    finally:
        display.release()


# The picture files each button shows; the first column of a box that the
# button on its left covers is not seen.
PICTURE_FILES = [
    pytest.param(712, "min_normal.gif", "min_hover.gif", 0, id="asPopup2-minimize"),
    pytest.param(736, "max_normal.gif", "max_hover.bmp", 1, id="asPopup3-official-site"),
    pytest.param(760, "close_normal.gif", "close_hover.bmp", 1, id="asPopup1-close"),
]


def picture_mismatches(shot, x, picture_file, first_column):
    """Pixels of a button's box that differ from its picture drawn at the top left, cut to 25x17."""
    from PIL import Image as PictureFile  # Debian's python3-pil
    with PictureFile.open(SOURCE_DIR / "resources" / picture_file) as picture:
        picture = picture.convert("RGB")
        width, height = min(picture.width, 25), min(picture.height, 17)
        return [(px, py, shot.pixel(x + px, py), picture.getpixel((px, py)))
                for py in range(height) for px in range(first_column, width)
                if shot.pixel(x + px, py) != picture.getpixel((px, py))]


@pytest.mark.parametrize("x, normal, hover, first_column", PICTURE_FILES)
def test_button_draws_its_pictures_at_its_top_left(display, program, proxy, x, normal, hover, first_column):
    wait_loaded(display, program, proxy)
    shot = display.window_shot(display.info(program.window.id))
    wrong = picture_mismatches(shot, x, normal, first_column)
    assert wrong == [], f"{len(wrong)} pixels differ from {normal}, first {wrong[:5]}"
    display.move_pointer(*screen_point(program, (x + 12, 8)))

    def hover_shown():
        return not picture_mismatches(display.window_shot(display.info(program.window.id)), x, hover, first_column)
    wait_for(hover_shown, what=f"{hover} under the pointer")


def test_official_site_button_opens_on_release_only(display, program, proxy, fake_opener):
    wait_loaded(display, program, proxy)
    display.press(*screen_point(program, OFFICIAL_BUTTON))
    time.sleep(1)
    pressed_calls = fake_opener.calls()
    display.release()
    assert fake_opener.wait_calls(1) == [[OFFICIAL]]
    assert pressed_calls == []
    time.sleep(2)
    assert fake_opener.calls() == [[OFFICIAL]]
    assert_window_as_before(display, program, proxy)


# ---------------------------------------------------------------------------
# Minimizing to the caption bar
# ---------------------------------------------------------------------------

def test_minimize_shows_caption_bar_and_double_click_restores(display, program, proxy):
    wait_loaded(display, program, proxy)
    for _ in range(2):  # a second round works as the first
        click(display, program, MINIMIZE)
        wait_for(lambda: display.info(program.window.id).map_state in ("IsUnMapped", "IsUnviewable"),
                 what="the main window to be hidden")
        bar = display.wait_window(TITLE, program.pid)
        assert bar.id != program.window.id
        assert abs(bar.width - 160) <= 8 and abs(bar.height - 24) <= 4, bar
        assert bar.x <= 2, bar
        assert abs(bar.y + bar.height - SCREEN_HEIGHT) <= 2, bar
        assert display.frame_info(bar.id) == (bar.x, bar.y, bar.width, bar.height), "the caption bar has a frame"
        assert program.proc.poll() is None

        display.double_click(bar.x + bar.width // 2, bar.y + bar.height // 2)
        wait_for(lambda: display.info(program.window.id).viewable, what="the main window to show again")
        wait_for(lambda: display.info(bar.id) is None or not display.info(bar.id).viewable,
                 what="the caption bar to go")
        assert [w.id for w in display.viewable_windows(TITLE, program.pid)] == [program.window.id]
        assert_window_as_before(display, program, proxy)
        wait_for(lambda: display.window_shot(display.info(program.window.id)).pixel(10, 150) == PAGE_COLOUR,
                 what="the page to show again")


# ---------------------------------------------------------------------------
# Ending the program
# ---------------------------------------------------------------------------

def close_with_button(display, program):
    click(display, program, CLOSE)


def close_with_wmctrl(display, program):
    display.run("wmctrl", "-i", "-c", hex(program.window.id))


def close_with_alt_f4(display, program):
    click(display, program, (200, 100))  # the black band: gives the window the focus, does nothing else
    display.key("alt+F4")


@pytest.mark.parametrize("close", [close_with_button, close_with_wmctrl, close_with_alt_f4],
                         ids=["asPopup1", "wmctrl-close", "alt-F4"])
def test_closing_ends_the_program_with_status_0(display, program, proxy, close):
    wait_loaded(display, program, proxy)
    below = descendants(program.pid)
    assert below, "the embedded browser's processes are missing"
    close(display, program)
    assert program.wait_exit() == 0, program.log()
    wait_for(lambda: not any(alive(p) for p in below), what="the embedded browser's processes to end")
    wait_for(lambda: display.info(program.window.id) is None, what="the window to go")
