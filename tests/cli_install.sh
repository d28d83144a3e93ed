#!/usr/bin/env bash
# Installs the build into a temporary prefix, as a user or a distribution would, and checks
# what an author gets there: only the authors' headers are installed, every one compiles on its
# own against the installed include folder with strict warnings, and all of them together
# beside a game's own names for places and kinds; the game is not part of the library; the
# CMake package tells its version; and the example game installed with the documentation
# builds as a separate CMake project with find_package(Ternorbis) and plays its walkthrough,
# piped in, to the victory.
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
    include/ternorbis/engine/OrbisGame.h include/ternorbis/Version.h \
    share/doc/ternorbis/writing-a-game.md \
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

# The library's internals stay private to it.
for private in UndoHistory.h WorldFields.h Lexicon.h FileReplacement.h LineEditor.h PauseClock.h \
    WrappingStreambuf.h TerminalIOManager.h TypedText.h; do
    if find "$prefix/include" -name "$private" | grep -q .; then
        fail "the private header $private is installed"
    fi
done

# A header that includes one that is not installed cannot be compiled here.
strict=(-std=c++17 -Wall -Wextra -Wpedantic -Wshadow -Werror -fsyntax-only -I "$prefix/include")
headers=0
all=$work/all-headers.cpp
# A game's own names, which the engine's must never meet.
printf 'enum Place { NOWHERE, CARRIED, ANYWHERE };\nenum Kind { KIND_THING, KIND_PERSON };\n' >"$all"
printf 'namespace detail {}\nnamespace Ludo {}\n' >>"$all"
while IFS= read -r header; do
    name=${header#"$prefix/include/"}
    printf '#include <%s>\n' "$name" | "$cxx" "${strict[@]}" -x c++ - ||
        fail "the installed header $name does not compile on its own"
    printf '#include <%s>\n' "$name" >>"$all"
    headers=$((headers + 1))
done < <(find "$prefix/include/ternorbis" -name '*.h' | sort)
printf 'int main() { Place p = NOWHERE; return p == CARRIED; }\n' >>"$all"
"$cxx" "${strict[@]}" "$all" || fail "the installed headers clash with a game's own names"
echo "$headers installed headers compile on their own and beside a game's names"

# The package says which version it is.
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
mkdir "$work/version"
printf 'find_package(Ternorbis REQUIRED)\nmessage(STATUS "found ${Ternorbis_VERSION}")\n' \
    >"$work/version/CMakeLists.txt"
found=$("$cmake" -S "$work/version" -B "$work/version/build" -DCMAKE_PREFIX_PATH="$prefix" \
    -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF 2>&1 | sed -n 's/^-- found //p')
[ -n "$version" ] && [ "$found" = "$version" ] ||
    fail "the CMake package tells version '$found', not '$version'"

# The example from the installed documentation, built as an author would build it, with only
# the installed headers and library.
example=$work/example
cp -r "$prefix/share/doc/ternorbis/examples" "$example"
# With the warnings an author's strict project would turn into errors.
"$cmake" -S "$example" -B "$work/example-build" -DCMAKE_CXX_COMPILER="$cxx" \
    -DCMAKE_CXX_FLAGS="-Wall -Wextra -Wpedantic -Wshadow -Werror" \
    -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF >"$work/example.log" 2>&1 &&
    "$cmake" --build "$work/example-build" >>"$work/example.log" 2>&1 ||
    { cat "$work/example.log" >&2; fail "the example does not build against the installed engine"; }

# Its own test plays it on the installed transcripts, Ternorbis::testing.
"$work/example-build/lighthouse_test" || fail "the example's test fails against the installed engine"

status=0
"$work/example-build/lighthouse" <"$walkthrough" >"$work/output" || status=$?
[ "$status" -eq 0 ] || { tail -n 20 "$work/output" >&2; fail "the example exited with $status"; }
printf '%s\n%s\n' "Hai vinto!" "Premi <INVIO> per continuare." >"$work/expected"
tail -n 2 "$work/output" | cmp -s - "$work/expected" ||
    { tail -n 20 "$work/output" >&2; fail "the example does not end with the victory"; }
echo "the example built against the installed engine was won"
