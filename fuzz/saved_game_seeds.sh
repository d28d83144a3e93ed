# Sourced by the scripts that write the seed corpora of the savefile fuzzers, with `program` (the
# game's program), `work` (a directory to play in) and `corpus` (where the saved games go) set.

# Plays `input` by piping it into the program, then saves under `name` and quits.
save() {
    local name=$1 input=$2
    (cd "$work" && printf '%ssalva\n%s\nfine\ns\n' "$input" "$name" | "$program" >/dev/null)
    cp "$work/$name" "$corpus/$name"
}

# The file `save` followed by empty lines up to `size` bytes.
padded() {
    local save=$1 size=$2
    cat "$save"
    head -c $((size - $(stat -c %s "$save"))) /dev/zero | tr '\0' '\n'
}

# Writes the saved game `name` of the corpus again with CRLF line ends, and padded to the load
# limit and just past it. A load reads up to twice the longest state the world can write, every
# line a full record of 511 characters and a CRLF: a save padded with empty lines to that length
# still loads, and one byte more is refused unread.
save_variants() {
    local save=$corpus/$1
    sed 's/$/\r/' "$save" >"$save-crlf"
    local limit=$((2 * $(wc -l <"$save") * 513))
    padded "$save" "$limit" >"$corpus/at-the-load-limit"
    padded "$save" $((limit + 1)) >"$corpus/past-the-load-limit"
}
