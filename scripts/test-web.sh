#!/usr/bin/env bash
# Builds the site for the browser and runs the browser tests against it in headless Chromium.
# Needs emscripten, chromium, Node.js and npm; playwright-core is installed into
# web/tests/node_modules from the lock file.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/build-web.sh
cd web/tests
if ! npm ls playwright-core >/dev/null 2>&1; then
    npm ci --no-audit --no-fund
fi
node --test
