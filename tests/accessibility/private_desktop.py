"""A desktop of the test's own, for reading the program as a screen reader
user meets it: a virtual X server, a private D-Bus session bus and the AT-SPI
bus, and, where asked for, a window manager, a speech server and the Orca
screen reader. Nothing in it is shared with the machine's other sessions:
its folders, buses, display and runtime directory are its own, and every
process it starts is ended when it closes, however the test ends.
"""

import ctypes
import os
import select
import shutil
import signal
import subprocess
import tempfile
import time

# Seconds; no single wait is longer.
WAIT_LIMIT = 20


class Skip(Exception):
    """A piece the test needs cannot be started on this machine."""


def system_tool(name, *folders):
    """The path of a tool: on the PATH, or in one of `folders`; None where
    the machine does not have it."""
    return shutil.which(name) or shutil.which(name, path=os.pathsep.join(
        folders))


class PrivateDesktop:
    """The processes of one reading, ended again however the test ends."""

    def __init__(self, xvfb, dbus_daemon, launcher):
        self.xvfb = xvfb
        self.dbus_daemon = dbus_daemon
        self.launcher = launcher
        self.work = tempfile.mkdtemp(prefix="brevalon-desktop-")
        self.processes = []
        self.program = None
        self.runtime = os.path.join(self.work, "runtime")
        os.mkdir(self.runtime, 0o700)

    def __enter__(self):
        # Services the buses start on demand outlive their parents; as the
        # reaper of its orphans the test can end them too.
        ctypes.CDLL(None, use_errno=True).prctl(36, 1, 0, 0, 0)
        return self

    def __exit__(self, *exc):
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
        shutil.rmtree(self.work, ignore_errors=True)
        return False

    def _end_orphans(self):
        me = str(os.getpid())
        for entry in os.listdir("/proc"):
            if not entry.isdigit():
                continue
            try:
                with open(f"/proc/{entry}/stat") as stat:
                    parent = stat.read().rsplit(")", 1)[1].split()[1]
            except OSError:
                continue
            if parent == me:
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

    def _start(self, argv, **options):
        process = subprocess.Popen(argv, **options)
        self.processes.append(process)
        return process

    def _read_line(self, fd, what, failure):
        """The first line written to `fd`, read within the wait limit."""
        data = b""
        deadline = time.monotonic() + WAIT_LIMIT
        while not data.endswith(b"\n"):
            left = deadline - time.monotonic()
            if left <= 0 or not select.select([fd], [], [], left)[0]:
                raise failure(f"{what} gave no answer within {WAIT_LIMIT} s")
            chunk = os.read(fd, 256)
            if not chunk:
                raise failure(f"{what} ended before it answered")
            data += chunk
        os.close(fd)
        return data.decode().strip()

    def start_x_server(self):
        if not self.xvfb:
            raise AssertionError("the virtual X server (Xvfb) is missing")
        read, write = os.pipe()
        self._start([self.xvfb, "-displayfd", str(write), "-nolisten", "tcp",
                     "-screen", "0", "800x600x24"], pass_fds=[write],
                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write)
        display = self._read_line(read, "the X server (Xvfb)", AssertionError)
        os.environ["DISPLAY"] = ":" + display

    def start_session_bus(self):
        if not self.dbus_daemon:
            raise Skip("dbus-daemon is missing")
        read, write = os.pipe()
        self._start([self.dbus_daemon, "--session", "--nofork",
                     f"--print-address={write}"], pass_fds=[write],
                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write)
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = self._read_line(
            read, "the D-Bus session bus", Skip)
        os.environ.pop("AT_SPI_BUS_ADDRESS", None)

    def start_accessibility_bus(self):
        if not self.launcher:
            raise Skip("the AT-SPI bus launcher (at-spi2-core) is missing")
        self._start([self.launcher, "--launch-immediately"],
                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            from gi.repository import Gio, GLib
        except ImportError as error:
            raise Skip(f"Python's GObject bindings are missing: {error}")
        bus = Gio.DBusConnection.new_for_address_sync(
            os.environ["DBUS_SESSION_BUS_ADDRESS"],
            Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
            | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)
        deadline = time.monotonic() + WAIT_LIMIT
        while time.monotonic() < deadline:
            try:
                reply = bus.call_sync("org.a11y.Bus", "/org/a11y/bus",
                                      "org.a11y.Bus", "GetAddress", None,
                                      GLib.VariantType("(s)"),
                                      Gio.DBusCallFlags.NONE, 1000, None)
                if reply.unpack()[0]:
                    return
            except GLib.Error:
                pass
            time.sleep(0.1)
        raise Skip(f"the AT-SPI bus did not come up within {WAIT_LIMIT} s")

    def start_program(self, program):
        env = {key: value for key, value in os.environ.items()
               if not key.startswith(("QT_", "LC_"))}
        env.update(QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                   LC_ALL="en_US.UTF-8", LANG="en_US.UTF-8",
                   XDG_RUNTIME_DIR=self.runtime)
        self.log = self.path("program.log")
        with open(self.log, "w") as log:
            self.program = self._start([program], env=env, stdout=log,
                                       stderr=subprocess.STDOUT)

    def program_output(self):
        with open(self.log) as log:
            return log.read()

    def start_window_manager(self, openbox):
        """openbox, which gives each new window the keyboard as a desktop
        does, so that keys typed on the X server reach the program."""
        if not openbox:
            raise AssertionError("the window manager (openbox) is missing")
        with open(self.path("openbox.log"), "w") as log:
            self._start([openbox, "--sm-disable"], stdout=log,
                        stderr=subprocess.STDOUT)

    def start_speech_server(self, speech_dispatcher):
        """speech-dispatcher with its dummy output module, which speaks
        nothing aloud, on a socket of this desktop's own. Sets the address
        Orca's speech client connects to. The module needs a sound output
        that starts without a sound card or sound server, as libao's does;
        with PulseAudio's, ALSA's or OSS's the module fails to start and the
        server gives up."""
        if not speech_dispatcher:
            raise Skip("speech-dispatcher is missing")
        configuration = self.path("speech-dispatcher")
        os.mkdir(configuration)
        with open(os.path.join(configuration, "speechd.conf"), "w") as conf:
            conf.write('AudioOutputMethod "libao"\n'
                       'AddModule "dummy" "sd_dummy" ""\n'
                       'DefaultModule dummy\n')
        socket = self.path("speechd.sock")
        with open(self.path("speech-dispatcher.out"), "w") as log:
            server = self._start(
                [speech_dispatcher, "--run-single", "--timeout", "0",
                 "--config-dir", configuration, "--socket-path", socket,
                 "--log-dir", self.work], stdout=log,
                stderr=subprocess.STDOUT)
        deadline = time.monotonic() + WAIT_LIMIT
        while not os.path.exists(socket):
            if server.poll() is not None or time.monotonic() > deadline:
                raise Skip("speech-dispatcher did not start")
            time.sleep(0.05)
        os.environ["SPEECHD_ADDRESS"] = "unix_socket:" + socket

    def start_orca(self, launcher):
        """Orca, with preferences, settings and data of this desktop's own.
        Returns the files it writes what it speaks and its debug log to."""
        for folder in ("home", "config", "data", "orca"):
            os.mkdir(self.path(folder))
        env = dict(os.environ, HOME=self.path("home"),
                   XDG_CONFIG_HOME=self.path("config"),
                   XDG_DATA_HOME=self.path("data"),
                   XDG_RUNTIME_DIR=self.runtime, GSETTINGS_BACKEND="memory")
        speech, debug = self.path("speech"), self.path("orca-debug.log")
        with open(self.path("orca.log"), "w") as log:
            self.orca = self._start(
                ["/usr/bin/python3", launcher, self.path("orca"), speech,
                 debug], env=env, stdout=log, stderr=subprocess.STDOUT)
        return speech, debug

    def orca_output(self):
        with open(self.path("orca.log")) as log:
            return log.read()
