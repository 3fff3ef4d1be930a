#!/usr/bin/env bash
# Rehace autor-1x.png y autor-2x.png desde autor.svg: el dibujo de la ventana del autor para
# donde no está el complemento de SVG de Qt, como en el Qt para Windows, que se arma con las
# fuentes de Debian y Debian no publica las de ese complemento. Necesita librsvg2-bin.
set -euo pipefail
cd "$(dirname "$0")"
source ../scripts/dependencias.sh
instalar_paquetes librsvg2-bin

for escala in 1 2; do
    rsvg-convert -z "$escala" -b white autor.svg -o "autor-${escala}x.png"
done
