#!/usr/bin/env bash
# Installs the dependencies, builds Velsora and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure -j "$(nproc)"
# Each fuzz harness of the file readers runs briefly on its seeds; a finding fails the run.
if command -v clang++ >/dev/null; then
  bash scripts/fuzz.sh 20
fi
