#!/usr/bin/env bash
# Compila el dalverin.rc generado con windres de mingw-w64, lo vuelve a leer del recurso
# compilado y comprueba los datos de versión y las nueve imágenes del icono.
# Uso: prueba_recurso.sh <windres> <dalverin.rc> <versión, como 1.00>
set -euo pipefail
windres=$1
rc=$2
version=$3
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fallos=0
falla() { echo "FALLA: $*"; fallos=1; }

"$windres" -i "$rc" -O res -o "$tmp/dalverin.res"
leido=$("$windres" -i "$tmp/dalverin.res" -O rc | grep -v '^  0x')

espera() { grep -qF -- "$1" <<<"$leido" || falla "no está: $1"; }
espera 'LANGUAGE 10, 3'
espera 'BLOCK "0C0A04B0"'
espera 'VALUE "ProductName", "Dalverin"'
espera "VALUE \"InternalName\", \"Dalverin $version\""
espera "VALUE \"OriginalFilename\", \"Dalverin $version.exe\""
espera "VALUE \"FileVersion\", \"$version\""
espera "VALUE \"ProductVersion\", \"$version\""
# Los números de FILEVERSION: mayor y menor de la versión, sin ceros a la izquierda.
mayor=${version%%.*}
menor=$((10#${version#*.}))
espera "FILEVERSION $mayor, $menor, 0, 0"
espera "PRODUCTVERSION $mayor, $menor, 0, 0"
espera 'VALUE "Translation", 0xc0a, 1200'
espera '/* Has 9 elements.  */'
# Cada elemento del grupo: "ancho alto colores 0", planos, bits por píxel, ...
for lado in 060 040 020; do # 48, 32 y 16 en octal
    for bits in 4 8 32; do
        grep -qE "\"\\\\$lado\\\\$lado\\\\[0-9]{3}\\\\000\", 1, $bits, " <<<"$leido" ||
            falla "falta la imagen de lado \\$lado a $bits bits"
    done
done
[ "$fallos" -eq 0 ] && echo "Recurso de Windows correcto."
exit "$fallos"
