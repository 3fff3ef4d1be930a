#!/usr/bin/env bash
# Lo que Orca dice de verdad de las ventanas: en un Xvfb y un bus de sesión propios, con Orca
# sin voz ni braille y su registro de depuración, recorre una ventana con el teclado y deja en
# pantalla lo que Orca habría dicho.
#   hoja       teclea el ejemplo típico en la ventana principal, pulsa Calcular y recorre los
#              primeros resultados.
#   bobinados  abre un diseño de dos secundarios en Varios bobinados, cambia el tipo del primero
#              y cada lista de las elecciones, y lee los primeros renglones de los resultados.
#   detalle    calcula el ejemplo típico, abre el detalle con F3 y cambia cada lista.
# No es parte de test.sh: las pruebas que quedan (tests/ventanas) miran los nombres, las
# descripciones y los anuncios por QAccessible; esto sirve para comprobarlo con el lector.
# Uso: scripts/orca.sh [ruta de dalverin] [hoja|bobinados|detalle] (por omisión, la de
# build/dev y hoja)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/dependencias.sh
instalar_paquetes orca at-spi2-core dbus xvfb xauth xdotool
programa=$(realpath "${1:-build/dev/ui/dalverin}")
escenario=${2:-hoja}
carpeta=$(mktemp -d)
trap 'rm -rf "$carpeta"' EXIT
registro=$carpeta/orca.log
diseno=$carpeta/ejemplo.dalverin
cat >"$diseno" <<'FIN'
{"formato": "dalverin-diseno", "version": 1, "f": 50, "V1": 230,
 "secundarios": [{"nombre": "Filamentos", "tipo": "ca", "V": 6.3, "I": 3},
                 {"nombre": "Alta", "tipo": "puente", "Vcc": 300, "Icc": 0.1}],
 "chapa": "auto", "acero": "desconocido", "clase": "A", "ambiente": 40}
FIN

xvfb-run -a -s "-screen 0 1366x768x24" dbus-run-session -- bash -c '
    programa=$1 registro=$2 escenario=$3 diseno=$4
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 LANG=es_ES.UTF-8
    export XDG_CONFIG_HOME=$(dirname "$registro")/config
    /usr/libexec/at-spi-bus-launcher --launch-immediately &
    sleep 2
    orca --disable speech --disable braille --debug-file="$registro" -u "$(dirname "$registro")/conf" &
    sleep 6
    tecla() { xdotool key "$1"; sleep "${2:-1.5}"; }
    hoja() {
        for dato in 50 220 12 2; do
            xdotool type --delay 150 "$dato"
            tecla Tab 0.5
        done
        tecla space 2
    }
    if [ "$escenario" = bobinados ]; then
        "$programa" "$diseno" &
        ventana=$(timeout 60 xdotool search --sync --name "Varios bobinados" | head -n 1)
    else
        "$programa" &
        ventana=$(timeout 60 xdotool search --sync --name "^Dalverin-Versi" | head -n 1)
    fi
    # Sin gestor de ventanas, windowactivate no alcanza: el foco del teclado se da aparte.
    xdotool windowactivate --sync "$ventana" || true
    xdotool windowfocus --sync "$ventana"
    sleep 2
    case "$escenario" in
    hoja)
        hoja
        # Orca escribe su registro de a bloques: unos pasos más lo vacían hasta el anuncio.
        sleep 4
        for _ in 1 2 3 4; do tecla Tab 1; done ;;
    bobinados)
        # f, V1 y el tipo del primer secundario, que va y vuelve.
        tecla Tab 1; tecla Tab 1; tecla Down 2; tecla Up 2
        # Las cajas de los dos renglones y los dos botones, hasta la chapa.
        for _ in $(seq 1 10); do tecla Tab 0.5; done
        tecla Down 2; tecla Tab; tecla Up 2; tecla Tab; tecla Down 2
        tecla Tab 1; tecla Tab; tecla Down 2
        # Los resultados, renglón por renglón.
        tecla Tab; for _ in 1 2 3 4 5; do tecla Down 1; done ;;
    detalle)
        hoja
        tecla F3 4; tecla Tab; tecla Tab 2
        tecla Down 2.5; tecla Tab 2; tecla Up 2.5; tecla Tab 2; tecla Down 2.5
        tecla Tab 1; tecla Tab 2; tecla Down 2.5 ;;
    esac
    sleep 4
    timeout 10 orca --quit || true
    kill %3 2>/dev/null || true' _ "$programa" "$registro" "$escenario" "$diseno" >/dev/null 2>&1 || true
grep -a "SPEECH OUTPUT" "$registro" | sed -e "s/^.*SPEECH OUTPUT: //" -e "s/{'established': False}//"
