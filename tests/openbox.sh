#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Steerwise developers
# SPDX-License-Identifier: MIT

# Runs a program on Qt's X11 platform under the openbox window manager, on the X server of
# DISPLAY (run it under xvfb-run). openbox is stopped however the program ends. Fails if
# openbox does not take over the screen, or if it ends before the program does. The server
# must not reset when its last client goes (-noreset): the polls for openbox below are
# passing clients, and a server resetting after one refuses openbox while it connects.
#   xvfb-run -a -s "-noreset" openbox.sh PROGRAM [ARGS...]
set -euo pipefail
fail() { echo "FAIL: $*" >&2; exit 1; }
[ -n "${DISPLAY:-}" ] || fail "no X server on DISPLAY: run under xvfb-run"

log=$(mktemp)
wm_pid=
stop() {
  if [ -n "$wm_pid" ]; then
    kill "$wm_pid" 2>/dev/null || true
    wait "$wm_pid" 2>/dev/null || true
  fi
  rm -f "$log"
}
trap stop EXIT

openbox --sm-disable >"$log" 2>&1 &
wm_pid=$!
# A window manager announces itself on the root window once it manages the screen; give it
# a minute on a loaded machine.
for _ in $(seq 600); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  kill -0 "$wm_pid" 2>/dev/null || { cat "$log"; fail "openbox did not start"; }
  sleep 0.1
done
xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' || { cat "$log"; fail "openbox does not manage the screen"; }

status=0
QT_QPA_PLATFORM=xcb timeout --kill-after=10 300 "$@" || status=$?
kill -0 "$wm_pid" 2>/dev/null || { cat "$log"; fail "openbox ended during the run"; }
exit "$status"
