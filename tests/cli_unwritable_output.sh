#!/usr/bin/env bash
# Runs the real program with a standard output that cannot be written: a full device, a closed
# descriptor, and a pipe whose reader is gone while SIGPIPE is ignored. Each run must stop at
# once with exit status 1 and one line on standard error, reading no further: the input asks
# for a save, which must never be made. A non-blocking pipe that is only full for a while is not
# unwritable: the program must wait and finish.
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

# A non-blocking pipe that is full for a while is no lost output: the program waits until it is
# read and goes on to the end, nothing lost.
if command -v python3 >/dev/null; then
    if ! python3 - "$program" <<'PYTHON'; then
import os, subprocess, sys, time
read_end, write_end = os.pipe()
os.set_blocking(write_end, False)
commands = "1\n\n\n\n\n\n" + "guarda\n" * 500 + "fine\ns\n\n"
game = subprocess.Popen([sys.argv[1]], stdin=subprocess.PIPE, stdout=write_end,
                        stderr=subprocess.PIPE)
os.close(write_end)
game.stdin.write(commands.encode())
game.stdin.close()
# Long enough for the program to fill the pipe and meet EAGAIN.
time.sleep(0.5)
output = b""
while True:
    chunk = os.read(read_end, 65536)
    if not chunk:
        break
    output += chunk
status = game.wait(timeout=30)
errors = game.stderr.read()
prompts = output.count(b"Cosa devo fare?")
if status != 0 or errors or prompts != 501 or b"Ciao!" not in output:
    print(f"status {status}, {prompts} prompts, errors {errors!r}", file=sys.stderr)
    sys.exit(1)
PYTHON
        echo "FAIL a non-blocking output full for a while was taken as lost" >&2
        failures=$((failures + 1))
    fi
else
    echo "a non-blocking output not tried: python3 is missing"
fi

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "every run stopped at once with one line on standard error; a full non-blocking pipe waited"
