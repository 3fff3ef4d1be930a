#!/usr/bin/env bash
# Rehace dalverin.ico desde dalverin.svg: nueve imágenes, 48, 32 y 16 píxeles, cada una en
# 4, 8 y 32 bits por píxel. Necesita imagemagick e icoutils.
set -euo pipefail
cd "$(dirname "$0")"
source ../scripts/dependencias.sh
instalar_paquetes imagemagick icoutils librsvg2-bin

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
args=()
for lado in 48 32 16; do
    rsvg-convert -w "$lado" -h "$lado" dalverin.svg -o "$tmp/$lado.png"
    # 16 y 256 colores con paleta, fondo blanco: en 4 y 8 bits la transparencia es de 1 bit.
    convert "$tmp/$lado.png" -background white -alpha remove -colors 16 "PNG8:$tmp/$lado-4.png"
    convert "$tmp/$lado.png" -background white -alpha remove -colors 256 "PNG8:$tmp/$lado-8.png"
    args+=(-b 4 "$tmp/$lado-4.png" -b 8 "$tmp/$lado-8.png" -b 32 "$tmp/$lado.png")
done
icotool -c -o dalverin.ico "${args[@]}"
icotool -l dalverin.ico

# Las mismas imágenes de 32 bits para el tema de iconos hicolor del escritorio.
mkdir -p iconos
for lado in 48 32 16; do
    cp "$tmp/$lado.png" "iconos/$lado.png"
done

# Los de la página instalable: 192 y 512 píxeles, y uno enmascarable, que el teléfono recorta
# en círculo o en gota. Ese lleva el dibujo en el 60 % central, dentro del círculo que ninguna
# máscara corta, sobre un fondo lleno del color de la página.
for lado in 192 512; do
    rsvg-convert -w "$lado" -h "$lado" dalverin.svg -o "iconos/$lado.png"
done
{
    echo '<svg xmlns="http://www.w3.org/2000/svg" width="512" height="512" viewBox="0 0 512 512">'
    echo '<rect width="512" height="512" fill="#f0f0f0"/>'
    sed -e '/^<?xml/d' -e 's/<svg [^>]*>/<svg x="102.4" y="102.4" width="307.2" height="307.2" viewBox="0 0 48 48">/' dalverin.svg
    echo '</svg>'
} > "$tmp/enmascarable.svg"
rsvg-convert -w 512 -h 512 "$tmp/enmascarable.svg" -o iconos/enmascarable-512.png
