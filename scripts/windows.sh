#!/usr/bin/env bash
# Dalverin para Windows, armado en Debian con mingw-w64 y un Qt para Windows hecho con las
# fuentes de Debian (scripts/qt-windows.sh). Deja en build/windows-qt/entrega:
#   Dalverin-<versión>-windows-x64/       la carpeta portátil, con todo lo que los .exe cargan
#   Dalverin-<versión>-windows-x64.zip    esa carpeta, para descargar
#   Dalverin-<versión>-setup.exe          el instalador (NSIS), en castellano
# Con --probar, además corre con wine, en un servidor X propio y un WINEPREFIX nuevo, las
# pruebas del núcleo, de la calculadora y de las ventanas compiladas para Windows, y prueba el
# instalador y su desinstalador (test.sh lo hace así).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/dependencias.sh
instalar_paquetes "${PAQUETES_WINDOWS[@]}"

DALVERIN_QT_WINDOWS=$(scripts/qt-windows.sh | tail -n 1)
export DALVERIN_QT_WINDOWS
# Las pruebas corren con el Qt tal como está en el caché: su "Aceptar" sale de aquí.
mkdir -p "$DALVERIN_QT_WINDOWS/translations"
cp /usr/share/qt6/translations/qtbase_es.qm "$DALVERIN_QT_WINDOWS/translations/"

obra=build/windows-qt
inicio=$SECONDS
cmake --preset windows-qt >/dev/null
cmake --build --preset windows-qt -j "$(nproc)"

version=$(cat "$obra/version.txt")
entrega="$PWD/$obra/entrega"
nombre="Dalverin-$version-windows-x64"
carpeta="$entrega/$nombre"
rm -rf "$entrega"
cmake --install "$obra" --prefix "$carpeta" >/dev/null
# Sin símbolos: libstdc++-6.dll sola pesa 24 MB con ellos.
find "$carpeta" \( -name '*.exe' -o -name '*.dll' \) -exec x86_64-w64-mingw32-strip \
    --strip-unneeded {} +
tests/windows/prueba_importaciones.sh "$carpeta"
(cd "$entrega" && zip -qr -X -9 "$nombre.zip" "$nombre")

# El desinstalador borra uno por uno los archivos instalados y después sus carpetas vacías.
archivos="$entrega/archivos.nsh"
(cd "$carpeta" &&
    find . -type f | sort | sed 's#^\./##; s#/#\\#g; s#.*#Delete "$INSTDIR\\&"#' &&
    find . -mindepth 1 -type d | sort -r | sed 's#^\./##; s#/#\\#g; s#.*#RMDir "$INSTDIR\\&"#') \
    >"$archivos"
makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$version" -DCARPETA="$carpeta" -DICONO="$PWD/resources/dalverin.ico" \
    -DARCHIVOS="$archivos" -DSALIDA="$entrega/Dalverin-$version-setup.exe" \
    -DIDENTIDAD="$PWD/$obra/identidad.nsh" \
    resources/instalador.nsi
rm "$archivos"
ls -l "$entrega"

# test.sh suma estas fases a su tabla.
echo "Windows: compilación y entrega|$((SECONDS - inicio))" >"$obra/fases.txt"
[ "${1:-}" = "--probar" ] || exit 0
inicio=$SECONDS

# Un prefijo de wine nuevo en cada corrida, sin Mono ni Gecko, que pedirían bajarse.
export WINEPREFIX
WINEPREFIX=$(mktemp -d)/wine
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d" WINEARCH=win64
trap 'wineserver -k 2>/dev/null || true; rm -rf "$(dirname "$WINEPREFIX")"' EXIT
# winebrowser pasa las direcciones mailto: al programa de correo de Linux que nombre el
# registro de wine: uno falso anota lo que recibe, para la prueba del correo.
falso="$(dirname "$WINEPREFIX")/correo"
export DALVERIN_CORREO_RECIBIDO="$(dirname "$WINEPREFIX")/recibido"
printf '#!/bin/sh\nprintf "%%s\\n" "$1" >"%s"\n' "$DALVERIN_CORREO_RECIBIDO" >"$falso"
chmod +x "$falso"

# Wine toma su idioma de la configuración regional de glibc que nombra LC_ALL: sin la castellana
# generada, un proceso con LC_ALL=es_ES.UTF-8 corre en inglés, con punto decimal. Se genera aquí,
# en la carpeta de la corrida, sin tocar las de la máquina.
export LOCPATH="$(dirname "$WINEPREFIX")/regional"
mkdir -p "$LOCPATH"
localedef -i es_ES -f UTF-8 "$LOCPATH/es_ES.UTF-8"
localedef -i C -f UTF-8 "$LOCPATH/C.UTF-8" 2>/dev/null || true

# Durante las pruebas, las ventanas de wine no las maneja un gestor de ventanas: sin esto, wine
# espera al ocultar cada una a que un gestor le confirme el cambio, y en este servidor X no hay
# ninguno. Eran dos segundos por ventana, casi todo el tiempo de las pruebas de las ventanas.
xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
    set -euo pipefail
    wineboot -i >/dev/null 2>&1
    wine reg add "HKCU\\Software\\Wine\\X11 Driver" /v Managed /d N /f >/dev/null 2>&1
    for clave in Mailers Browsers; do
        wine reg add "HKCU\\Software\\Wine\\WineBrowser" /v "$clave" /d "$3" /f >/dev/null 2>&1
    done
    ctest --preset windows-qt
    # El instalador se prueba con las ventanas como las da wine de ordinario.
    wine reg delete "HKCU\\Software\\Wine\\X11 Driver" /v Managed /f >/dev/null 2>&1
    tests/windows/prueba_instalador.sh "$1" "$2"' _ "$entrega/Dalverin-$version-setup.exe" \
    "$version" "$falso"
echo "Windows: pruebas con wine|$((SECONDS - inicio))" >>"$obra/fases.txt"
