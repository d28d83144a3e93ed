#!/usr/bin/env bash
# Plays the real program in a real terminal: tmux runs it in a 100x40 window, send-keys types
# and capture-pane reads the screen. Checks line editing and the history of commands, Up where
# no command may be recalled, accented letters, wrapping in a 40-column window, pasted lines,
# Ctrl-D, and the commands of one run recalled in the next.
# Usage: cli_terminal.sh <bitmancer executable> <ON if built with line editing>
# Exits 77 (skipped), saying why, without tmux or without line editing.
set -uo pipefail

program=$(realpath "$1")
if [ "$2" != ON ]; then
    echo "SKIPPED: the program was built without GNU readline, so there is no line editing"
    exit 77
fi
if ! command -v tmux >/dev/null; then
    echo "SKIPPED: tmux is missing, so there is no terminal to play in (apt-get install tmux)"
    exit 77
fi

work=$(mktemp -d)
socket=ternorbis-test-$$
tmux_() { tmux -L "$socket" -f /dev/null -u "$@"; }
trap 'tmux_ kill-server 2>/dev/null; rm -rf "$work"' EXIT
unset TMUX
export LC_ALL=C.UTF-8

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

screen() { tmux_ capture-pane -p -S - -t play; }
count() { screen | grep -cF -- "$1"; }
# Waits until FRAGMENT is on screen (with its history) at least TIMES times.
wait_for() {
    local fragment=$1 times=${2:-1} tries
    for ((tries = 0; tries < 150; tries++)); do
        [ "$(count "$fragment")" -ge "$times" ] && return 0
        sleep 0.1
    done
    fail "'$fragment' was not shown $times time(s); the screen ends:"
    screen | tail -n 15 >&2
    exit 1
}
# Waits until FILE exists and is not empty.
wait_for_file() {
    local tries
    for ((tries = 0; tries < 100; tries++)); do
        [ -s "$1" ] && return 0
        sleep 0.1
    done
    return 1
}
keys() { tmux_ send-keys -t play "$@"; }
# The screen's last line that is not empty.
last_line() { screen | grep -v '^ *$' | tail -n 1; }

command_prompt="Cosa devo fare?"
continue_prompt="Premi <INVIO> per continuare."

# From the menu to the first command prompt of a new game.
new_game() {
    wait_for "Scelta"
    keys 1 Enter
    for stop in 1 2 3 4 5; do
        wait_for "$continue_prompt" "$stop"
        keys Enter
    done
    wait_for "$command_prompt"
}

# The program's status lands in a file; the pane stays so its last screen can be read. What
# lasts between runs is kept in a directory of the test's own.
state=$work/state
tmux_ new-session -d -s play -x 100 -y 40 -c "$work" \
    "XDG_STATE_HOME='$state' '$program'; echo \$? >'$work/status'" \; \
    set-option -t play remain-on-exit on
new_game

# A command, then Up and Enter: answered twice. Then a typo mended with Left and Backspace.
keys "guarda il cane" Enter
wait_for "Pitbull" 1
keys Up Enter
wait_for "Pitbull" 2
[ "$(count " > guarda il cane")" -eq 2 ] || fail "Up did not recall the command as typed"
keys "guarda il canne" Left BSpace Enter
wait_for "Pitbull" 3
[ "$(count "Non conosco")" -eq 0 ] || fail "a word typed was not understood"

# Up at a continue stop recalls nothing, and Enter goes on.
prompts=$(count "$command_prompt")
stops=$(count "$continue_prompt")
keys istruzioni Enter
wait_for "$continue_prompt" $((stops + 1))
keys Up
sleep 0.3
[ "$(last_line)" = "$continue_prompt" ] || fail "Up at a continue stop showed: $(last_line)"
until [ "$(count "$command_prompt")" -gt "$prompts" ]; do
    keys Enter
    sleep 0.3
    [ "$(count "$continue_prompt")" -lt $((stops + 20)) ] || fail "the stops did not end"
done

# Up at the file-name question recalls nothing into the name.
keys salva Enter
wait_for "Dai un nome alla partita da salvare:"
keys Up
sleep 0.3
[ "$(last_line)" = " >" ] || fail "Up at the save question showed: $(last_line)"
keys partita-tmux Enter
wait_for_file "$work/partita-tmux" || fail "the game was not saved as partita-tmux"
[ "$(find "$work" -maxdepth 1 -type f | wc -l)" -eq 1 ] || fail "files saved: $(ls "$work")"

# Stopped with a half-typed line and going on again, the program draws its prompt and the line
# once more, as whatever ran meanwhile may have covered them.
keys "guarda il ca"
sleep 0.3
pid=$(pgrep -P "$(tmux_ list-panes -t play -F '#{pane_pid}')" | head -n 1)
kill -STOP "$pid"
kill -CONT "$pid"
wait_for " > guarda il ca" 2
keys C-u

# Accented letters typed at the terminal.
keys -l "perché"
keys Enter
wait_for "Non conosco il verbo 'PERCHE'."

# In a 40-column window a long description breaks only between words: every word shown is a
# word of the same text printed without wrapping.
reference=$(printf '1\n\n\n\n\n\nguarda\n' | "$program")
tmux_ resize-window -t play -x 40 -y 40
prompts=$(count "$command_prompt")
keys guarda Enter
wait_for "$command_prompt" $((prompts + 1))
reply=$(screen | awk '/^ > guarda$/ { reply = ""; next } { reply = reply $0 "\n" } END { printf "%s", reply }')
[ "$(wc -l <<<"$reply")" -gt 10 ] || fail "the description is missing: $reply"
for word in $reply; do
    grep -qwF -- "$word" <<<"$reference" || fail "'$word' is a broken word in the 40-column window"
done
awk 'length > 40 { exit 1 }' <<<"$reference" &&
    fail "the description fits in 40 columns anyway: nothing was wrapped"

# Two commands pasted at once, one with a colour code, each run on its own after Enter.
dogs=$(count "Pitbull")
unknown=$(count "Non conosco")
tmux_ set-buffer $'guarda il cane\e[1;31m\nn\n' \; paste-buffer -p -t play
keys Enter
wait_for "Pitbull" $((dogs + 1))
wait_for "Una squallida dispensa"
[ "$(count "Non conosco")" -eq "$unknown" ] || fail "a pasted line was not understood"

# Ctrl-D at the command prompt ends the program with status 0.
keys C-d
wait_for_file "$work/status"
[ "$(cat "$work/status" 2>/dev/null)" = 0 ] ||
    fail "Ctrl-D ended with status '$(cat "$work/status" 2>/dev/null)', expected 0"

# The commands typed, and only they, are in a file private to the player, in a private folder.
history=$state/bitmancer/history
[ "$(stat -c %a "$state/bitmancer" 2>/dev/null)" = 700 ] ||
    fail "the state folder's mode is '$(stat -c %a "$state/bitmancer" 2>/dev/null)', not 700"
[ "$(stat -c %a "$history" 2>/dev/null)" = 600 ] ||
    fail "the history's mode is '$(stat -c %a "$history" 2>/dev/null)', not 600"
grep -qx "guarda il cane" "$history" || fail "a command is missing from the history"
grep -qx "partita-tmux" "$history" && fail "a file name went into the history"

# Ctrl-D in the middle of a game kept it, in a private file.
kept=$state/bitmancer/partita-in-corso
[ "$(count "Partita conservata")" -eq 1 ] || fail "leaving did not say the game was kept"
[ "$(stat -c %a "$kept" 2>/dev/null)" = 600 ] ||
    fail "the kept game's mode is '$(stat -c %a "$kept" 2>/dev/null)', not 600"

# Starts the program again in a new window, with `options`.
run() {
    tmux_ kill-session -t play 2>/dev/null
    rm -f "$work/status"
    # The shell in the window lives through Ctrl-C to write the program's status.
    tmux_ new-session -d -s play -x 100 -y 40 -c "$work" \
        "trap : INT; XDG_STATE_HOME='$state' '$program' $*; echo \$? >'$work/status'" \; \
        set-option -t play remain-on-exit on
}
# The status the program ended with, once it has.
status() { wait_for_file "$work/status" && cat "$work/status"; }
program_pid() { pgrep -P "$(tmux_ list-panes -t play -F '#{pane_pid}')" | head -n 1; }
resume_question="Vuoi riprenderla? (S/N)"

# The next run offers the game back, and it goes on where it was, with the commands of the run
# before recalled by Up. Ctrl-C keeps it again, and the program ends as Ctrl-C ends it.
run
wait_for "$resume_question"
keys s Enter
wait_for "Sei nella dispensa."
[ "$(count "Scelta")" -eq 0 ] || fail "the menu came before the game taken up again"
keys Up
sleep 0.3
[ "$(last_line)" = " > n" ] || fail "Up in the next run showed: $(last_line)"
keys C-u C-c
[ "$(status)" = 130 ] || fail "Ctrl-C ended with status '$(status)', expected 130"
[ "$(count "Partita conservata")" -eq 1 ] || fail "Ctrl-C did not keep the game"

# Declined, the game waits in its file while a new one is played; quitting that new game, a
# game finished on purpose, removes it.
run
wait_for "$resume_question"
keys n Enter
wait_for "Scelta"
[ -s "$kept" ] || fail "the kept game was removed when declined"
new_game
keys fine Enter
wait_for "Sei sicuro di voler uscire?"
keys s Enter
wait_for "Ciao!"
keys Enter
[ "$(status)" = 0 ] || fail "quitting ended with status '$(status)'"
[ ! -e "$kept" ] || fail "a confirmed quit left the kept game"

# SIGTERM and a window closed (SIGHUP) keep the game too.
for ending in TERM HUP; do
    run
    new_game
    pid=$(program_pid)
    if [ "$ending" = HUP ]; then
        tmux_ kill-session -t play
        for ((tries = 0; tries < 50; tries++)); do
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.1
        done
    else
        kill -TERM "$pid"
        [ "$(status)" = 143 ] || fail "SIGTERM ended with status '$(status)', expected 143"
    fi
    [ -s "$kept" ] || fail "SIG$ending did not keep the game"
    rm -f "$kept"
done

# --no-autosave keeps nothing and offers nothing.
run --no-autosave
new_game
keys C-d
[ "$(status)" = 0 ] || fail "Ctrl-D with --no-autosave ended with status '$(status)'"
[ ! -e "$kept" ] || fail "--no-autosave kept the game"
[ "$(count "Partita conservata")" -eq 0 ] || fail "--no-autosave said it kept the game"

# Piped, the program neither offers nor touches a kept game: its output is the same with one.
input='1\n\n\n\n\n\nguarda\n'
without=$(printf "$input" | XDG_STATE_HOME=$state "$program")
printf 'qualcosa\n' >"$kept"
with=$(printf "$input" | XDG_STATE_HOME=$state "$program")
[ "$with" = "$without" ] || fail "a kept game changed the output of a piped run"
[ "$(cat "$kept")" = qualcosa ] || fail "a piped run touched the kept game"

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "played at a 100x40 and a 40-column terminal: editing, history, accents, wrapping, Ctrl-D," \
    "history kept for the next run"
