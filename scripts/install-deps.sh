#!/usr/bin/env bash
# Installs every Debian package Velsora needs to build, test and run.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git ccache
  qt6-base-dev qt6-base-dev-tools qt6-webengine-dev qt6-svg-dev libqt6svg6-dev
  libqt6webenginecore6-bin libqt6webengine6-data
  qt6-l10n-tools qt6-tools-dev qt6-translations-l10n desktop-file-utils
  librtmidi-dev libfluidsynth-dev timgm6mb-soundfont
  lilypond-fonts fonts-freefont-ttf fonts-ipafont-gothic
  nlohmann-json3-dev libcli11-dev libxml2-dev libssl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth sox
  clang libclang-rt-14-dev
)

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ "${#missing[@]}" -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update
  $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi
