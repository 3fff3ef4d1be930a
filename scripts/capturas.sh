#!/usr/bin/env bash
# Rehace las capturas de pantalla de docs/ con la compilación de desarrollo, y las de la
# página web.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset dev >/dev/null
cmake --build --preset dev -j "$(nproc)" --target capturas >/dev/null
mkdir -p docs
LANG=C.UTF-8 QT_QPA_PLATFORM=offscreen build/dev/tests/capturas docs
# La página web, en el Chromium sin cabeza de sus pruebas.
web/preparar.sh >/dev/null
node web/pruebas/captura.mjs docs
ls docs/*.png
