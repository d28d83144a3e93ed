#!/usr/bin/env bash
# Installs the build into a temporary prefix, as a user or a distribution would, and checks
# what an author gets there: every public header compiles on its own against the installed
# include folder, the game is not part of the library, and the example game installed with the
# documentation builds as a separate CMake project with find_package(Ternorbis) and plays its
# walkthrough, piped in, to the victory.
# Usage: cli_install.sh <cmake executable> <build folder> <C++ compiler> <example walkthrough>
set -euo pipefail

cmake=$1
build=$2
cxx=$3
walkthrough=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix

fail() {
    echo "$*" >&2
    exit 1
}

"$cmake" --install "$build" --prefix "$prefix" >"$work/install.log" ||
    { cat "$work/install.log" >&2; fail "the install failed"; }

for file in bin/bitmancer share/man/man6/bitmancer.6 share/doc/bitmancer/README.md \
    share/doc/bitmancer/LICENSE share/doc/bitmancer/copyright share/doc/bitmancer/changelog \
    include/ternorbis/engine/OrbisGame.h share/doc/ternorbis/writing-a-game.md \
    share/doc/ternorbis/examples/CMakeLists.txt; do
    [ -f "$prefix/$file" ] || fail "not installed: $file"
done
[ -x "$prefix/bin/bitmancer" ] || fail "bin/bitmancer is not executable"
library=$(find "$prefix" -name 'libternorbis.*' -print -quit)
[ -n "$library" ] || fail "the engine library is not installed"
config=$(find "$prefix" -name TernorbisConfig.cmake -print -quit)
[ -n "$config" ] && [ -f "$(dirname "$config")/TernorbisConfigVersion.cmake" ] ||
    fail "the CMake package Ternorbis is not installed"

# The game is not part of what authors get.
if find "$prefix/include" -iname '*bitmancer*' | grep -q .; then
    fail "the game's headers are installed with the engine's"
fi
if nm -C "$library" | grep -q 'Bitmancer'; then
    fail "the engine library holds the game's code"
fi

# A header that includes one that is not installed cannot be compiled here.
headers=0
while IFS= read -r header; do
    name=${header#"$prefix/include/ternorbis/"}
    printf '#include "%s"\n' "$name" |
        "$cxx" -std=c++17 -fsyntax-only -I "$prefix/include/ternorbis" -x c++ - ||
        fail "the installed header $name does not compile on its own"
    headers=$((headers + 1))
done < <(find "$prefix/include/ternorbis" -name '*.h' | sort)
echo "$headers installed headers compile on their own"

# The example from the installed documentation, built as an author would build it.
example=$work/example
cp -r "$prefix/share/doc/ternorbis/examples" "$example"
"$cmake" -S "$example" -B "$work/example-build" -DCMAKE_CXX_COMPILER="$cxx" \
    -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF >"$work/example.log" 2>&1 &&
    "$cmake" --build "$work/example-build" >>"$work/example.log" 2>&1 ||
    { cat "$work/example.log" >&2; fail "the example does not build against the installed engine"; }

status=0
"$work/example-build/lighthouse" <"$walkthrough" >"$work/output" || status=$?
[ "$status" -eq 0 ] || { tail -n 20 "$work/output" >&2; fail "the example exited with $status"; }
printf '%s\n%s\n' "Hai vinto!" "Premi <INVIO> per continuare." >"$work/expected"
tail -n 2 "$work/output" | cmp -s - "$work/expected" ||
    { tail -n 20 "$work/output" >&2; fail "the example does not end with the victory"; }
echo "the example built against the installed engine was won"
