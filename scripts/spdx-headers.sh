#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Steerwise developers
# SPDX-License-Identifier: MIT

# Gives each file named the project's copyright and licence lines, as a comment in the
# file's own syntax: after a shebang, an XML declaration or an HTML doctype, which must
# stay first. A file that already names its licence is left as it is. A file that cannot
# hold a comment (JSON, images, binary data) is named and left alone: it belongs in
# .reuse/dep5. Ends with status 1 if any file was left without lines; `reuse lint` then
# has the last word.
#   scripts/spdx-headers.sh FILE...
set -euo pipefail

# The tags are written in two pieces here, so that `reuse lint` reads this script's own
# lines above and not the ones it writes.
spdx=SPDX
copyright="$spdx-FileCopyrightText: 2026 The Steerwise developers"
licence="$spdx-License-Identifier: MIT"

# The comment style of a file, from its name (a trailing .in, a template, is looked
# through), or from its shebang; empty when it has none.
style_of() {
    local name
    name=$(basename "$1")
    name=${name%.in}
    case $name in
        CMakeLists.txt | .gitignore | .gitattributes | .clang-format | .clang-tidy | Makefile \
            | *.cmake | *.sh | *.bash | *.py | *.yml | *.yaml | *.toml | *.desktop | *.dict \
            | *.cfg | *.conf | *.service | *.supp)
            echo hash ;;
        *.c | *.cc | *.cpp | *.cxx | *.h | *.hh | *.hpp | *.js | *.mjs | *.cjs | *.ts | *.mts)
            echo slash ;;
        *.css) echo css ;;
        *.md | *.html | *.htm) echo markup ;;
        *.xml | *.svg | *.ui | *.qrc) echo xml ;;
        *.[1-9]) echo roff ;;
        *.json | *.webmanifest | *.lock | *.png | *.jpg | *.jpeg | *.gif | *.ico | *.webp \
            | *.wasm | *.woff | *.woff2 | *.ttf | *.otf | *.pdf | *.gz)
            ;;
        *)
            if [ "$(head -c 2 "$1")" = '#!' ]; then echo hash; fi ;;
    esac
}

# How many lines at the top must stay there: a shebang, an XML declaration, an HTML
# doctype, a roff preprocessor line.
keep_lines() {
    local first
    first=$(head -n 1 "$1")
    case $first in
        '#!'* | '<?xml'* | '<!DOCTYPE'* | '<!doctype'* | "'\\\""*) echo 1 ;;
        *) echo 0 ;;
    esac
}

header() {
    case $1 in
        hash) printf '# %s\n' "$copyright" "$licence"; echo ;;
        slash) printf '// %s\n' "$copyright" "$licence"; echo ;;
        css) printf '/* %s */\n' "$copyright" "$licence"; echo ;;
        # A blank line in a manual page is a blank line in its output.
        roff) printf '.\\" %s\n' "$copyright" "$licence" ;;
        xml) printf '<!--\n%s\n%s\n-->\n' "$copyright" "$licence" ;;
        markup) printf '<!--\n%s\n%s\n-->\n' "$copyright" "$licence"; echo ;;
    esac
}

status=0
for f in "$@"; do
    if [ ! -f "$f" ]; then
        echo "$f: no such file" >&2
        status=1
        continue
    fi
    if grep -q "$spdx-License-Identifier:" "$f"; then
        continue
    fi
    style=$(style_of "$f")
    if [ -z "$style" ]; then
        echo "$f: takes no comment; cover it in .reuse/dep5" >&2
        status=1
        continue
    fi
    keep=$(keep_lines "$f")
    tmp=$(mktemp)
    {
        head -n "$keep" "$f"
        header "$style"
        tail -n +"$((keep + 1))" "$f"
    } >"$tmp"
    # Written over the file in place, so that its mode (an executable script) stays.
    cat "$tmp" >"$f"
    rm -f "$tmp"
    echo "$f: $style"
done
exit $status
