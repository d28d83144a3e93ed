#!/usr/bin/env bash
# Builds the Debian package of the game with CPack, checks its fields and contents, runs
# lintian on it (errors fail, warnings are shown), unpacks it with dpkg-deb -x into a
# temporary root and plays the winning walkthrough with the unpacked program.
# Exits 77 (skipped) when dpkg-deb or lintian is not installed.
# Usage: cli_package.sh <cpack executable> <build folder> <cli_walkthrough.sh> <walkthrough>
#                       <manual page source> <project version>
set -euo pipefail

cpack=$1
build=$2
play_walkthrough=$3
walkthrough=$4
manual=$5
version=$6
for tool in dpkg-deb dpkg-shlibdeps lintian; do
    if ! command -v "$tool" >/dev/null; then
        echo "$tool is not installed: the package test is skipped"
        exit 77
    fi
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "$*" >&2
    exit 1
}

"$cpack" --config "$build/CPackConfig.cmake" -B "$work/package" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log" >&2; fail "cpack failed"; }
debs=("$work"/package/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "cpack made no single .deb: ${debs[*]}"
deb=${debs[0]}
echo "built $(basename "$deb")"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = bitmancer ] || fail "package name $(field Package)"
[ "$(field Section)" = games ] || fail "section $(field Section)"
[ "$(field Version)" = "$version" ] || fail "version $(field Version), expected $version"
[ -n "$(field Maintainer)" ] || fail "no maintainer"
# Computed from the libraries the program links.
field Depends | grep -q 'libc6' || fail "the dependencies were not computed: $(field Depends)"
echo "Depends: $(field Depends)"

dpkg-deb -c "$deb" | awk '{print $NF}' >"$work/contents"
# Debian keeps games in /usr/games.
for file in ./usr/games/bitmancer ./usr/share/man/man6/bitmancer.6.gz \
    ./usr/share/doc/bitmancer/copyright ./usr/share/doc/bitmancer/changelog.gz; do
    grep -qx -- "$file" "$work/contents" || fail "not in the package: $file"
done
# The package holds the game, not the files for authors.
if grep -E '/include/|\.a$|/cmake/' "$work/contents"; then
    fail "the package holds development files"
fi

lintian --fail-on error --tag-display-limit 0 "$deb" >"$work/lintian.log" 2>&1 ||
    { cat "$work/lintian.log" >&2; fail "lintian reports errors"; }
echo "lintian: no errors"
cat "$work/lintian.log"

dpkg-deb -x "$deb" "$work/root"
# The page itself is checked by manual_page.sh.
gzip -dc "$work/root/usr/share/man/man6/bitmancer.6.gz" | cmp -s - "$manual" ||
    fail "the packaged manual page is not the one in the tree"
sh "$play_walkthrough" "$work/root/usr/games/bitmancer" "$walkthrough"
