#!/usr/bin/env python3
"""Prints the same check on each face with two builds of the program and
says how many pixels of the printed pages differ.

One data folder is made by a first start of the first program (the
crash-report question answered, bank numbers of the user's, the next check
number 1045); each face's run gets a copy of it ("Personal" False for the
standard check, True for the personal one), so that both programs start
from the same files. On each run the date, payee, amount and memo are typed
on the face (the date set explicitly, so that the day of the run does not
show), Print is pressed, the page setup and the print dialog are taken as
they come ("Print to File (PDF)" into the run's home folder), and SIGTERM
ends the program. The PDF files are rendered at 300 dpi with pdftoppm and
each page is compared with ImageMagick's `compare -metric AE`: 0 is the
same page, pixel for pixel.

    DISPLAY=:30 tools/print-compare.py BEFORE/src/quillmark AFTER/src/quillmark [-o FOLDER]

Run it on a display of 1600x1200 with a window manager (Xvfb and openbox):
the fields are clicked at their places in the check's window. It prints
one line a page and face and exits 1 when a page differs or a run printed
nothing.
"""
import argparse
import glob
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
parser.add_argument("before")
parser.add_argument("after")
parser.add_argument("-o", dest="out", default=None, help="where the PDF files and pages go (default: a new temporary folder)")
options = parser.parse_args()
DISPLAY = os.environ.get("DISPLAY", ":30")
OUT = options.out or tempfile.mkdtemp(prefix="print-compare-")
os.makedirs(OUT, exist_ok=True)
APP = "com.orvanel.quillmarkIII"

# Each face's window title (a pattern: the personal face's names its
# size) and its fields' places in the window (from the
# window's upper left corner), then the toolbar's Print button.
FACES = {
    "standard": ("^Standard Check$", "False",
                 {"date": (521, 92), "payee": (351, 203), "amount": (754, 206), "memo": (326, 356)}),
    "personal": ("^Personal", "True",
                 {"date": (792, 125), "payee": (477, 177), "amount": (767, 175), "memo": (471, 284)}),
}
PRINT_BUTTON = (892, 23)
CHECK = {"date": "03/14/2026", "payee": "Ada Lovelace", "amount": "1234.56", "memo": "Garden seeds"}


def run(*args, **kw):
    return subprocess.run(list(args), capture_output=True, text=True,
                          env=dict(os.environ, DISPLAY=DISPLAY), **kw).stdout.strip()


def start(program, data_home, home):
    env = dict(os.environ, XDG_DATA_HOME=data_home, HOME=home, CUPS_SERVER="/nonexistent",
               DISPLAY=DISPLAY, LANG="en_US.UTF-8", TZ="UTC")
    return subprocess.Popen([program], env=env, cwd=home, stdout=subprocess.DEVNULL, stderr=subprocess.STDOUT)


def stop(p):
    if p.poll() is None:
        p.send_signal(signal.SIGTERM)
        try:
            p.wait(10)
        except subprocess.TimeoutExpired:
            p.kill()
            p.wait()


def base_folder(program):
    data_home = tempfile.mkdtemp(prefix="print-compare-base-")
    home = tempfile.mkdtemp(prefix="print-compare-home-")
    p = start(program, data_home, home)
    time.sleep(4)
    stop(p)
    folder = os.path.join(data_home, APP)
    vire = os.path.join(folder, "Vire.csv")
    text = open(vire, encoding="utf-8").read()
    text = text.replace("CurrentCheckNumber\t;\t1\n", "CurrentCheckNumber\t;\t1045\n")
    text += "ReportCrashes\t;\tFalse\n"
    open(vire, "w", encoding="utf-8").write(text)
    with open(os.path.join(folder, "Default.MICRLIneBox.dat"), "w") as f:
        f.write("021000021\t555666777\n")
    return data_home


def window_origin(title):
    for _ in range(20):
        ids = run("xdotool", "search", "--onlyvisible", "--name", title).split()
        if ids:
            geometry = run("xdotool", "getwindowgeometry", ids[0])
            for line in geometry.splitlines():
                if "Position:" in line:
                    x, y = line.split("Position:")[1].split("(")[0].strip().split(",")
                    return int(x), int(y)
        time.sleep(0.5)
    return None


def click(origin, place):
    run("xdotool", "mousemove", str(origin[0] + place[0]), str(origin[1] + place[1]), "click", "1")
    time.sleep(0.4)


def print_check(program, base, face, label):
    title, personal, places = FACES[face]
    data_home = tempfile.mkdtemp(prefix="print-compare-data-")
    home = tempfile.mkdtemp(prefix="print-compare-home-")
    shutil.copytree(os.path.join(base, APP), os.path.join(data_home, APP))
    # The account's layout, read at the start, names the face over the
    # preferences: both say it.
    for name in ("Vire.csv", "Default.tsv"):
        path = os.path.join(data_home, APP, name)
        if os.path.exists(path):
            with open(path, "a", encoding="utf-8") as f:
                f.write("Personal\t;\t%s\n" % personal)
    p = start(program, data_home, home)
    time.sleep(5)
    origin = window_origin(title)
    if origin is None:
        stop(p)
        return None
    for field in ("date", "payee", "amount", "memo"):
        click(origin, places[field])
        if field == "date":
            run("xdotool", "key", "ctrl+a")
        run("xdotool", "type", "--delay", "30", CHECK[field])
    time.sleep(0.5)
    run("import", "-window", "root", os.path.join(OUT, "%s-%s.png" % (label, face)))
    click(origin, PRINT_BUTTON)
    time.sleep(2)
    run("xdotool", "key", "Return")  # the page setup, as it comes
    time.sleep(2)
    run("xdotool", "key", "Return")  # the print dialog: Print to File (PDF)
    pdf = os.path.join(home, "print.pdf")
    for _ in range(20):
        if os.path.exists(pdf) and p.poll() is None:
            break
        time.sleep(0.5)
    time.sleep(1)
    stop(p)
    if not os.path.exists(pdf):
        return None
    kept = os.path.join(OUT, "%s-%s.pdf" % (label, face))
    shutil.copyfile(pdf, kept)
    subprocess.run(["pdftoppm", "-r", "300", "-png", kept, kept[:-4]], check=True)
    return sorted(glob.glob(kept[:-4] + "-*.png"))


base = base_folder(options.before)
same = True
for face in FACES:
    before = print_check(options.before, base, face, "before")
    after = print_check(options.after, base, face, "after")
    if not before or not after or len(before) != len(after):
        print("%s: no PDF or not the same number of pages (before %s, after %s)"
              % (face, len(before or []), len(after or [])))
        same = False
        continue
    for page, (a, b) in enumerate(zip(before, after), 1):
        r = subprocess.run(["compare", "-metric", "AE", a, b, os.path.join(OUT, "diff-%s-%d.png" % (face, page))],
                           capture_output=True, text=True)
        pixels = r.stderr.strip()
        print("%s page %d: %s pixels differ" % (face, page, pixels))
        same = same and pixels == "0"
print("pages and PDF files in", OUT)
sys.exit(0 if same else 1)
