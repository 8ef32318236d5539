#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Steerwise developers
# SPDX-License-Identifier: MIT

# Checks that every file that names the program's version names the one CMake's project()
# sets, each read the way its own readers read it. Every disagreement is reported, not just
# the first.
#   check_version.sh VERSION KIND=FILE...
# KIND is what the file is:
#   header     the C++ header with steer::kVersion
#   cpack      CPackConfig.cmake: the package's version
#   metainfo   AppStream metainfo: its newest release, the first listed
#   manpage    a manual page: the source named in its .TH line, "Steerwise VERSION"
#   changelog  a Debian changelog: its latest entry
#   text       any other file (a web page, a service worker): names VERSION as a word
set -euo pipefail
version=$1
shift
[ $# -gt 0 ] || { echo "FAIL: no files to check" >&2; exit 1; }

failures=0
report() { # file, what it names
    if [ "$2" = "$version" ]; then
        echo "ok   $1: $2"
    else
        echo "FAIL $1: ${2:-no version found}, not $version" >&2
        failures=$((failures + 1))
    fi
}

for arg in "$@"; do
    kind=${arg%%=*}
    file=${arg#*=}
    if [ ! -f "$file" ]; then
        echo "FAIL $file: missing" >&2
        failures=$((failures + 1))
        continue
    fi
    case $kind in
        header)
            report "$file" "$(sed -n 's/.*kVersion = "\([^"]*\)";.*/\1/p' "$file")" ;;
        cpack)
            # The Debian generator's own version, where one is set, overrides the package's.
            found=$(sed -n 's/^set(CPACK_DEBIAN_PACKAGE_VERSION "\(.*\)")$/\1/p' "$file")
            [ -n "$found" ] || found=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$file")
            report "$file" "$found" ;;
        metainfo)
            report "$file" "$(grep -o '<release [^>]*version="[^"]*"' "$file" | head -n 1 \
                | sed 's/.*version="\([^"]*\)"/\1/')" ;;
        manpage)
            report "$file" "$(sed -n 's/^\.TH [^"]*"Steerwise \([^"]*\)".*/\1/p' "$file")" ;;
        changelog)
            report "$file" "$(dpkg-parsechangelog -l "$file" -S Version)" ;;
        text)
            if grep -Fqw -- "$version" "$file"; then report "$file" "$version"; else report "$file" ""; fi ;;
        *)
            echo "FAIL $file: unknown kind '$kind'" >&2
            failures=$((failures + 1)) ;;
    esac
done
[ $failures -eq 0 ] || { echo "FAIL: $failures file(s) disagree with version $version" >&2; exit 1; }
echo "every file names version $version"
