#!/usr/bin/env bash
# scripts/build.sh DIR [cmake options...]: configures and builds into DIR.
# With GLIMBO_TARGETS set (names separated by blanks) it builds only those;
# GLIMBO_JOBS sets the number of parallel jobs (all cores by default).
set -euo pipefail
dir=$1; shift
cmake -S "$(dirname "$0")/.." -B "$dir" "$@" >/dev/null
targets=()
for t in ${GLIMBO_TARGETS:-}; do targets+=(--target "$t"); done
cmake --build "$dir" -j "${GLIMBO_JOBS:-$(nproc)}" "${targets[@]}"
