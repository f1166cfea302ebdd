"""Start-up speed and memory of lanling against the floor and a browser: a
benchmark, not a test.

On a private X server with openbox and a session bus, each round starts, one
after the other and in a turning order:
  - lanling, through a local proxy that serves a small player page;
  - a bare GTK window of the player window's size (the floor);
  - a bare WebKit view in such a window, set up as lanling sets up WebKit and
    loading the same page at once (what the engine itself costs);
  - chromium --app on the same page through the same kind of proxy, when
    chromium is installed.
For each start it measures
  - window shown: launch until the window manager maps the program's window
    (told by the X server, see map_watch.c);
  - page requested: launch until the proxy reads the player page's request;
  - PSS: proportional set size of the whole process tree once the page has
    settled (/proc/PID/smaps_rollup, summed);
  - idle CPU: CPU time of the whole tree over 10 s of idling after that.
It prints the medians over the rounds and their ratios, beside the targets,
and lanling's ratio to the bare web view.
The machine is shared and its speed drifts: only figures of one run, taken
in turns, are compared.

    scripts/bench [--install-chromium] [ROUNDS]
"""

import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import threading
import time
from dataclasses import dataclass
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "e2e"))
from conftest import start_desktop  # noqa: E402
from desktop import (BUILD_DIR, LANLING, MAIN_HEIGHT, MAIN_WIDTH, START_PAGE, RecordingProxy, base_env,  # noqa: E402
                     descendants, stop_process_tree, wait_for)

BARE_WINDOW = BUILD_DIR / "tests" / "bench" / "lanling_bench_bare_window"
BARE_WEB_VIEW = BUILD_DIR / "tests" / "bench" / "lanling_bench_bare_web_view"
MAP_WATCH = BUILD_DIR / "tests" / "bench" / "lanling_bench_map_watch"
# Long enough for the page's 3 s tone to have ended: idling is measured after it.
SETTLE_SECONDS = 5
IDLE_SECONDS = 10
TARGETS = {"shown": ("bare", 1.3), "requested": ("chromium", 0.7), "pss": ("chromium", 0.4),
           "cpu": ("chromium", 0.25)}


# ---------------------------------------------------------------------------
# What the process tree uses
# ---------------------------------------------------------------------------

def tree(pid):
    return [pid, *descendants(pid)]


def pss_kib(pids):
    total = 0
    for pid in pids:
        try:
            for line in Path(f"/proc/{pid}/smaps_rollup").read_text().splitlines():
                if line.startswith("Pss:"):
                    total += int(line.split()[1])
        except OSError:
            pass
    return total


def cpu_seconds(pids):
    """CPU time (user and system) of each thread so far, by (pid, thread id).

    Each thread's run time from schedstat, in nanoseconds: the utime and stime
    of /proc/PID/stat count in 10 ms ticks, too coarse for an idling program.
    """
    found = {}
    for pid in pids:
        try:
            tasks = list(Path(f"/proc/{pid}/task").iterdir())
        except OSError:
            continue
        for task in tasks:
            try:
                found[pid, task.name] = int((task / "schedstat").read_text().split()[0]) / 1e9
            except (OSError, ValueError, IndexError):
                pass
    return found


def idle_cpu_seconds(root_pid, seconds):
    """The tree's CPU time over the next seconds; a thread that ends meanwhile is left out."""
    before = cpu_seconds(tree(root_pid))
    time.sleep(seconds)
    after = cpu_seconds(tree(root_pid))
    return sum(value - before.get(thread, 0.0) for thread, value in after.items())


# ---------------------------------------------------------------------------
# When the window is shown
# ---------------------------------------------------------------------------

class MapWatch:
    """The window manager's map events as the X server reports them."""

    def __init__(self, env):
        self.events = []  # (monotonic time, client pid, width, height)
        self.lock = threading.Lock()
        self.proc = subprocess.Popen([str(MAP_WATCH)], env=env, stdout=subprocess.PIPE, text=True,
                                     start_new_session=True)
        if self.proc.stdout.readline().strip() != "ready":
            raise RuntimeError("the window watcher did not start")
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        for line in self.proc.stdout:
            moment, pid, width, height = line.split()
            with self.lock:
                self.events.append((float(moment), int(pid), int(width), int(height)))

    def wait_shown(self, root_pid, since):
        """When the first window of root_pid's tree, of at least the player's size, was mapped."""
        def look():
            pids = set(tree(root_pid))
            with self.lock:
                return next((moment for moment, pid, width, height in self.events
                             if moment >= since and pid in pids and width >= MAIN_WIDTH and height >= MAIN_HEIGHT),
                            None)
        return wait_for(look, interval=0.05, what="the window to be shown")

    def stop(self):
        stop_process_tree(self.proc)


# ---------------------------------------------------------------------------
# The programs compared
# ---------------------------------------------------------------------------

@dataclass
class Subject:
    name: str
    loads_page: bool

    def command(self, proxy, home):
        raise NotImplementedError

    def environment(self, env, proxy):
        return env


class Lanling(Subject):
    def command(self, proxy, home):
        return [str(LANLING)]

    def environment(self, env, proxy):
        return {**env, "http_proxy": proxy.url, "no_proxy": "", "NO_PROXY": ""}


class BareWindow(Subject):
    def command(self, proxy, home):
        return [str(BARE_WINDOW)]


class BareWebView(Subject):
    def command(self, proxy, home):
        return [str(BARE_WEB_VIEW), START_PAGE]

    def environment(self, env, proxy):
        return {**env, "http_proxy": proxy.url}


class Chromium(Subject):
    def command(self, proxy, home):
        argv = ["chromium", f"--app={START_PAGE}", f"--window-size={MAIN_WIDTH},{MAIN_HEIGHT}",
                f"--user-data-dir={home}/chromium", f"--proxy-server=127.0.0.1:{proxy.port}",
                "--no-first-run", "--no-default-browser-check", "--password-store=basic"]
        # Chromium refuses to run its sandbox as root.
        if os.geteuid() == 0:
            argv.append("--no-sandbox")
        return argv


def one_start(subject, display, watch, root, n):
    proxy = RecordingProxy()
    home = root / f"{subject.name.replace(' ', '-')}-{n}"
    env = subject.environment(base_env({"DISPLAY": display.name,
                                        "DBUS_SESSION_BUS_ADDRESS": display.env["DBUS_SESSION_BUS_ADDRESS"]},
                                       home), proxy)
    log = open(home / "output.log", "wb")
    started = time.monotonic()
    proc = subprocess.Popen(subject.command(proxy, home), env=env, cwd=home, stdin=subprocess.DEVNULL, stdout=log,
                            stderr=subprocess.STDOUT, start_new_session=True)
    try:
        figures = {"shown": watch.wait_shown(proc.pid, started) - started}
        if subject.loads_page:
            request = proxy.wait_request(lambda r: r.url == START_PAGE, what="the player page request")
            figures["requested"] = request.received - started
        time.sleep(SETTLE_SECONDS)
        figures["pss"] = pss_kib(tree(proc.pid)) / 1024
        figures["cpu"] = idle_cpu_seconds(proc.pid, IDLE_SECONDS) * 1000
        if proc.poll() is not None:
            raise RuntimeError(f"{subject.name} ended early; see {home}/output.log")
        return figures
    finally:
        stop_process_tree(proc)
        proxy.stop()
        log.close()


# ---------------------------------------------------------------------------
# The run and its table
# ---------------------------------------------------------------------------

# key, label, unit, scale from the figure's unit, decimals
ROWS = [("shown", "window shown", "ms", 1000, 0), ("requested", "page requested", "ms", 1000, 0),
        ("pss", "PSS of the tree", "MiB", 1, 1), ("cpu", "idle CPU in 10 s", "ms", 1, 1)]


def median(results, subject, key):
    values = [r[key] for r in results.get(subject, []) if key in r]
    return statistics.median(values) if values else None


def print_table(results, rounds):
    names = [name for name in ("lanling", "bare", "web view", "chromium") if results.get(name)]
    print(f"\nmedians of {rounds} rounds")
    header = f"{'':22}" + "".join(f"{name:>10}" for name in names) + f"{'ratio':>9}  {'target':34}{'/ view':>8}"
    print(header)
    print("-" * len(header))
    for key, label, unit, scale, decimals in ROWS:
        cells = ""
        for name in names:
            value = median(results, name, key)
            cells += f"{'-':>10}" if value is None else f"{value * scale:>10.{decimals}f}"
        other, target = TARGETS[key]
        mine, theirs = median(results, "lanling", key), median(results, other, key)
        if mine is not None and theirs:
            ratio = mine / theirs
            verdict = f"<= {target}x {other}: " + ("met" if ratio <= target else "missed")
            ratio_text = f"{ratio:>8.2f}x"
        else:
            ratio_text, verdict = f"{'-':>9}", f"<= {target}x {other}: not measured"
        view = median(results, "web view", key)
        view_text = f"{mine / view:>7.2f}x" if mine is not None and view else f"{'-':>8}"
        print(f"{label + ' (' + unit + ')':22}{cells}{ratio_text}  {verdict:34}{view_text}")


def print_rounds(results):
    for name, runs in results.items():
        for n, figures in enumerate(runs):
            parts = [f"{label} {figures[key] * scale:.{decimals}f} {unit}"
                     for key, label, unit, scale, decimals in ROWS if key in figures]
            print(f"{name:>9} round {n + 1}: " + ", ".join(parts))


def chromium_available(install):
    if shutil.which("chromium"):
        return True
    if not install:
        print("note: chromium is not installed, so it is left out "
              "(scripts/bench --install-chromium installs Debian's chromium)")
        return False
    sudo = [] if os.geteuid() == 0 else ["sudo"]
    env = {**os.environ, "DEBIAN_FRONTEND": "noninteractive"}
    subprocess.run(sudo + ["apt-get", "install", "-y", "--no-install-recommends", "chromium"], env=env, check=True)
    return shutil.which("chromium") is not None


def main():
    parser = argparse.ArgumentParser(description="lanling's start-up against a bare window and chromium")
    parser.add_argument("rounds", nargs="?", type=int, default=5)
    parser.add_argument("--install-chromium", action="store_true", help="install Debian's chromium when missing")
    options = parser.parse_args()

    subjects = [Lanling("lanling", True), BareWindow("bare", False), BareWebView("web view", True)]
    if chromium_available(options.install_chromium):
        subjects.append(Chromium("chromium", True))

    results = {subject.name: [] for subject in subjects}
    with tempfile.TemporaryDirectory() as tmp:
        root = Path(tmp)
        log = open(root / "session.log", "wb")
        started = []
        try:
            display = start_desktop(root / "session", log, started)
            watch = MapWatch(display.env)
            started.append(watch)
            for n in range(options.rounds):
                # A turning order, so that no program always follows the same one.
                for subject in subjects[n % len(subjects):] + subjects[:n % len(subjects)]:
                    results[subject.name].append(one_start(subject, display, watch, root, n))
                print(f"round {n + 1} of {options.rounds} done", file=sys.stderr)
        finally:
            for item in reversed(started):
                item.stop() if isinstance(item, MapWatch) else stop_process_tree(item)
            log.close()
    print_rounds(results)
    print_table(results, options.rounds)


if __name__ == "__main__":
    main()
