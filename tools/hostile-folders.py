#!/usr/bin/env python3
"""Starts the real program over hostile data folders and checks that each
start shows a window and that no file the user had is lost.

A first start makes a data folder (the crash-report question answered, the
account given bank numbers of its own). Each case then plants one thing in
a copy of it: a pipe, a link to /dev/zero or a folder in place of a file
the program reads, random bytes, a letter that is no RTF, a torn
preferences file, a stale lock, numbers at the ends of what a file may
hold. The program is started on the X display, its windows are listed and
the screen is saved as <case>.png, and SIGTERM ends it (which saves as a
quit does). For each case it prints the windows, the exit code, and what
was lost: a file neither unchanged nor kept beside as <name>.bak (or
<name>.N.bak) byte for byte, or the routing number gone from the
preferences or the MICR file; and any file left that its owner cannot read
and write, and any sanitizer report of the program's.

    DISPLAY=:30 tools/hostile-folders.py build/src/quillmark [-o FOLDER] [CASE...]

CASE picks the cases whose names contain it (fifo-, zero-, dir-, junk-,
lock-, absurd- ...). Run it on a display with a window manager (Xvfb and
openbox); an ASan/UBSan build of the program is run the same way, with
ASAN_OPTIONS=detect_leaks=0 and UBSAN_OPTIONS=halt_on_error=1 set.
"""
import argparse
import hashlib
import os
import shutil
import signal
import stat
import subprocess
import sys
import tempfile
import time

parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
parser.add_argument("program")
parser.add_argument("-o", dest="out", default=None, help="where the screenshots go (default: a new temporary folder)")
parser.add_argument("cases", nargs="*")
options = parser.parse_args()
BIN = os.path.abspath(options.program)
DISPLAY = os.environ.get("DISPLAY", ":30")
OUT = options.out or tempfile.mkdtemp(prefix="hostile-shots-")
ONLY = options.cases
os.makedirs(OUT, exist_ok=True)
APP = "com.orvanel.quillmarkIII"
RUNTIME = tempfile.mkdtemp(prefix="hostile-runtime-")


def env_for(home):
    e = dict(os.environ, XDG_DATA_HOME=home, CUPS_SERVER="/nonexistent", DISPLAY=DISPLAY, LANG="en_US.UTF-8", XDG_RUNTIME_DIR=RUNTIME)
    return e

def windows():
    """The titles of the top-level windows mapped on the display."""
    r = subprocess.run(["xwininfo", "-root", "-tree"], capture_output=True, text=True,
                       env=dict(os.environ, DISPLAY=DISPLAY))
    names = []
    for line in r.stdout.splitlines():
        line = line.strip()
        if line.startswith("0x") and '"' in line:
            wid, title = line.split(" ", 1)[0], line.split('"')[1]
            info = subprocess.run(["xwininfo", "-id", wid], capture_output=True, text=True,
                                  env=dict(os.environ, DISPLAY=DISPLAY)).stdout
            if "IsViewable" in info and title not in ("Openbox", "Qt Selection Owner for quillmark"):
                names.append(title)
    return names

def start(home, seconds, output=os.devnull):
    with open(output, "w") as out:
        p = subprocess.Popen([BIN], env=env_for(home), stdout=out, stderr=subprocess.STDOUT)
    time.sleep(seconds)
    return p

def stop(p):
    if p.poll() is None:
        p.send_signal(signal.SIGTERM)
        try:
            p.wait(10)
        except subprocess.TimeoutExpired:
            p.kill(); p.wait()
            return "killed after SIGTERM"
    return p.returncode

def base_folder():
    home = tempfile.mkdtemp(prefix="hostile-")
    stop(start(home, 4))
    # The crash-report question answered as "Don't Report", so that it does
    # not stand in front of every case's own message.
    with open(os.path.join(home, APP, "Vire.csv"), "a") as f:
        f.write("ReportCrashes\t;\tFalse\n")
    # Bank numbers of the user's, so that a case that loses them shows.
    with open(os.path.join(home, APP, "Default.MICRLIneBox.dat"), "w") as f:
        f.write("021000021\t555666777\n")
    vire = os.path.join(home, APP, "Vire.csv")
    text = open(vire, encoding="utf-8").read()
    text = text.replace("Routing\t;\t\n", "Routing\t;\t021000021\n").replace("Account\t;\t\n", "Account\t;\t555666777\n")
    open(vire, "w", encoding="utf-8").write(text)
    return home

def snapshot(folder):
    snap = {}
    for n in os.listdir(folder):
        path = os.path.join(folder, n)
        st = os.lstat(path)
        if stat.S_ISREG(st.st_mode):
            with open(path, "rb") as f:
                snap[n] = ("file", hashlib.sha256(f.read()).hexdigest(), stat.S_IMODE(st.st_mode))
        elif stat.S_ISLNK(st.st_mode):
            snap[n] = ("link", os.readlink(path), 0)
        elif stat.S_ISDIR(st.st_mode):
            snap[n] = ("dir", tuple(sorted(os.listdir(path))), stat.S_IMODE(st.st_mode))
        elif stat.S_ISFIFO(st.st_mode):
            snap[n] = ("fifo", "", stat.S_IMODE(st.st_mode))
    return snap

def kept(before, after):
    """What of before is neither unchanged nor kept as a .bak beside."""
    lost = []
    for name, what in before.items():
        if name == "Quillmark.lock":
            continue
        candidates = [name] + [n for n in after if n.startswith(name + ".") and n.endswith(".bak")]
        if not any(after.get(c, (None,))[:2] == what[:2] for c in candidates):
            lost.append(f"{name} ({what[0]})")
    return lost

def run_case(name, plant, base):
    home = tempfile.mkdtemp(prefix="hostile-case-")
    shutil.copytree(os.path.join(base, APP), os.path.join(home, APP), symlinks=True)
    folder = os.path.join(home, APP)
    plant(folder)
    before = snapshot(folder)
    output = os.path.join(home, "output.txt")
    p = start(home, 3.5, output)
    names = windows()
    subprocess.run(["import", "-window", "root", os.path.join(OUT, name + ".png")],
                   env=dict(os.environ, DISPLAY=DISPLAY), capture_output=True)
    rc = stop(p)
    lines = open(output, errors="replace").read().splitlines()
    sanitizer = [line for line in lines if "runtime error" in line or "Sanitizer" in line]
    after = snapshot(folder)
    lost = kept(before, after)
    for n in ("Vire.csv", "Default.MICRLIneBox.dat"):
        path = os.path.join(folder, n)
        if os.path.isfile(path) and not os.path.islink(path) and before.get(n, ("",))[0] == "file":
            if b"021000021" not in open(path, "rb").read():
                lost.append(f"the routing number in {n}")
    closed = [f"{n}:{oct(after[n][2])}" for n in after
              if after[n][0] == "file" and after[n][2] & 0o600 != 0o600]
    print(f"{name}: windows={names} rc={rc} lost={lost} unreadable-after={closed}")
    if sanitizer:
        print("   SANITIZER:", " | ".join(sanitizer[:3]))
    if lost or closed or sanitizer:
        print("   kept for a look:", home)
    else:
        shutil.rmtree(home)
    sys.stdout.flush()


def write(folder, n, data, mode=None):
    path = os.path.join(folder, n)
    if os.path.lexists(path):
        if os.path.isdir(path) and not os.path.islink(path):
            shutil.rmtree(path)
        else:
            os.remove(path)
    with open(path, "wb") as f:
        f.write(data)
    if mode is not None:
        os.chmod(path, mode)

def replace_with(kind):
    def plant_for(n):
        def plant(folder):
            path = os.path.join(folder, n)
            if os.path.lexists(path):
                os.remove(path)
            if kind == "fifo":
                os.mkfifo(path)
            elif kind == "zero":
                os.symlink("/dev/zero", path)
            elif kind == "dir":
                os.mkdir(path); open(os.path.join(path, "x"), "w").close()
        return plant
    return plant_for

junk = os.urandom(1 << 20)
FILES = ["Vire.csv", "Default.csv", "Default.tsv", "DefaultLetter.rtf", "Default.MICRLIneBox.dat",
         "Default.TextBox1.dat", "CrashReport.settings", "Checks.journal"]
CASES = {}
for n in FILES:
    for kind in ("fifo", "zero", "dir"):
        CASES[f"{kind}-{n}"] = replace_with(kind)(n)
for n in ["Vire.csv", "Default.csv", "Default.tsv", "DefaultLetter.rtf", "Default.MICRLIneBox.dat", "Default.TextBox1.dat"]:
    CASES[f"junk-{n}"] = (lambda n: lambda f: write(f, n, junk))(n)
def fifo_certificates(f):
    """The crash report's CertificateFile names a pipe, which once held the quit for good."""
    pipe = os.path.join(f, "authorities.pem")
    os.mkfifo(pipe)
    write(f, "CrashReport.settings", f"Host\t;\t127.0.0.1\nCertificateFile\t;\t{pipe}\n".encode(), 0o600)
CASES["fifo-CertificateFile"] = fifo_certificates
CASES["text-letter"] = lambda f: write(f, "DefaultLetter.rtf", ("Dear bank,\n" * 30000).encode())
CASES["utf16-letter"] = lambda f: write(f, "DefaultLetter.rtf", "Dear bank, \u00e9t\u00e9\n".encode("utf-16"))
def torn_by_nuls(f):
    """4 KB of NUL bytes in the midst of the preferences."""
    text = open(os.path.join(f, "Vire.csv"), "rb").read()
    write(f, "Vire.csv", text[:2000] + b"\0" * 4096 + text[2000:])


CASES["nul-torn-Vire.csv"] = torn_by_nuls
for lock, data in [("empty", b""), ("junk", junk[:300]), ("otherhost", b"otherhost:1234\n"), ("deadpid", b"999999\n")]:
    CASES[f"lock-{lock}"] = (lambda d: lambda f: write(f, "Quillmark.lock", d))(data)


def lock_folder(f):
    """An empty folder where the lock file belongs."""
    path = os.path.join(f, "Quillmark.lock")
    if os.path.lexists(path):
        os.remove(path)
    os.mkdir(path)


CASES["lock-emptydir"] = lock_folder


def absurd_with(value, every):
    """Vire.csv with the check's size, or every number it holds, set to value."""
    def plant(f):
        lines = open(os.path.join(f, "Vire.csv"), "rb").read().decode("utf-8", "replace").split("\n")
        out = []
        for line in lines:
            parts = line.split("\t")
            if len(parts) >= 3:
                number = parts[2].strip().lstrip("-").replace(".", "", 1).isdigit()
                if parts[0] in ("StandardCheckHeight", "StandardCheckWidth") or (every and number):
                    parts[2] = value
            out.append("\t".join(parts))
        write(f, "Vire.csv", "\n".join(out).encode())
    return plant
for value in ("2147483648", "-2147483649", "2147483647", "1e308", "-99999999999"):
    CASES[f"absurd-{value}-size"] = absurd_with(value, False)
    CASES[f"absurd-{value}-every"] = absurd_with(value, True)

if __name__ == "__main__":
    base = base_folder()
    print("screenshots in", OUT)
    for name, plant in CASES.items():
        if ONLY and not any(o in name for o in ONLY):
            continue
        run_case(name, plant, base)
    shutil.rmtree(base)
