#!/usr/bin/env bash
# Whole-process figures of the game, each beside its target and its ratio to a minimal C
# program that reads a line and writes a reply, both built here in a static Release build; and
# the cost of a turn in games on the world model beside one in Bitmancer. The target compares
# Bitmancer with a world-model game of its size (bench/SmallModelGame.h, 7 places and 12
# objects), since much of a turn grows with the objects of the world: listing what is in view,
# the snapshot for annulla; the notary's house (bench/ModelGame.h, 12 places and 45 objects) is
# reported beside it, with no target, to show how the turn grows with the world.
# Instruction counts come from valgrind's callgrind (whole process, output to a pipe), write
# calls and wake-ups from strace, CPU time and peak memory from the kernel's accounting. The
# CPU of the aspetta is that of a session with it less that of the same session without it.
# Exits non-zero when a figure misses its target.
# Usage: bench/run.sh [build directory]   (default: build-bench in the source tree)
# BENCH_STATIC=OFF measures the default, dynamically linked build instead.
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$source_dir/build-bench}
for tool in valgrind strace; do
    command -v "$tool" >/dev/null || { echo "bench/run.sh needs $tool" >&2; exit 1; }
done

cmake -S "$source_dir" -B "$build" -DCMAKE_BUILD_TYPE=Release -DTERNORBIS_STATIC=${BENCH_STATIC:-ON} \
    -DTERNORBIS_TESTS=OFF >/dev/null
cmake --build "$build" -j 2 --target bitmancer bench_model_game bench_echo bench_sleeps \
    bench_rusage >/dev/null
game=$build/bitmancer
model_game=$build/bench/bench_model_game
echo_program=$build/bench/bench_echo
sleeps_program=$build/bench/bench_sleeps
rusage=$build/bench/bench_rusage

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Sessions start a new game and pass the prologue's five continue stops; the commands never
# pause, ask a question or end the game, and the input ends at the next prompt.
start_game() { printf '1\n\n\n\n\n\n'; }
mix=(
    "guarda" "n" "guarda l'armadio" "prendi la chiave" "s" "s" "guarda" "i" "n" "a"
    "guarda la porta" "apri la porta" "b" "parla con il cane" "prendi il ficus" "o"
    "insulta il cane" "ballo" "accarezza" "uccidi il cane"
)
{
    start_game
    for ((i = 0; i < 1000; ++i)); do
        printf '%s\n' "${mix[i % ${#mix[@]}]}"
    done
} >"$work/session-1000"
{ start_game; printf '%s\n' "${mix[0]}"; } >"$work/session-1"
{ start_game; printf 'aspetta\n'; } >"$work/session-wait"
# The world-model games start with no stop. Their mixes go round the house and leave it as they
# found it: names of two words, opening and closing, in and out of containers and supporters,
# a locked door unlocked and locked again with its key, a dark cellar lit and not, looking and
# moving. This one plays the notary's house.
model_mix=(
    "guarda" "e" "apri la credenza" "prendi il barattolo dalla credenza" "apri il barattolo"
    "guarda nel barattolo" "chiudi il barattolo" "metti il barattolo nella credenza"
    "chiudi la credenza" "prendi la chiave di ferro" "o" "apri la porta" "o"
    "esamina il libro rosso" "guarda sulla scrivania" "prendi la lampada dalla scrivania"
    "accendi la lampada" "e" "chiudi la porta" "e" "apri la botola con la chiave di ferro" "b"
    "guarda" "prendi la bottiglia di vino dalla botte" "i" "metti la bottiglia di vino nella botte"
    "spegni la lampada" "guarda" "accendi la lampada" "a" "chiudi la botola con la chiave di ferro"
    "metti la chiave di ferro sul tavolo" "o" "apri la porta" "o" "spegni la lampada"
    "metti la lampada sulla scrivania" "e" "chiudi la porta"
)
{
    printf '1\n'
    for ((i = 0; i < 1000; ++i)); do
        printf '%s\n' "${model_mix[i % ${#model_mix[@]}]}"
    done
} >"$work/model-1000"
printf '1\n%s\n' "${model_mix[0]}" >"$work/model-1"
# The same round in the caretaker's cottage, where the two keys share the cupboard.
small_mix=(
    "guarda" "e" "apri la credenza" "prendi la chiave di ferro dalla credenza"
    "guarda nella credenza" "chiudi la credenza" "esamina la stufa"
    "apri la botola con la chiave di ferro" "o" "apri la porta" "o" "esamina il libro rosso"
    "guarda sulla scrivania" "prendi la lampada dalla scrivania" "accendi la lampada" "e"
    "chiudi la porta" "e" "b" "guarda" "prendi la bottiglia di vino dalla botte" "i"
    "metti la bottiglia di vino nella botte" "spegni la lampada" "guarda" "accendi la lampada" "a"
    "chiudi la botola con la chiave di ferro" "apri la credenza"
    "metti la chiave di ferro nella credenza" "chiudi la credenza" "o" "apri la porta" "o"
    "spegni la lampada" "metti la lampada sulla scrivania" "e" "chiudi la porta"
)
{
    printf '1\n'
    for ((i = 0; i < 1000; ++i)); do
        printf '%s\n' "${small_mix[i % ${#small_mix[@]}]}"
    done
} >"$work/small-1000"
printf '1\n%s\n' "${small_mix[0]}" >"$work/small-1"
# A game saved a few moves in, then loaded from the main menu.
save=$work/saved-game
{ start_game; printf 'n\napri armadio\ns\nsalva\n%s\n' "$save"; } >"$work/session-save"
{ printf '2\n%s\n' "$save"; } >"$work/session-load"

# Every command must have been answered with the next prompt, and nothing may have paused.
"$game" <"$work/session-1000" >"$work/output-1000"
prompts=$(grep -c '^Cosa devo fare?$' "$work/output-1000" || true)
stops=$(grep -c '^Premi <INVIO> per continuare.$' "$work/output-1000" || true)
if [ "$prompts" -ne 1001 ] || [ "$stops" -ne 5 ]; then
    echo "the 1000-command session did not play as planned ($prompts prompts, $stops stops)" >&2
    exit 1
fi
# The world-model games' commands must also do what they are there for: none may be refused,
# misunderstood, or answered with a question.
check_model_session() {
    local input=$1 output=$work/model-output prompts refusals
    shift
    "$@" <"$input" >"$output"
    prompts=$(grep -c '^Cosa devo fare?$' "$output" || true)
    refusals=$(grep -c -e 'Qui non ne vedo' -e '^Non conosco' -e '^Non ho capito' \
        -e '^Quale intendi' "$output" || true)
    if [ "$prompts" -ne 1001 ] || [ "$refusals" -ne 0 ]; then
        echo "the session of $* did not play as planned ($prompts prompts, $refusals refused)" >&2
        exit 1
    fi
}
check_model_session "$work/model-1000" "$model_game"
check_model_session "$work/small-1000" "$model_game" --small
"$game" <"$work/session-save" >/dev/null
[ -s "$save" ] || { echo "the game was not saved" >&2; exit 1; }

# Instructions of a whole run on `input` with output to a pipe; the other arguments are
# callgrind's options, if any, then the command.
instructions() {
    local input=$1
    shift
    valgrind --tool=callgrind --callgrind-out-file=/dev/null --log-file="$work/callgrind.log" \
        "$@" <"$input" | cat >/dev/null
    sed -n 's/.*Collected : *\([0-9]*\).*/\1/p' "$work/callgrind.log"
}
# Calls of `syscalls` made by a run with output to a pipe.
syscalls() {
    local program=$1 input=$2 calls=$3
    strace -f -qq -e trace="$calls" -o "$work/strace.log" "$program" <"$input" | cat >/dev/null
    grep -c . "$work/strace.log" || true
}

game_1000=$(instructions "$work/session-1000" "$game")
game_1=$(instructions "$work/session-1" "$game")
echo_1000=$(instructions "$work/session-1000" "$echo_program")
echo_1=$(instructions "$work/session-1" "$echo_program")
small_1000=$(instructions "$work/small-1000" "$model_game" --small)
small_1=$(instructions "$work/small-1" "$model_game" --small)
echo_small_1000=$(instructions "$work/small-1000" "$echo_program")
echo_small_1=$(instructions "$work/small-1" "$echo_program")
model_1000=$(instructions "$work/model-1000" "$model_game")
model_1=$(instructions "$work/model-1" "$model_game")
echo_model_1000=$(instructions "$work/model-1000" "$echo_program")
echo_model_1=$(instructions "$work/model-1" "$echo_program")
load=$(instructions "$work/session-load" --toggle-collect='ternorbis::OrbisGame::LoadGame()' "$game")
# A renamed function collects nothing, which must not pass for a cheap load.
if [ "${load:-0}" -eq 0 ]; then
    echo "The load was not measured: no function ternorbis::OrbisGame::LoadGame() ran." >&2
    exit 1
fi
game_writes_1000=$(syscalls "$game" "$work/session-1000" write)
game_writes_1=$(syscalls "$game" "$work/session-1" write)
echo_writes_1000=$(syscalls "$echo_program" "$work/session-1000" write)
echo_writes_1=$(syscalls "$echo_program" "$work/session-1" write)
read -r _ game_rss <<<"$("$rusage" "$work/session-1000" "$game")"
read -r _ echo_rss <<<"$("$rusage" "$work/session-1000" "$echo_program")"
# Other work on the machine only ever adds processor time, so each session's time is the least
# of five runs.
least_cpu() {
    local input=$1 program=$2 least= cpu
    for _ in 1 2 3 4 5; do
        read -r cpu _ <<<"$("$rusage" "$input" "$program")"
        if [ -z "$least" ] || [ "$cpu" -lt "$least" ]; then
            least=$cpu
        fi
    done
    echo "$least"
}
cpu_1=$(least_cpu "$work/session-1" "$game")
cpu_wait=$(least_cpu "$work/session-wait" "$game")
# Ten wake-ups cost something of their own on a busy or virtual machine: the floor is a
# program that only sleeps as many times, less one that only starts and ends.
cpu_sleeps=$(least_cpu /dev/null "$sleeps_program")
cpu_empty=$(least_cpu /dev/null "$echo_program")
wakeups=$(syscalls "$game" "$work/session-wait" nanosleep,clock_nanosleep)

missed=0
printf '%-48s %12s %12s %12s %8s\n' figure measured target floor ratio
# figure, measured, target or - for none, the floor's figure or -, and the number of decimals.
# The floor is the echo program's figure, or for the aspetta the sleeping program's.
row() {
    local name=$1 value=$2 target=$3 floor=$4 decimals=$5 ratio=-
    if [ "$floor" != - ]; then
        ratio=$(awk -v a="$value" -v b="$floor" 'BEGIN { printf "%.1f", a / b }')
        floor=$(awk -v a="$floor" -v d="$decimals" 'BEGIN { printf "%.*f", d, a }')
    fi
    local shown
    shown=$(awk -v a="$value" -v d="$decimals" 'BEGIN { printf "%.*f", d, a }')
    local verdict=ok
    if [ "$target" = - ]; then
        verdict=
    elif awk -v a="$shown" -v t="$target" 'BEGIN { exit !(a > t) }'; then
        verdict=MISSED
        missed=1
    fi
    printf '%-48s %12s %12s %12s %8s  %s\n' "$name" "$shown" "$target" "$floor" "$ratio" "$verdict"
}
per_command() { awk -v a="$1" -v b="$2" 'BEGIN { print (a - b) / 999 }'; }
game_per_command=$(per_command "$game_1000" "$game_1")
small_per_command=$(per_command "$small_1000" "$small_1")
model_per_command=$(per_command "$model_1000" "$model_1")
over_game() { awk -v a="$1" -v b="$game_per_command" 'BEGIN { print a / b }'; }
row "instructions per command" "$game_per_command" 2000 \
    "$(per_command "$echo_1000" "$echo_1")" 0
row "instructions per command, same-size world model" "$small_per_command" - \
    "$(per_command "$echo_small_1000" "$echo_small_1")" 0
row "same-size world-model command / Bitmancer's" "$(over_game "$small_per_command")" 2.0 - 2
row "instructions per command, larger world model" "$model_per_command" - \
    "$(per_command "$echo_model_1000" "$echo_model_1")" 0
row "larger world-model command / Bitmancer's" "$(over_game "$model_per_command")" - - 2
row "start-up, 1-command session (million instr.)" "$(awk -v a="$game_1" 'BEGIN { print a / 1e6 }')" \
    1.0 "$(awk -v a="$echo_1" 'BEGIN { print a / 1e6 }')" 3
row "peak resident memory, 1000 commands (MiB)" "$(awk -v a="$game_rss" 'BEGIN { print a / 1024 }')" \
    1.9 "$(awk -v a="$echo_rss" 'BEGIN { print a / 1024 }')" 2
row "write calls per turn to a pipe" "$(per_command "$game_writes_1000" "$game_writes_1")" 1 \
    "$(per_command "$echo_writes_1000" "$echo_writes_1")" 2
row "CPU during a 10-second aspetta (ms)" "$(awk -v a="$cpu_wait" -v b="$cpu_1" \
    'BEGIN { print (a - b) / 1000 }')" 2 \
    "$(awk -v a="$cpu_sleeps" -v b="$cpu_empty" 'BEGIN { print (a - b) / 1000 }')" 2
row "loading a saved game (instructions)" "$load" 30000 - 0
echo "wake-ups during the aspetta: $wakeups"
exit "$missed"
