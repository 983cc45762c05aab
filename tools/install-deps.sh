#!/usr/bin/env bash
# Installs, from Debian's packages, whatever of the build and test tools is
# missing. Needs root (or sudo) only when something is missing.
set -euo pipefail

packages=(
  # build
  cmake g++ make pkg-config qt6-base-dev qt6-qpa-plugins libgl-dev
  # the window's fonts, their metric-compatible stand-ins, and pictures of control codes
  fonts-liberation fonts-freefont-ttf
  # Qt's own texts in the user's language
  qt6-translations-l10n
  # tests and benchmarks
  libgtest-dev libbenchmark-dev
  # driving the real program under a virtual X server
  xvfb xauth xdotool xclip imagemagick libxcb1-dev
)

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
    missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
"${sudo[@]}" apt-get update
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
