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

Some cases then act as a user would: they answer the messages of the
start, type a check and commit it with Return (windows-after-act, and
<case>-after.png), and start the program once more (again-windows, and
<case>-again.png: a window besides the check's is a message the second
start still gives); each checks what its files must hold afterwards. The
modes 0000 and 0200 on the register and Vire.csv, a register that is a link
into another folder, a data folder whose name is no UTF-8, registers in
UTF-16 and with a TAB inside a cell are such cases. Root ignores modes:
run the mode- cases as an ordinary user (runuser -u nobody -- ...), the
data folders being made in the temporary folder by the run itself.

CASE picks the cases whose names contain it (fifo-, zero-, dir-, junk-,
lock-, absurd-, mode-, link-, path-, utf16-, tab- ...). Run it on a display
with a window manager (Xvfb and openbox); an ASan/UBSan build of the
program is run the same way, with ASAN_OPTIONS=detect_leaks=0 and
UBSAN_OPTIONS=halt_on_error=1 set.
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

def xdotool(*args):
    return subprocess.run(["xdotool", *args], capture_output=True, text=True,
                          env=dict(os.environ, DISPLAY=DISPLAY)).stdout.strip()

def commit_check(payee):
    """Answers every message of the start with Return, then types a check
    on the face and commits it with Return in the memo."""
    for _ in range(6):
        if all(name == "Standard Check" for name in windows()):
            break
        xdotool("key", "Return")
        time.sleep(0.7)
    face = xdotool("search", "--onlyvisible", "--name", "^Standard Check$").split()
    if not face:
        return
    # Places in the check's window (its content's upper left corner).
    for (x, y), text in (((403, 224), payee), ((754, 225), "12.50"), ((325, 375), "Ink")):
        xdotool("mousemove", "--window", face[0], str(x), str(y), "click", "1")
        time.sleep(0.3)
        xdotool("type", "--delay", "30", text)
    xdotool("key", "Return")
    time.sleep(1.5)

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

def digest(path):
    """The bytes of a regular file as a hash; None when they cannot be read
    (a mode) or it is no regular file (a link to /dev/zero never ends)."""
    if not os.path.isfile(path):
        return None
    try:
        with open(path, "rb") as f:
            return hashlib.sha256(f.read()).hexdigest()
    except OSError:
        return None

def snapshot(folder):
    snap = {}
    for n in os.listdir(folder):
        path = os.path.join(folder, n)
        st = os.lstat(path)
        if stat.S_ISREG(st.st_mode):
            snap[n] = ("file", digest(path) or f"unreadable {st.st_ino}", stat.S_IMODE(st.st_mode))
        elif stat.S_ISLNK(st.st_mode):
            # With what it leads to: nothing may be written through it.
            snap[n] = ("link", os.readlink(path), 0, digest(path))
        elif stat.S_ISDIR(st.st_mode):
            snap[n] = ("dir", tuple(sorted(os.listdir(path))), stat.S_IMODE(st.st_mode))
        elif stat.S_ISFIFO(st.st_mode):
            snap[n] = ("fifo", "", stat.S_IMODE(st.st_mode))
    return snap

def kept(folder, before, after, changes=()):
    """What of before is neither unchanged nor kept as a .bak beside, but
    the files the case's check changes (which its verify looks at). A link
    may have become a file of its own, but what it led to must be as it was."""
    lost = []
    for name, what in before.items():
        if name == "Quillmark.lock" or name in changes:
            continue
        if what[0] == "link":
            target = os.path.join(folder, what[1])
            if what[3] is not None and digest(target) != what[3]:
                lost.append(f"{what[1]} (written through the link {name})")
            continue
        candidates = [name] + [n for n in after if n.startswith(name + ".") and n.endswith(".bak")]
        if not any(after.get(c, (None,))[:2] == what[:2] for c in candidates):
            lost.append(f"{name} ({what[0]})")
    return lost

def shoot(name):
    subprocess.run(["import", "-window", "root", os.path.join(OUT, name + ".png")],
                   env=dict(os.environ, DISPLAY=DISPLAY), capture_output=True)

def run_case(name, case, base):
    if callable(case):
        case = {"plant": case}
    home = tempfile.mkdtemp(prefix="hostile-case-")
    # The folder XDG_DATA_HOME names: the case's own name inside the home.
    data_home = os.path.join(home, case.get("data_home", ""))
    os.makedirs(data_home, exist_ok=True)
    shutil.copytree(os.path.join(base, APP), os.path.join(data_home, APP), symlinks=True)
    folder = os.path.join(data_home, APP)
    case["plant"](folder)
    before = snapshot(folder)
    output = os.path.join(home, "output.txt")
    p = start(data_home, 3.5, output)
    names = windows()
    shoot(name)
    report = ""
    if "act" in case:
        case["act"]()
        report += f" windows-after-act={windows()}"
        shoot(name + "-after")
    rc = stop(p)
    if "act" in case:
        again = start(data_home, 3.5, os.path.join(home, "output-again.txt"))
        report += f" again-windows={windows()}"
        shoot(name + "-again")
        stop(again)
    lines = []
    for out in ("output.txt", "output-again.txt"):
        if os.path.exists(os.path.join(home, out)):
            lines += open(os.path.join(home, out), errors="replace").read().splitlines()
    sanitizer = [line for line in lines if "runtime error" in line or "Sanitizer" in line]
    after = snapshot(folder)
    lost = kept(folder, before, after, case.get("changes", ()))
    # Nothing made beside the folder the variable names.
    made = sorted(n for n in os.listdir(home) if n not in ("output.txt", "output-again.txt", case.get("data_home", APP)))
    if case.get("data_home") and made:
        lost.append(f"folders made beside it: {made}")
    lost += case.get("verify", lambda f: [])(folder)
    for n in ("Vire.csv", "Default.MICRLIneBox.dat"):
        path = os.path.join(folder, n)
        if os.path.isfile(path) and not os.path.islink(path) and before.get(n, ("",))[0] == "file":
            try:
                if b"021000021" not in open(path, "rb").read():
                    lost.append(f"the routing number in {n}")
            except OSError:
                pass  # a file its owner cannot read: unreadable-after names it
    # A file the program wrote that its owner cannot read and write; the
    # user's own file set aside as it was keeps its mode.
    as_it_was = {what[:2] for what in before.values()}
    closed = [f"{n}:{oct(after[n][2])}" for n in after
              if after[n][0] == "file" and after[n][2] & 0o600 != 0o600
              and not (n.endswith(".bak") and after[n][:2] in as_it_was)]
    print(f"{name}: windows={names}{report} rc={rc} lost={lost} unreadable-after={closed}")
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

# A register of the opening row and three checks, and what a check typed
# by a case adds to it.
HISTORY = "01/01/24\t\t\tBeginning balance\t0\t0.00\t995.00\t\n" + "".join(
    f"01/0{n}/24\t{n}\tPayee {n}\tRent\t0\t-10.00\t{995 - 10 * n}.00\t\n" for n in (1, 2, 3))
TYPED = "Typed Payee"

def holds(name, *texts):
    """The case's file must hold each text once it is over, and be readable."""
    def verify(folder):
        try:
            content = open(os.path.join(folder, name), "rb").read().decode("utf-8", "replace")
        except OSError as error:
            return [f"{name} unreadable: {error.strerror}"]
        return [f"{name} lacks {t!r}" for t in texts if t not in content]
    return verify

def with_mode(n, mode, history=False):
    def plant(folder):
        if history:
            write(folder, n, HISTORY.encode())
        os.chmod(os.path.join(folder, n), mode)
    return plant

for n in ("Default.csv", "Vire.csv"):
    for mode in (0o000, 0o200):
        # The file the program could not read is kept as it was; the other
        # one takes the check.
        CASES[f"mode-{mode:04o}-{n}"] = {"plant": with_mode(n, mode, n == "Default.csv"), "act": lambda: commit_check(TYPED),
                                          "changes": {"Vire.csv", "Default.csv"} - {n}, "verify": holds("Default.csv", TYPED)}

def linked_register(folder):
    """Default.csv a link into a synced folder beside the data folder."""
    synced = os.path.join(os.path.dirname(folder), "synced")
    os.makedirs(synced, exist_ok=True)
    write(synced, "Default.csv", HISTORY.encode())
    if os.path.lexists(os.path.join(folder, "Default.csv")):
        os.remove(os.path.join(folder, "Default.csv"))
    os.symlink(os.path.join("..", "synced", "Default.csv"), os.path.join(folder, "Default.csv"))

def link_verify(folder):
    problems = holds("Default.csv", "Payee 3", TYPED)(folder)
    if os.path.islink(os.path.join(folder, "Default.csv")):
        problems.append("Default.csv is still a link")
    return problems

CASES["link-Default.csv"] = {"plant": linked_register, "act": lambda: commit_check(TYPED), "changes": {"Vire.csv"},
                             "verify": link_verify}
CASES["path-not-utf8"] = {"plant": lambda f: write(f, "Default.csv", HISTORY.encode()), "act": lambda: commit_check(TYPED),
                          "data_home": os.fsdecode(b"caf\xe9\xff"), "changes": {"Vire.csv", "Default.csv"},
                          "verify": holds("Default.csv", "Payee 3", TYPED)}
# The register as it was is kept as its .bak when it is written back.
for name, encoding in (("utf16le", "utf-16-le"), ("utf16be", "utf-16-be")):
    CASES[f"{name}-Default.csv"] = {"plant": (lambda e: lambda f: write(f, "Default.csv", "\ufeff".encode(e) + HISTORY.encode(e)))(encoding),
                                    "act": lambda: commit_check(TYPED), "changes": {"Vire.csv"},
                                    "verify": holds("Default.csv", "Payee 3", TYPED)}
CASES["tab-in-a-cell-Default.csv"] = {
    "plant": lambda f: write(f, "Default.csv", HISTORY.replace("Payee 2\tRent\t0\t-10.00\t975.00\t", "Pay\tee 2\tRent\t0\t-10.00\t975.00\t{\\rtf1 x}").encode()),
    "act": lambda: commit_check(TYPED), "changes": {"Vire.csv"}, "verify": holds("Default.csv", "Payee 3", TYPED)}

if __name__ == "__main__":
    base = base_folder()
    print("screenshots in", OUT)
    for name, plant in CASES.items():
        if ONLY and not any(o in name for o in ONLY):
            continue
        if name.startswith("mode-") and os.geteuid() == 0:
            print(f"{name}: skipped, the superuser ignores modes (run as an ordinary user)")
            continue
        run_case(name, plant, base)
    shutil.rmtree(base)
    shutil.rmtree(RUNTIME, ignore_errors=True)
