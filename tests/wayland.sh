#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Steerwise developers
# SPDX-License-Identifier: MIT

# Runs a program on Qt's Wayland platform under a weston of its own: a private runtime
# directory and socket, a compositor that is stopped however the program ends. Fails if
# weston cannot start, or if it ends before the program does.
#   wayland.sh PROGRAM [ARGS...]             weston's headless backend
#   wayland.sh --keyboard PROGRAM [ARGS...]  weston as a window of the X server on DISPLAY
#                                           (under xvfb-run), holding the X keyboard focus,
#                                           so that keys pressed there (xdotool) reach it
set -euo pipefail
fail() { echo "FAIL: $*" >&2; exit 1; }

backend=(--backend=headless-backend.so)
keyboard=no
if [ "${1:-}" = --keyboard ]; then
  shift
  keyboard=yes
  [ -n "${DISPLAY:-}" ] || fail "--keyboard needs an X server on DISPLAY"
  backend=(--backend=x11-backend.so --use-pixman --width=1024 --height=700)
fi

runtime=$(mktemp -d)
chmod 700 "$runtime"
socket=wayland-steer
weston_pid=
stop() {
  if [ -n "$weston_pid" ]; then
    kill "$weston_pid" 2>/dev/null || true
    wait "$weston_pid" 2>/dev/null || true
  fi
  rm -rf "$runtime"
}
trap stop EXIT

XDG_RUNTIME_DIR=$runtime weston --no-config "${backend[@]}" --socket="$socket" --idle-time=0 \
  >"$runtime/weston.log" 2>&1 &
weston_pid=$!
# The socket appears once weston listens; give it a minute on a loaded machine.
for _ in $(seq 600); do
  [ -S "$runtime/$socket" ] && break
  kill -0 "$weston_pid" 2>/dev/null || { cat "$runtime/weston.log"; fail "weston did not start"; }
  sleep 0.1
done
[ -S "$runtime/$socket" ] || { cat "$runtime/weston.log"; fail "weston opened no socket"; }
if [ "$keyboard" = yes ]; then
  timeout 60 xdotool search --sync --class weston windowfocus --sync \
    || { cat "$runtime/weston.log"; fail "weston's window did not take the keyboard focus"; }
fi

status=0
XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland \
  timeout --kill-after=10 300 "$@" || status=$?
kill -0 "$weston_pid" 2>/dev/null || { cat "$runtime/weston.log"; fail "weston ended during the run"; }
exit "$status"
