#!/usr/bin/env bash
# Rehace las capturas de pantalla de docs/ con la compilación de desarrollo, y las de la
# página web.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset dev >/dev/null
cmake --build --preset dev -j "$(nproc)" --target capturas >/dev/null
mkdir -p docs
# En una pantalla de 1366 × 768, la de un portátil común: la de omisión de offscreen, de 800 ×
# 600, haría que el detalle se achicara para entrar y se viera desplazado.
pantalla=$(mktemp --suffix=.json)
trap 'rm -f "$pantalla"' EXIT
printf '{"screens": [{"name": "pantalla", "x": 0, "y": 0, "width": 1366, "height": 768, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]}\n' >"$pantalla"
LANG=C.UTF-8 QT_QPA_PLATFORM="offscreen:configfile=$pantalla" build/dev/tests/capturas docs
# La página web, en el Chromium sin cabeza de sus pruebas.
web/preparar.sh >/dev/null
node web/pruebas/captura.mjs docs
ls docs/*.png
