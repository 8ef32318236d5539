#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Steerwise developers
# SPDX-License-Identifier: MIT

# run.sh fix|check: every JavaScript, TypeScript declaration and CSS file git tracks, laid
# out by Prettier as .prettierrc.json says, rewritten in place or checked, naming each file
# that differs.
# Prettier comes from npm at the version package-lock.json pins.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
mode=${1:-check}
(
  cd "$here"
  if ! cmp -s package-lock.json node_modules/.steer-installed-lock 2>/dev/null; then
    npm ci --no-audit --no-fund --loglevel=error
    cp package-lock.json node_modules/.steer-installed-lock
  fi
)
cd "$root"
mapfile -t files < <(git ls-files -- '*.js' '*.mjs' '*.ts' '*.mts' '*.css')
prettier=("$here/node_modules/.bin/prettier" --config "$root/.prettierrc.json" --ignore-path "$root/.prettierignore")
if [ "$mode" = fix ]; then
  "${prettier[@]}" --log-level warn --write "${files[@]}"
  exit 0
fi
drift=$("${prettier[@]}" --list-different "${files[@]}" 2>&1) || {
  printf 'Not formatted as .prettierrc.json says (cmake --build build --target format):\n'
  printf '%s\n' "$drift" | sed 's/^/  /'
  exit 1
}
echo "${#files[@]} files formatted"
