"""A desktop of the caller's own, for starting programs as a user meets
them: a virtual X server, and where asked for a window manager, a private
D-Bus session bus with the AT-SPI bus, a speech server and the Orca screen
reader, a Wayland session, and a Wine server for a prefix. Nothing in it is
shared with the machine's other sessions: its folders, buses, displays and
runtime directory are its own, and every process it starts is ended when it
closes, however the caller ends.

The `session` command beside this file is its entry point for shell scripts
and CTest; `running` below is the one test of a process's end that both
use.
"""

import contextlib
import ctypes
import fcntl
import os
import re
import select
import shutil
import signal
import struct
import subprocess
import tempfile
import time

# Seconds; no single wait is longer.
WAIT_LIMIT = 20
HERE = os.path.dirname(os.path.abspath(__file__))
WINE_SCRIPTS = os.path.join(os.path.dirname(HERE), "wine", "wine.sh")
LIBEXEC = ("/usr/libexec", "/usr/lib/at-spi2-core",
           "/usr/libexec/at-spi2-core")
# The caller's settings that would change how a program started here looks,
# scales, reads numbers or what it loads: its Qt platform theme, style and
# scaling, its locale's categories, its GTK theme, a preloaded library and
# its own Wine prefix. Cleared where the caller asks for a clean desktop.
CLEARED_PREFIXES = ("QT_", "LC_", "WINE")
CLEARED_NAMES = ("GTK_THEME", "LD_PRELOAD")
# The screen weston draws into; its clients see the same size.
WAYLAND_SIZE = "1024x768"

PR_SET_PDEATHSIG = 1
PR_SET_CHILD_SUBREAPER = 36


class Skip(Exception):
    """A piece the caller needs is missing on this machine. A piece that is
    installed but does not start raises AssertionError: that is a fault to
    see, not a reason to skip."""


def system_tool(name, *folders):
    """The path of a tool: on the PATH, or in one of `folders`; None where
    the machine does not have it."""
    return shutil.which(name) or shutil.which(name, path=os.pathsep.join(
        folders))


def required_tool(name, *folders):
    found = system_tool(name, *folders)
    if not found:
        raise Skip(f"{name} is missing")
    return found


def cleared(environment):
    """The environment without the caller's settings CLEARED_* name."""
    return {key: value for key, value in environment.items()
            if not key.startswith(CLEARED_PREFIXES)
            and key not in CLEARED_NAMES}


def _prctl(option, value):
    ctypes.CDLL(None, use_errno=True).prctl(option, value, 0, 0, 0)


def end_with_parent():
    """Run in each child before it starts: a piece whose session is killed
    outright ends with it rather than running on without an owner."""
    _prctl(PR_SET_PDEATHSIG, signal.SIGTERM)


def running(pid):
    """True while the process runs; one that has ended but was not yet
    waited for does not count."""
    try:
        with open(f"/proc/{pid}/stat") as stat:
            return stat.read().rsplit(")", 1)[1].split()[0] != "Z"
    except (OSError, IndexError):
        return False


def poll(what, ready, limit=WAIT_LIMIT, pid=None, failure=AssertionError):
    """What `ready` returns once it is truthy, asked ten times a second;
    raises `failure` once `limit` seconds have passed, or as soon as the
    process `pid` (if given) has ended."""
    deadline = time.monotonic() + limit
    while True:
        found = ready()
        if found:
            return found
        if pid is not None and not running(pid):
            raise failure(f"the program ended before {what}")
        if time.monotonic() > deadline:
            raise failure(f"no {what} within {limit} s")
        time.sleep(0.1)


# --- Windows on the X server in DISPLAY -----------------------------------

# A line of `xwininfo -root -tree`: 0x400007 "Title": ("instance" "Class") ...
TREE_LINE = re.compile(r'^\s*(0x[0-9a-f]+) "(.*)": \(')


def _window_info(*arguments):
    return subprocess.run(["xwininfo", *arguments], capture_output=True,
                          text=True, check=False).stdout


def _viewable(window):
    return "Map State: IsViewable" in _window_info("-id", window)


def visible_windows(title):
    """The ids of the shown windows titled exactly `title`, in the order of
    the window tree."""
    return [match[1] for match in map(TREE_LINE.match, _window_info(
        "-root", "-tree").splitlines())
            if match and match[2] == title and _viewable(match[1])]


def wait_window(title, limit=WAIT_LIMIT, pid=None):
    """The id of the first shown window titled exactly `title`, once there
    is one; AssertionError after `limit` seconds, or once the process `pid`
    has ended."""
    return poll(f'window "{title}"', lambda: next(
        iter(visible_windows(title)), None), limit, pid)


def wait_gone(title, limit=WAIT_LIMIT):
    """Waits until no window titled exactly `title` is shown: seen gone
    twice in a row, as one look can miss a window while another closes."""
    seen_gone = []

    def gone():
        seen_gone.append(not visible_windows(title))
        return seen_gone[-2:] == [True, True]

    poll(f'end of the window "{title}"', gone, limit)


def frame(window):
    """(x, y, width, height) of the window with the frame the window manager
    drew around it: the window's own place widened by the extents the
    manager declares on it (_NET_FRAME_EXTENTS), or the window alone where
    it has no frame."""
    fields = dict(re.findall(r"^\s*(Absolute upper-left [XY]|Width|Height):"
                             r"\s*(-?\d+)", _window_info("-id", window),
                             re.MULTILINE))
    if len(fields) < 4:
        raise AssertionError(f"no window {window} on the X server")
    x, y = int(fields["Absolute upper-left X"]), int(
        fields["Absolute upper-left Y"])
    width, height = int(fields["Width"]), int(fields["Height"])
    extents = subprocess.run(["xprop", "-id", window, "_NET_FRAME_EXTENTS"],
                             capture_output=True, text=True,
                             check=False).stdout
    left, right, top, bottom = map(int, re.findall(r"\d+", extents.partition(
        "=")[2])) if "=" in extents else (0, 0, 0, 0)
    return x - left, y - top, width + left + right, height + top + bottom


# --- The desktop ----------------------------------------------------------


class PrivateDesktop:
    """The processes of one desktop, ended again however the caller ends.
    The pieces started put their addresses into os.environ, for the caller
    and the programs it starts; closing the desktop gives os.environ back
    as it was. With `clean`, the caller's settings CLEARED_* name are taken
    out of it first."""

    def __init__(self, clean=False, wait_limit=WAIT_LIMIT):
        self.clean = clean
        self.wait_limit = wait_limit
        self.work = tempfile.mkdtemp(prefix="private-desktop-")
        self.processes = []
        self.logs = []
        self.program = None
        self.wine_prefix = None
        self.session_bus = False
        self.accessible = False
        self.runtime = self.path("runtime")
        os.mkdir(self.runtime, 0o700)
        self._caller_environment = None
        self._locks = contextlib.ExitStack()

    def __enter__(self):
        # Services the buses start on demand, and what a command run here
        # leaves behind, outlive their parents; as the reaper of its orphans
        # the desktop can end them too.
        _prctl(PR_SET_CHILD_SUBREAPER, 1)
        self._caller_environment = dict(os.environ)
        if self.clean:
            os.environ.clear()
            os.environ.update(cleared(self._caller_environment))
        os.environ["XDG_RUNTIME_DIR"] = self.runtime
        return self

    def __exit__(self, *exc):
        self.close()
        return False

    def close(self):
        if self.program is not None and self.program.poll() is None:
            self.program.terminate()
        self._end_wine_server()
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
        for process in reversed(self.processes):
            try:
                process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
        self._end_orphans()
        self._locks.close()
        shutil.rmtree(self.work, ignore_errors=True)
        if self._caller_environment is not None:
            os.environ.clear()
            os.environ.update(self._caller_environment)
            self._caller_environment = None

    def environment_changes(self):
        """What the desktop changed in os.environ for the caller: the value
        of each name it set, None for each it took out."""
        before = self._caller_environment or {}
        changes = {name: value for name, value in os.environ.items()
                   if before.get(name) != value}
        changes.update((name, None) for name in before
                       if name not in os.environ)
        return changes

    def _end_orphans(self):
        me = str(os.getpid())
        for entry in os.listdir("/proc"):
            if not entry.isdigit():
                continue
            try:
                with open(f"/proc/{entry}/stat") as stat:
                    parent = stat.read().rsplit(")", 1)[1].split()[1]
            except (OSError, IndexError):
                continue
            if parent == me:
                with contextlib.suppress(ProcessLookupError):
                    os.kill(int(entry), signal.SIGTERM)
        deadline = time.monotonic() + 5
        while time.monotonic() < deadline:
            try:
                if os.waitpid(-1, os.WNOHANG) == (0, 0):
                    time.sleep(0.05)
            except ChildProcessError:
                return

    def path(self, name):
        """A file or folder of this desktop's own."""
        return os.path.join(self.work, name)

    def _start(self, argv, log=None, **options):
        """Starts a piece, its output in the file `log` of this desktop (or
        nowhere)."""
        options.setdefault("stdin", subprocess.DEVNULL)
        if log:
            self.logs.append(self.path(log))
            with open(self.path(log), "w") as output:
                process = subprocess.Popen(
                    argv, stdout=output, stderr=subprocess.STDOUT,
                    preexec_fn=end_with_parent, **options)
        else:
            process = subprocess.Popen(
                argv, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                preexec_fn=end_with_parent, **options)
        self.processes.append(process)
        return process

    def _read_line(self, fd, what, failure):
        """The first line written to `fd`, read within the wait limit."""
        data = b""
        deadline = time.monotonic() + self.wait_limit
        while not data.endswith(b"\n"):
            left = deadline - time.monotonic()
            if left <= 0 or not select.select([fd], [], [], left)[0]:
                raise failure(f"{what} gave no answer within "
                              f"{self.wait_limit} s")
            chunk = os.read(fd, 256)
            if not chunk:
                raise failure(f"{what} ended before it answered")
            data += chunk
        os.close(fd)
        return data.decode().strip()

    def _await(self, what, process, ready, failure):
        """Waits until `ready()` while the piece `process` runs."""
        try:
            poll(what, ready, self.wait_limit, process.pid, failure)
        except failure as error:
            raise failure(f"{what}: {error}") from None

    # --- X --------------------------------------------------------------

    def _x_server(self, size, name):
        """Starts Xvfb at 96 dots per inch on a screen of `size` (WxH),
        reachable only with a fresh cookie; returns its DISPLAY and
        XAUTHORITY."""
        xvfb = required_tool("Xvfb")
        authority = self.path(f"{name}.Xauthority")
        # One cookie for whatever display number the server picks: the
        # wildcard family, with no address and no display number.
        with open(authority, "wb") as cookie:
            cookie.write(struct.pack(">H", 0xFFFF) + b"".join(
                struct.pack(">H", len(field)) + field for field in (
                    b"", b"", b"MIT-MAGIC-COOKIE-1", os.urandom(16))))
        read, write = os.pipe()
        self._start([xvfb, "-displayfd", str(write), "-auth", authority,
                     "-nolisten", "tcp", "-noreset", "-dpi", "96",
                     "-screen", "0", f"{size}x24"], log=f"{name}.log",
                    pass_fds=[write])
        os.close(write)
        display = self._read_line(read, "the X server (Xvfb)",
                                  AssertionError)
        return ":" + display, authority

    def start_x_server(self, size="800x600"):
        """The X server the caller and its programs use (DISPLAY)."""
        display, authority = self._x_server(size, "xvfb")
        os.environ.update(DISPLAY=display, XAUTHORITY=authority)

    def start_window_manager(self):
        """openbox, which frames the windows and gives each new one the
        keyboard as a desktop does, so that keys typed on the X server reach
        the program; waits until it runs: an EWMH window manager then names
        its check window on the root."""
        openbox = required_tool("openbox")
        xprop = required_tool("xprop")
        manager = self._start([openbox, "--sm-disable"], log="openbox.log")

        def named():
            return "window id" in subprocess.run(
                [xprop, "-root", "_NET_SUPPORTING_WM_CHECK"],
                capture_output=True, text=True, check=False).stdout

        self._await("the window manager (openbox)", manager, named,
                    AssertionError)

    # --- D-Bus, AT-SPI, speech, Orca ----------------------------------

    def start_session_bus(self):
        dbus_daemon = required_tool("dbus-daemon")
        read, write = os.pipe()
        self._start([dbus_daemon, "--session", "--nofork",
                     f"--print-address={write}"], pass_fds=[write])
        os.close(write)
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = self._read_line(
            read, "the D-Bus session bus", AssertionError)
        os.environ.pop("AT_SPI_BUS_ADDRESS", None)
        self.session_bus = True

    def start_accessibility_bus(self):
        """The AT-SPI bus, on the session bus, which it starts first where
        it does not run yet."""
        if not self.session_bus:
            self.start_session_bus()
        launcher = system_tool("at-spi-bus-launcher", *LIBEXEC)
        if not launcher:
            raise Skip("the AT-SPI bus launcher (at-spi2-core) is missing")
        self._start([launcher, "--launch-immediately"])
        try:
            from gi.repository import Gio, GLib
        except ImportError as error:
            raise Skip(f"Python's GObject bindings are missing: {error}")
        bus = Gio.DBusConnection.new_for_address_sync(
            os.environ["DBUS_SESSION_BUS_ADDRESS"],
            Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
            | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)
        deadline = time.monotonic() + self.wait_limit
        while time.monotonic() < deadline:
            try:
                reply = bus.call_sync("org.a11y.Bus", "/org/a11y/bus",
                                      "org.a11y.Bus", "GetAddress", None,
                                      GLib.VariantType("(s)"),
                                      Gio.DBusCallFlags.NONE, 1000, None)
                if reply.unpack()[0]:
                    self.accessible = True
                    return
            except GLib.Error:
                pass
            time.sleep(0.1)
        raise AssertionError(f"the AT-SPI bus did not come up within "
                             f"{self.wait_limit} s")

    def start_speech_server(self):
        """speech-dispatcher with its dummy output module, which speaks
        nothing aloud, on a socket of this desktop's own. Sets the address
        Orca's speech client connects to. The module needs a sound output
        that starts without a sound card or sound server, as libao's does;
        with PulseAudio's, ALSA's or OSS's the module fails to start and the
        server gives up."""
        speech_dispatcher = required_tool("speech-dispatcher")
        configuration = self.path("speech-dispatcher")
        os.mkdir(configuration)
        with open(os.path.join(configuration, "speechd.conf"), "w") as conf:
            conf.write('AudioOutputMethod "libao"\n'
                       'AddModule "dummy" "sd_dummy" ""\n'
                       'DefaultModule dummy\n')
        socket = self.path("speechd.sock")
        server = self._start(
            [speech_dispatcher, "--run-single", "--timeout", "0",
             "--config-dir", configuration, "--socket-path", socket,
             "--log-dir", self.work], log="speech-dispatcher.out")
        self._await("speech-dispatcher", server,
                    lambda: os.path.exists(socket), AssertionError)
        os.environ["SPEECHD_ADDRESS"] = "unix_socket:" + socket

    def start_orca(self):
        """Orca (start_orca.py beside this file), with preferences, settings
        and data of this desktop's own, speaking through the speech server.
        Returns the files it writes what it speaks and its debug log to."""
        for folder in ("home", "config", "data", "orca"):
            os.mkdir(self.path(folder))
        env = dict(os.environ, HOME=self.path("home"),
                   XDG_CONFIG_HOME=self.path("config"),
                   XDG_DATA_HOME=self.path("data"),
                   GSETTINGS_BACKEND="memory")
        speech, debug = self.path("speech"), self.path("orca-debug.log")
        self.orca = self._start(
            ["/usr/bin/python3", os.path.join(HERE, "start_orca.py"),
             self.path("orca"), speech, debug], log="orca.log", env=env)
        return speech, debug

    def orca_output(self):
        with open(self.path("orca.log")) as log:
            return log.read()

    # --- Wayland --------------------------------------------------------

    def start_wayland(self):
        """A Wayland session without X: weston, drawing in software into a
        window of its own virtual X server, on a socket of its own in this
        desktop's runtime folder. Weston's headless backend would need no X
        server, but it has no seat: no keyboard and no pointer, so no window
        is ever activated, and Qt 6.4's Wayland plugin crashes at the first
        key released in a text box. Through the X server weston gets the
        keyboard and pointer every desktop has. The caller and its programs
        see the Wayland session alone: WAYLAND_DISPLAY is set, DISPLAY and
        XAUTHORITY are not."""
        weston = required_tool("weston")
        display, authority = self._x_server(WAYLAND_SIZE, "weston-xvfb")
        socket = f"wayland-{os.getpid()}"
        configuration = self.path("weston.ini")
        # A closed window fades out for a second, and only then does weston
        # give the keyboard to the window under it; a screen lock, a panel
        # and an on-screen keyboard are of no use here.
        with open(configuration, "w") as ini:
            ini.write("[shell]\nclose-animation=none\nstartup-animation=none"
                      "\npanel-position=none\nlocking=false\n"
                      "[input-method]\npath=\n")
        width, height = WAYLAND_SIZE.split("x")
        # No idle time: once idle, weston would blank its screen.
        compositor = self._start(
            [weston, f"--config={configuration}", "--backend=x11-backend.so",
             "--use-pixman", "--idle-time=0", f"--width={width}",
             f"--height={height}", f"--socket={socket}"], log="weston.log",
            env=dict(os.environ, DISPLAY=display, XAUTHORITY=authority))
        try:
            self._await("the Wayland compositor (weston)", compositor,
                        lambda: os.path.exists(os.path.join(
                            self.runtime, socket)), AssertionError)
        except AssertionError as reason:
            raise AssertionError(
                f"{reason}\n{self.log_tail('weston.log')}") from None
        for name in ("DISPLAY", "XAUTHORITY"):
            os.environ.pop(name, None)
        os.environ["WAYLAND_DISPLAY"] = socket

    # --- Wine -----------------------------------------------------------

    def use_wine_prefix(self, prefix):
        """The Wine prefix `prefix` for the programs started here, made and
        set up as a Windows machine is where it is not yet (wine.sh); its
        Wine server, and every Windows program of it, ends with the
        desktop. One desktop at a time uses a prefix: ending one's Wine
        processes would end another's."""
        required_tool("wine")
        required_tool("wineserver")
        prefix = os.path.abspath(prefix)
        os.makedirs(os.path.dirname(prefix), exist_ok=True)
        lock = self._locks.enter_context(open(prefix + ".session.lock", "w"))
        fcntl.flock(lock, fcntl.LOCK_EX)
        made = subprocess.run(
            ["bash", "-c", 'source "$1" && ensure_wine_prefix "$2" && '
             'wine_environment "$2" && env -0', "bash", WINE_SCRIPTS,
             prefix], capture_output=True, check=False)
        if made.returncode != 0:
            raise AssertionError(f"the Wine prefix {prefix} could not be "
                                 f"made:\n{made.stderr.decode()}")
        self.wine_prefix = prefix
        for entry in made.stdout.split(b"\0"):
            name, _, value = entry.decode().partition("=")
            if name.startswith("WINE"):
                os.environ[name] = value

    def _end_wine_server(self):
        if self.wine_prefix is None:
            return
        env = dict(os.environ, WINEPREFIX=self.wine_prefix)
        subprocess.run(["wineserver", "-k"], env=env,
                       stderr=subprocess.DEVNULL, check=False)
        with contextlib.suppress(subprocess.TimeoutExpired):
            subprocess.run(["wineserver", "-w"], env=env,
                           timeout=self.wait_limit, check=False)
        self.wine_prefix = None

    # --- Programs -------------------------------------------------------

    def start_program(self, argv, **settings):
        """Starts a program on this desktop's X server, in US English, with
        accessibility on where the AT-SPI bus runs, and the settings given
        (NAME=value); its output goes to program_output()."""
        env = dict(os.environ, QT_QPA_PLATFORM="xcb", LC_ALL="en_US.UTF-8",
                   LANG="en_US.UTF-8")
        if self.accessible:
            env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        env.update(settings)
        self.log = self.path("program.log")
        with open(self.log, "w") as log:
            self.program = subprocess.Popen(
                argv, env=env, stdout=log, stderr=subprocess.STDOUT,
                stdin=subprocess.DEVNULL)
        return self.program

    def program_output(self):
        with open(self.log) as log:
            return log.read()

    def log_tail(self, name, lines=20):
        """The last lines of a piece's output, headed by its name; empty
        where it said nothing worth saying: Debian's openbox always misses
        its generated menu, and Xvfb tells of each display number it finds
        taken before it picks one."""
        try:
            with open(self.path(name), errors="replace") as log:
                said = [line for line in log.read().splitlines()
                        if not any(noise in line for noise in (
                            "debian-menu", "_XSERVTrans"))]
        except FileNotFoundError:
            return ""
        return f"--- {name}:\n" + "\n".join(said[-lines:]) if said else ""
