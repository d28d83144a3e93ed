#!/bin/sh
# Pipes the winning walkthrough into the real program, real pauses included, and checks that
# it ends with the victory and the final continue prompt, with exit status 0.
# Usage: cli_walkthrough.sh <bitmancer executable> <walkthrough file>
set -u

program=$1
walkthrough=$2
output=$(mktemp)
expected=$(mktemp)
trap 'rm -f "$output" "$expected"' EXIT

"$program" <"$walkthrough" >"$output"
status=$?
if [ "$status" -ne 0 ]; then
    echo "exit status $status, expected 0" >&2
    tail -n 20 "$output" >&2
    exit 1
fi

printf '\n%s\n%s\n' "Il gioco e' finito: congratulazioni, hai vinto!" \
    "Premi <INVIO> per continuare." >"$expected"
if ! tail -n 3 "$output" | cmp -s - "$expected"; then
    echo "the output does not end with the victory:" >&2
    tail -n 20 "$output" >&2
    exit 1
fi
echo "walkthrough won"
