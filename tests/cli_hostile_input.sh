#!/usr/bin/env bash
# Pipes input cut short at every kind of prompt, and hostile input, into the real program.
# Every run must end by itself within a few seconds with exit status 0; where the input stops
# at a prompt, the output must end with that prompt, asked once and not over and over, and the
# one line break with which the run leaves the terminal on a fresh line.
# Usage: cli_hostile_input.sh <bitmancer executable>
set -euo pipefail
export LC_ALL=C

program=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Saved games, and the named pipe below, live in the private directory.
cd "$work"

# A new game, through the prologue's five continue stops to the first command.
new=$'1\n\n\n\n\n\n'
# Then to the study with the revolver drawn; the chicken roasts over ten turns of looking,
# since waiting would really wait.
to_revolver=$new$'n\napri armadio\nprendi pollo\ns\ns\ncucina pollo\n'
to_revolver+=$'g\ng\ng\ng\ng\ng\ng\ng\ng\ng\nmangia pollo\n\nprendi chiave\nn\na\napri porta\n'
to_revolver+=$'n\nprendi pistola\n'

# Bytes of a fixed-seed linear congruential generator: the same on every machine and run.
random_bytes() {
    local count=$1 seed=$2 escapes="" byte i
    for ((i = 0; i < count; i++)); do
        seed=$(((seed * 1103515245 + 12345) % 2147483648))
        printf -v byte '\\%03o' $(((seed >> 16) & 255))
        escapes+=$byte
    done
    printf "$escapes"
}

random_bytes 65536 2026 >random.in
{ printf '%s' "$new"; cat random.in; } >new-game-then-random.in
{
    printf '%s' "$new"
    head -c 100000 /dev/zero | tr '\0' a
    printf '\nfine\ns\n'
} >long-line.in
mkfifo tubo
echo 'Il pollo va cotto a lungo.' >appunti

failures=0
fail() {
    echo "FAIL $1: $2" >&2
    failures=$((failures + 1))
}

# check NAME INPUT ENDS_WITH FRAGMENT TIMES
#   INPUT is a printf format (escapes such as \0 and \377 stand for bytes), or @FILE.
#   The output must end with ENDS_WITH and the final line break (unless ENDS_WITH is empty)
#   and hold FRAGMENT exactly TIMES times.
check() {
    local name=$1 input=$2 ends_with=$3 fragment=$4 times=$5
    if [[ $input == @* ]]; then
        cp "${input#@}" case.in
    else
        printf "$input" >case.in
    fi
    local status=0
    timeout 10 "$program" <case.in >case.out 2>case.err || status=$?
    if [ "$status" -ne 0 ]; then
        fail "$name" "exit status $status (124 means it did not end by itself)"
        tail -n 5 case.out case.err >&2
        return
    fi
    if [ -n "$ends_with" ]; then
        printf '%s\n' "$ends_with" >expected.tail
        if ! tail -c "$(wc -c <expected.tail)" case.out | cmp -s - expected.tail; then
            fail "$name" "the output does not end with the expected prompt"
            tail -n 5 case.out >&2
            return
        fi
    fi
    # The x keeps the output's final line breaks, which $( ) would drop.
    local rest found=0
    rest=$(
        cat case.out
        echo x
    )
    while [[ $rest == *"$fragment"* ]]; do
        rest=${rest#*"$fragment"}
        found=$((found + 1))
    done
    if [ "$found" -ne "$times" ]; then
        fail "$name" "'$fragment' appears $found times, expected $times"
    fi
}

command_prompt=$'\nCosa devo fare?\n > '
continue_prompt=$'Premi <INVIO> per continuare.\n'
menu_prompt='Scelta  > '
quit='Sei sicuro di voler uscire? (S/N) : '
restart='Sei sicuro di voler ricominciare da capo? (S/N) : '
again='Vuoi giocare ancora? (S/N) '
flee='Vuoi davvero uscire dalla villa? (S/N)'
drop=$'Se vuoi che la metta in tasca, dimmi SI.\nSe vuoi che la lasci per terra, dimmi NO.\n'
save=$'Dai un nome alla partita da salvare:\n > '
load=$'Nome della partita da caricare:\n > '
replace='Il file "appunti" esiste gia'"'"'. Vuoi sostituirlo? (S/N) '
dog_scene=$'Il cane vede che hai in mano una pistola...\n'$continue_prompt
quit_ended=$'Ciao!\n'$continue_prompt

# Input cut short at each kind of prompt: the output ends with that prompt, shown TIMES times
# in all. A number prompt skips blank lines without asking again; a yes/no question is asked
# again after an answer that is neither.
cut_short() { check "$1" "$2" "$3" "$3" "$4"; }

#         name                           input                           last prompt         times
cut_short "menu, blank lines"            '\n\n'                          "$menu_prompt"      1
cut_short "menu, after a bad choice"     '7\n'                           "$menu_prompt"      2
cut_short "command"                      "$new"                          "$command_prompt"   1
cut_short "quit"                         "${new}fine\nforse\n"           "$quit"             2
cut_short "restart"                      "${new}ricomincia\n"            "$restart"          1
cut_short "play again after death"       "${new}e\ns\n"                  "$again"            1
cut_short "play again, answer unclear"   "${new}e\ns\nforse\n"           "$again"            2
cut_short "fleeing the villa"            "${new}e\n"                     "$flee"             1
cut_short "dropping the drawn revolver"  "${to_revolver}posa pistola\n"  "$drop"             1
cut_short "file name to save"            "${new}salva\n"                 "$save"             1
cut_short "file name to load"            '2\n'                           "$load"             1
cut_short "replacing a file"             "${new}salva\nappunti\nforse\n" "$replace"          2
cut_short "prologue continue stop"       '1\n\n'                         "$continue_prompt"  2
cut_short "death scene continue stop"    "${to_revolver}s\nb\n"          "$dog_scene"        1
cut_short "the run's last stop"          "${new}fine\ns\n"               "$quit_ended"       1

# Hostile lines and files. A long line keeps its first 510 characters and loses the rest; NUL
# bytes and bytes above 127 are no letters; random bytes must merely end well.
check "100,000-character command" @long-line.in "$quit_ended" \
    "Non conosco il verbo '$(printf 'A%.0s' {1..510})'." 1
check "line of NUL bytes as a command" "${new}$(printf '\\0%.0s' {1..1000})\nfine\ns\n" \
    "$quit_ended" "$command_prompt" 1
check "line of NUL bytes as a file name" "${new}salva\n\0\0\0\n" \
    "$command_prompt" "Errore, impossibile salvare la partita: il nome non puo' contenere" 1
# A NUL inside a name would cut it short for the file system: it is refused, again and again.
check "NUL inside a save name, twice" "${new}salva\nsa\0ve\nsalva\nsa\0ve\nfine\ns\n" \
    "$quit_ended" "il nome non puo' contenere caratteri di controllo." 2
[ ! -e sa ] || fail "NUL inside a save name, twice" "a file named by the part before the NUL"
check "bytes above 127"           "\2611\n${new}guard\340\nfine\n\323\ns\n" \
    "$quit_ended" "Non conosco il verbo 'GUARD'." 1
check "random bytes as the whole input" @random.in '' '# Ternorbis Beta' 1
check "random bytes as commands"  @new-game-then-random.in '' 'Di colpo apri gli occhi' 1

# Names of things that are no saved game: loading must refuse them at once, saving must leave
# them as they are.
check "loading a device that never ends" '2\n/dev/zero\n' \
    "$menu_prompt" "Impossibile caricare la partita: \"/dev/zero\" non e' un file normale." 1
check "loading a named pipe"      '2\ntubo\n' "$menu_prompt" \
    "Impossibile caricare la partita: \"tubo\" non e' un file normale." 1
check "saving over a named pipe"  "${new}salva\ntubo\n" \
    "$command_prompt" "Errore, impossibile salvare la partita: c'e' gia' un file speciale" 1
[ -p tubo ] || fail "saving over a named pipe" "the pipe was replaced"
[ "$(cat appunti)" = 'Il pollo va cotto a lungo.' ] || fail "replacing a file" "it was replaced"

if [ "$failures" -ne 0 ]; then
    echo "$failures case(s) failed" >&2
    exit 1
fi
echo "every run ended cleanly"
