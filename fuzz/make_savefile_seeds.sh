#!/usr/bin/env bash
# Writes the seed corpus of the savefile fuzzer: real saved games made by piping sessions into
# the program. Run it again whenever the world changes, since an old saved game no longer fits.
# Usage: make_savefile_seeds.sh <bitmancer executable> (default build/bitmancer)
set -euo pipefail
cd "$(dirname "$0")/.."
program=$(realpath "${1:-build/bitmancer}")
mkdir -p fuzz/corpus/savefile
corpus=$(realpath fuzz/corpus/savefile)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

new_game=$'1\n\n\n\n\n\n'
chicken_cooking=$new_game$'n\napri armadio\nprendi pollo\ns\ns\ncucina pollo\n'
# The chicken roasts over ten turns of looking rather than a wait, which really waits.
trap_running=$chicken_cooking$'guarda\nguarda\nguarda\nguarda\nguarda\nguarda\nguarda\nguarda\n'
trap_running+=$'guarda\nguarda\nmangia pollo\n\nprendi chiave\nn\nguarda ficus\na\napri porta\n'
trap_running+=$'n\nprendi pistola\nleggi libro\nriponi pistola\ns\nb\naccarezza cane\n\n\n\n\n'
trap_running+=$'o\ngnu is not unix\n\n\n'
monsters_out=$trap_running$'nasconditi dietro il paravento\nestrai pistola\n\nguarda\n\n\n'

# Plays `input`, then saves under `name` and quits.
save() {
    local name=$1 input=$2
    (cd "$work" && printf '%ssalva\n%s\nfine\ns\n' "$input" "$name" | "$program" >/dev/null)
    cp "$work/$name" "$corpus/$name"
}

save new-game "$new_game"
save chicken-cooking "$chicken_cooking"
save trap-running "$trap_running"
save monsters-out "$monsters_out"
sed 's/$/\r/' "$corpus/chicken-cooking" >"$corpus/chicken-cooking-crlf"
# A load reads up to twice the longest state the world can write, every line a full record of
# 511 characters and a CRLF: a save padded with empty lines to that length still loads, and
# one byte more is refused unread.
limit=$((2 * $(wc -l <"$corpus/new-game") * 513))
pad_to() {
    local size=$1
    cat "$corpus/chicken-cooking"
    head -c $((size - $(stat -c %s "$corpus/chicken-cooking"))) /dev/zero | tr '\0' '\n'
}
pad_to "$limit" >"$corpus/at-the-load-limit"
pad_to $((limit + 1)) >"$corpus/past-the-load-limit"
