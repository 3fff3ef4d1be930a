#!/usr/bin/env bash
# Instala lo que falte para construir y usar el programa, lo construye y lo arranca. Con --web
# construye en cambio la página web y dice dónde quedó; con --web --servir además la sirve en
# 127.0.0.1.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/dependencias.sh

if [ "${1:-}" = "--web" ]; then
    instalar_paquetes "${PAQUETES_WEB[@]}"
    cmake --preset web >/dev/null
    cmake --build --preset web -j "$(nproc)" >/dev/null
    sitio="$PWD/build/web/sitio"
    echo "$sitio/dalverin.html"
    if [ "${2:-}" = "--servir" ]; then
        puerto="${DALVERIN_PUERTO:-8000}"
        echo "Sirviendo $sitio en http://127.0.0.1:$puerto/dalverin.html (Ctrl+C para terminar)"
        exec python3 -m http.server "$puerto" --bind 127.0.0.1 --directory "$sitio"
    fi
    exit 0
fi

instalar_paquetes "${PAQUETES_PROGRAMA[@]}"

cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target dalverin >/dev/null
exec build/release/ui/dalverin "$@"
