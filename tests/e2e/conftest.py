"""Fixtures for lanling's end-to-end tests.

Each test session runs its own X server (Xvfb, 1280x1024) with the openbox
window manager and a private session bus.  Every test gets a fresh HTTP proxy
on 127.0.0.1 that serves the player page for any address, a fake xdg-open
that writes down what it was asked to open, and the real program started
with both.
"""

import os
import shutil
import subprocess

import pytest

from desktop import (LANLING, TIMEOUT, TITLE, Display, FakeOpener, Program, RecordingProxy, background_server, base_env,
                     free_port, stop_process_tree, wait_for)



def start_xvfb(log):
    """Starts Xvfb on a display number it picks itself; returns (process, ':N')."""
    read_end, write_end = os.pipe()
    proc = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24",
                             "-nolisten", "tcp", "-noreset"],
                            pass_fds=(write_end,), stdin=subprocess.DEVNULL, stdout=log, stderr=subprocess.STDOUT,
                            start_new_session=True)
    os.close(write_end)
    number = b""
    with os.fdopen(read_end, "rb") as pipe:
        while not number.endswith(b"\n"):
            chunk = pipe.read(1)
            if not chunk:
                raise RuntimeError("Xvfb ended without naming its display")
            number += chunk
    return proc, ":" + number.decode().strip()


def start_desktop(home, log, started):
    """Starts Xvfb, a private session bus and openbox, appending each process to
    started (to be stopped in reverse order); returns the Display once openbox
    manages the screen."""
    xvfb, name = start_xvfb(log)
    started.append(xvfb)
    env = base_env({"DISPLAY": name}, home)
    env.pop("DBUS_SESSION_BUS_ADDRESS", None)
    env.pop("SESSION_MANAGER", None)

    # A private session bus, as a desktop has one.
    bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"], env=env,
                           stdout=subprocess.PIPE, stderr=log, start_new_session=True)
    started.append(bus)
    env["DBUS_SESSION_BUS_ADDRESS"] = bus.stdout.readline().decode().strip()

    wm = subprocess.Popen(["openbox", "--sm-disable"], env=env, stdout=log, stderr=subprocess.STDOUT,
                          start_new_session=True)
    started.append(wm)
    screen = Display(name, env)
    wait_for(lambda: "window id" in (screen.run("xprop", "-root", "_NET_SUPPORTING_WM_CHECK",
                                                check=False).stdout.decode()),
             what="openbox to manage the screen")
    return screen


@pytest.fixture(scope="session")
def display(tmp_path_factory):
    for tool in ("Xvfb", "openbox", "xdotool", "xwininfo", "xprop", "import", "wmctrl"):
        if shutil.which(tool) is None:
            pytest.fail(f"{tool} is needed for the end-to-end tests")
    root = tmp_path_factory.mktemp("desktop")
    log = open(root / "session.log", "wb")
    started = []
    try:
        screen = start_desktop(root / "home", log, started)
        # Keep the pointer in a corner where no window will be.
        screen.move_pointer(1279, 1)
        yield screen
    finally:
        for proc in reversed(started):
            stop_process_tree(proc)
        log.close()


@pytest.fixture(scope="session")
def sound_server(display, tmp_path_factory):
    """A PulseAudio server with one null sink, as a desktop has a sound server;
    None when PulseAudio is not installed (the sound test then fails)."""
    if shutil.which("pulseaudio") is None or shutil.which("parec") is None:
        yield None
        return
    root = tmp_path_factory.mktemp("sound")
    runtime = root / "runtime"
    runtime.mkdir(mode=0o700)
    env = base_env({}, root / "home")
    env.update(XDG_RUNTIME_DIR=str(runtime), PULSE_RUNTIME_PATH=str(runtime / "pulse"),
               DBUS_SESSION_BUS_ADDRESS=display.env["DBUS_SESSION_BUS_ADDRESS"])
    address = f"unix:{runtime}/pulse/native"
    argv = ["pulseaudio", "--daemonize=no", "--exit-idle-time=-1", "--disallow-exit", "--use-pid-file=no", "-n",
            "--log-target=stderr", "-L", "module-null-sink sink_name=null",
            "-L", "module-native-protocol-unix auth-anonymous=1"]
    with background_server(argv, env, root / "pulseaudio.log",
                           ready=lambda: subprocess.run(["pactl", "--server", address, "info"],
                                                        capture_output=True).returncode == 0,
                           what="the sound server to start"):
        yield address


@pytest.fixture
def proxy():
    server = RecordingProxy()
    yield server
    server.stop()


@pytest.fixture
def fake_opener(tmp_path):
    return FakeOpener(tmp_path / "opener")


@pytest.fixture
def launch(display, sound_server, tmp_path):
    """Starts a program of the project; stops it (and all it started) at the end."""
    programs = []

    def start(executable=LANLING, proxy_url=None, path=None, extra_env=None, main_title=TITLE):
        if not executable.exists():
            pytest.fail(f"{executable} is not built (set LANLING_BUILD_DIR to the build directory)")
        workdir = tmp_path / f"run{len(programs)}"
        workdir.mkdir()
        env = base_env({"DISPLAY": display.name,
                        "DBUS_SESSION_BUS_ADDRESS": display.env["DBUS_SESSION_BUS_ADDRESS"]},
                       workdir / "home")
        if sound_server is not None:
            env["PULSE_SERVER"] = sound_server
        if proxy_url is not None:
            env["http_proxy"] = proxy_url
        # Nothing may send the test hosts round the proxy.
        env["no_proxy"] = ""
        env["NO_PROXY"] = ""
        env["PATH"] = path if path is not None else os.environ.get("PATH", "/usr/bin:/bin")
        # A value of None leaves the variable out.
        for name, value in (extra_env or {}).items():
            if value is None:
                env.pop(name, None)
            else:
                env[name] = value
        program = Program(display, executable, env, workdir, main_title)
        programs.append(program)
        return program

    yield start
    for program in programs:
        program.stop()
    # Its windows go with it; wait so that the next test starts on an empty screen.
    for program in programs:
        wait_for(lambda: not display.search("--all", "--onlyvisible", "--pid", str(program.pid), "--name", "."),
                 timeout=TIMEOUT, what="the program's windows to go")


@pytest.fixture
def program(launch, proxy, fake_opener):
    """lanling with the recording proxy and the fake opener, its main window shown."""
    started = launch(proxy_url=proxy.url, path=f"{fake_opener.dir}:{os.environ.get('PATH', '/usr/bin:/bin')}")
    started.window = started.wait_main_window()
    return started


@pytest.fixture
def unused_port():
    return free_port()


@pytest.hookimpl(hookwrapper=True)
def pytest_runtest_makereport(item, call):
    """On a failure, keeps a screenshot and the program's output beside the test's files."""
    outcome = yield
    report = outcome.get_result()
    if report.when != "call" or not report.failed:
        return
    screen = item.funcargs.get("display")
    tmp = item.funcargs.get("tmp_path")
    if screen is None or tmp is None:
        return
    try:
        shot = tmp / "failure.png"
        screen.screenshot().save_png(shot)
        report.sections.append(("screenshot", str(shot)))
    except Exception as error:  # a failed screenshot must not hide the failure
        report.sections.append(("screenshot", f"none: {error}"))
    for run in sorted(tmp.glob("run*/program.log")):
        report.sections.append((f"output of {run.parent.name}", run.read_text(errors="replace")[-4000:]))
