#!/usr/bin/env bash
# Arma una vez por máquina el Qt para Windows (mingw-w64) con que se compilan dalverin.exe y sus
# pruebas, a partir de las fuentes que Debian publica del mismo Qt que trae para Linux: así no se
# baja nada de fuera de sus depósitos. Queda en un caché fuera del proyecto, con una clave hecha
# de las versiones y las opciones, y las siguientes veces solo se reusa.
#
# Uso: scripts/qt-windows.sh. La última línea de la salida estándar es la carpeta del Qt; lo
# demás va a la salida de errores.
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
source "$raiz/scripts/dependencias.sh"
instalar_paquetes "${PAQUETES_QT_WINDOWS[@]}"

version_base=$(dpkg-query -W -f='${source:Version}' libqt6core6)

# Solo lo que Dalverin carga: Core, Gui, Widgets, PrintSupport (Imprimir… de Varios bobinados),
# Test (las pruebas bajo wine), el complemento windows y los estilos. Sin el complemento de
# imágenes SVG: Debian no sirve aquí las fuentes de qt6-svg, y la ventana del autor trae su
# dibujo también en píxeles. Compartido y no estático: cada DLL se puede reemplazar por
# separado, como pide la LGPL de Qt. Sin OpenGL: Widgets pinta por software; sin dynamicgl, que en 6.4.2 no compila sin OpenGL. Las fuentes de Debian vienen
# sin wintab, de ahí tabletevent. Tampoco se arman el complemento direct2d (otra copia entera del
# de windows, que nadie carga: Gui conserva su motor de letras DirectWrite) ni el de imágenes ICO
# (el icono de las ventanas sale de PNG): eran la octava parte del tiempo de compilación. El
# complemento minimal y dos bibliotecas internas pequeñas siguen, porque la instalación de Qt
# los pide siempre.
# La optimización queda la de Release de Qt: con -O1, -O2, -O3 u -Os, Core tarda casi lo mismo en
# compilarse (de 179 a 187 s aquí), porque casi todo el tiempo se va en leer cabeceras.
opciones=(
    -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
    -DFEATURE_tabletevent=OFF -DFEATURE_opengl=OFF -DFEATURE_dynamicgl=OFF -DFEATURE_vulkan=OFF
    -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_concurrent=OFF
    -DFEATURE_xml=OFF -DFEATURE_icu=OFF -DFEATURE_freetype=OFF
    -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_ico=OFF -DFEATURE_direct2d1_1=OFF
    -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_png=OFF
    -DFEATURE_system_harfbuzz=OFF
)
cadena="$raiz/cmake/mingw-w64.cmake"
# Otro compilador da otras DLL (libstdc++, libgcc): su versión también es parte de la clave.
compilador=$(x86_64-w64-mingw32-g++-posix --version | head -n 1)
clave=$( (printf '%s\n' "$version_base" "$compilador" "${opciones[@]}"; cat "$cadena") |
    sha256sum | cut -c1-12)
cache="${XDG_CACHE_HOME:-$HOME/.cache}/dalverin/qt-${version_base%%+*}-mingw64-$clave"
prefijo="$cache/qt"
if [ -f "$prefijo/.completo" ]; then
    echo "Qt para Windows ya armado en $prefijo" >&2
    echo "$prefijo"
    exit 0
fi

inicio=$(date +%s)
mkdir -p "$cache"
# La cadena se copia al caché: el Qt instalado la nombra, y el proyecto puede mudarse o borrarse.
cp "$cadena" "$cache/mingw-w64.cmake"

# Las fuentes, con apt-get source y una configuración de apt propia, que no toca la de la
# máquina; apt comprueba las sumas de lo que baja.
apt_propio="$cache/apt"
mkdir -p "$apt_propio/lists/partial" "$apt_propio/archivos/partial"
codigo=$(. /etc/os-release && echo "$VERSION_CODENAME")
espejo="${DALVERIN_ESPEJO_DEBIAN:-http://deb.debian.org}"
cat >"$apt_propio/sources.list" <<EOF
deb-src $espejo/debian $codigo main
deb-src $espejo/debian $codigo-updates main
deb-src $espejo/debian-security $codigo-security main
EOF
apt_opciones=(-o "Dir::Etc::SourceList=$apt_propio/sources.list"
    -o Dir::Etc::SourceParts=/nonexistent -o "Dir::State::Lists=$apt_propio/lists"
    -o "Dir::Cache::Archives=$apt_propio/archivos" -o Debug::NoLocking=1
    -o APT::Sandbox::User="$(id -un)")
apt-get "${apt_opciones[@]}" -qq update >&2
fuentes="$cache/fuentes"
if ! ls -d "$fuentes"/qt6-base-*/ >/dev/null 2>&1; then
    rm -rf "$fuentes" && mkdir -p "$fuentes"
    (cd "$fuentes" && apt-get "${apt_opciones[@]}" -qq source "qt6-base=$version_base" >&2)
fi

anfitrion=(-DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake)
compilar() { # carpeta de fuentes, carpeta de compilación, opciones de cmake...
    local fuente=$1 obra=$2
    shift 2
    [ -f "$obra/.instalado" ] && return 0
    # Una compilación cortada sigue donde quedó: ninja rehace solo lo que falta.
    cmake -S "$fuente" -B "$obra" -G Ninja -DCMAKE_INSTALL_PREFIX="$prefijo" "${anfitrion[@]}" \
        "$@" >&2
    cmake --build "$obra" -j "$(nproc)" >&2
    cmake --install "$obra" >&2
    touch "$obra/.instalado"
}
compilar "$(echo "$fuentes"/qt6-base-*/)" "$cache/obra-base" \
    -DCMAKE_TOOLCHAIN_FILE="$cache/mingw-w64.cmake" -DQT_QMAKE_TARGET_MKSPEC=win32-g++ \
    "${opciones[@]}"

rm -rf "$fuentes" "$cache/obra-base"
touch "$prefijo/.completo"
echo "Qt para Windows armado en $(($(date +%s) - inicio)) s, en $prefijo" >&2
echo "$prefijo"
