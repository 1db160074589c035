#!/usr/bin/env bash
# Runs every fuzz program of the sanitized build for SEG seconds (or RUNS inputs when RUNS is set),
# JOBS at a time, with the options its build wrote to CHECK/fuzz/opciones-<name> (if any). Each
# keeps what it learns in CHECK/fuzz/corpus-<name>/ and starts from its seeds and its regression
# cases (tests/data/fuzz/<name>/); a crash stops it with the input saved as
# CHECK/fuzz/crash-<name>-*, to be mended and then kept in tests/data/fuzz/<name>/.
# Usage: scripts/fuzz.sh [CHECK [SEG [JOBS]]]
set -euo pipefail
cd "$(dirname "$0")/.."
export CHECK=${1:-build-check} SEG=${2:-60}
jobs=${3:-2}

uno() {
    local nombre=${1##*/fuzz-}
    local dir=$CHECK/fuzz corpus=$CHECK/fuzz/corpus-$nombre
    local regresion=tests/data/fuzz/$nombre
    mkdir -p "$corpus"
    [ -d "$regresion" ] || regresion=
    local limite=(-max_total_time="$SEG") opciones=()
    [ -n "${RUNS:-}" ] && limite=(-runs="$RUNS")
    [ -f "$dir/opciones-$nombre" ] && read -ra opciones <"$dir/opciones-$nombre"
    if "$1" "${limite[@]}" "${opciones[@]}" -print_final_stats=1 -artifact_prefix="$dir/crash-$nombre-" \
        "$corpus" "$dir/semillas-$nombre" $regresion >"$dir/registro-$nombre.txt" 2>&1; then
        echo "fuzz-$nombre: $(grep -o 'number_of_executed_units: [0-9]*' "$dir/registro-$nombre.txt" | grep -o '[0-9]*$') entradas, sin fallos"
    else
        tail -n 60 "$dir/registro-$nombre.txt"
        echo "fuzz-$nombre: FALLO (véase $dir/registro-$nombre.txt)"
        return 1
    fi
}
export -f uno

programas=("$CHECK"/fuzz-*)
[ -x "${programas[0]}" ] || { echo "No hay programas fuzz en $CHECK (make check-build)"; exit 1; }
printf '%s\n' "${programas[@]}" | xargs -P "$jobs" -I{} bash -c 'uno {}'
