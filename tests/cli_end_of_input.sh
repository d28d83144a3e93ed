#!/bin/sh
# Runs the real program on empty input: it must show the engine's banner and end at once with
# exit status 0 instead of prompting for ever.
# Usage: cli_end_of_input.sh <bitmancer executable>
set -u

program=$1
output=$(mktemp)
trap 'rm -f "$output"' EXIT

printf '' | timeout 10 "$program" >"$output"
status=$?
if [ "$status" -eq 124 ]; then
    echo "still running after 10 seconds of ended input" >&2
    exit 1
fi
if [ "$status" -ne 0 ]; then
    echo "exit status $status, expected 0" >&2
    tail -n 20 "$output" >&2
    exit 1
fi
if ! grep -qxF "# Ternorbis Beta - Interactive Fiction System" "$output"; then
    echo "the banner is missing:" >&2
    head -n 40 "$output" >&2
    exit 1
fi
echo "banner shown, ended with status 0"
