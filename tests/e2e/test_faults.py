"""A fault the program does not trap: the run time's error box, then the
program ends with status 1."""

import time

import pytest

from desktop import TEST_WINDOWS, alive, descendants, wait_for, wait_message_box


@pytest.mark.parametrize("answer", ["Return", "确定"])
def test_unknown_member_shows_error_438_and_ends_with_status_1(display, launch, answer):
    program = launch(TEST_WINDOWS, path="/usr/bin:/bin", main_title="fault")
    fault = program.wait_main_window(size=None)
    box = wait_message_box(display, program.pid, fault.id)
    assert box.texts[0].startswith("实时错误 '438'"), box.texts
    assert list(box.buttons) == ["确定"]
    time.sleep(1)
    assert program.proc.poll() is None, "the program ended before the error box was answered"
    below = descendants(program.pid)
    if answer == "Return":
        display.key("Return")
    else:
        display.click(*box.buttons["确定"])
    assert program.wait_exit() == 1, program.log()
    wait_for(lambda: not any(alive(p) for p in below), what="the program's child processes to end")
    wait_for(lambda: display.info(box.window.id) is None and display.info(fault.id) is None,
             what="the program's windows to go")
