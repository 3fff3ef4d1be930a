#!/usr/bin/env bash
# Arma con CPack los dos paquetes de Debian desde el árbol de construcción dado, los instala
# juntos en una raíz de prueba y revisa el contenido, los datos y las dependencias de cada uno,
# lo que dicen lintian y hardening-check. Las herramientas se toman del PATH.
# Uso: prueba_paquete.sh <árbol de construcción> <versión> <changelog de Debian> <compilador>
set -euo pipefail
arbol=$1
version=$2
changelog=$3
compilador=$4
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fallos=0
falla() { echo "FALLA: $*"; fallos=1; }

cpack -G DEB --config "$arbol/CPackConfig.cmake" -B "$tmp" >/dev/null
# Cada .deb se reconoce por el paquete que dice ser, no por su nombre de archivo, que lleva la
# versión y la arquitectura de la máquina.
deb_de() {
    local deb
    for deb in "$tmp"/*.deb; do
        [ "$(dpkg-deb -f "$deb" Package)" = "$1" ] && { echo "$deb"; return 0; }
    done
    echo "FALLA: CPack no armó el paquete $1" >&2
    ls "$tmp" >&2
    exit 1
}
ventanas=$(deb_de dalverin)
calc=$(deb_de dalverin-calc)
[ "$(basename "$ventanas")" = "dalverin_${version}_$(dpkg --print-architecture).deb" ] ||
    falla "nombre del paquete: $(basename "$ventanas")"

# Los dos juntos, con dpkg, en una raíz vacía: dpkg se niega si un archivo está en los dos.
raiz=$tmp/raiz
mkdir -p "$raiz/var/lib/dpkg/info" "$raiz/var/lib/dpkg/updates"
touch "$raiz/var/lib/dpkg/status"
fakeroot dpkg --root="$raiz" --log=/dev/null --force-depends \
    --install "$ventanas" "$calc" >"$tmp/dpkg.log" 2>&1 ||
    { cat "$tmp/dpkg.log"; echo "FALLA: dpkg no pudo instalar los dos paquetes"; exit 1; }

instalados() { dpkg-query --admindir="$raiz/var/lib/dpkg" -L "$1" | sort; }
campo() { dpkg-query --admindir="$raiz/var/lib/dpkg" -W -f="\${$2}" "$1"; }
dependencias() { campo "$1" Depends | tr ',' '\n' | awk '{ print $1 }' | sort -u; }

espera_archivos() { # $1 = paquete, lo demás = rutas
    local paquete=$1 ruta lista
    shift
    lista=$(instalados "$paquete")
    for ruta in "$@"; do
        grep -qxF "$ruta" <<<"$lista" || falla "$paquete no instaló $ruta"
        [ -e "$raiz$ruta" ] || falla "$ruta no está en la raíz"
    done
    # Nada de pruebas, bibliotecas estáticas ni la licencia suelta (va en copyright).
    grep -E '\.a$|pruebas_|monkey|capturas|LICENSE|/man/man1' <<<"$lista" &&
        falla "$paquete lleva lo de arriba"
    return 0
}
espera_archivos dalverin /usr/bin/dalverin /usr/lib/dalverin/modulos/dalverin-impresion.so \
    /usr/share/applications/org.example.dalverin.desktop \
    /usr/share/metainfo/org.example.dalverin.metainfo.xml \
    /usr/share/mime/packages/org.example.dalverin.xml \
    /usr/share/icons/hicolor/16x16/apps/org.example.dalverin.png \
    /usr/share/icons/hicolor/32x32/apps/org.example.dalverin.png \
    /usr/share/icons/hicolor/48x48/apps/org.example.dalverin.png \
    /usr/share/icons/hicolor/scalable/apps/org.example.dalverin.svg \
    /usr/share/doc/dalverin/copyright /usr/share/doc/dalverin/changelog.gz \
    /usr/share/man/es/man1/dalverin.1.gz
espera_archivos dalverin-calc /usr/bin/dalverin-calc \
    /usr/share/doc/dalverin-calc/copyright /usr/share/doc/dalverin-calc/changelog.gz \
    /usr/share/man/es/man1/dalverin-calc.1.gz
instalados dalverin-calc | grep -E 'bin/dalverin$|applications|metainfo|icons|mime' &&
    falla "dalverin-calc lleva lo de arriba"
instalados dalverin | grep -E 'dalverin-calc' && falla "dalverin lleva lo de arriba"

for paquete in dalverin dalverin-calc; do
    [ "$(campo $paquete Version)" = "$version" ] || falla "$paquete Version: $(campo $paquete Version)"
    [ "$(campo $paquete Section)" = science ] || falla "$paquete Section: $(campo $paquete Section)"
    grep -q "qt6-translations-l10n" <<<"$(campo $paquete Recommends)" ||
        falla "$paquete Recommends: $(campo $paquete Recommends)"
    # Las bibliotecas las da dpkg-shlibdeps, con versiones mínimas.
    grep -q "libqt6core6 (>= " <<<"$(campo $paquete Depends)" ||
        falla "$paquete sin versión mínima de QtCore: $(campo $paquete Depends)"
done
# Abrir un diseño sin escritorio necesita mimetype; la calculadora no abre diseños.
grep -q "libfile-mimeinfo-perl" <<<"$(campo dalverin Recommends)" ||
    falla "dalverin Recommends: $(campo dalverin Recommends)"
grep -q "libfile-mimeinfo-perl" <<<"$(campo dalverin-calc Recommends)" &&
    falla "dalverin-calc Recommends: $(campo dalverin-calc Recommends)"
# La calculadora de terminal no trae nada gráfico: de Qt, solo QtCore.
[ "$(dependencias dalverin-calc | grep -E '^libqt6|^libxcb|^fonts-')" = libqt6core6 ] ||
    falla "dalverin-calc Depends: $(campo dalverin-calc Depends)"
for requerida in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 \
    libqt6svg6 libxcb1 fonts-liberation2; do
    grep -qxF "$requerida" <<<"$(dependencias dalverin)" ||
        falla "dalverin Depends no nombra $requerida: $(campo dalverin Depends)"
done

# Print Support la carga el módulo de impresión al imprimir, no el programa al arrancar.
readelf -d "$raiz/usr/bin/dalverin" | grep -q 'PrintSupport' &&
    falla "dalverin enlaza Qt Print Support: la cargaría en cada arranque"

# La entrada más nueva del registro de cambios es la de esta versión.
[ "$(dpkg-parsechangelog -l "$changelog" -S Version)" = "$version" ] ||
    falla "el registro de cambios empieza por $(dpkg-parsechangelog -l "$changelog" -S Version)"

# Los programas instalados corren tal cual y están endurecidos como los de Debian.
[ "$("$raiz/usr/bin/dalverin-calc" --version)" = "dalverin-calc $version" ] ||
    falla "la dalverin-calc instalada no corre"
# La marca de CET (IBT, SHSTK) solo queda en un programa si todo lo que se enlaza la trae, también
# los objetos de arranque de la biblioteca de C; los de Debian 12 no la traen. Se exige donde un
# programa vacío compilado con -fcf-protection la recibe.
sin_cet=(--nocfprotection)
echo 'int main() {}' >"$tmp/vacio.cpp"
if "$compilador" -fcf-protection "$tmp/vacio.cpp" -o "$tmp/vacio" 2>/dev/null &&
    hardening-check "$tmp/vacio" | grep -q "Control flow integrity: yes"; then
    sin_cet=()
fi
for programa in dalverin dalverin-calc; do
    hardening-check "${sin_cet[@]}" "$raiz/usr/bin/$programa" >"$tmp/endurecido" 2>&1 ||
        falla "$programa no está endurecido:"$'\n'"$(cat "$tmp/endurecido")"
done

informe=$(lintian --tag-display-limit 0 "$ventanas" "$calc" 2>&1 | grep -v "running with root" || true)
[ -n "$informe" ] && echo "$informe"
grep -qE "^[EW]:" <<<"$informe" && falla "lintian da errores o advertencias"
[ "$fallos" -eq 0 ] && echo "Paquetes dalverin y dalverin-calc correctos."
exit "$fallos"
