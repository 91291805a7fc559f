"""Plays the real program in a real window, from its start through a Rummy discard to its exit, and sees which renderer
it draws on.

Usage: test_window.py ZELQORIX. Each step waits for what a player would wait for: a colour at a place on the screen.
"""
import os
import struct
import subprocess
import sys
import tempfile
import time
from contextlib import ExitStack
from pathlib import Path

WIDTH, HEIGHT = 1280, 720
PATIENCE_SECONDS = 60
XWD_COLOUR_SIZE = 12


def gold(r, g, b):
    return r > 200 and 140 < g < 235 and b < 160


def green(r, g, b):
    return g > 180 and r < 120 and b < 140


class Screen:
    def __init__(self, framebuffer, environment):
        self.framebuffer, self.environment = framebuffer, environment

    def pixel(self, x, y):
        with self.framebuffer.open("rb") as dump:
            header = struct.unpack(">20I", dump.read(80))
            header_size, row_size, colours = header[0], header[12], header[19]
            dump.seek(header_size + colours * XWD_COLOUR_SIZE + y * row_size + x * 4)
            return dump.read(3)[::-1]

    def xdotool(self, *arguments):
        subprocess.run(["xdotool", *map(str, arguments)], env=self.environment, check=True)

    def click(self, x, y):
        self.xdotool("mousemove", x, y, "click", 1)

    def wait(self, what, colour, x, y, meanwhile=lambda: None):
        deadline = time.monotonic() + PATIENCE_SECONDS
        # Seen twice, so that something on its way past does not count.
        while not all(time.sleep(0.3) or colour(*self.pixel(x, y)) for _ in range(2)):
            if time.monotonic() > deadline:
                sys.exit(f"never saw {what}: ({x}, {y}) is {tuple(self.pixel(x, y))}")
            meanwhile()

    def press(self, button, x, y, meanwhile=lambda: None):
        self.wait(button, gold, x, y, meanwhile)
        self.click(x, y)


def play(screen):
    def draw_and_select():
        screen.click(490, 240)
        time.sleep(1)
        screen.click(640, 500)

    screen.press("Play as Guest", 1160, 410)
    screen.press("Play Now", 820, 515)
    screen.press("Discard", 915, 675, meanwhile=draw_and_select)
    screen.wait("the opponent's clock", green, 690, 76)
    screen.click(47, 46)
    screen.press("the confirmation of leaving", 700, 470)
    screen.wait("the lobby", gold, 820, 515)
    screen.xdotool("key", "Escape")
    screen.press("the confirmation of the exit", 700, 470)


def renderer_named(output, patience=0):
    """The client's line that says which renderer it draws on; empty when it has said none."""
    deadline = time.monotonic() + patience
    while True:
        lines = [line for line in output.read_text().splitlines() if line.startswith("drawing on")]
        if lines or time.monotonic() > deadline:
            return lines[0] if lines else ""
        time.sleep(0.2)


def started(stack, *command, **options):
    process = stack.enter_context(subprocess.Popen(command, text=True, **options))
    stack.callback(process.terminate)
    return process


with ExitStack() as stack:
    folder = Path(stack.enter_context(tempfile.TemporaryDirectory()))
    server = started(stack, "Xvfb", "-displayfd", "1", "-screen", "0", f"{WIDTH}x{HEIGHT}x24", "-fbdir", folder,
                     stdout=subprocess.PIPE)
    environment = {key: value for key, value in os.environ.items() if key != "SDL_RENDER_DRIVER"}
    environment |= {"DISPLAY": f":{server.stdout.readline().strip()}", "SDL_AUDIODRIVER": "dummy"}
    output = folder / "output.txt"
    with output.open("w") as sink:
        client = started(stack, sys.argv[1], "--data-dir", folder / "data", env=environment, stdout=sink,
                         stderr=subprocess.PIPE)
    play(Screen(folder / "Xvfb_screen0", environment))
    log = client.communicate(timeout=PATIENCE_SECONDS)[1]
    if client.returncode != 0 or "error:" in log:
        sys.exit(f"{log}exit status {client.returncode}")
    # Xvfb has no GPU: OpenGL there would draw every frame whole on the processor.
    if not renderer_named(output).startswith("drawing on SDL's software renderer"):
        sys.exit(f"the client chose badly: {renderer_named(output)!r}")

    named = folder / "named.txt"
    with named.open("w") as sink:
        started(stack, sys.argv[1], "--data-dir", folder / "data", env={**environment, "SDL_RENDER_DRIVER": "opengl"},
                stdout=sink, stderr=subprocess.DEVNULL)
    if not renderer_named(named, PATIENCE_SECONDS).startswith("drawing on SDL's opengl renderer"):
        sys.exit(f"the renderer named in SDL_RENDER_DRIVER did not win: {renderer_named(named)!r}")
