#!/usr/bin/env bash
# "cmake --install" a secas, en una carpeta aparte, instala exactamente lo que quien empaqueta
# para una distribución espera de un programa: los programas, la entrada de escritorio, los
# iconos, los datos de AppStream, las páginas de manual sin comprimir y la licencia. Nada que
# sea solo de los paquetes de Debian (copyright, changelog, excepciones de lintian): el
# debian/ de una distribución que instala todo lo de esta lista no deja nada sin instalar.
# Uso: prueba_instalacion.sh <cmake> <árbol de construcción> <versión>
set -euo pipefail
cmake=$1
arbol=$2
version=$3
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

DESTDIR="$tmp/raiz" "$cmake" --install "$arbol" --prefix /usr >"$tmp/log" 2>&1 ||
    { cat "$tmp/log"; echo "FALLA: cmake --install"; exit 1; }
instalado=$(cd "$tmp/raiz" && find . -type f -o -type l | sed 's|^\.||' | sort)
esperado=$(sort <<'FIN'
/usr/bin/dalverin
/usr/bin/dalverin-calc
/usr/lib/dalverin/modulos/dalverin-impresion.so
/usr/share/applications/org.example.dalverin.desktop
/usr/share/doc/dalverin/LICENSE
/usr/share/icons/hicolor/16x16/apps/org.example.dalverin.png
/usr/share/icons/hicolor/32x32/apps/org.example.dalverin.png
/usr/share/icons/hicolor/48x48/apps/org.example.dalverin.png
/usr/share/icons/hicolor/scalable/apps/org.example.dalverin.svg
/usr/share/man/es/man1/dalverin-calc.1
/usr/share/man/es/man1/dalverin.1
/usr/share/metainfo/org.example.dalverin.metainfo.xml
/usr/share/mime/packages/org.example.dalverin.xml
FIN
)
fallos=0
if [ "$instalado" != "$esperado" ]; then
    echo "FALLA: cmake --install no instala lo esperado (- falta, + sobra):"
    diff <(echo "$esperado") <(echo "$instalado") | grep '^[<>]' | sed 's/^</-/; s/^>/+/'
    fallos=1
fi
# Lo generado lleva la versión de CMakeLists.txt.
raiz=$tmp/raiz/usr/share
grep -q "<release version=\"$version\"" "$raiz/metainfo/org.example.dalverin.metainfo.xml" ||
    { echo "FALLA: la versión de los datos de AppStream no es $version"; fallos=1; }
for pagina in dalverin dalverin-calc; do
    grep -q "^\.TH .* \"Dalverin $version\"" "$raiz/man/es/man1/$pagina.1" ||
        { echo "FALLA: la cabecera de $pagina.1 no dice la versión $version"; fallos=1; }
done
[ "$fallos" -eq 0 ] && echo "cmake --install instala lo esperado."
exit "$fallos"
