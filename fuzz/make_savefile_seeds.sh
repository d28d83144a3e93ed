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

. fuzz/saved_game_seeds.sh

save new-game "$new_game"
save chicken-cooking "$chicken_cooking"
save trap-running "$trap_running"
save monsters-out "$monsters_out"
save_variants chicken-cooking
