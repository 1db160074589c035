#!/usr/bin/env bash
# Runs one program of the sanitized build for CTest (and for GoogleTest's listing of its tests).
# LeakSanitizer's stop-the-world pass at exit now and then crashes by itself ("Tracer caught
# signal 11"), after the program has done its work: that is a fault of the checker, not a leak.
# Only then is the program run once more; any other failure stands as it is.
errores=$(mktemp)
trap 'rm -f "$errores"' EXIT
"$@" 2> >(tee "$errores" >&2)
estado=$?
wait $!  # tee has written everything
if [ "$estado" -ne 0 ] && grep -q "^Tracer caught signal" "$errores" &&
   grep -q "LeakSanitizer has encountered a fatal error" "$errores"; then
  echo "== el comprobador de fugas ha fallado al salir: se repite la prueba" >&2
  "$@"
  estado=$?
fi
exit "$estado"
