#!/usr/bin/env bash
# Builds the libFuzzer harnesses with clang in build-fuzz/ and runs each for SECONDS (default 20)
# on a copy of its seed corpus in tests/fuzz/corpus/. A crash, a leak, a sanitizer report or a
# time-out of one input fails the script; the input that did it is left in build-fuzz/findings/.
# Usage: scripts/fuzz.sh [SECONDS] [HARNESS...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}
shift || true

if ! command -v clang++ >/dev/null; then
  echo "fuzz.sh: clang++ is not installed" >&2
  exit 1
fi
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVELSORA_FUZZ=ON >/dev/null
harnesses=("$@")
if [ "${#harnesses[@]}" -eq 0 ]; then
  mapfile -t harnesses < <(sed -n 's/^  \([a-z_]*\)$/\1/p' tests/fuzz/CMakeLists.txt)
fi
targets=()
for h in "${harnesses[@]}"; do targets+=("fuzz_$h"); done
cmake --build build-fuzz -j "$(nproc)" --target "${targets[@]}"

mkdir -p build-fuzz/findings
status=0
for h in "${harnesses[@]}"; do
  work="build-fuzz/corpus/$h"
  mkdir -p "$work"
  # The generator reads exercise files too.
  seeds="tests/fuzz/corpus/$h"
  [ "$h" = generator_count ] && seeds=tests/fuzz/corpus/exercise
  echo "== fuzz_$h for ${seconds}s"
  if ! build-fuzz/bin/"fuzz_$h" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -max_len=65536 -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$h-" \
      "$work" "$seeds" 2>"build-fuzz/fuzz_$h.log"; then
    tail -n 40 "build-fuzz/fuzz_$h.log" >&2
    echo "fuzz_$h: finding, input in build-fuzz/findings/" >&2
    status=1
  fi
  grep -E "stat::number_of_executed_units|stat::peak_rss_mb" "build-fuzz/fuzz_$h.log" || true
done
exit $status
