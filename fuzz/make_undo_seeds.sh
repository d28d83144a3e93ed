#!/usr/bin/env bash
# Writes the seed corpus of the undo fuzzer: the shortest road through the game, as the bytes
# that choose its commands from the fuzzer's table, plain, with every move taken back and made
# again, and with two moves taken back at a time. Run it again whenever the table changes.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t table < <(sed -n '/^const char\* const COMMANDS\[\] = {/,/};/p' fuzz/undo_fuzzer.cpp |
    grep -o '"[^"]*"' | tr -d '"')
# The byte that chooses `command`.
byte_of() {
    local i
    for i in "${!table[@]}"; do
        if [ "${table[$i]}" = "$1" ]; then
            printf '\\x%02x' "$i"
            return
        fi
    done
    echo "The command '$1' is not in the undo fuzzer's table" >&2
    exit 1
}
# The road, after the new game's six lines the fuzzer types itself. Its empty lines answer
# continue stops inside a move, where ANNULLA would be no command: a move is taken back only
# when the next line is a command again.
mapfile -t road < <(tail -n +7 tests/data/walkthrough.txt)
road+=('')
undo=$(byte_of annulla)
plain='' again='' twice=''
for ((i = 0; i + 1 < ${#road[@]}; i++)); do
    step=$(byte_of "${road[$i]}")
    plain+=$step
    again+=$step
    twice+=$step
    if [ -n "${road[$i]}" ] && [ -n "${road[$((i + 1))]}" ]; then
        again+=$undo$step
        if [ "$i" -gt 0 ] && [ -n "${road[$((i - 1))]}" ]; then
            twice+=$undo$undo$(byte_of "${road[$((i - 1))]}")$step
        fi
    fi
done
mkdir -p fuzz/corpus/undo
printf "$plain" >fuzz/corpus/undo/road
printf "$again" >fuzz/corpus/undo/road-each-move-taken-back
printf "$twice" >fuzz/corpus/undo/road-two-moves-taken-back
