#!/usr/bin/env bash
# Instala lo que falte para construir y usar el programa, lo construye y lo arranca.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/dependencias.sh
instalar_paquetes "${PAQUETES_PROGRAMA[@]}"

cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target dalverin >/dev/null
exec build/release/ui/dalverin "$@"
