"""The player window as it opens: its place, size and hints, what it shows,
and the player page it loads through the proxy."""

import os
import shutil
import time

import pytest

from desktop import (MAIN_HEIGHT, MAIN_WIDTH, PAGE_COLOUR, SCREEN_HEIGHT, SCREEN_WIDTH, START_PAGE, TITLE,
                     SoundRecorder, background_server, base_env, is_white, wait_for)

BLACK = (0, 0, 0)

# The header links' boxes (x, y, width, height) in the window.
LINK_BOXES = {
    "Label7 娱乐游戏": (344, 8, 73, 25),
    "Label6 歌曲推荐": (424, 8, 57, 17),
    "Label5 软件申明": (496, 8, 49, 17),
    "Label4 官方网站": (560, 8, 49, 17),
    "Label3 关于我们": (624, 8, 49, 17),
}
# The three picture buttons share the top right corner.
BUTTONS_BOX = (712, 0, 73, 17)


def inside(x, y, box):
    bx, by, bw, bh = box
    return bx <= x < bx + bw and by <= y < by + bh


def wait_page_shown(display, program):
    """A screenshot of the window once the page's colour shows below the band."""
    def shown():
        shot = display.window_shot(display.info(program.window.id))
        return shot if shot.pixel(10, 150) == PAGE_COLOUR and shot.pixel(780, 540) == PAGE_COLOUR else None
    return wait_for(shown, what="the player page to show in the window")


def test_window_is_centred_undecorated_fixed_size_and_off_the_taskbar(display, program):
    info = display.info(program.window.id)
    assert (info.width, info.height) == (MAIN_WIDTH, MAIN_HEIGHT)
    assert abs(info.x - (SCREEN_WIDTH - MAIN_WIDTH) / 2) <= 1, info
    assert abs(info.y - (SCREEN_HEIGHT - MAIN_HEIGHT) / 2) <= 1, info

    # No title bar or border: the window manager's frame is the window itself.
    assert display.frame_info(program.window.id) == (info.x, info.y, MAIN_WIDTH, MAIN_HEIGHT)
    extents = display.prop(program.window.id, "_NET_FRAME_EXTENTS")
    assert extents is None or [int(v) for v in extents.split(",")] == [0, 0, 0, 0], extents

    assert display.title(program.window.id) == TITLE
    assert "_NET_WM_STATE_SKIP_TASKBAR" in (display.prop(program.window.id, "_NET_WM_STATE") or "")

    # Not resizable: the smallest and largest sizes are the window's size.
    hints = display.run("xprop", "-id", str(program.window.id), "WM_NORMAL_HINTS").stdout.decode()
    assert f"minimum size: {MAIN_WIDTH} by {MAIN_HEIGHT}" in hints, hints
    assert f"maximum size: {MAIN_WIDTH} by {MAIN_HEIGHT}" in hints, hints


@pytest.mark.parametrize("start", [pytest.param((200, 100), id="band"), pytest.param((400, 300), id="page")])
def test_alt_drag_does_not_move_the_window(display, program, start):
    """openbox moves a window dragged with Alt held, unless its hints leave out moving."""
    before = display.info(program.window.id)
    x, y = before.x + start[0], before.y + start[1]
    display.move_pointer(x, y)
    display.run("xdotool", "keydown", "alt")
    try:
        display.run("xdotool", "mousedown", "1")
        for step in range(1, 11):
            display.move_pointer(x - 15 * step, y - 12 * step)
        display.run("xdotool", "mouseup", "1")
    finally:
        display.run("xdotool", "keyup", "alt")
    time.sleep(1)  # a move would have shown by now
    after = display.info(program.window.id)
    assert (after.x, after.y, after.width, after.height) == (before.x, before.y, MAIN_WIDTH, MAIN_HEIGHT)
    assert display.frame_info(program.window.id) == (before.x, before.y, MAIN_WIDTH, MAIN_HEIGHT)


def test_program_shows_exactly_one_window(display, program):
    time.sleep(2)  # let anything else it would open appear
    assert [i.id for i in display.viewable_windows(TITLE)] == [program.window.id]
    others = [w for w in display.search("--all", "--onlyvisible", "--pid", str(program.pid), "--name", ".")
              if w != program.window.id]
    assert others == []


@pytest.mark.parametrize("link", list(LINK_BOXES))
def test_link_text_is_white_inside_its_box(display, program, link):
    shot = wait_page_shown(display, program)
    x, y, w, h = LINK_BOXES[link]
    white = [p for p in shot.pixels(x, y, w, h) if is_white(p)]
    assert len(white) >= 20, f"{link}: only {len(white)} white pixels in its box"
    # Four characters of 12 px, set from the box's top left.
    ink = [(px, py) for py in range(y, y + h) for px in range(x, x + w) if shot.pixel(px, py) != BLACK]
    left, top = min(p[0] for p in ink) - x, min(p[1] for p in ink) - y
    right, bottom = max(p[0] for p in ink) - x, max(p[1] for p in ink) - y
    assert left <= 2 and top <= 4, f"{link}: the text starts at {left},{top} in its box"
    assert 40 <= right - left + 1 <= 49, f"{link}: the text is {right - left + 1} px wide"
    assert 8 <= bottom - top + 1 <= 14, f"{link}: the text is {bottom - top + 1} px high"


def test_header_is_black_outside_the_links_and_buttons(display, program):
    shot = wait_page_shown(display, program)
    stray = [(x, y, shot.pixel(x, y)) for y in range(0, 72) for x in range(MAIN_WIDTH)
             if not any(inside(x, y, box) for box in [*LINK_BOXES.values(), BUTTONS_BOX])
             and shot.pixel(x, y) != BLACK]
    assert stray == [], f"{len(stray)} pixels that are not black, first {stray[:10]}"


def test_band_hides_the_top_of_the_page(display, program):
    shot = wait_page_shown(display, program)
    # The page (#3366CC all over) lies behind from y 80 on; the band covers it to y 144.
    not_black = [(x, y) for y in range(72, 145) for x in range(MAIN_WIDTH) if shot.pixel(x, y) != BLACK]
    assert not_black == [], f"{len(not_black)} pixels of the band are not black, first {not_black[:10]}"


def test_page_fills_the_window_below_the_band(display, program):
    shot = wait_page_shown(display, program)
    wrong = [(x, y, shot.pixel(x, y)) for y in range(145, MAIN_HEIGHT) for x in range(MAIN_WIDTH)
             if shot.pixel(x, y) != PAGE_COLOUR]
    assert wrong == [], f"{len(wrong)} pixels below the band are not the page's, first {wrong[:10]}"


def test_start_page_is_requested_once_through_the_proxy(display, program, proxy):
    proxy.wait_request(lambda r: r.url == START_PAGE, what="the start page request")
    first = proxy.snapshot()[0]
    assert (first.method, first.url, first.host) == ("GET", START_PAGE, "mp3.lanling-music.example")
    # Give a second load every chance to come.
    proxy.wait_request(lambda r: r.path == "/played", what="the page to report playing")
    time.sleep(5)
    assert proxy.count(START_PAGE) == 1, [r.url for r in proxy.snapshot()]


def test_page_takes_the_keys_typed_into_the_window(display, program, proxy):
    proxy.wait_request(lambda r: r.url == START_PAGE, what="the start page request")

    def typed_key_reached_the_page():
        display.key("a")
        return any(r.path == "/key" and r.url.endswith("code=KeyA") for r in proxy.snapshot())
    wait_for(typed_key_reached_the_page, interval=0.5, what="a typed key to reach the page")


def test_player_page_plays_its_sound(display, program, proxy):
    played = proxy.wait_request(lambda r: r.path == "/played", what="the page to report the tone playing")
    assert played.host == "mp3.lanling-music.example"
    assert float(played.url.split("t=", 1)[1]) > 0.5
    errors = [r.url for r in proxy.snapshot() if r.path == "/audio-error"]
    assert errors == []


def test_player_page_tone_is_heard_on_the_sound_server(display, launch, proxy, sound_server):
    if sound_server is None:
        pytest.fail("the sound test needs Debian's pulseaudio and pulseaudio-utils")
    recorder = SoundRecorder(sound_server)
    try:
        program = launch(proxy_url=proxy.url, path="/usr/bin:/bin")
        program.wait_main_window()
        proxy.wait_request(lambda r: r.path == "/played", what="the page to report the tone playing")
        # The tone lasts 3 s; at least a second of it must come out of the sound server.
        wait_for(lambda: recorder.tone_blocks(440) >= 10, what="the 440 Hz tone on the sound server")
    finally:
        recorder.stop()


@pytest.mark.parametrize("failure", ["bad gateway", "nothing listening"])
def test_page_that_cannot_load_leaves_the_program_running(display, launch, proxy, unused_port, failure):
    if failure == "bad gateway":
        proxy.mode = "bad gateway"
        proxy_url = proxy.url
    else:
        proxy_url = f"http://127.0.0.1:{unused_port}"
    program = launch(proxy_url=proxy_url, path="/usr/bin:/bin")
    window = program.wait_main_window()
    if failure == "bad gateway":
        proxy.wait_request(lambda r: r.url == START_PAGE, what="the start page request")
    time.sleep(5)
    assert program.proc.poll() is None, program.log()
    info = display.info(window.id)
    assert info is not None and info.viewable
    assert (info.x, info.y, info.width, info.height) == (window.x, window.y, MAIN_WIDTH, MAIN_HEIGHT)
    # The band and the header still show over whatever the browser shows.
    shot = display.window_shot(info)
    assert shot.pixel(100, 30) == BLACK and shot.pixel(400, 100) == BLACK


# ---------------------------------------------------------------------------
# A Wayland desktop: a Wayland compositor beside the X server
# ---------------------------------------------------------------------------

WAYLAND_NOTICE = "lanling: no X server reachable"


@pytest.fixture
def wayland_session(tmp_path):
    """weston on its headless back end; the variables through which a Wayland
    session names it (its socket in the session's runtime directory)."""
    if shutil.which("weston") is None:
        pytest.fail("the Wayland tests need Debian's weston")
    env = base_env({}, tmp_path / "session")
    env.pop("DISPLAY", None)
    runtime = env["XDG_RUNTIME_DIR"]
    socket = os.path.join(runtime, "wayland-1")
    with background_server(["weston", "--backend=headless-backend.so", "--socket=wayland-1", "--idle-time=0"],
                           env, tmp_path / "weston.log", ready=lambda: os.path.exists(socket),
                           what="weston to listen"):
        yield {"XDG_RUNTIME_DIR": runtime, "WAYLAND_DISPLAY": "wayland-1", "GDK_BACKEND": None}


def test_with_wayland_beside_x_the_window_is_on_the_x_server(display, launch, proxy, wayland_session):
    # As a Wayland session has it: both displays named, no backend chosen.
    program = launch(proxy_url=proxy.url, path="/usr/bin:/bin", extra_env=wayland_session)
    program.window = program.wait_main_window()
    info = display.info(program.window.id)
    assert abs(info.x - (SCREEN_WIDTH - MAIN_WIDTH) / 2) <= 1, info
    assert abs(info.y - (SCREEN_HEIGHT - MAIN_HEIGHT) / 2) <= 1, info
    assert "_NET_WM_STATE_SKIP_TASKBAR" in (display.prop(program.window.id, "_NET_WM_STATE") or "")
    wait_page_shown(display, program)
    assert proxy.count(START_PAGE) == 1
    assert WAYLAND_NOTICE not in program.log()


def test_with_wayland_alone_the_program_runs_and_says_what_it_cannot_keep(display, launch, proxy, wayland_session):
    program = launch(proxy_url=proxy.url, path="/usr/bin:/bin", extra_env={**wayland_session, "DISPLAY": None})
    proxy.wait_request(lambda r: r.url == START_PAGE, what="the start page request")
    time.sleep(2)  # a second notice would come now
    assert program.proc.poll() is None, program.log()
    notices = [line for line in program.log().splitlines() if line.startswith(WAYLAND_NOTICE)]
    assert len(notices) == 1, program.log()
    assert "taskbar" in notices[0] and "place" in notices[0], notices
