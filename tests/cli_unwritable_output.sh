#!/usr/bin/env bash
# Runs the real program with a standard output that cannot be written: a full device, a closed
# descriptor, and a pipe whose reader is gone while SIGPIPE is ignored. Each run must stop at
# once with exit status 1 and one line on standard error, reading no further: the input asks
# for a save, which must never be made.
# Usage: cli_unwritable_output.sh <bitmancer executable>
set -uo pipefail
export LC_ALL=C

program=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

printf '1\n\n\n\n\n\nsalva\npartita\nfine\ns\n' >input
failures=0

# check NAME: judges the run whose status is in ./status and whose standard error is in ./err.
check() {
    local name=$1 status
    status=$(cat status)
    if [ "$status" -ne 1 ]; then
        echo "FAIL $name: exit status $status, expected 1 (124 means it did not stop)" >&2
        failures=$((failures + 1))
    fi
    if [ "$(wc -l <err)" -ne 1 ] || ! grep -q "impossibile scrivere" err; then
        echo "FAIL $name: standard error is not the one line expected:" >&2
        cat err >&2
        failures=$((failures + 1))
    fi
    if [ -e partita ]; then
        echo "FAIL $name: the program read on and saved a game" >&2
        failures=$((failures + 1))
        rm -f partita
    fi
}

timeout 10 "$program" <input >/dev/full 2>err
echo $? >status
check "output on /dev/full"

timeout 10 "$program" <input >&- 2>err
echo $? >status
check "output closed"

# The reader is gone well before the program starts; an ignored SIGPIPE is inherited by it.
(
    trap '' PIPE
    {
        sleep 1
        timeout 10 "$program" <input 2>err
        echo $? >status
    } | true
)
check "output a pipe nobody reads, SIGPIPE ignored"

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "every run stopped at once with one line on standard error"
