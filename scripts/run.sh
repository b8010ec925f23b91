#!/usr/bin/env bash
# Installs the dependencies, builds Velsora and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
if [ -x build/bin/velsora ]; then
  exec build/bin/velsora "$@"
fi
# Until the desktop application exists, show what the engine knows.
exec build/bin/velsora-cli chords
