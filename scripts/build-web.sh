#!/usr/bin/env bash
# Builds the game for the browser: a site of static files in build-web/site/.
set -euo pipefail
cd "$(dirname "$0")/.."
# Debian's emscripten runs its JavaScript tools with whatever node is first on the PATH; they
# need the acorn modules that Debian installs there.
export NODE_PATH=${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs
emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=MinSizeRel -DTERNORBIS_TESTS=OFF \
    -DTERNORBIS_READLINE=OFF >/dev/null
cmake --build build-web -j "$(nproc 2>/dev/null || echo 2)" --target bitmancer_site
echo "The site is in build-web/site/: serve it with \"node web/serve.mjs\"."
