#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Steerwise developers
# SPDX-License-Identifier: MIT

# Installs the Debian packages the calculator needs to build, run and test, skipping what
# is already there. Runs apt-get as root, or through sudo.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev libgl-dev
  ttf-bitstream-vera fonts-dejavu-core
  libqt6svg6 desktop-file-utils appstream dpkg-dev file lintian reuse
  locales valgrind libbenchmark-dev
  xvfb xauth dbus at-spi2-core python3-pyatspi
  weston qt6-wayland openbox x11-utils xdotool
  clang clang-format libclang-rt-14-dev emscripten librsvg2-bin python3
  nodejs chromium firefox-esr webkit2gtk-driver
)
# npm comes with Debian's npm package, or inside a nodejs package of its own.
command -v npm >/dev/null || packages+=(npm)
packages+=("$@")

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  "${as_root[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The tests run under a point-decimal and two comma-decimal locales as well as C.
for l in en_US de_DE fr_FR; do
  locale -a 2>/dev/null | grep -qix "$l.utf-\?8" || "${as_root[@]}" localedef -i "$l" -f UTF-8 "$l.UTF-8"
done
