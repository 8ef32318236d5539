#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Steerwise developers
# SPDX-License-Identifier: MIT

# scripts/run.sh without a desktop session says so plainly and stops, before it installs
# or builds anything; with a display, or a platform that needs none, it goes on.
#   check_run_display.sh PATH_TO_RUN_SH
# The script runs from a copy of its tree whose install step is a stub that reports being
# reached, so that no case installs or builds anything, whatever run.sh does.
set -euo pipefail
run_sh=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

mkdir "$work/scripts"
cp "$run_sh" "$work/scripts/run.sh"
printf '#!/bin/sh\necho "past the display check"\nexit 42\n' >"$work/scripts/install-deps.sh"
chmod +x "$work/scripts/run.sh" "$work/scripts/install-deps.sh"

# One case: what run.sh must do, and the variables the case sets on top of none of the
# three. "goes" means on to the install step; anything else is the reason the message must
# give for stopping at the display check.
check() {
  local expect=$1; shift
  local status=0
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" \
    timeout 20 "$work/scripts/run.sh" >"$work/out" 2>&1 || status=$?
  local what="[${*:-no display}] status $status"
  if [ "$expect" != goes ]; then
    # A plain exit: not Qt's abort (134), not the stub (42), not the timeout (124).
    if [ "$status" -eq 0 ] || [ "$status" -eq 134 ] || [ "$status" -eq 42 ] || [ "$status" -eq 124 ] \
       || ! grep -q 'needs a desktop session (X11 or Wayland)' "$work/out" \
       || ! grep -qF "none here: $expect." "$work/out"; then
      echo "FAIL: $what: expected a plain non-zero exit and the message that $expect:"
      sed 's/^/  | /' "$work/out"
      failures=$((failures + 1))
      return
    fi
  elif [ "$status" -ne 42 ] || grep -q 'needs a desktop session' "$work/out"; then
    echo "FAIL: $what: expected run.sh to go on to its install step:"
    sed 's/^/  | /' "$work/out"
    failures=$((failures + 1))
    return
  fi
  echo "ok: $what"
}

check 'DISPLAY and WAYLAND_DISPLAY are not set'
check 'DISPLAY and WAYLAND_DISPLAY are not set' QT_QPA_PLATFORM=
check 'QT_QPA_PLATFORM is xcb, and DISPLAY is not set' QT_QPA_PLATFORM=xcb WAYLAND_DISPLAY=wayland-0
check 'QT_QPA_PLATFORM is wayland, and WAYLAND_DISPLAY is not set' QT_QPA_PLATFORM=wayland DISPLAY=:0
check 'QT_QPA_PLATFORM is wayland;xcb, and DISPLAY and WAYLAND_DISPLAY are not set' 'QT_QPA_PLATFORM=wayland;xcb'
check goes DISPLAY=:0
check goes WAYLAND_DISPLAY=wayland-0
check goes QT_QPA_PLATFORM=offscreen
check goes QT_QPA_PLATFORM=vnc
check goes 'QT_QPA_PLATFORM=wayland;xcb' DISPLAY=:0
check goes QT_QPA_PLATFORM=xcb:nograb DISPLAY=:0

[ "$failures" -eq 0 ] || { echo "$failures case(s) failed"; exit 1; }
