#!/usr/bin/env bash
# Starts talvera under Xvfb at 1024 × 768, waits, and saves a PNG of the whole screen.
# Usage: scripts/screenshot.sh [salida.png] [segundos] [-- orden xdotool ...]
# PANTALLA=:N chooses the display (:99 by default); GESTOR=openbox runs the program under that
# window manager, as on the students' desktops, instead of on a bare display.
set -euo pipefail
salida=${1:-shot.png}
espera=${2:-3}
cd "$(dirname "$0")/.."
pantalla=${PANTALLA:-:99}
Xvfb "$pantalla" -screen 0 1024x768x24 >/dev/null 2>&1 &
xvfb=$!
gestor=
programa=
trap 'kill $programa $gestor $xvfb 2>/dev/null || true' EXIT
sleep 1
if [ "${GESTOR:-}" = openbox ]; then
  DISPLAY=$pantalla openbox --sm-disable >/dev/null 2>&1 &
  gestor=$!
  sleep 1
fi
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
chmod 700 "$XDG_RUNTIME_DIR"
DISPLAY=$pantalla ./build/talvera &
programa=$!
sleep "$espera"
if [ $# -gt 3 ] && [ "$3" = "--" ]; then
  shift 3
  DISPLAY=$pantalla "$@"
  sleep 1
fi
DISPLAY=$pantalla import -window root "$salida"
echo "$salida"
