# The Debian packages each kind of work needs, which the scripts install and
# the checks compare against. Source it; it defines variables only.

# Building and running the program: compiler, CMake, Qt (whose X11 and
# offscreen platform plugins come with its GUI library), and the face
# metric-compatible with the "Arial" of its windows.
BREVALON_BUILD_PACKAGES=(cmake ninja-build g++ qt6-base-dev libgl-dev
  fonts-liberation2)
# Showing the windows in a Wayland session: Qt's Wayland platform plugin,
# which the Debian package recommends.
BREVALON_WAYLAND_PACKAGES=(qt6-wayland)
# Testing in a Wayland session: weston, on a virtual X server that lends it a
# keyboard and a pointer.
BREVALON_WAYLAND_TEST_PACKAGES=(weston xvfb xauth
  "${BREVALON_WAYLAND_PACKAGES[@]}")
# The tests, beyond that: GoogleTest and GoogleMock; clang with the
# sanitizer and fuzzer runtime that belongs to it (the unversioned package
# follows the default clang); the Windows resource tools and an XML checker
# for the Windows manifest; the desktop entry and AppStream validators;
# clang-format for the formatting check; an X server, a D-Bus session bus
# and the AT-SPI services with their Python client, for reading the program
# as a screen reader does.
BREVALON_TEST_PACKAGES=(libgtest-dev libgmock-dev clang libclang-rt-dev
  clang-format binutils-mingw-w64-x86-64 icoutils libxml2-utils
  desktop-file-utils appstream xvfb dbus-daemon at-spi2-core python3-pyatspi)
# Hearing the program as a screen reader user does: the Orca screen reader,
# the speech server it speaks through, a window manager that gives the
# windows the keyboard (the private desktop sees it run with xprop),
# xdotool to type on them, and the X server, D-Bus and AT-SPI pieces Orca
# reads the program through.
BREVALON_SCREEN_READER_PACKAGES=(orca speech-dispatcher openbox x11-utils
  xdotool xvfb dbus-daemon at-spi2-core python3-pyatspi)
# Building the Debian package: Debian's build flags and shared-library
# dependencies (dpkg-dev), and file, with which CPack finds the binaries.
BREVALON_PACKAGE_PACKAGES=(dpkg-dev file)
# Checking the built package as a user gets it: lintian, man, GLib's
# launcher (gio), which starts the installed program from its desktop entry
# as a desktop's menu does, and an X server to read the running program's
# window from; diffoscope, to show what differs where a package built again
# from the same source does; the validators of the desktop entry and the
# AppStream metainfo.
BREVALON_PACKAGE_CHECK_PACKAGES=(lintian man-db libglib2.0-bin xvfb xauth
  x11-utils diffoscope-minimal desktop-file-utils appstream)
# The benchmarks, beyond building: Google Benchmark, valgrind to count
# instructions, and a virtual X server to time the start on.
BREVALON_BENCH_PACKAGES=(libbenchmark-dev valgrind xvfb xauth)
BREVALON_SCREENSHOT_PACKAGES=(xvfb xauth x11-utils x11-xserver-utils xdotool
  imagemagick openbox fonts-dejavu-core qt6-gtk-platformtheme)
# The Windows build, made here and tested under Wine (scripts/windows), beyond
# the build packages (whose Qt lends the cross build its moc, rcc and uic):
# the MinGW-w64 compilers in the posix thread model, which Qt's and
# GoogleTest's threads need; dpkg-dev to unpack Qt's Debian source; Wine to
# run the build's tools, the tests and the program, with Wine's own fonts and
# the X libraries its X11 driver loads; fontconfig and Python's fontTools,
# which find Liberation Sans and name a copy of it Arial for the Wine
# prefixes (tools/wine/prefix_fonts.py); Python, which also puts the zip's
# entries in order; NSIS for the installer; diffoscope, to show what differs
# where the packages built again from the same source do; icoutils to read
# the executable's resources back and xmllint to check its manifest;
# an X server, a window manager and xdotool to drive the program with real
# keys; ImageMagick and tesseract to grab the screen and read the result off
# it; 7-Zip to list the entries of installers that differ.
BREVALON_WINDOWS_PACKAGES=(g++-mingw-w64-x86-64-posix dpkg-dev wine wine64
  fonts-wine libxrender1 libxrandr2 libxi6 libxcursor1 libxinerama1
  libxcomposite1 libxfixes3 fontconfig python3-fonttools python3 nsis
  diffoscope-minimal icoutils libxml2-utils xvfb xauth x11-utils xdotool openbox imagemagick
  tesseract-ocr tesseract-ocr-eng p7zip-full)
# Proving the program on the other Debian release too (tools/release_root.sh):
# mmdebstrap makes a root of it from this machine's apt sources, and rsync
# keeps a copy of the checkout for it, beside this machine's build trees.
BREVALON_RELEASE_ROOT_TOOLS=(mmdebstrap rsync)
# What such a root holds beyond the packages of the stages that run there:
# git, which the checks read the checkout's history with (the packages'
# time, the tracked files the formatting and rebuild checks take).
BREVALON_RELEASE_ROOT_PACKAGES=(git)
