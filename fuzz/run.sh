#!/bin/sh
# Builds the libFuzzer targets with clang into fuzz-build/ and runs each for a
# given time, several at once.
#
#   fuzz/run.sh [-t SECONDS] [-j PARALLEL] [-l] [TARGET...]
#
# Without targets every fuzz/fuzz_*.cpp is run. Each target starts from its
# seed corpus fuzz/corpus/<target>/ (left unchanged) and keeps what it finds
# in fuzz-build/corpus/<target>/; its log is fuzz-build/logs/<target>.log and
# a crashing input lands in fuzz-build/crashes/. A target sets its own
# libFuzzer defaults (LLVMFuzzerInitialize: the save targets' inputs reach
# past 1 MiB). The summary gives the executions of each run and whether it
# ended clean.
#
# With -l the save targets also start from their first seed with zeros after
# it, just past 64 KB and past the 1 MiB the game reads of a save (files too
# long to keep in the repository). Their offspring soon make most of the
# corpus: in 60 s the saved-game fuzzer ran 20 inputs a second instead of
# 36 and found fewer edges, so the long files' paths are fuzzed on request.
set -eu

seconds=600
parallel=4
long=0
while getopts "t:j:l" opt; do
  case "$opt" in
    t) seconds="$OPTARG" ;;
    j) parallel="$OPTARG" ;;
    l) long=1 ;;
    *) echo "usage: $0 [-t SECONDS] [-j PARALLEL] [-l] [TARGET...]" >&2; exit 2 ;;
  esac
done
shift $((OPTIND - 1))

here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
build="$root/fuzz-build"

if [ $# -gt 0 ]; then
  targets="$*"
else
  targets=$(cd "$here" && ls fuzz_*.cpp | sed 's/\.cpp$//')
fi

# The pixel loops named in coverage_ignore.txt are left out of the coverage.
coverage="-fsanitize=fuzzer-no-link -fsanitize-coverage-ignorelist=$here/coverage_ignore.txt"
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DGLIMBO_FUZZ=ON -DGLIMBO_SANITIZE=ON \
  -DGLIMBO_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS="$coverage" -DCMAKE_C_FLAGS="$coverage" >/dev/null
# shellcheck disable=SC2086
cmake --build "$build" --target $targets -j "$(nproc)"

mkdir -p "$build/logs" "$build/crashes"
run_one() {
  t="$1"
  mkdir -p "$build/corpus/$t"
  seeds="$here/corpus/$t"
  [ -d "$seeds" ] || seeds=""
  case "$long:$t" in
    1:fuzz_save | 1:fuzz_save_play)
      first="$seeds/$(ls "$seeds" | head -n 1)"
      for n in 65537 1048577; do
        file="$build/corpus/$t/zeros-to-$n"
        [ -f "$file" ] || { cat "$first"; head -c "$n" /dev/zero; } | head -c "$n" >"$file"
      done
      ;;
  esac
  # shellcheck disable=SC2086
  if "$build/fuzz/$t" -max_total_time="$seconds" -print_final_stats=1 \
      -artifact_prefix="$build/crashes/$t-" "$build/corpus/$t" $seeds \
      >"$build/logs/$t.log" 2>&1; then
    status=clean
  else
    status=FAILED
  fi
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$build/logs/$t.log" | grep -o '[0-9]*$' || true)
  echo "$t: $status, ${runs:-?} executions in $seconds s (log: fuzz-build/logs/$t.log)"
}

pids=""
count=0
for t in $targets; do
  run_one "$t" >"$build/logs/$t.summary" &
  pids="$pids $!"
  count=$((count + 1))
  if [ "$count" -ge "$parallel" ]; then
    wait
    pids=""
    count=0
  fi
done
wait

failed=0
for t in $targets; do
  cat "$build/logs/$t.summary"
  grep -q ": clean," "$build/logs/$t.summary" || failed=1
done
exit "$failed"
