"""Times a tap in a real window: from the press on Play Now in the lobby to the first pixel that it changes.

Usage: taps.py BUILD_FOLDER. Starts its own X server, whose screen it reads from memory as the server draws it.
"""
import ctypes
import mmap
import os
import random
import statistics
import struct
import subprocess
import sys
import tempfile
import time
from contextlib import ExitStack
from pathlib import Path

BUILD = Path(sys.argv[1])
WIDTH, HEIGHT = 1280, 720
TAPS = 60
PLAY_NOW = 820, 515
# Off every button, so that a press held there and let go does nothing.
ASIDE = 640, 140
# A block inside Play Now: the press tints all of it.
WATCHED = range(PLAY_NOW[1] - 8, PLAY_NOW[1] + 8), range(PLAY_NOW[0] - 30, PLAY_NOW[0] + 30)
PATIENCE_SECONDS = 60
XWD_COLOUR_SIZE = 12


class Screen:
    """The server's own frame buffer, and its input as a device would give it."""

    def __init__(self, framebuffer, display):
        with framebuffer.open("rb") as dump:
            header = struct.unpack(">20I", dump.read(80))
            self.memory = mmap.mmap(dump.fileno(), 0, prot=mmap.PROT_READ)
        self.start, self.row = header[0] + header[19] * XWD_COLOUR_SIZE, header[12]
        self.x11 = ctypes.CDLL("libX11.so.6")
        self.xtest = ctypes.CDLL("libXtst.so.6")
        self.x11.XOpenDisplay.restype = ctypes.c_void_p
        self.x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        self.xtest.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int,
                                                    ctypes.c_ulong]
        self.xtest.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
        self.display = self.x11.XOpenDisplay(display.encode())
        if not self.display:
            sys.exit(f"cannot reach the X server {display}")

    def block(self, rows=WATCHED[0], columns=WATCHED[1]):
        starts = (self.start + y * self.row + columns.start * 4 for y in rows)
        return b"".join(self.memory[at:at + len(columns) * 4] for at in starts)

    def pixel(self, x, y):
        at = self.start + y * self.row + x * 4
        return tuple(self.memory[at:at + 3][::-1])

    def move(self, x, y):
        self.xtest.XTestFakeMotionEvent(self.display, -1, x, y, 0)
        self.x11.XSync(self.display, 0)

    def button(self, down):
        self.xtest.XTestFakeButtonEvent(self.display, 1, down, 0)
        self.x11.XSync(self.display, 0)

    def wait_until(self, what, done, seconds=PATIENCE_SECONDS):
        deadline = time.monotonic() + seconds
        while not done():
            if time.monotonic() > deadline:
                sys.exit(f"never saw {what}")
            time.sleep(0.01)


def gold(r, g, b):
    return r > 200 and 140 < g < 235 and b < 160


def still(screen, seconds=0.15):
    """True when the watched block holds for `seconds`."""
    first = screen.block()
    deadline = time.perf_counter() + seconds
    while time.perf_counter() < deadline:
        if screen.block() != first:
            return False
        time.sleep(0.005)
    return True


def tap(screen):
    """Milliseconds from the press to the first changed pixel; then lets go elsewhere, so that nothing opens."""
    screen.move(*PLAY_NOW)
    screen.wait_until("Play Now hold still", lambda: still(screen))
    # Anywhere in a frame, as a player's tap would come.
    time.sleep(random.uniform(0, 1 / 60))
    before = screen.block()
    began = time.perf_counter()
    screen.button(True)
    while screen.block() == before:
        if time.perf_counter() - began > 1:
            sys.exit("the press on Play Now changed nothing")
    shown = time.perf_counter()
    time.sleep(0.05)
    screen.move(*ASIDE)
    screen.button(False)
    screen.wait_until("Play Now come back", lambda: screen.block() == before, 2)
    return 1000 * (shown - began)


with ExitStack() as stack:
    folder = Path(stack.enter_context(tempfile.TemporaryDirectory()))
    (folder / "data").mkdir()
    server = stack.enter_context(subprocess.Popen(
        ["Xvfb", "-displayfd", "1", "-screen", "0", f"{WIDTH}x{HEIGHT}x24", "-fbdir", folder, "-nolisten", "tcp"],
        stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True))
    stack.callback(server.terminate)
    display = f":{server.stdout.readline().strip()}"
    client = stack.enter_context(subprocess.Popen(
        [BUILD / "client_run", folder / "data", "lobby"], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True,
        env={**os.environ, "DISPLAY": display, "SDL_RENDER_DRIVER": "software", "SDL_AUDIODRIVER": "dummy"}))
    stack.callback(client.kill)
    if "shown\n" not in client.stdout:
        sys.exit("the client showed nothing")
    screen = Screen(folder / "Xvfb_screen0", display)
    screen.wait_until("the lobby", lambda: gold(*screen.pixel(*PLAY_NOW)))
    time.sleep(2)
    times = sorted(tap(screen) for _ in range(TAPS))
    p90 = times[int(0.9 * len(times))]
    print(f"{'tap on Play Now to its first pixel, mean':<44}{statistics.mean(times):>12.2f} ms")
    print(f"{'tap on Play Now to its first pixel, p90':<44}{p90:>12.2f} ms{f'max {times[-1]:.2f} ms':>16}")
