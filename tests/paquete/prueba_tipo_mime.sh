#!/usr/bin/env bash
# El tipo de los diseños se registra como lo leen los escritorios: update-mime-database lo
# acepta sin quejas, y su base dice que *.dalverin es ese tipo, hijo de application/json.
# Uso: prueba_tipo_mime.sh <update-mime-database> <dalverin.xml>
set -euo pipefail
actualizar=$1
xml=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
tipo=application/x-dalverin-diseno+json

# La base, dentro de una carpeta de datos que se busca: si no, update-mime-database lo advierte.
base=$tmp/datos/mime
mkdir -p "$base/packages"
cp "$xml" "$base/packages/org.example.dalverin.xml"
XDG_DATA_HOME=$tmp/datos XDG_DATA_DIRS=$tmp/datos "$actualizar" "$base" >"$tmp/log" 2>&1 ||
    { cat "$tmp/log"; echo "FALLA: update-mime-database"; exit 1; }
[ ! -s "$tmp/log" ] || { cat "$tmp/log"; echo "FALLA: update-mime-database se queja"; exit 1; }
fallos=0
grep -qF ":$tipo:*.dalverin" "$base/globs2" || { echo "FALLA: *.dalverin no es $tipo"; fallos=1; }
grep -qxF "$tipo application/json" "$base/subclasses" ||
    { echo "FALLA: $tipo no es un application/json"; fallos=1; }
[ "$fallos" -eq 0 ] && echo "El tipo de los diseños se registra."
exit "$fallos"
