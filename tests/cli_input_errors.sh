#!/usr/bin/env bash
# Runs the real program on a standard input that cannot be read, a closed descriptor and a
# directory: each run must end at once with exit status 3 and one Italian line on standard
# error. Then on a non-blocking pipe whose lines come later: the program must wait for them and
# play on, as on any input.
# Usage: cli_input_errors.sh <bitmancer executable>
set -uo pipefail
export LC_ALL=C

program=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
failures=0
fail() {
    echo "FAIL $*" >&2
    failures=$((failures + 1))
}

for input in closed directory; do
    status=0
    if [ "$input" = closed ]; then
        timeout 10 "$program" <&- >out 2>err || status=$?
    else
        timeout 10 "$program" </ >out 2>err || status=$?
    fi
    [ "$status" -eq 3 ] || fail "$input: exit status $status, expected 3"
    if [ "$(wc -l <err)" -ne 1 ] || ! grep -q "impossibile leggere l'input" err; then
        fail "$input: standard error is not the one line expected: $(cat err)"
    fi
    grep -q "Scelta" out || fail "$input: the menu was not shown"
done

if command -v python3 >/dev/null; then
    python3 - "$program" <<'PYTHON' || fail "a non-blocking input whose lines come later"
import os, subprocess, sys, time
read_end, write_end = os.pipe()
os.set_blocking(read_end, False)
game = subprocess.Popen([sys.argv[1]], stdin=read_end, stdout=subprocess.PIPE,
                        stderr=subprocess.PIPE)
os.close(read_end)
# The program finds nothing to read at first, and must wait rather than fail.
time.sleep(0.3)
for line in ["1", "", "", "", "", "", "guarda", "fine", "s", ""]:
    os.write(write_end, (line + "\n").encode())
    time.sleep(0.02)
os.close(write_end)
output, errors = game.communicate(timeout=30)
if game.returncode != 0 or errors or b"Ciao!" not in output:
    print(f"status {game.returncode}, errors {errors!r}", file=sys.stderr)
    sys.exit(1)
PYTHON
else
    echo "a non-blocking input not tried: python3 is missing"
fi

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "unreadable input ended with status 3 and one line; a non-blocking input was waited for"
