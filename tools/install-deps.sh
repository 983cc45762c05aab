#!/usr/bin/env bash
# Installs, from Debian's packages, whatever a task needs and is missing:
#
#   install-deps.sh [build] [test] [bench] [models] [fuzz] [check] [package]
#
# build: compiling and running the program; test: the tests; bench: the
# benchmarks; models: the texts the analysis' language models are counted
# from (tools/language-tables.sh); fuzz: the fuzz targets; check: the static checks; package: the
# Debian package. Needs root (or sudo) only when something is missing.
set -euo pipefail

declare -A groups=(
  # the compiler, Ninja to drive it (make for the benchmarks' and the
  # package's builds) and lld to link, Qt and its charts (the analysis window's; their CMake
  # package wants Qt's OpenGL one, which Debian's does not pull in), the xcb
  # client library (the busy cursor goes to the X server at once), the
  # window's fonts with their metric-compatible stand-ins and the pictures of
  # control codes, and Qt's own texts in German, the window's language; msgfmt for the
  # filter's message catalogues, and the C library's own texts (its error
  # messages) in the user's language
  [build]="cmake ninja-build make g++ lld pkg-config qt6-base-dev qt6-charts-dev libqt6opengl6-dev qt6-qpa-plugins libgl-dev libxcb1-dev
           fonts-liberation fonts-freefont-ttf qt6-translations-l10n gettext libc-l10n"
  # unit tests (Qt's platform interface lets them listen as a screen reader),
  # driving the real program under a virtual X server (with an input method
  # of our own, built on Qt's private headers), the validators of what it
  # installs, the locales to build a German one, valgrind for the memcheck
  # runs, the accessibility bus with its Python client to read the program
  # as a screen reader does, ccache, so that the several builds of a test
  # run and a fresh clone compile only what changed, xrdb to set the X
  # resources' dpi, and a headless Wayland compositor (weston) with Qt's
  # Wayland platform, to open the windows there too
  [test]="ccache locales valgrind libgtest-dev qt6-base-private-dev xvfb xauth xdotool xclip x11-utils openbox imagemagick libxcb1-dev
          libxcb-xfixes0-dev desktop-file-utils appstream dbus at-spi2-core python3-pyatspi weston qt6-wayland
          x11-xserver-utils"
  # benchmarks, timing the real window beside bare Qt widgets and on a
  # loaded machine (with what records a step that gets no answer), and the
  # German and English texts the analysis is measured on, with the tools that
  # take them out of their packages (tools/lib/language-corpus.sh)
  [bench]="libbenchmark-dev xvfb xauth xdotool xclip openbox libxcb1-dev libxcb-xfixes0-dev
           stress-ng gdb imagemagick
           time bc gettext man-db groff-base fortunes fortunes-de debian-faq debian-faq-de maint-guide
           maint-guide-de tzdata netbase pci.ids libc6-dev login psmisc debianutils xz-utils adduser
           findutils grep diffutils git net-tools gettext-base gnupg-l10n"
  # the German and English texts the analysis' language models are counted from
  [models]="gettext man-db groff-base fortunes fortunes-de developers-reference developers-reference-de
            coreutils dpkg-dev apt passwd procps bash tar libdpkg-perl dpkg wget"
  # fuzzing with libFuzzer, and the static checks
  [fuzz]="clang libclang-rt-14-dev"
  [check]="clang clang-tidy clang-format"
  # the Debian package, and a fresh Debian root to try it in
  [package]="dpkg-dev lintian debootstrap"
)

missing=()
for group in "${@:-build}"; do
  [ -n "${groups[$group]:-}" ] || { echo "install-deps.sh: no group '$group'" >&2; exit 2; }
  for package in ${groups[$group]}; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
      missing+=("$package")
  done
done
# The tests read messages under a German locale, which a fresh system has
# not generated.
german_missing=false
if [[ " ${*:-build} " == *" test "* ]] && ! locale -a 2>/dev/null | grep -qx 'de_DE.utf8'; then
  german_missing=true
fi
[ ${#missing[@]} -eq 0 ] && ! $german_missing && exit 0
[ ${#missing[@]} -eq 0 ] || mapfile -t missing < <(printf '%s\n' "${missing[@]}" | sort -u)

sudo=()
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null || ! sudo -v 2>/dev/null; then
    echo "Quillmar needs these Debian packages; please install them as root: apt-get install ${missing[*]}" >&2
    $german_missing && echo "and the German locale: localedef -i de_DE -f UTF-8 de_DE.UTF-8" >&2
    exit 1
  fi
  sudo=(sudo)
fi
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  "${sudo[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi
if $german_missing; then
  echo "Generating the locale de_DE.UTF-8"
  "${sudo[@]}" localedef -i de_DE -f UTF-8 de_DE.UTF-8
fi
