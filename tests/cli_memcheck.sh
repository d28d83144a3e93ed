#!/usr/bin/env bash
# Runs the real program under valgrind's memcheck on the winning walkthrough piped in, real
# pauses included, and on the walkthrough cut short, so that the run also ends through the end
# of input: no memory error and no memory definitely or indirectly lost in either.
# Exits 77 (skipped) when valgrind is not installed.
# Usage: cli_memcheck.sh <bitmancer executable> <walkthrough file>
set -euo pipefail

program=$1
walkthrough=$2
if ! command -v valgrind >/dev/null; then
    echo "valgrind is not installed: the memory check is skipped"
    exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Cut short at the command after the chicken goes into the oven.
head -n 12 "$walkthrough" >"$work/cut-short.txt"

for input in "$walkthrough" "$work/cut-short.txt"; do
    log="$work/memcheck.log"
    if ! valgrind --error-exitcode=1 --leak-check=full --errors-for-leak-kinds=definite,indirect \
        --log-file="$log" "$program" <"$input" >"$work/output"; then
        echo "memcheck failed on $input:" >&2
        cat "$log" >&2
        exit 1
    fi
    echo "$(basename "$input"):"
    grep -E 'ERROR SUMMARY|definitely lost|indirectly lost|All heap blocks were freed' "$log"
done
