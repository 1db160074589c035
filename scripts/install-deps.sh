#!/usr/bin/env bash
# Installs from Debian's archive whatever the build, the tests and the screenshots need and is missing.
set -euo pipefail
PAQUETES=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-webengine-dev qt6-multimedia-dev qt6-charts-dev qt6-svg-dev
  qt6-translations-l10n libfluidsynth-dev timgm6mb-soundfont libgtest-dev libbenchmark-dev libeigen3-dev libgmp-dev libboost-dev ccache
  gstreamer1.0-plugins-good xvfb openbox xdotool imagemagick poppler-utils python3
  fonts-dejavu-core fonts-liberation locales libxcb1-dev desktop-file-utils appstream clang libclang-rt-14-dev
)
faltan=()
for p in "${PAQUETES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || faltan+=("$p")
done
[ ${#faltan[@]} -eq 0 ] && exit 0
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${faltan[@]}"
