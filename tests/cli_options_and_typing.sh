#!/usr/bin/env bash
# The real program's command-line options, and what a keyboard sends besides plain ASCII
# (escape sequences of arrow keys and colour codes, UTF-8 accented letters) piped into it.
# Usage: cli_options_and_typing.sh <bitmancer executable> <expected version>
set -uo pipefail
export LC_ALL=C

program=$(realpath "$1")
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

failures=0
fail() {
    echo "FAIL $1: $2" >&2
    failures=$((failures + 1))
}

# run NAME STATUS ARGS...: runs the program on no input and checks its exit status.
run() {
    local name=$1 expected=$2 status=0
    shift 2
    timeout 10 "$program" "$@" </dev/null >out 2>err || status=$?
    [ "$status" -eq "$expected" ] || fail "$name" "exit status $status, expected $expected"
}

# has FILE FRAGMENT: whether the file holds the fragment, which may span lines.
has() {
    local text
    text=$(
        cat "$1"
        echo x
    )
    [[ $text == *"$2"* ]]
}

# contains NAME FILE FRAGMENT...: each fragment must be in the file.
contains() {
    local name=$1 file=$2 fragment
    shift 2
    for fragment in "$@"; do
        has "$file" "$fragment" || fail "$name" "'$fragment' is missing from $file"
    done
}

# lacks NAME FILE FRAGMENT...: no fragment may be in the file.
lacks() {
    local name=$1 file=$2 fragment
    shift 2
    for fragment in "$@"; do
        ! has "$file" "$fragment" || fail "$name" "'$fragment' is in $file"
    done
}

run "--help" 0 --help
contains "--help" out "Uso: bitmancer" "--version" "cartella" "Stato d'uscita:" "  2 "
lacks "--help" out "# Ternorbis Beta"
[ ! -s err ] || fail "--help" "wrote to standard error"

run "--version" 0 --version
[ "$(head -n 1 out)" = "Bitmancer $version" ] || fail "--version" "first line: $(head -n 1 out)"
contains "--version" out "GPL versione 3 o successiva"
lacks "--version" out "# Ternorbis Beta"

# Help and version that cannot be written say so on standard error.
for option in --help --version; do
    status=0
    "$program" "$option" >/dev/full 2>err || status=$?
    [ "$status" -eq 1 ] || fail "$option to /dev/full" "exit status $status, expected 1"
    [ "$(wc -l <err)" -eq 1 ] && contains "$option to /dev/full" err "impossibile scrivere" ||
        fail "$option to /dev/full" "standard error is not one line: $(cat err)"
done

for arguments in "--aiuto" "-h" "partita" "--help=1"; do
    run "$arguments" 2 "$arguments"
    [ ! -s out ] || fail "$arguments" "wrote to standard output"
    [ "$(wc -l <err)" -eq 1 ] || fail "$arguments" "standard error is not one line"
    contains "$arguments" err "'$arguments'" "--help"
done

# Piped lines: a new game, then keys and text from a terminal.
new=$'1\n\n\n\n\n\n'
play() {
    local name=$1 status=0
    printf '%s' "$new$2" >in
    timeout 10 "$program" <in >out 2>err || status=$?
    [ "$status" -eq 0 ] || fail "$name" "exit status $status"
}

# Up would go upstairs and Down would find no way; Left after a command must not be a word.
play "escape sequences" $'\e[A\n\e[B\n\e[1;31mguarda\e[0m il cane\e[D\n\eOA\e[15~\n'
contains "escape sequences" out $'Cosa devo fare?\n >  >  > \n' $'Cosa devo fare?\n >  > \n'
lacks "escape sequences" out "pianerottolo" "Non conosco" "Non puoi" "Non ho capito"
[ "$(grep -c 'Cosa devo fare?' out)" -eq 2 ] ||
    fail "escape sequences" "the lines without words did not just prompt again"

# Accented letters are the vowel and an apostrophe, and are echoed so.
play "UTF-8 accents" $'perch\303\251\nn\napri l\342\200\231armadio\nCOS\342\200\231\303\210\n'
contains "UTF-8 accents" out "Non conosco il verbo 'PERCHE'." "Dentro l'armadio c'e' un pollo!" \
    "Non conosco il verbo 'COS'."
lacks "UTF-8 accents" out "PERCH'" "'L'"

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "options answered and typed keys handled"
