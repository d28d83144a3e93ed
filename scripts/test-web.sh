#!/usr/bin/env bash
# Builds the site for the browser and runs the browser tests against it in headless Chromium.
# Needs emscripten, chromium, Node.js and npm; playwright-core is installed into
# web/tests/node_modules from the lock file.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/build-web.sh

# The page loads the whole program before its first text: keep it within its budget, as the
# build's own compressed copies send it.
site=build-web/site
compressed=$(stat -c %s "$site/bitmancer.wasm.gz")
echo "bitmancer.wasm: $(stat -c %s "$site/bitmancer.wasm") bytes," \
    "$compressed gzip-compressed, $(stat -c %s "$site/bitmancer.wasm.br") Brotli-compressed"
if [ "$compressed" -gt 250000 ]; then
    echo "bitmancer.wasm is over its budget of 250 KB gzip-compressed" >&2
    exit 1
fi
cd web/tests
if ! npm ls playwright-core >/dev/null 2>&1; then
    npm ci --no-audit --no-fund
fi
node --test
