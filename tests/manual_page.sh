#!/usr/bin/env bash
# Checks that a manual page names every option the program's --help lists, then checks the
# page with every checker installed: mandoc's lint at warning level, groff with all warnings,
# and man itself; any message fails. Exits 77 (skipped) when no checker is installed.
# Usage: manual_page.sh <page> <program>
set -uo pipefail

page=$1
program=$2
options=$("$program" --help | grep -oE -- '--[a-z][a-z-]*' | sort -u)
[ -n "$options" ] || { echo "$program --help lists no options" >&2; exit 1; }
for option in $options; do
    # The page writes each hyphen of an option as \-.
    grep -qF -- "${option//-/\\-}" "$page" || { echo "the page does not name $option" >&2; exit 1; }
done
log=$(mktemp)
trap 'rm -f "$log"' EXIT
checked=()

check() {
    local name=$1
    shift
    if ! "$@" >/dev/null 2>"$log" || [ -s "$log" ]; then
        echo "$name complains about $page:" >&2
        cat "$log" >&2
        exit 1
    fi
    checked+=("$name")
}

if command -v mandoc >/dev/null; then
    # mandoc writes its findings to standard output.
    check mandoc sh -c 'mandoc -T lint -W warning "$1" >&2' sh "$page"
fi
if command -v groff >/dev/null; then
    check groff groff -ww -man -z "$page"
fi
if command -v man >/dev/null; then
    check man env MANWIDTH=80 man --warnings -l "$page"
fi
if [ ${#checked[@]} -eq 0 ]; then
    echo "neither mandoc, groff nor man is installed: the manual page is not checked"
    exit 77
fi
echo "clean for ${checked[*]}"
