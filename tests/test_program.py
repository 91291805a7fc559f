"""Starts the real program as an operator might get it wrong, and ends it as a desktop does.

Usage: test_program.py ZELQORIX. A start that cannot work must stop at once with one line and status 1; a signal must
end a running client as closing its window does, and an output that nobody reads any more must not end it.
"""
import json
import os
import resource
import signal
import subprocess
import sys
import tempfile
import threading
import time
from contextlib import ExitStack
from pathlib import Path

PATIENCE_SECONDS = 60
failures = []


def check(what, holds, detail=""):
    if not holds:
        failures.append(f"{what}: {detail}")


def refused(program, arguments, expected, preexec_fn=None, home=None, more_environment=None):
    """Runs a start that must fail before any window, even though there is no display."""
    environment = {key: value for key, value in os.environ.items() if key not in ("DISPLAY", "WAYLAND_DISPLAY")}
    if home:
        # Where a default folder would be made, or a folder named as an option.
        environment.pop("XDG_DATA_HOME", None)
        environment["HOME"] = str(home)
    environment.update(more_environment or {})
    try:
        run = subprocess.run([program, *arguments], env=environment, capture_output=True, text=True,
                             timeout=PATIENCE_SECONDS, preexec_fn=preexec_fn, cwd=home)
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
    refused(program, ["--settings", str(long_settings), "--data-dir", str(folder / "data")],
            f"the settings file {long_settings} is larger than")
    # A pipe that nobody writes to would hold the start for ever.
    pipe = folder / "pipe.json"
    os.mkfifo(pipe)
    for settings in (pipe, Path("/dev/zero"), folder):
        refused(program, ["--settings", str(settings), "--data-dir", str(folder / "data")],
                f"the settings file {settings} is not a regular file")
    # The JSON reader would take a NUL for the end of the text.
    nul = folder / "nul.json"
    nul.write_bytes(b'{}\0{"NO_SUCH_SETTING": 1}')
    refused(program, ["--settings", str(nul), "--data-dir", str(folder / "data")], "a NUL byte at offset 2")
    # What came from the file is written out, not acted on by the terminal.
    hostile = folder / "hostile.json"
    hostile.write_text('{"a\\nb\\u009b\\u202e\\u001b[2J": 1}')
    refused(program, ["--settings", str(hostile), "--data-dir", str(folder / "data")],
            "unknown setting a\\u000ab\\u009b\\u202e\\u001b[2J")
    # Certificates are read on the main thread, when the first secure request starts.
    secure_look_up = folder / "secure-look-up.json"
    secure_look_up.write_text('{"G_IP_LOOKUP_URL": "https://127.0.0.1:1/ip"}')
    for variable, value in (("SSL_CERT_FILE", pipe), ("SSL_CERT_DIR", f"{folder}:{pipe}")):
        refused(program, ["--settings", str(secure_look_up), "--data-dir", str(folder / "data")],
                f"{variable} names {pipe}, which is neither a file nor a folder",
                more_environment={variable: str(value)})
    bad_address = folder / "bad-address.json"
    bad_address.write_text('{"G_IP_LOOKUP_URL": "http://127.0.0.2/ip"}')
    refused(program, ["--settings", str(bad_address), "--data-dir", str(folder / "data")],
            "setting G_IP_LOOKUP_URL must be")


def refuses_command_line_mistakes(program, folder):
    """Each mistake is named on one line, and no default folder is made meanwhile."""
    home = folder / "home"
    home.mkdir()
    data = str(folder / "data")
    for arguments, expected in ((["--no-such-option"], "unknown option --no-such-option"),
                                (["-x", "--data-dir", data], "unknown option -x"),
                                (["--data-dir", data, "stray"], "unexpected argument stray"),
                                (["--data-dir"], "option --data-dir needs a folder"),
                                (["--data-dir", ""], "option --data-dir needs a folder"),
                                (["--data-dir=", "--settings", "absent.json"], "option --data-dir needs a folder"),
                                (["--data-dir", "--settings", "absent.json"], "option --data-dir needs a folder"),
                                (["--settings", "", "--data-dir", data], "option --settings needs a file"),
                                (["--data-dir", data, "--settings"], "option --settings needs a file"),
                                (["--data-dir", data, "--data-dir", data], "option --data-dir is given twice")):
        refused(program, arguments, expected, home=home)
    check("a refused command line made no folder", not any(home.iterdir()), f"{list(home.rglob('*'))}")
    shown = subprocess.run([program, "--help"], capture_output=True, text=True, timeout=PATIENCE_SECONDS)
    check("--help", shown.returncode == 0 and "--data-dir" in shown.stdout, f"status {shown.returncode}")


def started_in(folder, stack):
    server = stack.enter_context(subprocess.Popen(["Xvfb", "-displayfd", "1", "-screen", "0", "1280x720x24"],
                                                  stdout=subprocess.PIPE, text=True))
    stack.callback(server.terminate)
    return {**os.environ, "DISPLAY": f":{server.stdout.readline().strip()}", "SDL_AUDIODRIVER": "dummy"}


def ended(client, what, log=()):
    """Whether the client, sent a signal, ended by itself with status 0."""
    try:
        client.wait(timeout=10)
    except subprocess.TimeoutExpired:
        client.kill()
        client.wait()
        return check(what, False, "the client went on running")
    check(what, client.returncode == 0, f"status {client.returncode}, {''.join(log)}")
    return client.returncode == 0


def ends_on_signals(program, folder, environment):
    """Ends the client as a desktop does, and sees that it keeps at its end what it could not keep before."""
    def held_back(ignored):
        def start():
            # As a shell does for a job that it starts in the background, or nohup for one that outlives its terminal.
            signal.signal(ignored, signal.SIG_IGN)
            # No file grows past a byte until the limit is lifted, so the store can be kept only at the end.
            resource.setrlimit(resource.RLIMIT_FSIZE, (1, resource.RLIM_INFINITY))
            signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
        return start

    # Ctrl+C ends the client even where it came ignored; closing the terminal does not under nohup.
    for number, ignored, outlived in ((signal.SIGINT, signal.SIGINT, False), (signal.SIGTERM, signal.SIGINT, False),
                                      (signal.SIGHUP, signal.SIGINT, False), (signal.SIGHUP, signal.SIGHUP, True)):
        what = f"{number.name} with {ignored.name} ignored"
        data = folder / f"data-{number.name}-{ignored.name}"
        client = subprocess.Popen([program, "--data-dir", str(data)], env=environment, preexec_fn=held_back(ignored),
                                  stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        log, shown = [], threading.Event()
        def read():
            for line in client.stdout:
                log.append(line)
                if "LoginScene" in line:
                    shown.set()
            shown.set()
        reader = threading.Thread(target=read)
        reader.start()
        if not shown.wait(PATIENCE_SECONDS) or client.poll() is not None:
            client.kill()
            reader.join()
            check(what, False, f"the login never showed: {''.join(log)}")
            continue
        resource.prlimit(client.pid, resource.RLIMIT_FSIZE, (resource.RLIM_INFINITY, resource.RLIM_INFINITY))
        check(f"{what}: nothing kept yet", not (data / "store.json").exists())
        client.send_signal(number)
        if outlived:
            time.sleep(1)
            check(what, client.poll() is None, f"status {client.returncode}")
            client.send_signal(signal.SIGTERM)
        reader.join(timeout=10)
        if ended(client, what, log):
            stored = json.loads((data / "store.json").read_text()) if (data / "store.json").exists() else {}
            check(f"{what}: store", stored.get("package_version") == "1", f"{stored}")


def unread_output():
    """The end of a pipe whose reader has gone."""
    unread, output = os.pipe()
    os.close(unread)
    return output


def outlives_its_output(program, folder, environment):
    """As `zelqorix 2>&1 | head -c 60` does once head has what it wants."""
    # A start that cannot work still ends with its status when the line that says why cannot be written.
    output = unread_output()
    run = subprocess.run([program, "--settings", str(folder / "absent.json"), "--data-dir", str(folder / "data")],
                         env=environment, stdout=output, stderr=output, timeout=PATIENCE_SECONDS)
    os.close(output)
    check("a refused start with a closed output", run.returncode == 1, f"status {run.returncode}")

    data = folder / "data-piped"
    output = unread_output()
    client = subprocess.Popen([program, "--data-dir", str(data)], env=environment, stdout=output, stderr=output)
    os.close(output)
    deadline = time.monotonic() + PATIENCE_SECONDS
    while not (data / "store.json").exists() and client.poll() is None and time.monotonic() < deadline:
        time.sleep(0.2)
    # Long enough to reach the login, logging on the way.
    time.sleep(2)
    check("a closed output", client.poll() is None, f"status {client.returncode}")
    client.send_signal(signal.SIGTERM)
    ended(client, "SIGTERM with a closed output")


with ExitStack() as stack:
    folder = Path(stack.enter_context(tempfile.TemporaryDirectory()))
    refuses_what_cannot_work(sys.argv[1], folder)
    refuses_command_line_mistakes(sys.argv[1], folder)
    environment = started_in(folder, stack)
    ends_on_signals(sys.argv[1], folder, environment)
    outlives_its_output(sys.argv[1], folder, environment)
if failures:
    sys.exit("\n".join(failures))
