#!/usr/bin/env bash
# Que la carpeta portátil lleve todo lo que cargan sus .exe y DLL: cada DLL que importan tiene
# que estar en la carpeta o ser de Windows. Los complementos de Qt los carga Qt por su nombre
# de carpeta, no por importación; esos se miran al correr bajo wine.
# Uso: prueba_importaciones.sh <carpeta>
set -euo pipefail
carpeta=$1
# Las DLL del sistema que importan Qt, mingw y Dalverin; la cola de impresión es un .drv.
de_windows='^(kernel32|user32|gdi32|shell32|advapi32|ole32|oleaut32|comdlg32|imm32|winmm|version|ws2_32|uxtheme|dwmapi|shlwapi|setupapi|userenv|netapi32|wtsapi32|mpr|crypt32|bcrypt|d3d9|d3d11|d3d12|dxgi|dwrite|msvcrt|authz|shcore|comctl32|api-ms-win-.*)\.dll$|^winspool\.drv$'
presentes=$(find "$carpeta" -iname '*.dll' -printf '%f\n' | tr '[:upper:]' '[:lower:]')
fallos=0
while IFS= read -r -d '' binario; do
    while read -r dll; do
        dll=$(tr '[:upper:]' '[:lower:]' <<<"$dll")
        grep -qxF "$dll" <<<"$presentes" && continue
        grep -qE "$de_windows" <<<"$dll" && continue
        echo "FALLA: ${binario#"$carpeta"/} importa $dll, que ni está en la carpeta ni es de Windows"
        fallos=1
    done < <(x86_64-w64-mingw32-objdump -p "$binario" | sed -n 's/^\s*DLL Name: //p')
done < <(find "$carpeta" \( -iname '*.exe' -o -iname '*.dll' \) -print0)
[ "$fallos" -eq 0 ] && echo "Importaciones: cada DLL está en la carpeta o es de Windows."
exit "$fallos"
