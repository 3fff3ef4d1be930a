#!/usr/bin/env bash
# Instala lo que falte, construye y arranca el programa.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/dependencias.sh
instalar_paquetes "${PAQUETES_BASE[@]}"

cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target dalverin >/dev/null
exec build/release/ui/dalverin "$@"
