#!/usr/bin/env bash
# Lo que Orca dice de verdad de la ventana principal: en un Xvfb y un bus de sesión propios,
# con Orca sin voz ni braille y su registro de depuración, teclea el ejemplo típico, pulsa
# Calcular, recorre los primeros resultados y deja en pantalla lo que Orca habría dicho.
# No es parte de test.sh: la prueba que queda (tests/ventanas/test_cajas.cpp) mira los nombres
# y la notificación por QAccessible; esto sirve para comprobarlo con el lector de pantalla.
# Uso: scripts/orca.sh [ruta de dalverin] (por omisión, la de build/dev)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/dependencias.sh
instalar_paquetes orca at-spi2-core dbus xvfb xauth xdotool
programa=$(realpath "${1:-build/dev/ui/dalverin}")
registro=$(mktemp -d)/orca.log

xvfb-run -a -s "-screen 0 1280x800x24" dbus-run-session -- bash -c '
    programa=$1 registro=$2
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 LANG=C.UTF-8
    /usr/libexec/at-spi-bus-launcher --launch-immediately &
    sleep 2
    orca --disable speech --disable braille --debug-file="$registro" -u "$(dirname "$registro")/conf" &
    sleep 6
    "$programa" &
    ventana=$(timeout 60 xdotool search --sync --name "^Dalverin-Versi" | head -n 1)
    xdotool windowfocus --sync "$ventana"
    sleep 1
    for tecla in 50 Tab 220 Tab 12 Tab 2 Tab space; do
        if [ "$tecla" = Tab ] || [ "$tecla" = space ]; then
            xdotool key "$tecla"
        else
            xdotool type --delay 150 "$tecla"
        fi
        sleep 0.5
    done
    # Orca escribe su registro de a bloques: unos pasos más lo vacían hasta el anuncio.
    sleep 6
    for _ in 1 2 3 4; do xdotool key Tab; sleep 1; done
    sleep 4
    orca --quit || true
    kill %3 2>/dev/null || true' _ "$programa" "$registro" >/dev/null 2>&1 || true
grep -a "SPEECH OUTPUT" "$registro" | sed "s/^.*SPEECH OUTPUT: //"
