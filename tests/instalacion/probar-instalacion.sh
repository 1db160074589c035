#!/usr/bin/env bash
# probar-instalacion.sh BUILD PREFIJO ID: installs BUILD into PREFIJO and checks what landed.
set -euo pipefail
build=$1 prefijo=$2 id=$3
rm -rf "$prefijo"
cmake --install "$build" --prefix "$prefijo" >/dev/null
falla() { echo "FALLO: $*" >&2; exit 1; }

for f in bin/talvera bin/talvera-calc lib/talvera/talvera-navegador lib/talvera/talvera-sonido.so share/talvera/MKTEST.DAT share/talvera/glosario.dat \
         share/talvera/mktest.hlp share/talvera/symphn5.WAV share/talvera/auldst1.mid \
         share/talvera/SEG.DAT share/talvera/SEG.TAB \
         "share/applications/$id.desktop" "share/icons/hicolor/scalable/apps/$id.svg" \
         "share/metainfo/$id.metainfo.xml" share/man/man1/talvera-calc.1; do
  [ -e "$prefijo/$f" ] || falla "no se ha instalado $f"
done
[ -x "$prefijo/lib/talvera/talvera-navegador" ] || falla "talvera-navegador no es ejecutable"
desktop-file-validate "$prefijo/share/applications/$id.desktop"
appstreamcli validate --no-net "$prefijo/share/metainfo/$id.metainfo.xml" >/dev/null

# The installed programs answer without a window and work on the installed data.
"$prefijo/bin/talvera" --version | grep -qx 'talvera [0-9.]*' || falla "talvera --version"
"$prefijo/bin/talvera" --help | grep -q '^Uso: talvera' || falla "talvera --help"
"$prefijo/bin/talvera-calc" --version | grep -qx 'talvera-calc [0-9.]*' || falla "talvera-calc --version"
"$prefijo/bin/talvera-calc" preguntas "$prefijo/share/talvera/MKTEST.DAT" 1 | grep -q '^ \* [1-4]: ' \
  || falla "talvera-calc preguntas sobre el MKTEST.DAT instalado"
"$prefijo/bin/talvera-calc" glosario "$prefijo/share/talvera/glosario.dat" Marketing | grep -q . \
  || falla "talvera-calc glosario sobre el glosario.dat instalado"
echo "instalación correcta en $prefijo"
