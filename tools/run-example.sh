#!/usr/bin/env bash
# Builds trelis-host and runs a script with it: examples/hello.js unless a script is given.
# On a fresh machine it first installs the Debian packages the build needs (as root).
# TRELIS_PLAIN_BUILD=1 builds without the sanitizers, in build/plain.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/packages.sh
trelis_install_packages

if [ "${TRELIS_PLAIN_BUILD:-0}" = 1 ]; then
    build=build/plain
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
else
    build=build/sanitize
    cmake --preset sanitize >/dev/null
fi
cmake --build "$build" --target trelis-host -j "$(nproc)" >/dev/null

[ $# -gt 0 ] || set -- examples/hello.js
exec "$build/host/app/trelis-host" "$@"
