"""Starts the real program as an operator might get it wrong, and ends it as a desktop does.

Usage: test_program.py ZELQORIX. A start that cannot work must stop at once with one line and status 1; a signal must
end a running client as closing its window does.
"""
import json
import os
import resource
import signal
import subprocess
import sys
import tempfile
import time
from contextlib import ExitStack
from pathlib import Path

PATIENCE_SECONDS = 60
failures = []


def check(what, holds, detail=""):
    if not holds:
        failures.append(f"{what}: {detail}")


def refused(program, arguments, expected, preexec_fn=None):
    """Runs a start that must fail before any window, even though there is no display."""
    environment = {key: value for key, value in os.environ.items() if key not in ("DISPLAY", "WAYLAND_DISPLAY")}
    try:
        run = subprocess.run([program, *arguments], env=environment, capture_output=True, text=True,
                             timeout=PATIENCE_SECONDS, preexec_fn=preexec_fn)
    except subprocess.TimeoutExpired:
        return check(" ".join(arguments), False, "still running")
    lines = run.stderr.splitlines()
    check(" ".join(arguments), run.returncode == 1 and len(lines) == 1 and expected in lines[0],
          f"status {run.returncode}, {run.stderr!r}")


def full_disk():
    # The child may create files but not give them a byte, as on a full disk.
    resource.setrlimit(resource.RLIMIT_FSIZE, (0, 0))
    signal.signal(signal.SIGXFSZ, signal.SIG_IGN)


def refuses_what_cannot_work(program, folder):
    a_file = folder / "a-file"
    a_file.write_text("")
    for data in (a_file, a_file / "data"):
        refused(program, ["--data-dir", str(data)], f"cannot keep data in {data}: ")
    refused(program, ["--data-dir", str(folder / "full")], f"cannot keep data in {folder / 'full'}: ", full_disk)

    long_settings = folder / "long.json"
    long_settings.write_text("{" + " " * (2 << 20) + "}")
    for settings in (long_settings, Path("/dev/zero")):
        refused(program, ["--settings", str(settings), "--data-dir", str(folder / "data")],
                f"the settings file {settings} is larger than")
    bad_address = folder / "bad-address.json"
    bad_address.write_text('{"G_IP_LOOKUP_URL": "http://127.0.0.2/ip"}')
    refused(program, ["--settings", str(bad_address), "--data-dir", str(folder / "data")],
            "setting G_IP_LOOKUP_URL must be")


def ignore_interrupts():
    # As a shell does for a job that it starts in the background.
    signal.signal(signal.SIGINT, signal.SIG_IGN)


def ends_on_signals(program, folder, stack):
    server = stack.enter_context(subprocess.Popen(["Xvfb", "-displayfd", "1", "-screen", "0", "1280x720x24"],
                                                  stdout=subprocess.PIPE, text=True))
    stack.callback(server.terminate)
    environment = {**os.environ, "DISPLAY": f":{server.stdout.readline().strip()}", "SDL_AUDIODRIVER": "dummy"}
    for number in (signal.SIGINT, signal.SIGTERM):
        data = folder / f"data-{number.name}"
        client = subprocess.Popen([program, "--data-dir", str(data)], env=environment, preexec_fn=ignore_interrupts,
                                  stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        deadline = time.monotonic() + PATIENCE_SECONDS
        while not (data / "store.json").exists() and client.poll() is None and time.monotonic() < deadline:
            time.sleep(0.2)
        time.sleep(1)
        client.send_signal(number)
        try:
            log = client.communicate(timeout=10)[1]
        except subprocess.TimeoutExpired:
            client.kill()
            client.communicate()
            check(number.name, False, "the client went on running")
            continue
        check(number.name, client.returncode == 0, f"status {client.returncode}, {log}")
        check(f"{number.name} store", isinstance(json.loads((data / "store.json").read_text()), dict))


with ExitStack() as stack:
    folder = Path(stack.enter_context(tempfile.TemporaryDirectory()))
    refuses_what_cannot_work(sys.argv[1], folder)
    ends_on_signals(sys.argv[1], folder, stack)
if failures:
    sys.exit("\n".join(failures))
