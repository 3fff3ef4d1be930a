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
