#!/usr/bin/env bash
# Compila el recurso generado de cada ejecutable con windres de mingw-w64, lo vuelve a leer del
# recurso compilado y comprueba los datos de versión, las nueve imágenes del icono y el
# manifiesto.
# Uso: prueba_recurso.sh <windres> <carpeta con dalverin.rc y dalverin-calc.rc> <versión, como 1.00>
set -euo pipefail
windres=$1
generado=$2
version=$3
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fallos=0
falla() { echo "FALLA ($exe): $*"; fallos=1; }

# El ejecutable, su nombre interno y su nombre original. dalverin.exe conserva los de siempre.
for fila in "dalverin|Dalverin $version|Dalverin $version.exe" \
    "dalverin-calc|dalverin-calc $version|dalverin-calc.exe"; do
    IFS='|' read -r exe interno original <<<"$fila"
    "$windres" -i "$generado/$exe.rc" -O res -o "$tmp/$exe.res"
    leido=$("$windres" -i "$tmp/$exe.res" -O rc | grep -v '^  0x')

    espera() { grep -qF -- "$1" <<<"$leido" || falla "no está: $1"; }
    espera 'LANGUAGE 10, 3'
    espera 'BLOCK "0C0A04B0"'
    espera 'VALUE "ProductName", "Dalverin"'
    espera "VALUE \"InternalName\", \"$interno\""
    espera "VALUE \"OriginalFilename\", \"$original\""
    espera 'VALUE "FileDescription", L"C\341lculo de transformadores monof\341sicos peque\361os, de hasta 400 VA'
    espera 'VALUE "CompanyName", "Equipo Dalverin"'
    espera 'VALUE "LegalCopyright", "Copyright (c) 2025-2026 Equipo Dalverin. Licencia MIT."'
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
    # El manifiesto: Windows 7, 8, 8.1 y 10 u 11, y la escala por monitor que Qt pide.
    espera '1 24 /* RT_MANIFEST */'
    for so in 35138b9a-5d96-4fbd-8e2d-a2440225f93a 4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38 \
        1f676c76-80e1-4239-95bb-83d0f6d0da78 8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a; do
        espera "<supportedOS Id=\"\"{$so}\"\"/>"
    done
    espera '>PerMonitorV2</dpiAwareness>'
done
[ "$fallos" -eq 0 ] && echo "Recurso de Windows correcto."
exit "$fallos"
