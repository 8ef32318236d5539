#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Steerwise developers
# SPDX-License-Identifier: MIT

# Builds the Debian package from a build tree, as `cpack` does for a release, and checks
# what it installs, that its files agree with one another and with the licence, that
# lintian has nothing at all to say about it, and that apt can install it with the
# dependencies it names.
#   check_deb.sh BUILD_DIR APP_ID LICENSE
set -euo pipefail
build=$1
id=$2
licence=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cpack -G DEB -B "$work" --config "$build/CPackConfig.cmake" >"$work/cpack.log" 2>&1 \
  || { cat "$work/cpack.log"; fail "cpack could not build the package"; }
debs=("$work"/steerwise_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one steerwise_*.deb, got: ${debs[*]}"
deb=${debs[0]}
echo "built $(basename "$deb")"

# Control fields.
[ "$(dpkg-deb -f "$deb" Package)" = steerwise ] || fail "package name is not steerwise"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
# The Qt 6 runtime the program links, read off the binary, and the SVG plugins that draw
# its icon, which nothing links.
for lib in libqt6widgets6 libqt6gui6 libqt6core6 libqt6svg6; do
  tr ',' '\n' <<<"$depends" | grep -Eq "^ *$lib( |$)" || fail "Depends does not name $lib"
done
# The typeface the layout is drawn in, and Qt's Wayland platform, without which the program
# cannot start on a Wayland session that has no Xwayland.
recommends=$(dpkg-deb -f "$deb" Recommends)
echo "Recommends: $recommends"
for pkg in ttf-bitstream-vera qt6-wayland; do
  tr ',' '\n' <<<"$recommends" | grep -Eq "^ *$pkg( |$)" || fail "Recommends does not name $pkg"
done

# Contents: the program, its three desktop files, its manual page, its changelog and its
# copyright file, nothing else.
expected=$(printf '%s\n' \
  ./usr/bin/steerwise \
  ./usr/share/applications/$id.desktop \
  ./usr/share/doc/steerwise/changelog.gz \
  ./usr/share/doc/steerwise/copyright \
  ./usr/share/icons/hicolor/scalable/apps/$id.svg \
  ./usr/share/man/man1/steerwise.1.gz \
  ./usr/share/metainfo/$id.metainfo.xml | sort)
dpkg-deb -c "$deb" >"$work/contents"
actual=$(awk '$1 !~ /^d/ { print $NF }' "$work/contents" | sort)
[ "$actual" = "$expected" ] || fail "contents differ:"$'\n'"$(diff <(echo "$expected") <(echo "$actual"))"
grep -Eq '^-rwxr-xr-x .* \./usr/bin/steerwise$' "$work/contents" || fail "/usr/bin/steerwise is not executable"

# The files as installed agree with one another: the launcher starts the packaged program
# with the packaged icon, and the metainfo names the launcher and the program.
root="$work/root"
dpkg-deb -x "$deb" "$root"
desktop="$root/usr/share/applications/$id.desktop"
metainfo="$root/usr/share/metainfo/$id.metainfo.xml"
desktop-file-validate "$desktop" || fail "the installed launcher does not validate"
exec_=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
icon=$(sed -n 's/^Icon=//p' "$desktop")
[ -x "$root/usr/bin/$exec_" ] || fail "Exec=$exec_ is not a program of the package"
[ -f "$root/usr/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "Icon=$icon is not an icon of the package"
[[ $(file -b "$root/usr/bin/$exec_") == ELF* ]] || fail "the program is not an ELF executable"
[[ $(file -b "$root/usr/share/icons/hicolor/scalable/apps/$icon.svg") == SVG* ]] || fail "the icon is not SVG"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" || fail "metainfo does not launch $id.desktop"
grep -q "<binary>$exec_</binary>" "$metainfo" || fail "metainfo does not provide $exec_"

# The changelog's latest entry and the manual page are those of this version.
version=$(dpkg-deb -f "$deb" Version)
zcat "$root/usr/share/doc/steerwise/changelog.gz" >"$work/changelog"
[ "$(dpkg-parsechangelog -l "$work/changelog" -S Version)" = "$version" ] \
  || fail "the changelog's latest entry is not for version $version"
zcat "$root/usr/share/man/man1/steerwise.1.gz" >"$work/steerwise.1"
grep -q "^\.TH STEERWISE 1 .*\"Steerwise $version\"" "$work/steerwise.1" \
  || fail "the manual page is not that of version $version"

# The copyright file is Debian's machine-readable one, and holds the licence as LICENSE
# has it: its copyright line, and the permission notice after it, unfolded from the
# field's one-space indent and " ." lines.
copyright="$root/usr/share/doc/steerwise/copyright"
head -n 1 "$copyright" | grep -Fxq 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
  || fail "the copyright file is not in the machine-readable format"
holder=$(sed -n 's/^Copyright (c) //p' "$licence")
grep -Fxq "Copyright: $holder" "$copyright" || fail "the copyright file does not name $holder"
awk 'found && /^ / { sub(/^ /, ""); if ($0 == ".") $0 = ""; print; next }
     found { exit } /^License: MIT$/ { found = 1 }' "$copyright" >"$work/copyright.text"
sed -n '/^Permission is hereby granted/,$p' "$licence" >"$work/licence.text"
[ -s "$work/licence.text" ] || fail "$licence has no permission notice"
diff -u "$work/licence.text" "$work/copyright.text" >&2 \
  || fail "the copyright file's MIT text differs from $licence"

# Debian's own judge of a package, with its informational and pedantic tags too: any tag
# at all fails. Its tags go to its standard output, its remarks on how it runs (as root)
# to the error output.
timeout 300 lintian --display-info --pedantic --fail-on none "$deb" >"$work/lintian.log" 2>"$work/lintian.err" \
  || { cat "$work/lintian.log" "$work/lintian.err"; fail "lintian did not run to the end"; }
sed 's/^/lintian: /' "$work/lintian.err"
[ ! -s "$work/lintian.log" ] || fail "lintian reports:"$'\n'"$(cat "$work/lintian.log")"
echo "lintian: no tags"

# apt resolves every dependency (a simulation: nothing is installed).
apt-get install -s "$deb" >"$work/apt.log" 2>&1 || { cat "$work/apt.log"; fail "apt cannot install the package"; }
grep -q '^Inst steerwise ' "$work/apt.log" || { cat "$work/apt.log"; fail "apt would not install steerwise"; }
echo "package checked"
