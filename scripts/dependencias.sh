# Instala con apt-get los paquetes de Debian que falten. Se usa con "source".

PAQUETES_BASE=(cmake g++ make libfmt-dev libfast-float-dev qt6-base-dev qt6-svg-dev qt6-translations-l10n libxcb1-dev libgtest-dev
    libbenchmark-dev xvfb xauth desktop-file-utils appstream dpkg-dev lintian
    binutils-mingw-w64-x86-64 gcc-mingw-w64-x86-64 mingw-w64-x86-64-dev)

# La edición web: emscripten compila el núcleo (con las cabeceras de {fmt} y fast_float), y
# Chromium, con la letra con que se dibujaron las ventanas, prueba y mide la página.
PAQUETES_WEB=(cmake make python3 libfmt-dev libfast-float-dev emscripten)
PAQUETES_NAVEGADOR=(chromium fonts-liberation2)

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
}
