# Instala con apt-get los paquetes de Debian que falten. Se usa con "source".
#
# Cada lista dice para qué se necesita; quien agregue una herramienta la pone en la lista del
# script que la usa.

# Construir y arrancar el programa (run.sh). El complemento de SVG de Qt lee el dibujo de la
# ventana del autor, y las ventanas están medidas para Liberation Sans.
PAQUETES_PROGRAMA=(cmake g++ make libfmt-dev libfast-float-dev qt6-base-dev libqt6svg6
    qt6-translations-l10n fonts-liberation2 libxcb1-dev)

# Lo que test.sh usa además: GoogleTest; xvfb-run y xauth para las pruebas de X11; los
# validadores de la entrada de escritorio y de AppStream; groff para las páginas de manual;
# dpkg-shlibdeps, fakeroot y lintian para los paquetes de Debian; windres de mingw-w64, que
# preprocesa con su gcc y lee windows.h, para la identidad de Windows; clang-format 14 para el
# formato, y clang con libFuzzer para el fuzzing.
PAQUETES_PRUEBAS=(libgtest-dev xvfb xauth desktop-file-utils appstream groff-base dpkg-dev
    fakeroot lintian binutils-mingw-w64-x86-64 gcc-mingw-w64-x86-64 mingw-w64-x86-64-dev
    clang-format-14 clang libclang-rt-dev)

# Las medidas de bench.sh.
PAQUETES_MEDIDAS=(libbenchmark-dev xvfb xauth)

# La compilación cruzada de scripts/windows.sh.
PAQUETES_WINDOWS=(cmake g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 mingw-w64-x86-64-dev
    googletest libfmt-dev libfast-float-dev)

# El Qt para Windows de scripts/qt-windows.sh: las fuentes de Debian (apt-get source desempaca
# con dpkg-source), el Qt de Linux como anfitrión (moc, rcc, uic) y mingw-w64 con hilos posix.
PAQUETES_QT_WINDOWS=(cmake ninja-build dpkg-dev xz-utils perl qt6-base-dev qt6-base-dev-tools
    libqt6svg6 g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 mingw-w64-x86-64-dev)

# La edición web: emscripten compila el núcleo (con las cabeceras de {fmt} y fast_float), y
# fontTools y brotli reducen a WOFF2 la Liberation Sans que la página lleva adentro. Chromium
# y Firefox ESR prueban la página, y Chromium la mide.
PAQUETES_WEB=(cmake make python3 libfmt-dev libfast-float-dev emscripten fonts-liberation2
    python3-fonttools python3-brotli)
PAQUETES_NAVEGADOR=(chromium firefox-esr fonts-liberation2)

paquetes_que_faltan() {
    local p
    for p in "$@"; do
        dpkg-query -W -f='${Status}\n' "$p" 2>/dev/null | grep -q "install ok installed" ||
            printf '%s\n' "$p"
    done
}

instalar_paquetes() {
    local faltan
    mapfile -t faltan < <(paquetes_que_faltan "$@")
    [ "${#faltan[@]}" -eq 0 ] && return 0
    if ! command -v apt-get >/dev/null 2>&1; then
        echo "Faltan estos paquetes de Debian y no hay apt-get para instalarlos:" >&2
        printf '  %s\n' "${faltan[@]}" >&2
        exit 1
    fi
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    echo "Instalando: ${faltan[*]}"
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends \
        "${faltan[@]}"
    mapfile -t faltan < <(paquetes_que_faltan "$@")
    if [ "${#faltan[@]}" -ne 0 ]; then
        echo "apt-get no instaló: ${faltan[*]}" >&2
        exit 1
    fi
}
