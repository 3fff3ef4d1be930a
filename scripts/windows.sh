#!/usr/bin/env bash
# Opcional: compila para Windows, con mingw-w64, el núcleo, sus pruebas y la parte de Windows
# de AbrirCorreo. Si hay wine, corre las pruebas con él; si no, solo compila.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/dependencias.sh
instalar_paquetes "${PAQUETES_WINDOWS[@]}"

cmake --preset windows
cmake --build --preset windows -j "$(nproc)"
if command -v wine >/dev/null 2>&1; then
    WINEDEBUG=-all ctest --preset windows
else
    echo "Sin wine: se compiló para Windows pero no se corrieron las pruebas."
fi
