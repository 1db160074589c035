#!/usr/bin/env bash
# Runs window tests on a real X display instead of the offscreen one: a fresh Xvfb on a display
# number it picks itself (so parallel runs never collide), bare or under the openbox window
# manager, the programs on Qt's xcb platform.
# Usage: pantalla_x.sh sin-gestor|openbox programa [funciones...] [-- programa [funciones...]]...
# Ends with 77 (skipped) when Xvfb, or openbox when asked for, is not installed.
set -u
gestor=$1
shift
command -v Xvfb >/dev/null || { echo "Xvfb no está instalado: prueba omitida"; exit 77; }
if [ "$gestor" = openbox ] && ! command -v openbox >/dev/null; then
  echo "openbox no está instalado: prueba omitida"
  exit 77
fi

carpeta=$(mktemp -d)
procesos=()
terminar() {
  for p in "${procesos[@]}"; do kill "$p" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$carpeta"
}
trap terminar EXIT

esperar() {  # esperar fichero: up to 20 s for the file to have something in it
  for _ in $(seq 200); do
    [ -s "$1" ] && return 0
    sleep 0.1
  done
  return 1
}

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$carpeta/pantalla" 2>"$carpeta/xvfb.log" &
procesos+=($!)
if ! esperar "$carpeta/pantalla"; then
  echo "Xvfb no ha arrancado:"
  cat "$carpeta/xvfb.log"
  exit 1
fi
export DISPLAY=":$(head -n1 "$carpeta/pantalla")"
if [ "$gestor" = openbox ]; then
  # openbox runs its start-up command once it manages the screen.
  openbox --sm-disable --startup "sh -c 'echo listo > $carpeta/openbox'" >"$carpeta/openbox.log" 2>&1 &
  procesos+=($!)
  if ! esperar "$carpeta/openbox"; then
    echo "openbox no ha arrancado:"
    cat "$carpeta/openbox.log"
    exit 1
  fi
fi
export QT_QPA_PLATFORM=xcb

fallos=0
ejecutar() {
  echo "== $gestor: $*"
  "$@" || fallos=$((fallos + 1))
}
orden=()
for argumento in "$@"; do
  if [ "$argumento" = -- ]; then
    [ ${#orden[@]} -gt 0 ] && ejecutar "${orden[@]}"
    orden=()
  else
    orden+=("$argumento")
  fi
done
[ ${#orden[@]} -gt 0 ] && ejecutar "${orden[@]}"
exit $((fallos > 0))
