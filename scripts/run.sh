#!/usr/bin/env bash
# Installs the dependencies, builds Velsora and starts it; arguments go to the application
# (an exercise file, --author, --midi-wav PATH).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh
exec build/bin/velsora "$@"
