#!/usr/bin/env python3
"""Times a check committed in the real program over a long register.

Starts the program (build/src/quillmark) on an X display over a data folder
of its own holding a register of --rows rows, types checks on the face as a
user does (payee, amount, memo), presses Return and at once a key into the
payee, and prints for each check:
  - on the disk: from the Return until the queue file holds the check (the
    check files are written as one group, the queue last, so the register
    and the next number are then on the disk too); goal 1 s;
  - the next key: from that key's press until the payee shows it on the
    screen; goal 16 ms.
Keys go through the XTest extension and the screen is read with XGetImage,
from this process, so that no other program's start is timed. Without an X
server on the display, Xvfb and openbox are started for the run and ended.

    tools/commit-timing.py --display :15 --rows 300000 --checks 5
"""
import argparse
import ctypes
import ctypes.util
import os
import shutil
import subprocess
import sys
import tempfile
import threading
import time

X11 = ctypes.CDLL(ctypes.util.find_library("X11"))
XTST = ctypes.CDLL(ctypes.util.find_library("Xtst"))


class XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.POINTER(ctypes.c_char)),
                ("byte_order", ctypes.c_int), ("bitmap_unit", ctypes.c_int),
                ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int), ("depth", ctypes.c_int),
                ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int),
                ("red_mask", ctypes.c_ulong), ("green_mask", ctypes.c_ulong), ("blue_mask", ctypes.c_ulong),
                ("obdata", ctypes.c_void_p), ("create_image", ctypes.c_void_p),
                ("destroy_image", ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p))]


X11.XOpenDisplay.restype = ctypes.c_void_p
X11.XOpenDisplay.argtypes = [ctypes.c_char_p]
X11.XDefaultRootWindow.restype = ctypes.c_ulong
X11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
X11.XGetImage.restype = ctypes.POINTER(XImage)
X11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                          ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
X11.XStringToKeysym.restype = ctypes.c_ulong
X11.XStringToKeysym.argtypes = [ctypes.c_char_p]
X11.XKeysymToKeycode.restype = ctypes.c_ubyte
X11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
X11.XFlush.argtypes = [ctypes.c_void_p]
XTST.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]

# Where the face's fields lie in the main window (its client area, at the
# program's first start on a 1600 x 1000 screen).
PAYEE = (350, 224)
AMOUNT = (756, 224)
MEMO = (327, 375)
# The start of the payee's text, where a key typed into it shows.
PAYEE_TEXT = (100, 213, 160, 23)


class Screen:
    def __init__(self, display):
        self.dpy = X11.XOpenDisplay(display.encode())
        if not self.dpy:
            raise RuntimeError("cannot open display " + display)
        self.root = X11.XDefaultRootWindow(self.dpy)

    def grab(self, x, y, w, h):
        image = X11.XGetImage(self.dpy, self.root, x, y, w, h, ctypes.c_ulong(-1).value, 2)  # ZPixmap
        line = image.contents.bytes_per_line
        pixels = bytes(ctypes.string_at(image.contents.data, line * h))
        image.contents.destroy_image(image)
        return pixels

    def key(self, name):
        code = X11.XKeysymToKeycode(self.dpy, X11.XStringToKeysym(name.encode()))
        XTST.XTestFakeKeyEvent(self.dpy, code, 1, 0)
        XTST.XTestFakeKeyEvent(self.dpy, code, 0, 0)
        X11.XFlush(self.dpy)


def write_data_folder(home, rows):
    folder = os.path.join(home, "com.orvanel.quillmarkIII")
    os.makedirs(folder)
    with open(os.path.join(folder, "Vire.csv"), "w", encoding="utf-8") as f:
        f.write("ReportCrashes\t;\tFalse\n")
    with open(os.path.join(folder, "Default.csv"), "w", encoding="utf-8") as f:
        f.write("01/01/17\t\t\tBeginning Balance\t0\t\t+1000.00\t\n")
        for r in range(1, rows):
            f.write("03/%02d/17\t%d\tPayee %d\tMemo %d\t%d\t-%d.25\t\t\n"
                    % (r % 28 + 1, 1000 + r, r % 300, r, 1 if r % 3 == 0 else 0, r % 900 + 100))
    return folder


def xdotool(display, *args):
    return subprocess.run(["xdotool", *args], env=dict(os.environ, DISPLAY=display), check=True,
                          capture_output=True, text=True).stdout


def window_origin(display, pid):
    for _ in range(600):
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid), "--name", "Check"],
                               env=dict(os.environ, DISPLAY=display), capture_output=True, text=True).stdout.split()
        if found:
            info = subprocess.run(["xwininfo", "-id", found[0]], env=dict(os.environ, DISPLAY=display),
                                  capture_output=True, text=True).stdout
            values = {line.split(":")[0].strip(): line.split(":")[1].strip() for line in info.splitlines()
                      if ":" in line}
            return int(values["Absolute upper-left X"]), int(values["Absolute upper-left Y"])
        time.sleep(0.1)
    raise RuntimeError("the program's window did not come")


def wait_for(path, text, clock, limit):
    """When the file first holds the text, in the clock's seconds."""
    while clock() < limit:
        try:
            with open(path, "rb") as f:
                if text in f.read():
                    return clock()
        except OSError:
            pass
        time.sleep(0.0005)
    return None


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--display", default=":15")
    parser.add_argument("--rows", type=int, default=300000)
    parser.add_argument("--checks", type=int, default=5)
    parser.add_argument("--program", default=os.path.join(os.path.dirname(__file__), "..", "build", "src",
                                                          "quillmark"))
    args = parser.parse_args()

    started = []
    try:
        screen = Screen(args.display)
    except RuntimeError:
        started.append(subprocess.Popen(["Xvfb", args.display, "-screen", "0", "1600x1000x24"],
                                        stderr=subprocess.DEVNULL))
        time.sleep(1.5)
        started.append(subprocess.Popen(["openbox"], env=dict(os.environ, DISPLAY=args.display),
                                        stderr=subprocess.DEVNULL))
        time.sleep(1)
        screen = Screen(args.display)
    home = tempfile.mkdtemp()
    program = None
    try:
        folder = write_data_folder(home, args.rows)
        program = subprocess.Popen([args.program], env=dict(os.environ, DISPLAY=args.display, XDG_DATA_HOME=home),
                                   stderr=subprocess.DEVNULL)
        ox, oy = window_origin(args.display, program.pid)
        time.sleep(2)

        def click(at):
            xdotool(args.display, "mousemove", str(ox + at[0]), str(oy + at[1]), "click", "1")
            time.sleep(0.2)

        text = (ox + PAYEE_TEXT[0], oy + PAYEE_TEXT[1], PAYEE_TEXT[2], PAYEE_TEXT[3])
        # The payee holding the key alone, the caret shown and hidden.
        click(PAYEE)
        screen.key("x")
        time.sleep(0.3)
        shown = set()
        for _ in range(30):
            shown.add(screen.grab(*text))
            time.sleep(0.05)
        screen.key("BackSpace")
        time.sleep(0.5)

        print("%d rows; load average %s" % (args.rows, open("/proc/loadavg").read().split(" ")[0]))
        print("%-8s %15s %12s" % ("check", "on the disk", "next key"))
        disk, keys = [], []
        for n in range(1, args.checks + 1):
            payee = "Committed %d" % n
            click(PAYEE)
            xdotool(args.display, "type", "--delay", "20", payee)
            click(AMOUNT)
            xdotool(args.display, "type", "--delay", "20", "25.00")
            click(MEMO)
            xdotool(args.display, "type", "--delay", "20", "Rent")
            time.sleep(1.5)  # what the write-through writes as the check is typed is on the disk

            origin = time.perf_counter()
            clock = lambda: time.perf_counter() - origin
            on_disk = []
            watcher = threading.Thread(target=lambda: on_disk.append(
                wait_for(os.path.join(folder, "Default.pq"), (payee + "\t").encode(), clock, 20)))
            watcher.start()
            screen.key("Return")
            screen.key("x")
            pressed = clock()
            seen = None
            while clock() < 5:
                if screen.grab(*text) in shown:
                    seen = clock()
                    break
            watcher.join()
            disk.append(on_disk[0])
            keys.append(None if seen is None else seen - pressed)
            print("%-8d %12s ms %9s ms" % (n, "%.0f" % (on_disk[0] * 1000) if on_disk[0] else "never",
                                           "%.1f" % (keys[-1] * 1000) if keys[-1] is not None else "never"))
            screen.key("BackSpace")
            time.sleep(0.5)
        done = [d for d in disk if d is not None]
        shown_keys = [k for k in keys if k is not None]
        if done and shown_keys:
            print("median: on the disk %.0f ms (worst %.0f), next key %.1f ms (worst %.1f); goals 1000 ms, 16 ms"
                  % (sorted(done)[len(done) // 2] * 1000, max(done) * 1000,
                     sorted(shown_keys)[len(shown_keys) // 2] * 1000, max(shown_keys) * 1000))
        return 0 if len(done) == len(disk) and len(shown_keys) == len(keys) else 1
    finally:
        if program:
            program.kill()
            program.wait()
        for process in reversed(started):
            process.terminate()
            process.wait()
        shutil.rmtree(home, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
