#!/usr/bin/env bash
# dalverin-calc en una consola de Windows. wine le da una consola cuando corre en una terminal,
# y script(1) le da la terminal. La consola muestra lo que el programa le escribe en su página
# de códigos: en UTF-8 crudo, "mm²" saldría "mmÂ²" o "mm┬▓". Los avisos van por la salida de errores,
# la hoja por la estándar; las dos tienen que llegar bien.
# Uso: prueba_consola.sh <wine> <dalverin-calc.exe>
set -euo pipefail
wine=$1
calc=$2
fallos=0

# La consola de wine dibuja con secuencias de escape, y mueve el cursor en vez de escribir
# blancos: se quitan las secuencias y se buscan palabras sin blancos.
estado=0
salida=$(LC_ALL=C.UTF-8 script -qec "$(printf '%q ' "$wine" "$calc" 50 220 1 320)" /dev/null |
    sed 's/\x1b\[[0-9;?]*[A-Za-z]//g'; exit "${PIPESTATUS[0]}") || estado=$?
# Hubo avisos: sale con 1, ni con 0 ni muerto a medio camino.
[ "$estado" -eq 1 ] || { echo "FALLA: salió con $estado y no con 1"; fallos=1; }
for esperado in "cm²" "mm²" "utilización" "cálculo.-" "sección"; do
    grep -qF -- "$esperado" <<<"$salida" || { echo "FALLA: no se ve «$esperado»"; fallos=1; }
done
if [ "$fallos" -ne 0 ]; then
    echo "En la consola se vio:"
    echo "$salida"
fi
exit "$fallos"
