#!/usr/bin/env bash
# Arma el paquete de Debian con CPack desde el árbol de construcción dado, y revisa su
# contenido, sus datos y lo que dice lintian. Uso: prueba_paquete.sh <árbol de construcción>
set -euo pipefail
arbol=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fallos=0
falla() { echo "FALLA: $*"; fallos=1; }

cpack -G DEB --config "$arbol/CPackConfig.cmake" -B "$tmp" >/dev/null
deb=$(ls "$tmp"/dalverin_*.deb)

contenido=$(dpkg-deb -c "$deb" | awk '{ print $NF }')
for ruta in ./usr/bin/dalverin ./usr/bin/dalverin-calc \
    ./usr/share/applications/org.example.dalverin.desktop \
    ./usr/share/metainfo/org.example.dalverin.metainfo.xml \
    ./usr/share/icons/hicolor/16x16/apps/org.example.dalverin.png \
    ./usr/share/icons/hicolor/32x32/apps/org.example.dalverin.png \
    ./usr/share/icons/hicolor/48x48/apps/org.example.dalverin.png \
    ./usr/share/icons/hicolor/scalable/apps/org.example.dalverin.svg \
    ./usr/share/doc/dalverin/copyright ./usr/share/doc/dalverin/changelog.gz \
    ./usr/share/man/man1/dalverin.1.gz ./usr/share/man/man1/dalverin-calc.1.gz; do
    grep -qxF "$ruta" <<<"$contenido" || falla "falta $ruta"
done
# Nada de pruebas ni bibliotecas estáticas en el paquete.
grep -E '\.a$|pruebas_|monkey|capturas' <<<"$contenido" && falla "sobra lo de arriba"

campo() { dpkg-deb -f "$deb" "$1"; }
[ "$(campo Package)" = dalverin ] || falla "Package: $(campo Package)"
[ "$(campo Version)" = 1.00 ] || falla "Version: $(campo Version)"
[ "$(campo Section)" = science ] || falla "Section: $(campo Section)"
# Las dependencias las da dpkg-shlibdeps, con versiones mínimas.
dependencias=$(campo Depends | tr ',' '\n' | awk '{ print $1 }')
for biblioteca in libc6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6 libstdc++6; do
    grep -qxF "$biblioteca" <<<"$dependencias" ||
        falla "Depends no nombra $biblioteca: $(campo Depends)"
done
grep -q "libqt6widgets6 (>= " <<<"$(campo Depends)" || falla "sin versión mínima de Qt"
grep -q "qt6-translations-l10n" <<<"$(campo Recommends)" || falla "Recommends"

if command -v lintian >/dev/null 2>&1; then
    informe=$(lintian --tag-display-limit 0 "$deb" 2>/dev/null || true)
    echo "$informe"
    grep -q "^E:" <<<"$informe" && falla "lintian da errores"
fi
exit "$fallos"
