"""Pages that cannot be shown: a proxy that refuses or hangs up, a site that
never answers, a proxy variable that is not an address, a web process that
is killed, and a machine where WebKit's sandbox cannot start.  Whatever
fails, the user sees a notice where the window shows the page (never under
the band), its "重试" reloads, and the program keeps running."""

import os
import signal
import subprocess
from dataclasses import dataclass

import pytest

from desktop import (BUILD_DIR, LANLING, PAGE_COLOUR, START_PAGE, RecordingProxy, SoundRecorder, command_line,
                     near, proc_stat, processes_named, wait_for)

VIEWER = BUILD_DIR / "tests" / "lanling_window_viewer"
UPDATE_PAGE = "http://www.lanling-music.example/gequ/update.htm"
ADD_MUSIC_PAGE = "http://lanling-music.example/musc/add_music.asp"

NOTICE_BACKGROUND = (0xF3, 0xE3, 0xB5)
RETRY_BUTTON = (0x1A, 0x4F, 0xA0)
# The site may take its time; the notice for one that never answers comes after 30 s.
NO_ANSWER_TIMEOUT = 120


@dataclass(frozen=True)
class Seen:
    """Where a window shows its browser's page: a box of its client area."""
    title: str
    start: str        # the window viewer's start-up window; None for the program itself
    page: str
    area: tuple       # (x, y, width, height)


MAIN = Seen("岚铃软件V2010 beta1", None, START_PAGE, (0, 145, 785, 398))
UPDATE = Seen("升级软件", "update", UPDATE_PAGE, (0, 40, 361, 177))
YINYUE = Seen("伤感情歌推荐,您推荐的歌曲我们会给喜欢伤感情歌的朋友共分享！", "yinyue", ADD_MUSIC_PAGE, (0, 0, 710, 497))


def start(launch, tmp_path, seen, proxy_url, extra_env=None, executable=None):
    """The program (or the viewer with seen's window) and its window."""
    if executable is None and seen.start is not None:
        # The launch fixture runs a program without arguments: a script hands
        # the name on, and exec keeps the process.
        executable = tmp_path / f"viewer-{seen.start}.sh"
        executable.write_text(f"#!/bin/sh\nexec '{VIEWER}' {seen.start}\n")
        executable.chmod(0o755)
    program = launch(executable=executable or LANLING, proxy_url=proxy_url, path="/usr/bin:/bin",
                     extra_env=extra_env, main_title=seen.title)
    return program, program.wait_main_window(size=None)


def area_pixels(shot, area, step):
    x0, y0, w, h = area
    return [((x, y), shot.pixel(x, y)) for y in range(y0, y0 + h, step) for x in range(x0, x0 + w, step)]


@dataclass(frozen=True)
class Notice:
    retry: tuple      # the centre of its retry button in the window, or None


def notice_in(shot, area):
    """The notice as it shows in area of a window shot, or None."""
    pixels = area_pixels(shot, area, 3)
    background = sum(1 for _, p in pixels if near(p, NOTICE_BACKGROUND))
    if background < 0.6 * len(pixels):
        return None
    # The heading stands at the top of the area that the user sees.
    x0, y0, w, _ = area
    heading = area_pixels(shot, (x0, y0, w, 40), 1)
    if sum(1 for _, p in heading if max(p) < 110) < 30:
        return None
    button = [xy for xy, p in area_pixels(shot, area, 2) if near(p, RETRY_BUTTON, 16)]
    if len(button) < 40:
        return Notice(None)
    xs, ys = [x for x, _ in button], [y for _, y in button]
    return Notice(((min(xs) + max(xs)) // 2, (min(ys) + max(ys)) // 2))


def wait_notice(display, window, seen, timeout=60):
    return wait_for(lambda: notice_in(display.window_shot(window), seen.area), timeout,
                    what="the notice in the visible page area")


def page_shown(display, window, seen):
    x, y, w, h = seen.area
    shot = display.window_shot(window)
    return all(near(shot.pixel(px, py), PAGE_COLOUR)
               for px, py in ((x + 5, y + 5), (x + w // 2, y + h // 2), (x + w - 5, y + h - 5)))


def click_retry(display, window, retry):
    display.click(window.x + retry[0], window.y + retry[1])


# ---------------------------------------------------------------------------
# Loads that fail, in every window with a browser
# ---------------------------------------------------------------------------

@pytest.mark.parametrize("seen", [MAIN, UPDATE, YINYUE], ids=lambda s: s.start or "frmMain")
@pytest.mark.parametrize("failure", ["proxy hangs up", "proxy refuses connections"])
def test_failed_load_shows_the_notice_and_retry_loads_again(display, launch, tmp_path, unused_port, failure, seen):
    proxy = RecordingProxy(mode="hang up") if failure == "proxy hangs up" else None
    try:
        program, window = start(launch, tmp_path, seen, proxy.url if proxy else f"http://127.0.0.1:{unused_port}")
        retry = wait_notice(display, window, seen).retry
        assert retry, "the notice has no retry button"

        # The site is back: a real click on "重试" asks for the page again and shows it.
        if proxy is None:
            proxy = RecordingProxy(port=unused_port)
        before = proxy.count(seen.page)
        proxy.mode = "page"
        click_retry(display, window, retry)
        wait_for(lambda: proxy.count(seen.page) > before, what="the page asked for again")
        wait_for(lambda: page_shown(display, window, seen), what="the page shown after the retry")
        assert program.proc.poll() is None, program.log()
    finally:
        if proxy is not None:
            proxy.stop()


def test_site_that_never_answers_shows_the_notice(display, launch, tmp_path):
    proxy = RecordingProxy(mode="silent")
    try:
        program, window = start(launch, tmp_path, MAIN, proxy.url)
        proxy.wait_request(lambda r: r.url == START_PAGE, what="the start page request")
        retry = wait_notice(display, window, MAIN, timeout=NO_ANSWER_TIMEOUT).retry
        assert retry, "the notice has no retry button"
        before = proxy.count(START_PAGE)
        proxy.mode = "page"
        click_retry(display, window, retry)
        wait_for(lambda: proxy.count(START_PAGE) > before, what="the page asked for again")
        wait_for(lambda: page_shown(display, window, MAIN), what="the page shown after the retry")
        assert program.proc.poll() is None, program.log()
    finally:
        proxy.stop()


@pytest.mark.parametrize("variable, value", [("http_proxy", "garbage"), ("http_proxy", "http://:99999"),
                                             ("HTTPS_PROXY", "garbage")])
def test_bad_proxy_variable_shows_the_notice_and_loads_nothing(display, launch, proxy, tmp_path, variable, value):
    # The other scheme's variable names the working proxy: nothing may reach it either.
    if variable.lower() == "http_proxy":
        program, window = start(launch, tmp_path, MAIN, None, extra_env={variable: value, "https_proxy": proxy.url})
    else:
        program, window = start(launch, tmp_path, MAIN, proxy.url, extra_env={variable: value})
    assert wait_notice(display, window, MAIN) == Notice(None), "a retry cannot help while the setting stays"
    # The notice stays, and the proxy sees nothing.
    for _ in range(10):
        assert notice_in(display.window_shot(window), MAIN.area) == Notice(None)
    assert proxy.snapshot() == []
    assert program.proc.poll() is None
    assert "CRITICAL" not in program.log(), program.log()


# ---------------------------------------------------------------------------
# The web process
# ---------------------------------------------------------------------------

def web_processes(program):
    return set(processes_named(program.pid, "WebKitWebProcess"))


def kill_web_processes(program):
    killed = web_processes(program)
    assert killed, "no web process found"
    for pid in killed:
        os.kill(pid, signal.SIGKILL)
    return killed


def test_killed_web_process_brings_the_page_and_its_music_back(display, program, proxy, sound_server):
    if sound_server is None:
        pytest.fail("the sound test needs Debian's pulseaudio and pulseaudio-utils")
    proxy.wait_request(lambda r: r.path == "/played", what="the page to report the tone playing")
    killed = kill_web_processes(program)
    recorder = SoundRecorder(sound_server)
    try:
        wait_for(lambda: proxy.count(START_PAGE) >= 2, what="the page asked for again")
        wait_for(lambda: sum(1 for r in proxy.snapshot() if r.path == "/played") >= 2,
                 what="the page to report the tone playing again")
        wait_for(lambda: recorder.tone_blocks(440) >= 10, what="the 440 Hz tone on the sound server again")
    finally:
        recorder.stop()
    assert web_processes(program) - killed
    wait_for(lambda: page_shown(display, program.window, MAIN), what="the page shown again")
    assert program.proc.poll() is None, program.log()


def test_web_process_killed_twice_in_a_row_shows_the_notice(display, program, proxy):
    proxy.wait_request(lambda r: r.path == "/played", what="the page to report the tone playing")
    kill_web_processes(program)
    # The next one is killed once it runs the page again: WebKit itself ends the
    # program when a sandboxed web process dies before it has reported in.
    wait_for(lambda: proxy.count(START_PAGE) >= 2, what="the page asked for again")
    kill_web_processes(program)
    retry = wait_notice(display, program.window, MAIN).retry
    assert retry, "the notice has no retry button"
    assert program.proc.poll() is None, program.log()
    before = proxy.count(START_PAGE)
    click_retry(display, program.window, retry)
    wait_for(lambda: proxy.count(START_PAGE) > before, what="the page asked for again")
    wait_for(lambda: page_shown(display, program.window, MAIN), what="the page shown after the retry")


# ---------------------------------------------------------------------------
# The sandbox
# ---------------------------------------------------------------------------

def test_web_process_runs_in_the_sandbox(program, proxy):
    proxy.wait_request(lambda r: r.path == "/played", what="the page to report the tone playing")
    for pid in web_processes(program):
        parent = proc_stat(pid)[1]
        assert command_line(parent)[:1] == ["/usr/bin/bwrap"], command_line(parent)


BROKEN_BUBBLEWRAP = {
    # Where user namespaces are off, bubblewrap says so and ends.
    "bwrap refuses": "#!/bin/sh\necho 'bwrap: No permissions to create new namespace' >&2\nexit 1\n",
    # A file that cannot be run: as good as missing.
    "bwrap cannot run": "",
}


def without_bubblewrap(tmp_path, broken):
    """A script that runs the program with a broken bubblewrap in place of
    /usr/bin/bwrap, the one WebKit was built to run, in a private mount
    namespace; None where this user cannot make one."""
    if subprocess.run(["unshare", "--mount", "--propagation", "private", "true"], capture_output=True).returncode:
        return None
    fake = tmp_path / "bwrap"
    fake.write_text(BROKEN_BUBBLEWRAP[broken])
    fake.chmod(0o755 if BROKEN_BUBBLEWRAP[broken] else 0o644)
    script = tmp_path / "without-sandbox.sh"
    script.write_text(f"#!/bin/sh\nexec unshare --mount --propagation private "
                      f"sh -c 'mount --bind \"$0\" /usr/bin/bwrap && exec \"$1\"' '{fake}' '{LANLING}'\n")
    script.chmod(0o755)
    return script


@pytest.mark.parametrize("cause", [*BROKEN_BUBBLEWRAP, "runtime folder too deep for sockets"])
def test_program_runs_without_the_sandbox_where_it_cannot_start(display, launch, proxy, tmp_path, cause):
    executable, extra_env = None, None
    if cause in BROKEN_BUBBLEWRAP:
        executable = without_bubblewrap(tmp_path, cause)
        if executable is None:
            pytest.skip("needs the right to make a mount namespace (root)")
    else:
        # The sandbox's D-Bus proxies cannot make their sockets in it.
        runtime = tmp_path / ("r" * 90)
        runtime.mkdir(mode=0o700)
        extra_env = {"XDG_RUNTIME_DIR": str(runtime)}
    program, window = start(launch, tmp_path, MAIN, proxy.url, extra_env=extra_env, executable=executable)
    proxy.wait_request(lambda r: r.path == "/played", what="the page to report the tone playing")
    wait_for(lambda: page_shown(display, window, MAIN), what="the page shown")
    assert program.proc.poll() is None, program.log()
    lines = [line for line in program.log().splitlines() if "sandbox" in line]
    assert len(lines) == 1 and lines[0].startswith("lanling: "), program.log()
