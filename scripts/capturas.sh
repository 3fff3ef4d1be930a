#!/usr/bin/env bash
# Rehace las capturas de pantalla de docs/ con la compilación de desarrollo.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset dev >/dev/null
cmake --build --preset dev -j "$(nproc)" --target capturas >/dev/null
mkdir -p docs
LANG=C.UTF-8 QT_QPA_PLATFORM=offscreen build/dev/tests/capturas docs
ls docs/*.png
