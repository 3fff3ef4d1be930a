#!/usr/bin/env bash
# Compone cada página de manual a varios anchos y comprueba que groff no dé avisos y que
# ninguna palabra quede partida al final de un renglón: las reglas de partición de groff son
# las del inglés y parten mal el castellano. Uso: prueba_manuales.sh <groff> <página>...
set -euo pipefail
export LC_ALL=C.UTF-8
groff=$1
shift
fallos=0
falla() { echo "FALLA: $*"; fallos=1; }

for pagina in "$@"; do
    nombre=$(basename "$pagina")
    avisos=$("$groff" -man -ww -z -K utf-8 "$pagina" 2>&1)
    [ -z "$avisos" ] || falla "$nombre: groff avisa: $avisos"
    for ancho in $(seq 30 5 100); do
        partidas=$("$groff" -man -K utf-8 -Tutf8 -P-cbou -rLL="${ancho}n" "$pagina" 2>/dev/null |
            grep -E '[[:alpha:]](‐|-)$' || true)
        [ -z "$partidas" ] || falla "$nombre a $ancho columnas parte palabras:"$'\n'"$partidas"
    done
done
[ "$fallos" -eq 0 ] && echo "Páginas de manual sin palabras partidas ni avisos de groff."
exit "$fallos"
