#!/usr/bin/env bash
# Runs each libFuzzer target for a short while (FUZZ_SECONDS, 30 by default) from its seed corpus.
# Needs clang with libFuzzer; without it the step says so and is skipped.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/packages.sh
seconds="${FUZZ_SECONDS:-30}"

if ! trelis_install_fuzz_packages || ! trelis_has_libfuzzer; then
    echo "fuzz: clang with libFuzzer is not available; skipping the fuzz runs"
    exit 0
fi

cmake --preset fuzz
cmake --build --preset fuzz -j "$(nproc)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
for target in build/fuzz/tests/fuzz/*Fuzzer; do
    name="$(basename "$target")"
    # New inputs go to a scratch folder; the seeds in the repository stay as they are.
    mkdir -p "$work/$name"
    echo "fuzz: $name for ${seconds}s"
    "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
        "$work/$name" "tests/fuzz/corpus/$name"
done
