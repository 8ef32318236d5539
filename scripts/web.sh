#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Steerwise developers
# SPDX-License-Identifier: MIT

# Builds the web page and serves it at http://localhost:8000/, to this computer only, until
# stopped with Ctrl+C.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/build-web.sh"
echo "The calculator is at http://localhost:8000/ (this computer only). Ctrl+C stops it."
exec python3 -m http.server 8000 --bind 127.0.0.1 --directory "$root/build-web/site"
