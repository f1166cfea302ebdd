"""Whatever the page sends, the program stays in charge: hostile pages served
by the proxy in place of the player page, clicked (or not) with the real
pointer, and what must follow: the desktop opener's launches, the files in the
home folder, and the page still shown in the window."""

import os
import time
from pathlib import Path

import pytest

from desktop import (PAGE_COLOUR, START_PAGE, accessible_windows, descendants, wait_for)

# A point inside the page, below the band over its top.
PAGE_POINT = (400, 350)
SAVE_TITLE = "另存为"
# Long enough that anything the page would cause has happened.
SETTLE = 3


def page(body="", script=""):
    """A page in the player page's colour whose body (a link, say) fills the view."""
    return f"""<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>hostile</title>
<style>html, body {{ margin: 0; height: 100%; background: #3366CC; }}
a {{ display: block; width: 100%; height: 100%; }}</style></head>
<body>{body}<script>{script}</script></body></html>"""


def link(href, extra=""):
    return f'<a id="link" href="{href}" {extra}></a>'


def opens_on_click(*addresses):
    calls = "".join(f"window.open({address!r});" for address in addresses)
    return page('<a id="link"></a>', f'document.getElementById("link").onclick = function () {{ {calls} }};')


LONG_ADDRESS = "http://long.example/" + "a" * (100 * 1024)

# (page, click it?, the opener's calls that must follow)
HOSTILE_PAGES = {
    "window.open every 20 ms without a click": (
        page(script='var n = 0; setInterval(function () { window.open("http://popup.example/" + n++); }, 20);'),
        False, []),
    "target=_blank link clicked": (page(link("http://site.example/new", 'target="_blank"')), True,
                                   [["http://site.example/new"]]),
    "click handler opening five windows": (
        opens_on_click(*(f"http://site.example/{n}" for n in range(5))), True, [["http://site.example/0"]]),
    "new window for foo://x": (opens_on_click("foo://x"), True, []),
    "new window for smb://host/share": (opens_on_click("smb://host/share"), True, []),
    "new window for data:": (opens_on_click("data:text/html,<p>hello</p>"), True, []),
    "new window for javascript:": (opens_on_click("javascript:alert(1)"), True, []),
    "new window for a 100 KB address": (opens_on_click(LONG_ADDRESS), True, []),
    "target=_blank link to file:": (page(link("file:///etc/passwd", 'target="_blank"')), True, []),
    "mailto: link clicked": (page(link("mailto:someone@example.org")), True, [["mailto:someone@example.org"]]),
    "location=mailto: without a click": (page(script='setTimeout(function () { location = "mailto:a@b.example"; }, 300);'),
                                         False, []),
    "location='foo://x' without a click": (page(script='setTimeout(function () { location = "foo://x"; }, 300);'),
                                           False, []),
    "foo:// link clicked": (page(link("foo://x")), True, []),
    "location='about:nothing' without a click": (
        page(script='setTimeout(function () { location = "about:nothing"; }, 300);'), False, []),
    "location= a data: page without a click": (
        page(script='setTimeout(function () { location = "data:text/html,<body style=background:red>"; }, 300);'),
        False, []),
    "location= a blob: page of the page's own": (
        page(script='setTimeout(function () { location = URL.createObjectURL('
                    'new Blob(["<body style=background:red>"], {type: "text/html"})); }, 300);'),
        False, []),
}


def page_shown(display, program):
    """Whether the window shows the page's colour all over its visible part."""
    info = display.info(program.window.id)
    if info is None or not info.viewable:
        return False
    shot = display.window_shot(info)
    return all(shot.pixel(x, y) == PAGE_COLOUR for x, y in ((10, 150), (780, 540), (400, 300), (40, 500)))


def start(launch, proxy, fake_opener, html, extra_env=None):
    """The program showing html as its page, once it is on the screen."""
    proxy.serve(START_PAGE, html)
    program = launch(proxy_url=proxy.url, path=f"{fake_opener.dir}:{os.environ.get('PATH', '/usr/bin:/bin')}",
                     extra_env=extra_env)
    program.window = program.wait_main_window()
    wait_for(lambda: page_shown(program.display, program), what="the page to show in the window")
    return program


def click_page(display, program):
    display.click(program.window.x + PAGE_POINT[0], program.window.y + PAGE_POINT[1])


def assert_long_lines_are_cut(program):
    longest = max((len(line) for line in program.log().splitlines()), default=0)
    assert longest < 400, f"a line of {longest} characters on stderr"


@pytest.mark.parametrize("name", list(HOSTILE_PAGES))
def test_hostile_page(display, launch, proxy, fake_opener, name):
    html, click, expected = HOSTILE_PAGES[name]
    program = start(launch, proxy, fake_opener, html)
    if click:
        click_page(display, program)
    if expected:
        fake_opener.wait_calls(len(expected))
    time.sleep(SETTLE)
    assert fake_opener.calls() == expected
    assert program.proc.poll() is None, program.log()
    assert page_shown(display, program), "the page is no longer shown"
    assert_long_lines_are_cut(program)


def test_each_click_launches_once(display, launch, proxy, fake_opener):
    program = start(launch, proxy, fake_opener, page(link("http://site.example/new", 'target="_blank"')))
    for n in (1, 2, 3):
        click_page(display, program)
        fake_opener.wait_calls(n)
    time.sleep(SETTLE)
    assert fake_opener.calls() == [["http://site.example/new"]] * 3


# ---------------------------------------------------------------------------
# Downloads
# ---------------------------------------------------------------------------

TUNE = bytes(range(256)) * 64
OLD = b"the user's own file, which must survive\n"


@pytest.fixture
def user_home(tmp_path):
    """A home folder with a download folder that the desktop's settings name,
    and a file in each named like the download; the program's settings and
    caches are kept outside it, so the home holds only what is written there."""
    home = tmp_path / "user"
    downloads = home / "Downloads"
    downloads.mkdir(parents=True)
    config = tmp_path / "user-config"
    config.mkdir()
    (config / "user-dirs.dirs").write_text('XDG_DOWNLOAD_DIR="$HOME/Downloads"\n')
    for folder in (home, downloads):
        (folder / "tune.mp3").write_bytes(OLD)
    return home, {"HOME": str(home), "XDG_CONFIG_HOME": str(config)}


def tree(folder):
    """Every file below folder with its bytes."""
    return {str(p.relative_to(folder)): p.read_bytes() for p in sorted(Path(folder).rglob("*")) if p.is_file()}


def serve_tune(proxy, filename="tune.mp3"):
    proxy.serve("/tune.mp3", TUNE, content_type="audio/mpeg",
                headers=[("Content-Disposition", f'attachment; filename="{filename}"')])


SELF_STARTED = {
    "a.download and a.click() from the page": page(
        '<a id="d" href="/tune.mp3" download="tune.mp3"></a>',
        'setTimeout(function () { document.getElementById("d").click(); }, 300);'),
    "location= an attachment": page(script='setTimeout(function () { location = "/tune.mp3"; }, 300);'),
}


@pytest.mark.parametrize("name", list(SELF_STARTED))
def test_download_the_page_starts_by_itself_is_cancelled(display, launch, proxy, fake_opener, user_home, name):
    home, env = user_home
    before = tree(home)
    serve_tune(proxy)
    program = start(launch, proxy, fake_opener, SELF_STARTED[name], extra_env=env)
    proxy.wait_request(lambda r: r.path == "/tune.mp3", what="the page to start the download")
    time.sleep(SETTLE)
    assert tree(home) == before
    assert display.viewable_windows(SAVE_TITLE, program.pid) == []
    assert program.proc.poll() is None, program.log()
    assert page_shown(display, program)


def save_dialog(display, program):
    return display.wait_window(SAVE_TITLE, program.pid)


def dialog_texts(display, program):
    """The texts of the save dialog's fields, once it has any."""
    def look():
        texts = [item["text"] for window in accessible_windows(display, program.pid) if window["name"] == SAVE_TITLE
                 for item in window["items"] if item["role"] == "text" and item["showing"] and item["text"]]
        return texts or None
    return wait_for(look, interval=0.3, what="the save dialog's fields")


# The links by which a user downloads: to an attachment, with a download
# attribute, or to an address that the server sends on to the attachment.
DOWNLOAD_LINKS = {
    "attachment": link("/tune.mp3"),
    "download attribute": link("/tune.mp3", 'download="tune.mp3"'),
    "redirect": link("/get-tune"),
    "blob made by the page": '<a id="link" download="../.hidden tune.mp3"></a><script>'
                             'document.getElementById("link").href = URL.createObjectURL(new Blob(["tune"]));</script>',
}


def clicked_download(display, launch, proxy, fake_opener, env, filename="tune.mp3", kind="attachment"):
    serve_tune(proxy, filename)
    proxy.serve("/get-tune", b"", status=302, headers=[("Location", "/tune.mp3")])
    program = start(launch, proxy, fake_opener, page(DOWNLOAD_LINKS[kind]), extra_env=env)
    click_page(display, program)
    return program, save_dialog(display, program)


@pytest.mark.parametrize("kind", list(DOWNLOAD_LINKS))
def test_clicked_download_asks_where_and_cancel_writes_nothing(display, launch, proxy, fake_opener, user_home, kind):
    home, env = user_home
    before = tree(home)
    program, dialog = clicked_download(display, launch, proxy, fake_opener, env, filename="../.hidden tune.mp3",
                                       kind=kind)
    # The server's name, without its folders or its leading dot.
    assert "hidden tune.mp3" in dialog_texts(display, program)
    display.key("Escape")
    display.wait_no_window(SAVE_TITLE, program.pid)
    time.sleep(SETTLE)
    assert tree(home) == before
    assert program.proc.poll() is None, program.log()
    assert page_shown(display, program)


def choose(display, path):
    """Types path into the save dialog's name field and saves."""
    display.key("ctrl+a")
    display.run("xdotool", "type", "--delay", "20", str(path))
    display.key("Return")


def test_clicked_download_is_saved_where_the_user_chose(display, launch, proxy, fake_opener, user_home, tmp_path):
    home, env = user_home
    before = tree(home)
    chosen = tmp_path / "chosen"
    chosen.mkdir()
    program, dialog = clicked_download(display, launch, proxy, fake_opener, env)
    assert "tune.mp3" in dialog_texts(display, program)
    choose(display, chosen / "picked.mp3")
    wait_for(lambda: tree(chosen) == {"picked.mp3": TUNE}, what="the download in the chosen place")
    display.wait_no_window(SAVE_TITLE, program.pid)
    time.sleep(SETTLE)
    assert tree(chosen) == {"picked.mp3": TUNE}
    assert tree(home) == before


def replace_question(display, program):
    """The buttons of the question whether to replace a file, once it is shown."""
    def look():
        for window in accessible_windows(display, program.pid):
            if window["role"] != "alert":
                continue
            buttons = {i["name"]: (i["box"][0] + i["box"][2] // 2, i["box"][1] + i["box"][3] // 2)
                       for i in window["items"] if i["role"] == "push button" and i["showing"]}
            if "Replace" in buttons:
                return buttons
        return None
    return wait_for(look, interval=0.3, what="the question whether to replace the file")


def test_existing_file_is_replaced_only_when_the_user_confirms(display, launch, proxy, fake_opener, user_home):
    home, env = user_home
    existing = home / "Downloads" / "tune.mp3"
    program, dialog = clicked_download(display, launch, proxy, fake_opener, env)
    # The suggested name is the existing file's: saving asks first.
    assert "tune.mp3" in dialog_texts(display, program)
    display.key("Return")
    buttons = replace_question(display, program)
    display.click(*buttons["Cancel"])
    time.sleep(SETTLE)
    assert existing.read_bytes() == OLD
    assert display.viewable_windows(SAVE_TITLE, program.pid), "the save dialog went with the question"

    display.key("Return")
    buttons = replace_question(display, program)
    display.click(*buttons["Replace"])
    wait_for(lambda: existing.read_bytes() == TUNE, what="the file to be replaced")
    display.wait_no_window(SAVE_TITLE, program.pid)
    time.sleep(SETTLE)
    assert tree(home / "Downloads") == {"tune.mp3": TUNE}
    assert (home / "tune.mp3").read_bytes() == OLD


# ---------------------------------------------------------------------------
# What launched programs get
# ---------------------------------------------------------------------------

OWN_VARIABLES = ("WEBKIT_DISABLE_DMABUF_RENDERER", "WEBKIT_GST_ENABLE_HLS_SUPPORT")


def web_process_environment(program):
    for pid in descendants(program.pid):
        try:
            if Path(f"/proc/{pid}/comm").read_text().strip() == "WebKitWebProces":
                entries = Path(f"/proc/{pid}/environ").read_bytes().split(b"\0")
                return dict(e.decode(errors="replace").split("=", 1) for e in entries if b"=" in e)
        except OSError:
            continue
    return None


def launched_environment(display, launch, proxy, fake_opener, extra_env=None):
    program = start(launch, proxy, fake_opener, page(link("http://site.example/new", 'target="_blank"')),
                    extra_env=extra_env)
    click_page(display, program)
    fake_opener.wait_calls(1)
    return program, fake_opener.environments()[0]


def test_launched_program_does_not_get_the_programs_own_settings(display, launch, proxy, fake_opener):
    program, launched = launched_environment(display, launch, proxy, fake_opener)
    # The program's own WebKit works with them...
    own = wait_for(lambda: web_process_environment(program), what="the web process")
    assert own.get("WEBKIT_DISABLE_DMABUF_RENDERER") == "1"
    # ...the programs it launches for the user never see them.
    assert [name for name in OWN_VARIABLES if name in launched] == []


def test_launched_program_gets_what_the_user_set_unchanged(display, launch, proxy, fake_opener):
    # Values of the program's own variables too (a renderer switch other than
    # the program's would leave the view blank on this X server).
    user_set = {"WEBKIT_DISABLE_DMABUF_RENDERER": "1", "WEBKIT_GST_ENABLE_HLS_SUPPORT": "0",
                "LANLING_USER_SETTING": "kept as it is = yes"}
    program, launched = launched_environment(display, launch, proxy, fake_opener, extra_env=user_set)
    assert {name: launched.get(name) for name in user_set} == user_set
