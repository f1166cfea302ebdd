"""Start-up time and memory of lanling: a benchmark, not a test.

Starts the real program several times on a private X server with openbox and
a local proxy that serves a small player page, and reports for each run the
time from launch to the window being shown and to the player page's request,
and the memory of the whole process tree (the program and WebKit's helper
processes) once the page has loaded, as proportional set size.

    scripts/bench [RUNS]
"""

import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "e2e"))
from conftest import start_xvfb  # noqa: E402
from desktop import (LANLING, START_PAGE, Display, Program, RecordingProxy, base_env, descendants,  # noqa: E402
                     stop_process_tree, wait_for)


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


def one_run(display, root, n):
    proxy = RecordingProxy()
    env = base_env({"DISPLAY": display.name}, root / f"home{n}")
    env.update(http_proxy=proxy.url, no_proxy="", NO_PROXY="")
    workdir = root / f"run{n}"
    workdir.mkdir()
    started = time.monotonic()
    program = Program(display, LANLING, env, workdir)
    try:
        program.wait_main_window()
        shown = time.monotonic() - started
        proxy.wait_request(lambda r: r.url == START_PAGE, what="the player page request")
        requested = time.monotonic() - started
        time.sleep(3)  # let the page settle before measuring memory
        memory = pss_kib([program.pid, *descendants(program.pid)])
        return shown, requested, memory
    finally:
        program.stop()
        proxy.stop()


def main():
    runs = int(sys.argv[1]) if len(sys.argv) > 1 else 5
    with tempfile.TemporaryDirectory() as tmp:
        root = Path(tmp)
        log = open(root / "session.log", "wb")
        xvfb, name = start_xvfb(log)
        env = base_env({"DISPLAY": name}, root / "session")
        wm = subprocess.Popen(["openbox", "--sm-disable"], env=env, stdout=log, stderr=subprocess.STDOUT,
                              start_new_session=True)
        display = Display(name, env)
        try:
            wait_for(lambda: "window id" in display.run("xprop", "-root", "_NET_SUPPORTING_WM_CHECK",
                                                        check=False).stdout.decode(), what="openbox")
            results = [one_run(display, root, n) for n in range(runs)]
        finally:
            stop_process_tree(wm)
            stop_process_tree(xvfb)
            log.close()
    for n, (shown, requested, memory) in enumerate(results):
        print(f"run {n}: window {shown * 1000:.0f} ms, page requested {requested * 1000:.0f} ms, "
              f"memory {memory / 1024:.1f} MiB")
    print(f"median: window {statistics.median(r[0] for r in results) * 1000:.0f} ms, "
          f"page requested {statistics.median(r[1] for r in results) * 1000:.0f} ms, "
          f"memory {statistics.median(r[2] for r in results) / 1024:.1f} MiB")


if __name__ == "__main__":
    main()
