#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Steerwise developers
# SPDX-License-Identifier: MIT

# Takes screenshots of the main window under a virtual X server, at device pixel ratios
# 1 and 2, into docs/. Needs a build in build/ (scripts/run.sh or scripts/test.sh makes one).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh" xvfb xauth imagemagick x11-utils
app="$root/build/app/steerwise"
[ -x "$app" ] || { echo "build the calculator first: $app is missing" >&2; exit 1; }

shoot() { # scale, output file
  QT_SCALE_FACTOR="$1" xvfb-run -a -s "-screen 0 1600x1200x24" bash -c '
    "$0" & pid=$!
    for _ in $(seq 50); do xwininfo -name "Steerwise Calculator" >/dev/null 2>&1 && break; sleep 0.1; done
    sleep 1
    import -window "Steerwise Calculator" "$1"
    kill $pid' "$app" "$2"
}
shoot 1 "$root/docs/steerwise.png"
shoot 2 "$root/docs/steerwise@2x.png"
echo "wrote docs/steerwise.png and docs/steerwise@2x.png"
