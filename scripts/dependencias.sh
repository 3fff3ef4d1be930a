# Instala con apt-get los paquetes de Debian que falten. Se usa con "source".

PAQUETES_BASE=(cmake g++ make libfmt-dev libfast-float-dev qt6-base-dev libqt6svg6 qt6-translations-l10n fonts-liberation2 libxcb1-dev libgtest-dev
    libbenchmark-dev xvfb xauth desktop-file-utils appstream dpkg-dev lintian
    binutils-mingw-w64-x86-64 gcc-mingw-w64-x86-64 mingw-w64-x86-64-dev)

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
