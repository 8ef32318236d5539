#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Steerwise developers
# SPDX-License-Identifier: MIT

# Builds the calculator and starts it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

# The calculator opens a window, so it needs a desktop session. Without one, Qt would
# abort at start-up, after the whole build: say so now instead. A platform that needs no
# display (offscreen, vnc, linuxfb...) is let through.
unset_vars=()
has_display() {
  local platform platforms
  IFS=';' read -ra platforms <<<"${QT_QPA_PLATFORM:-}"
  [ ${#platforms[@]} -gt 0 ] || platforms=(xcb wayland)
  for platform in "${platforms[@]}"; do
    case ${platform%%:*} in
      xcb) [ -n "${DISPLAY:-}" ] && return 0; unset_vars+=(DISPLAY) ;;
      wayland*) [ -n "${WAYLAND_DISPLAY:-}" ] && return 0; unset_vars+=(WAYLAND_DISPLAY) ;;
      *) return 0 ;;
    esac
  done
  return 1
}
if ! has_display; then
  why=$(printf '%s\n' "${unset_vars[@]}" | sort -u | paste -sd' ' | sed 's/ / and /')
  [[ $why == *" and "* ]] && why="$why are not set" || why="$why is not set"
  [ -z "${QT_QPA_PLATFORM:-}" ] || why="QT_QPA_PLATFORM is $QT_QPA_PLATFORM, and $why"
  echo "Steerwise needs a desktop session (X11 or Wayland) to show its window, and there is" >&2
  echo "none here: $why." >&2
  echo "Start it from a terminal in your desktop session." >&2
  exit 1
fi

"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build "$root/build" --target steerwise
exec "$root/build/app/steerwise"
