#!/usr/bin/env bash
# Measures how talvera starts against a bare Qt Widgets window, in one run on an X server of its
# own: the time until the first window is visible, the peak memory (VmHWM) once it is shown and
# the shared libraries mapped; prints the medians of N alternate starts and the ratios.
# Usage: scripts/medir-arranque.sh [carpeta-de-compilación] [veces]   (build y 5 por omisión)
set -euo pipefail
build=$(realpath "${1:-build}")
veces=${2:-5}
[ -x "$build/talvera" ] || { echo "No está $build/talvera: compile primero." >&2; exit 2; }
tmp=$(mktemp -d)
export XDG_RUNTIME_DIR=$tmp
chmod 700 "$tmp"
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$tmp"' EXIT

# The baseline: a QApplication and one empty QWidget, built with the same Qt.
cat >"$tmp/base.cpp" <<'CPP'
#include <QApplication>
#include <QWidget>
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget ventana;
    ventana.show();
    return app.exec();
}
CPP
g++ -std=c++20 -O2 -fPIC "$tmp/base.cpp" -o "$tmp/ventana-base" $(pkg-config --cflags --libs Qt6Widgets)

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$tmp/pantalla" 2>/dev/null &
xvfb=$!
until [ -s "$tmp/pantalla" ]; do sleep 0.05; done
export DISPLAY=":$(cat "$tmp/pantalla")" QT_QPA_PLATFORM=xcb

# One start: "milisegundos KiB bibliotecas" of the program given.
medir() {
    local inicio fin pid
    inicio=$(date +%s%N)
    "$@" >/dev/null 2>&1 &
    pid=$!
    until xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1; do
        # A program that ends before showing a window gives no figure for this start.
        kill -0 "$pid" 2>/dev/null || { echo "$1 terminó sin mostrar ninguna ventana" >&2; return 0; }
        sleep 0.002
    done
    fin=$(date +%s%N)
    sleep 1  # what it loads right after showing counts too
    local rss libs
    rss=$(awk '/^VmHWM:/ {print $2}' "/proc/$pid/status")
    libs=$(awk '$6 ~ /\.so/ {print $6}' "/proc/$pid/maps" | sort -u | wc -l)
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    echo "$(((fin - inicio) / 1000000)) $rss $libs"
}

mediana() { sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }

for ((i = 0; i < veces; i++)); do
  medir "$tmp/ventana-base" >>"$tmp/base"
  medir "$build/talvera" >>"$tmp/talvera"
done

for p in base talvera; do
  read -r "ms_$p" <<<"$(cut -d' ' -f1 "$tmp/$p" | mediana)"
  read -r "kib_$p" <<<"$(cut -d' ' -f2 "$tmp/$p" | mediana)"
  read -r "libs_$p" <<<"$(cut -d' ' -f3 "$tmp/$p" | mediana)"
done
printf '%-22s %12s %12s %12s\n' "" "primera vent." "RSS máximo" "bibliotecas"
printf '%-22s %9d ms %8d MiB %12d\n' "ventana Qt desnuda" "$ms_base" $((kib_base / 1024)) "$libs_base"
printf '%-22s %9d ms %8d MiB %12d\n' "talvera" "$ms_talvera" $((kib_talvera / 1024)) "$libs_talvera"
awk -v t="$ms_talvera" -v b="$ms_base" -v rt="$kib_talvera" -v rb="$kib_base" -v lt="$libs_talvera" -v lb="$libs_base" 'BEGIN {
  printf "%-22s %11.2fx %11.2fx %11.2fx\n", "proporción", t / b, rt / rb, lt / lb
  printf "objetivos: arranque <= 1,3x (%s), RSS <= 1,5x (%s)\n", t / b <= 1.3 ? "cumple" : "NO cumple", rt / rb <= 1.5 ? "cumple" : "NO cumple"
}'
