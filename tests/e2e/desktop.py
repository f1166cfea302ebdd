"""Helpers for driving lanling on a private X display: windows, pointer,
keyboard, screenshots, a recording HTTP proxy and the launched program.

Everything here waits for conditions by polling with generous timeouts;
nothing measures how long anything takes.
"""

import atexit
import contextlib
import http.server
import io
import json
import math
import os
import re
import shutil
import signal
import socket
import struct
import subprocess
import tempfile
import threading
import time
import urllib.parse
import wave
from dataclasses import dataclass, field
from pathlib import Path

HERE = Path(__file__).resolve().parent
SOURCE_DIR = HERE.parent.parent
BUILD_DIR = Path(os.environ.get("LANLING_BUILD_DIR", SOURCE_DIR / "build"))
LANLING = BUILD_DIR / "lanling"
TEST_WINDOWS = BUILD_DIR / "tests" / "lanling_test_windows"

TITLE = "岚铃软件V2010 beta1"
MAIN_WIDTH, MAIN_HEIGHT = 785, 543
SCREEN_WIDTH, SCREEN_HEIGHT = 1280, 1024
START_PAGE = "http://mp3.lanling-music.example/mp33333/"
PAGE_COLOUR = (0x33, 0x66, 0xCC)

# Generous: a loaded machine may take a while to start WebKit.
TIMEOUT = 30


def wait_for(condition, timeout=TIMEOUT, interval=0.1, what="a condition"):
    """Polls condition() until it returns something true, and returns that."""
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() >= deadline:
            raise AssertionError(f"gave up after {timeout} s waiting for {what}")
        time.sleep(interval)


def free_port():
    with socket.socket(socket.AF_INET, socket.SOCK_STREAM) as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def ere_exact(text):
    """An anchored POSIX extended regular expression matching text exactly."""
    return "^" + re.sub(r"([\\.^$|?*+()\[\]{}])", r"\\\1", text) + "$"


# ---------------------------------------------------------------------------
# Processes
# ---------------------------------------------------------------------------

def proc_stat(pid):
    """(state, ppid) of a process, or None once it is gone."""
    try:
        text = Path(f"/proc/{pid}/stat").read_text()
    except OSError:
        return None
    rest = text[text.rindex(")") + 2:].split()
    return rest[0], int(rest[1])


def descendants(pid):
    """Every live process below pid, found through the parent links in /proc."""
    children = {}
    for entry in os.listdir("/proc"):
        if entry.isdigit():
            stat = proc_stat(int(entry))
            if stat is not None:
                children.setdefault(stat[1], []).append(int(entry))
    found, todo = [], [pid]
    while todo:
        for child in children.get(todo.pop(), []):
            found.append(child)
            todo.append(child)
    return found


def command_line(pid):
    """A process's arguments, or [] once it is gone."""
    try:
        return Path(f"/proc/{pid}/cmdline").read_bytes().decode(errors="replace").split("\0")[:-1]
    except OSError:
        return []


def processes_named(pid, name):
    """The live processes below pid whose program file is called name."""
    return [p for p in descendants(pid)
            if (argv := command_line(p)) and Path(argv[0]).name == name and alive(p)]


def alive(pid):
    stat = proc_stat(pid)
    return stat is not None and stat[0] != "Z"


def kill_all(pids, sig):
    for pid in pids:
        try:
            os.kill(pid, sig)
        except ProcessLookupError:
            pass


def stop_process_tree(proc, grace=10):
    """Ends proc, its process group and everything it started."""
    if proc.poll() is None:
        below = descendants(proc.pid)
        try:
            os.killpg(proc.pid, signal.SIGTERM)
        except ProcessLookupError:
            pass
        try:
            proc.wait(grace)
        except subprocess.TimeoutExpired:
            try:
                os.killpg(proc.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
            proc.wait(grace)
    else:
        below = []
    below += descendants(proc.pid)
    kill_all(below, signal.SIGTERM)
    try:
        wait_for(lambda: not any(alive(p) for p in below), timeout=grace, what="child processes to end")
    except AssertionError:
        kill_all(below, signal.SIGKILL)


@contextlib.contextmanager
def background_server(argv, env, log_path, ready, what):
    """Runs a server for the length of a with block, from the moment ready()
    is true; fails with the server's log if it ends before."""
    log = open(log_path, "wb")
    server = subprocess.Popen(argv, env=env, stdin=subprocess.DEVNULL, stdout=log, stderr=subprocess.STDOUT,
                              start_new_session=True)
    try:
        wait_for(lambda: server.poll() is not None or ready(), what=what)
        if server.poll() is not None:
            raise AssertionError(f"{argv[0]} did not start:\n" + Path(log_path).read_text(errors="replace"))
        yield server
    finally:
        stop_process_tree(server)
        log.close()


# ---------------------------------------------------------------------------
# Screenshots
# ---------------------------------------------------------------------------

class Image:
    """An RGB picture with pixel access; (0, 0) is the top left."""

    def __init__(self, width, height, data):
        self.width, self.height, self.data = width, height, data

    @classmethod
    def from_ppm(cls, blob):
        fields, pos = [], 0
        while len(fields) < 4:
            while blob[pos:pos + 1].isspace():
                pos += 1
            if blob[pos:pos + 1] == b"#":
                pos = blob.index(b"\n", pos) + 1
                continue
            end = pos
            while not blob[end:end + 1].isspace():
                end += 1
            fields.append(blob[pos:end])
            pos = end
        assert fields[0] == b"P6", fields[0]
        width, height, maxval = (int(f) for f in fields[1:])
        assert maxval == 255, maxval
        data = blob[pos + 1:pos + 1 + width * height * 3]
        assert len(data) == width * height * 3
        return cls(width, height, data)

    def pixel(self, x, y):
        i = (y * self.width + x) * 3
        return tuple(self.data[i:i + 3])

    def pixels(self, x, y, width, height):
        """The pixels of a box, row by row."""
        return [self.pixel(x + dx, y + dy) for dy in range(height) for dx in range(width)]

    def crop(self, x, y, width, height):
        rows = [self.data[((y + dy) * self.width + x) * 3:((y + dy) * self.width + x + width) * 3]
                for dy in range(height)]
        return Image(width, height, b"".join(rows))

    def to_ppm(self):
        return b"P6\n%d %d\n255\n" % (self.width, self.height) + self.data

    def save_png(self, path):
        subprocess.run(["convert", "ppm:-", str(path)], input=self.to_ppm(), check=True)


def is_white(p):
    return min(p) >= 200


def is_black(p):
    return max(p) <= 16


def near(p, q, tolerance=12):
    return all(abs(a - b) <= tolerance for a, b in zip(p, q))


# ---------------------------------------------------------------------------
# The X display
# ---------------------------------------------------------------------------

@dataclass
class WindowInfo:
    id: int
    x: int
    y: int
    width: int
    height: int
    map_state: str

    @property
    def viewable(self):
        return self.map_state == "IsViewable"


class Display:
    """A running X server with a window manager on it, and ways to use it."""

    def __init__(self, name, env):
        self.name = name
        self.env = env

    def run(self, *argv, check=True, timeout=TIMEOUT, input=None):
        result = subprocess.run(argv, env=self.env, capture_output=True, timeout=timeout, input=input)
        if check and result.returncode != 0:
            raise RuntimeError(f"{argv} failed ({result.returncode}): {result.stderr.decode(errors='replace')}")
        return result

    # ---- windows ----

    def search(self, *criteria):
        """Window ids that xdotool search finds; an empty list when none."""
        result = self.run("xdotool", "search", *criteria, check=False)
        return [int(w) for w in result.stdout.split()]

    def windows_titled(self, title, pid=None):
        criteria = ["--name", ere_exact(title)]
        if pid is not None:
            criteria = ["--all", "--pid", str(pid)] + criteria
        return [w for w in self.search(*criteria) if self.title(w) == title]

    def info(self, window):
        """Where a window is and whether it is mapped; None once it is gone."""
        result = self.run("xwininfo", "-id", str(window), check=False)
        if result.returncode != 0:
            return None
        text = result.stdout.decode(errors="replace")

        def number(label):
            return int(re.search(label + r":\s+(-?\d+)", text).group(1))

        return WindowInfo(window, number("Absolute upper-left X"), number("Absolute upper-left Y"),
                          number("Width"), number("Height"),
                          re.search(r"Map State:\s+(\w+)", text).group(1))

    def frame_info(self, window):
        """Outer size and position of a window, with any frame the WM put round it."""
        result = self.run("xwininfo", "-frame", "-id", str(window), check=False)
        if result.returncode != 0:
            return None
        text = result.stdout.decode(errors="replace")
        return tuple(int(re.search(label + r":\s+(-?\d+)", text).group(1))
                     for label in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"))

    def prop(self, window, name):
        """The text xprop prints for one property, after the '='; None when unset."""
        result = self.run("xprop", "-id", str(window), name, check=False)
        text = result.stdout.decode("utf-8", errors="replace").strip()
        if result.returncode != 0 or "=" not in text:
            return None
        return text.split("=", 1)[1].strip()

    def title(self, window):
        value = self.prop(window, "_NET_WM_NAME")
        if value is None or not value.startswith('"'):
            return None
        try:
            return json.loads(value)
        except ValueError:
            return value[1:-1]

    def active_window(self):
        """The window the window manager calls active, or None."""
        out = self.run("xprop", "-root", "_NET_ACTIVE_WINDOW").stdout.decode()
        try:
            return int(out.rsplit(" ", 1)[1], 16) or None
        except (IndexError, ValueError):
            return None

    def viewable_windows(self, title, pid=None):
        found = []
        for w in self.windows_titled(title, pid):
            info = self.info(w)
            if info is not None and info.viewable:
                found.append(info)
        return found

    def wait_window(self, title, pid=None, timeout=TIMEOUT, check=None):
        """The one viewable window with this exact title (and check(info) true)."""
        def look():
            infos = [i for i in self.viewable_windows(title, pid) if check is None or check(i)]
            return infos[0] if len(infos) == 1 else None
        return wait_for(look, timeout, what=f"a window titled {title!r}")

    def wait_no_window(self, title, pid=None, timeout=TIMEOUT):
        wait_for(lambda: not self.viewable_windows(title, pid), timeout,
                 what=f"no viewable window titled {title!r}")

    # ---- pointer and keyboard ----

    def pointer(self):
        out = self.run("xdotool", "getmouselocation", "--shell").stdout.decode()
        values = dict(line.split("=", 1) for line in out.split())
        return int(values["X"]), int(values["Y"])

    def move_pointer(self, x, y):
        # mousemove --sync never returns when the pointer is there already, so
        # move and then wait for the server to report the new place.
        self.run("xdotool", "mousemove", str(x), str(y))
        wait_for(lambda: self.pointer() == (x, y), what=f"the pointer at {x},{y}")

    def click(self, x, y, button=1, repeat=1, delay_ms=None):
        self.move_pointer(x, y)
        argv = ["xdotool", "click"]
        if repeat > 1:
            argv += ["--repeat", str(repeat), "--delay", str(delay_ms if delay_ms is not None else 80)]
        self.run(*argv, str(button), timeout=TIMEOUT + repeat)

    def double_click(self, x, y):
        self.click(x, y, repeat=2, delay_ms=80)

    def press(self, x, y, button=1):
        self.move_pointer(x, y)
        self.run("xdotool", "mousedown", str(button))

    def release(self, button=1):
        self.run("xdotool", "mouseup", str(button))

    def key(self, name):
        """Types a key (xdotool's name for it) into the focused window."""
        self.run("xdotool", "key", name)

    # ---- screen ----

    def screenshot(self):
        return Image.from_ppm(self.run("import", "-window", "root", "-depth", "8", "ppm:-").stdout)

    def window_shot(self, info):
        return self.screenshot().crop(info.x, info.y, info.width, info.height)


def tone_share(samples, rate, frequency):
    """How much of the samples' energy lies at frequency (1 for a pure tone, 0 for none)."""
    n = len(samples)
    energy = sum(s * s for s in samples)
    if n == 0 or energy == 0:
        return 0.0
    coefficient = 2 * math.cos(2 * math.pi * frequency / rate)
    s1 = s2 = 0.0
    for s in samples:
        s1, s2 = s + coefficient * s1 - s2, s1
    power = s1 * s1 + s2 * s2 - coefficient * s1 * s2
    return 2 * power / (n * energy)


class SoundRecorder:
    """Records what the sound server's null sink plays (mono, 16 bit)."""

    def __init__(self, server, rate=22050):
        self.rate = rate
        self.data = bytearray()
        self.proc = subprocess.Popen(["parec", "--server", server, "--device=null.monitor", "--format=s16le",
                                      f"--rate={rate}", "--channels=1", "--raw", "--latency-msec=50"],
                                     stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, start_new_session=True)
        self.thread = threading.Thread(target=self._read, daemon=True)
        self.thread.start()

    def _read(self):
        while True:
            chunk = self.proc.stdout.read1(65536)
            if not chunk:
                return
            self.data += chunk

    def stop(self):
        stop_process_tree(self.proc)
        self.thread.join(TIMEOUT)

    def samples(self):
        data = bytes(self.data[:len(self.data) // 2 * 2])
        return struct.unpack(f"<{len(data) // 2}h", data)

    def tone_blocks(self, frequency, block_seconds=0.1, loudness=1000):
        """How many blocks of the recording are a loud tone at frequency."""
        samples = self.samples()
        size = int(self.rate * block_seconds)
        count = 0
        for start in range(0, len(samples) - size + 1, size):
            block = samples[start:start + size]
            rms = math.sqrt(sum(s * s for s in block) / size)
            if rms >= loudness and tone_share(block, self.rate, frequency) > 0.8:
                count += 1
        return count


# ---------------------------------------------------------------------------
# The recording proxy
# ---------------------------------------------------------------------------

def make_tone(seconds=3.0, frequency=440, rate=22050):
    """A sine tone as a 16-bit mono WAV file."""
    buf = io.BytesIO()
    with wave.open(buf, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        frames = (struct.pack("<h", int(12000 * math.sin(2 * math.pi * frequency * i / rate)))
                  for i in range(int(seconds * rate)))
        w.writeframes(b"".join(frames))
    return buf.getvalue()


PLAYER_PAGE = """<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>player</title>
<style>html, body { margin: 0; height: 100%; background: #3366CC; }</style></head>
<body>
<audio id="tone" autoplay src="/tone.wav"></audio>
<script>
var tone = document.getElementById("tone");
var reported = false;
document.addEventListener("keydown", function (event) {
  fetch("/key?code=" + event.code);
});
tone.addEventListener("error", function () {
  fetch("/audio-error?code=" + (tone.error ? tone.error.code : 0));
});
var timer = setInterval(function () {
  if (!reported && tone.currentTime > 0.5) {
    reported = true;
    clearInterval(timer);
    fetch("/played?t=" + tone.currentTime);
  }
}, 100);
</script>
</body></html>
""".encode()


@dataclass
class ProxyRequest:
    method: str
    url: str
    host: str
    # When the proxy read the request (time.monotonic()), for the benchmark.
    received: float = field(default_factory=time.monotonic)

    @property
    def path(self):
        return urllib.parse.urlsplit(self.url).path


@dataclass
class RecordingProxy:
    """An HTTP proxy on 127.0.0.1 that answers every request itself.

    mode "page": the player page for any address, the tone for .../tone.wav,
    and what serve() was given for its address or path;
    mode "bad gateway": 502 for everything;
    mode "hang up": the connection closed with no answer;
    mode "silent": no answer at all, the connection held open.
    Every request is recorded; the mode may change while it runs.  port 0
    takes a free port.
    """
    mode: str = "page"
    requests: list = field(default_factory=list)
    pages: dict = field(default_factory=dict)
    lifetime: float = 900
    port: int = 0

    def __post_init__(self):
        self.tone = make_tone()
        self.lock = threading.Lock()
        self.stopped = threading.Event()
        proxy = self

        class Handler(http.server.BaseHTTPRequestHandler):
            protocol_version = "HTTP/1.1"

            def log_message(self, *args):
                pass

            def answer(self):
                with proxy.lock:
                    proxy.requests.append(ProxyRequest(self.command, self.path, self.headers.get("Host", "")))
                length = int(self.headers.get("Content-Length") or 0)
                if length:
                    self.rfile.read(length)
                mode = proxy.mode
                if mode == "silent":
                    proxy.stopped.wait()
                    self.close_connection = True
                    return
                if mode == "hang up":
                    self.close_connection = True
                    return
                if mode != "page":
                    self.reply(502, "text/plain", b"bad gateway\n")
                    return
                path = urllib.parse.urlsplit(self.path).path
                served = proxy.pages.get(self.path) or proxy.pages.get(path)
                if served is not None:
                    self.reply(*served)
                elif path.endswith("/tone.wav"):
                    self.reply(200, "audio/wav", proxy.tone, ranges=True)
                elif path in ("/played", "/audio-error", "/key", "/favicon.ico"):
                    self.reply(204 if path != "/favicon.ico" else 404, "text/plain", b"")
                else:
                    self.reply(200, "text/html; charset=utf-8", PLAYER_PAGE)

            def reply(self, status, content_type, body, ranges=False, headers=()):
                start, end = 0, len(body) - 1
                wanted = re.fullmatch(r"bytes=(\d*)-(\d*)", self.headers.get("Range", ""))
                if ranges and wanted and body and wanted.group(1):
                    start = int(wanted.group(1))
                    if wanted.group(2):
                        end = min(end, int(wanted.group(2)))
                    status = 206
                part = body[start:end + 1] if body else b""
                self.send_response(status)
                self.send_header("Content-Type", content_type)
                self.send_header("Content-Length", str(len(part)))
                self.send_header("Cache-Control", "no-store")
                for name, value in headers:
                    self.send_header(name, value)
                if ranges:
                    self.send_header("Accept-Ranges", "bytes")
                if status == 206:
                    self.send_header("Content-Range", f"bytes {start}-{end}/{len(body)}")
                self.end_headers()
                if self.command != "HEAD":
                    self.wfile.write(part)

            do_GET = do_HEAD = do_POST = do_PUT = do_OPTIONS = do_CONNECT = answer

        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", self.port), Handler)
        self.server.daemon_threads = True
        self.port = self.server.server_address[1]
        self.url = f"http://127.0.0.1:{self.port}"
        self.thread = threading.Thread(target=self.server.serve_forever, daemon=True)
        self.thread.start()
        # It stops by itself even if nobody stops it.
        self.timer = threading.Timer(self.lifetime, self.stop)
        self.timer.daemon = True
        self.timer.start()

    def serve(self, where, body, content_type="text/html; charset=utf-8", headers=(), status=200, ranges=False):
        """Answers a full address, or a path on any host, with body instead
        (with ranges: the parts of it that a Range header asks for)."""
        if isinstance(body, str):
            body = body.encode()
        self.pages[where] = (status, content_type, body, ranges, tuple(headers))

    def stop(self):
        self.timer.cancel()
        self.stopped.set()
        self.server.shutdown()
        self.server.server_close()

    def snapshot(self):
        with self.lock:
            return list(self.requests)

    def count(self, url):
        return sum(1 for r in self.snapshot() if r.url == url)

    def wait_request(self, predicate, timeout=TIMEOUT, what="a request"):
        return wait_for(lambda: next((r for r in self.snapshot() if predicate(r)), None), timeout,
                        what=what)


# ---------------------------------------------------------------------------
# The fake system browser opener
# ---------------------------------------------------------------------------

FAKE_OPENER = """#!/usr/bin/python3
import json, os, sys
for log, record in (({environments!r}, dict(os.environ)), ({log!r}, sys.argv[1:])):
    fd = os.open(log, os.O_WRONLY | os.O_APPEND | os.O_CREAT, 0o644)
    os.write(fd, (json.dumps(record) + "\\n").encode())
    os.close(fd)
"""


class FakeOpener:
    """A directory holding an xdg-open that only writes down its arguments and
    the environment it was started with."""

    def __init__(self, directory):
        self.dir = Path(directory)
        self.dir.mkdir(parents=True, exist_ok=True)
        self.log = self.dir / "calls.log"
        self.environment_log = self.dir / "environments.log"
        script = self.dir / "xdg-open"
        script.write_text(FAKE_OPENER.format(log=str(self.log), environments=str(self.environment_log)))
        script.chmod(0o755)

    def calls(self):
        if not self.log.exists():
            return []
        return [json.loads(line) for line in self.log.read_text().splitlines() if line.strip()]

    def environments(self):
        """Each call's environment, as a dict, in the order of calls()."""
        if not self.environment_log.exists():
            return []
        return [json.loads(line) for line in self.environment_log.read_text().splitlines() if line.strip()]

    def wait_calls(self, n, timeout=TIMEOUT):
        """The calls, once there are at least n of them."""
        def enough():
            calls = self.calls()
            return calls if len(calls) >= n else None
        return wait_for(enough, timeout, what=f"{n} xdg-open calls")


# ---------------------------------------------------------------------------
# The program
# ---------------------------------------------------------------------------

class Program:
    """One running lanling (or another program of the project) on the display."""

    def __init__(self, display, executable, env, workdir, main_title=TITLE):
        self.display = display
        self.executable = Path(executable)
        self.workdir = Path(workdir)
        self.log_path = self.workdir / "program.log"
        self.main_title = main_title
        self.log_file = open(self.log_path, "wb")
        self.proc = subprocess.Popen([str(self.executable)], env=env, cwd=self.workdir, stdin=subprocess.DEVNULL,
                                     stdout=self.log_file, stderr=subprocess.STDOUT, start_new_session=True)
        self.pid = self.proc.pid

    def log(self):
        return self.log_path.read_text(errors="replace")

    def wait_main_window(self, timeout=TIMEOUT, size=(MAIN_WIDTH, MAIN_HEIGHT)):
        """The program's viewable top-level window with the main title (and size, unless None)."""
        def look():
            if self.proc.poll() is not None:
                raise AssertionError(f"the program ended ({self.proc.returncode}) before showing its window:\n"
                                     + self.log())
            infos = [i for i in self.display.viewable_windows(self.main_title, self.pid)
                     if size is None or (i.width, i.height) == size]
            return infos[0] if len(infos) == 1 else None
        return wait_for(look, timeout, what="the program's main window")

    def wait_exit(self, timeout=TIMEOUT):
        try:
            return self.proc.wait(timeout)
        except subprocess.TimeoutExpired:
            raise AssertionError(f"the program is still running after {timeout} s") from None

    def children(self):
        """The direct children of the program, as (pid, state) pairs."""
        found = []
        for task in Path(f"/proc/{self.pid}/task").glob("*"):
            try:
                pids = (task / "children").read_text().split()
            except OSError:
                continue
            for pid in pids:
                stat = proc_stat(int(pid))
                if stat is not None:
                    found.append((int(pid), stat[0]))
        return found

    def stop(self):
        stop_process_tree(self.proc)
        self.log_file.close()


def base_env(display_env, home):
    """The environment of a desktop session with nothing of the caller's."""
    dropped = ("http_proxy", "https_proxy", "no_proxy", "all_proxy", "ftp_proxy")
    env = {k: v for k, v in os.environ.items()
           if k.lower() not in dropped and not k.startswith(("XDG_", "WAYLAND", "GDK_", "GTK_", "WEBKIT_"))}
    env.update(display_env)
    for sub in ("cache", "config", "data"):
        (Path(home) / sub).mkdir(parents=True, exist_ok=True)
    env.update(HOME=str(home), XDG_CACHE_HOME=f"{home}/cache", XDG_CONFIG_HOME=f"{home}/config",
               XDG_DATA_HOME=f"{home}/data", XDG_RUNTIME_DIR=short_runtime_dir(),
               GDK_BACKEND="x11", LANG="C.UTF-8", LC_ALL="C.UTF-8")
    return env


def short_runtime_dir():
    """A private runtime folder with a short path, as a desktop's /run/user/N:
    sockets go there (WebKit's sandbox puts its D-Bus proxies' there), and a
    socket's path must fit 107 bytes, which a folder deep in pytest's
    temporary tree can pass.  It goes when the tests end."""
    path = tempfile.mkdtemp(prefix="lanling-run-", dir="/tmp")
    atexit.register(shutil.rmtree, path, True)
    return path


def which_in(path, name):
    return shutil.which(name, path=path)


# ---------------------------------------------------------------------------
# What the accessibility bus tells of a program's windows
# ---------------------------------------------------------------------------

ATSPI_DUMP = HERE / "atspi_dump.py"


def accessible_windows(display, pid):
    """The program's windows as the accessibility bus describes them (see atspi_dump.py)."""
    result = display.run("/usr/bin/python3", "-W", "ignore", str(ATSPI_DUMP), str(pid), check=False)
    if result.returncode != 0:
        return []
    try:
        return json.loads(result.stdout.decode() or "[]")
    except ValueError:
        return []


@dataclass
class MessageBox:
    """A message box on the screen: its X window, its texts and its buttons."""
    window: WindowInfo
    title: str
    texts: list
    buttons: dict  # name -> centre on the screen


def wait_message_box(display, pid, main_window_id, timeout=TIMEOUT):
    """The one message box the program shows besides its main window (an id, or a list of ids)."""
    others = set(main_window_id) if isinstance(main_window_id, (list, tuple, set)) else {main_window_id}

    def look():
        windows = [w for w in display.search("--all", "--pid", str(pid), "--name", ".") if w not in others]
        infos = [i for i in (display.info(w) for w in windows) if i is not None and i.viewable]
        if len(infos) != 1:
            return None
        boxes = [w for w in accessible_windows(display, pid) if w["role"] in ("alert", "dialog")]
        if len(boxes) != 1:
            return None
        items = [i for i in boxes[0]["items"] if i["showing"]]
        texts = [i["text"] for i in items if i["role"] == "label" and i["text"]]
        buttons = {i["name"]: (i["box"][0] + i["box"][2] // 2, i["box"][1] + i["box"][3] // 2)
                   for i in items if i["role"] == "push button"}
        if not texts or not buttons:
            return None
        return MessageBox(infos[0], display.title(infos[0].id), texts, buttons)
    return wait_for(look, timeout, interval=0.3, what="a message box")
