# Instala con apt-get los paquetes de Debian que falten. Se usa con "source".
#
# Cada lista dice para qué se necesita; quien agregue una herramienta la pone en la lista del
# script que la usa.

# Construir y arrancar el programa (run.sh). El complemento de SVG de Qt lee el dibujo de la
# ventana del autor, y las ventanas están medidas para Liberation Sans.
PAQUETES_PROGRAMA=(cmake g++ make libfmt-dev libfast-float-dev qt6-base-dev libqt6svg6
    qt6-translations-l10n fonts-liberation2 libxcb1-dev)

# Lo que test.sh usa además: GoogleTest; xvfb-run y xauth para las pruebas de X11; los
# validadores de la entrada de escritorio y de AppStream; groff y mandoc para las páginas de
# manual; dpkg-shlibdeps, dpkg-parsechangelog, fakeroot, lintian y hardening-check (devscripts)
# para los paquetes de Debian; windres de mingw-w64, que preprocesa con su gcc y lee windows.h,
# para la identidad de Windows; clang-format 14 para el formato, y clang con libFuzzer para el
# fuzzing.
PAQUETES_PRUEBAS=(libgtest-dev xvfb xauth desktop-file-utils appstream groff-base mandoc
    dpkg-dev fakeroot lintian devscripts binutils-mingw-w64-x86-64 gcc-mingw-w64-x86-64
    mingw-w64-x86-64-dev clang-format-14 clang libclang-rt-dev)

# Las medidas de bench.sh.
PAQUETES_MEDIDAS=(libbenchmark-dev xvfb xauth)

# Dalverin para Windows (scripts/windows.sh): mingw-w64 y GoogleTest desde sus fuentes; la
# traducción de Qt que se entrega; zip y NSIS para lo que se baja; wine con un servidor X,
# xdotool, xclip (lee lo que la ventana copia), python3 (lee el JSON de la calculadora),
# imagemagick y la letra de las ventanas para probarlo. El Qt tiene su propia lista.
PAQUETES_WINDOWS=(cmake ninja-build g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
    mingw-w64-x86-64-dev googletest libfmt-dev libfast-float-dev qt6-translations-l10n zip nsis
    wine wine64 xvfb xauth xdotool xclip python3 imagemagick fonts-liberation2 locales)

# El Qt para Windows de scripts/qt-windows.sh: las fuentes de Debian (apt-get source desempaca
# con dpkg-source), el Qt de Linux como anfitrión (moc, rcc, uic) y mingw-w64 con hilos posix.
PAQUETES_QT_WINDOWS=(cmake ninja-build dpkg-dev xz-utils perl qt6-base-dev qt6-base-dev-tools
    g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 mingw-w64-x86-64-dev)

# La edición web: emscripten compila el núcleo (con las cabeceras de {fmt} y fast_float),
# fontTools y brotli reducen a WOFF2 la Liberation Sans que la página lleva adentro, esbuild
# achica su estilo y sus guiones, y zopfli comprime el WebAssembly y las plantillas de las
# ventanas. Chromium y Firefox ESR prueban la página, y Chromium la mide; pdftotext
# (poppler-utils) lee lo que imprimen.
PAQUETES_WEB=(cmake make python3 libfmt-dev libfast-float-dev emscripten fonts-liberation2
    python3-fonttools python3-brotli esbuild zopfli)
PAQUETES_NAVEGADOR=(chromium firefox-esr fonts-liberation2 poppler-utils)

# Node.js y npm para las pruebas y las medidas de la página. Si ya hay un node y un npm (por
# ejemplo los de NodeSource, que trae npm adentro), se usan esos: el paquete npm de Debian
# chocaría con ellos. La versión mínima la piden los paquetes fijados en web/package-lock.json.
preparar_node() {
    command -v node >/dev/null 2>&1 || instalar_paquetes nodejs
    command -v npm >/dev/null 2>&1 || instalar_paquetes npm
    local minima actual
    minima=$(node -e '
        let minima = 0;
        for (const p of Object.values(require(process.argv[1]).packages ?? {})) {
            const r = /^>=\s*(\d+)/.exec(p.engines?.node ?? "");
            if (r) minima = Math.max(minima, Number(r[1]));
        }
        console.log(minima);' "$PWD/web/package-lock.json")
    actual=$(node -p 'process.versions.node.split(".")[0]')
    if [ "$actual" -lt "$minima" ]; then
        cat >&2 <<FIN
Las pruebas de la página necesitan Node.js $minima o más nuevo (lo piden los paquetes fijados
en web/package-lock.json), y este es $(node --version). Debian 12 trae Node.js 18.
Instale Node.js $minima, por ejemplo los paquetes de Debian de NodeSource
(https://github.com/nodesource/distributions, que traen npm) o el de https://nodejs.org,
de modo que "node" en el PATH sea ese, y vuelva a correr esta orden.
FIN
        exit 1
    fi
}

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
