#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer and runs every test.
# On a fresh machine it first installs the Debian packages the build needs (as root).
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/packages.sh
trelis_install_packages

cmake --preset sanitize
cmake --build --preset sanitize -j "$(nproc)"
ctest --preset sanitize "$@"
