#!/usr/bin/env python3
"""The window as a screen reader finds it through AT-SPI: a frame, the fuel gauge a progress bar
with its value, the altitude a value that falls with the craft, the logo a link whose action
opens the maker's site, and no unnamed filler anywhere in the tree.

Usage: screen_reader_atspi.py JOX

The game runs on a private X server, with a private session bus on which the accessibility
bus and its registry start, as on a desktop. Where they cannot start, the test says why and
is skipped (exit 77); in CI (CI set in the environment) that is a failure.
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time
import warnings

SKIP = 77
WAIT = 30  # seconds for the window to appear in the tree
LAUNCHER = "/usr/libexec/at-spi-bus-launcher"


class Failure(Exception):
    pass


class Skip(Exception):
    pass


def wait_for(what, condition, seconds):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        value = condition()
        if value:
            return value
        time.sleep(0.1)
    raise Failure(f"no {what} within {seconds} s")


def read_line(path, seconds, process):
    def ready():
        if process.poll() is not None:
            raise Skip(f"{process.args[0]} ended at once (status {process.returncode})")
        with open(path) as f:
            line = f.readline()
        return line.strip() if line.endswith("\n") else None
    return wait_for(f"answer from {process.args[0]}", ready, seconds)


class Session:
    """A private X server and session bus with the accessibility bus on them."""

    def __init__(self, folder):
        self.folder = folder
        self.processes = []
        for tool in ("Xvfb", "dbus-daemon", LAUNCHER):
            if not shutil.which(tool):
                raise Skip(f"{tool} is not installed (bootstrap.sh installs it)")
        self.env = dict(os.environ)
        self.env["DISPLAY"] = ":" + self.start("xvfb", ["Xvfb", "-displayfd", "{fd}", "-nolisten",
                                                        "tcp", "-screen", "0", "1024x768x24"])
        self.env["DBUS_SESSION_BUS_ADDRESS"] = self.start(
            "bus", ["dbus-daemon", "--session", "--nofork", "--print-address={fd}"])
        self.env["XDG_RUNTIME_DIR"] = folder
        # The launcher starts the accessibility bus, and the registry on it, as a desktop's
        # session does at log-in; it stays up for as long as the session bus.
        self.spawn("launcher", [LAUNCHER, "--launch-immediately"])
        self.env["QT_ACCESSIBILITY"] = "1"
        self.env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        self.env["QT_QPA_PLATFORM"] = "xcb"

    def spawn(self, name, args, env=None):
        log = open(os.path.join(self.folder, name + ".log"), "wb")
        process = subprocess.Popen(args, stdout=log, stderr=subprocess.STDOUT,
                                   env=env or self.env, stdin=subprocess.DEVNULL)
        self.processes.append(process)
        return process

    def start(self, name, args):
        """Starts a server that writes its address on a file descriptor, and returns it."""
        answer = os.path.join(self.folder, name + ".address")
        fd = os.open(answer, os.O_WRONLY | os.O_CREAT | os.O_TRUNC)
        args = [a.replace("{fd}", str(fd)) for a in args]
        log = open(os.path.join(self.folder, name + ".log"), "wb")
        process = subprocess.Popen(args, stdout=log, stderr=subprocess.STDOUT, pass_fds=(fd,),
                                   env=getattr(self, "env", None), stdin=subprocess.DEVNULL)
        os.close(fd)
        self.processes.append(process)
        return read_line(answer, 30, process)

    def close(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(timeout=10)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()


def stand_in_browser(folder, env):
    """With no desktop named, Qt hands web links to xdg-open: ours notes the address."""
    bin_dir = os.path.join(folder, "bin")
    os.mkdir(bin_dir)
    opened = os.path.join(folder, "opened")
    script = os.path.join(bin_dir, "xdg-open")
    with open(script, "w") as f:
        f.write(f'#!/bin/sh\nprintf "%s\\n" "$1" >"{opened}.part" && mv "{opened}.part" "{opened}"\n')
    os.chmod(script, 0o755)
    env["PATH"] = bin_dir + os.pathsep + env["PATH"]
    return opened


def probe(opened):
    """Runs in the session's environment: reads the tree and acts on it through AT-SPI."""
    warnings.filterwarnings("ignore", category=DeprecationWarning)
    try:
        import gi
        gi.require_version("Atspi", "2.0")
        from gi.repository import Atspi, GLib
    except (ImportError, ValueError) as e:
        print(f"SKIP: no AT-SPI client library for Python ({e}); "
              "bootstrap.sh installs python3-gi and gir1.2-atspi-2.0")
        return SKIP

    def frame():
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            for j in range(app.get_child_count() if app else 0):
                child = app.get_child_at_index(j)
                if child and child.get_name() == "Atterrissage":
                    return child
        return None
    window = wait_for("window named Atterrissage in the accessible tree", frame, WAIT)

    failures = []

    def check(condition, message):
        if not condition:
            failures.append(message)

    everything = []

    def walk(node, depth):
        everything.append(node)
        print("  " * depth + f"{node.get_role_name()} '{node.get_name()}'"
              + (f" = {node.get_current_value()}" if "Value" in node.get_interfaces() else ""))
        for i in range(node.get_child_count()):
            walk(node.get_child_at_index(i), depth + 1)
    walk(window, 0)

    check(window.get_role() == Atspi.Role.FRAME,
          f"the window is a {window.get_role_name()}, not a frame")
    for node in everything:
        check(node.get_role() != Atspi.Role.FILLER or node.get_name(),
              f"an unnamed filler under {node.get_parent().get_name()!r}")
        check(node.get_role() != Atspi.Role.UNKNOWN,
              f"{node.get_name()!r} has no role a screen reader knows")

    def named(name, role):
        found = [n for n in everything if n.get_name() == name and n.get_role() == role]
        if len(found) != 1:
            raise Failure(f"{len(found)} objects named {name!r} of role {role} in the tree, "
                          "not one")
        return found[0]

    # The controls are named by their captions.
    named("Motor", Atspi.Role.CHECK_BOX)
    named("Power", Atspi.Role.SLIDER)
    named("New", Atspi.Role.PUSH_BUTTON)
    named("Décollage", Atspi.Role.PUSH_BUTTON)
    named("Rapport d'alunissage", Atspi.Role.PANEL)

    gauge = named("Carburant", Atspi.Role.PROGRESS_BAR)
    check((gauge.get_minimum_value(), gauge.get_current_value(), gauge.get_maximum_value())
          == (0, 100, 100), "the gauge does not read 100 over 0 to 100 with a full tank")
    check(gauge.get_state_set().contains(Atspi.StateType.READ_ONLY),
          "the gauge is not read-only")
    # The toolkit offers a step up and down on every value; on the gauge they change nothing.
    for i in range(gauge.get_n_actions() if "Action" in gauge.get_interfaces() else 0):
        gauge.do_action(i)
    check(gauge.get_current_value() == 100, "a screen reader's action changed the fuel")

    altitude = named("Altitude", Atspi.Role.LABEL)
    first = altitude.get_current_value()
    check(altitude.get_minimum_value() == 0, "the altitude's least value is not the ground")
    check(first > 300, f"the craft starts {first} m above the ground")

    changes = []
    listener = Atspi.EventListener.new(
        lambda event: changes.append(event.source.get_name()))
    listener.register("object:property-change:accessible-value")
    # The fall starts slowly: the first whole metre goes by after some seconds.
    loop = GLib.MainLoop()
    end = time.monotonic() + 40

    def fallen():
        if altitude.get_current_value() <= first - 10 or time.monotonic() > end:
            loop.quit()
            return False
        return True
    GLib.timeout_add(100, fallen)
    loop.run()
    later = altitude.get_current_value()
    check(later <= first - 10, f"the altitude went from {first} to {later} m as the craft fell")
    check(changes.count("Altitude") >= 10,
          f"{changes.count('Altitude')} value-changed events told the altitude's fall by "
          f"{first - later} m")
    listener.deregister("object:property-change:accessible-value")

    logo = named("Logo", Atspi.Role.LINK)
    actions = [(logo.get_action_name(i), logo.get_action_description(i))
               for i in range(logo.get_n_actions())] if "Action" in logo.get_interfaces() else []
    check(actions == [("Press", "Ouvrir le site du fabricant")], f"the logo's actions: {actions}")
    if actions:
        logo.do_action(0)
        try:
            wait_for("browser opened by the logo's action", lambda: os.path.exists(opened), 20)
        except Failure as e:
            failures.append(str(e))

    for message in failures:
        print("FAIL:", message)
    return 1 if failures else 0


def main():
    if len(sys.argv) == 3 and sys.argv[1] == "--probe":
        return probe(sys.argv[2])
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    jox = sys.argv[1]
    folder = tempfile.mkdtemp(prefix="jox-atspi-")
    os.chmod(folder, 0o700)
    session = None
    try:
        session = Session(folder)
        opened = stand_in_browser(folder, session.env)
        game = session.spawn("jox", [jox])
        # Debian's bindings are for Debian's own interpreter, whichever runs this script.
        python = "/usr/bin/python3" if os.path.exists("/usr/bin/python3") else sys.executable
        status = subprocess.run([python, __file__, "--probe", opened], env=session.env,
                                timeout=120).returncode
        if status == SKIP and os.environ.get("CI"):
            print("FAIL: CI must run this test")
            return 1
        if game.poll() is not None:
            raise Failure(f"jox ended during the test (status {game.returncode})")
        return status
    except Skip as e:
        if os.environ.get("CI"):
            print(f"FAIL: {e}, and CI must run this test")
            return 1
        print(f"SKIP: {e}")
        return SKIP
    except Failure as e:
        print(f"FAIL: {e}")
        return 1
    finally:
        if session:
            session.close()
        if os.environ.get("JOX_KEEP_LOGS"):
            print("logs in", folder)
        else:
            shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
