#!/usr/bin/env bash
# Builds the game and plays it in the directory this was called from, where saved games go.
# Arguments are passed to the game (--help, --version).
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/.." && pwd)
cmake -S "$source_dir" -B "$source_dir/build" >/dev/null
cmake --build "$source_dir/build" -j "$(nproc 2>/dev/null || echo 2)" --target bitmancer
exec "$source_dir/build/bitmancer" "$@"
