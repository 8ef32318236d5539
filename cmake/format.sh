#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Steerwise developers
# SPDX-License-Identifier: MIT

# format.sh CLANG_FORMAT fix|check: every C++ file git tracks, rewritten in place, or
# checked, naming each file that differs.
set -euo pipefail
tool=$1 mode=$2
mapfile -t files < <(git ls-files -- '*.cpp' '*.h')
if [ "$mode" = fix ]; then
  "$tool" -i "${files[@]}"
  exit 0
fi
drift=()
for f in "${files[@]}"; do
  [ -f "$f" ] || continue
  "$tool" --dry-run --Werror "$f" >/dev/null 2>&1 || drift+=("$f")
done
if [ ${#drift[@]} -gt 0 ]; then
  printf 'Not formatted as .clang-format says (cmake --build build --target format):\n'
  printf '  %s\n' "${drift[@]}"
  exit 1
fi
echo "${#files[@]} files formatted"
