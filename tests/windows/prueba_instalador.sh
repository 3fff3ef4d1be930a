#!/usr/bin/env bash
# El instalador bajo wine, como lo usaría alguien en Windows: instala en silencio, deja el
# acceso directo del menú Inicio y la entrada de "Programas y características"; el Dalverin
# instalado arranca con su título y calcula el ejemplo típico tecleado (queda una captura
# junto al instalador); y el desinstalador no deja nada. Corre dentro de un servidor X, con
# WINEPREFIX y WINEDEBUG puestos (scripts/windows.sh --probar).
# Uso: prueba_instalador.sh <setup.exe> <versión>
set -euo pipefail
instalador=$1
version=$2
fallos=0
falla() { echo "FALLA: $*"; fallos=1; }
clave='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Dalverin'
valor() { wine reg query "$clave" /v "$1" 2>/dev/null | tr -d '\r' | awk -v v="$1" '$1 == v { $1 = ""; $2 = ""; sub(/^ +/, ""); print }'; }

wine "$instalador" /S
destino=$(winepath -u 'C:\Program Files\Dalverin' | sed 's#/$##')
acceso="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Dalverin.lnk"
for archivo in dalverin.exe dalverin-calc.exe desinstalar.exe platforms/qwindows.dll \
    translations/qtbase_es.qm LICENSE.txt; do
    [ -f "$destino/$archivo" ] || falla "no se instaló $archivo"
done
[ -f "$acceso" ] || falla "no está el acceso directo del menú Inicio"
[ "$(valor DisplayName)" = "Dalverin" ] || falla "DisplayName: $(valor DisplayName)"
[ "$(valor DisplayVersion)" = "$version" ] || falla "DisplayVersion: $(valor DisplayVersion)"
[ "$(valor Publisher)" = "Equipo Dalverin" ] || falla "Publisher: $(valor Publisher)"
[[ "$(valor DisplayIcon)" == *'\dalverin.exe,0' ]] || falla "DisplayIcon: $(valor DisplayIcon)"
[[ "$(valor EstimatedSize)" =~ ^0x0*[1-9a-f] ]] || falla "EstimatedSize: $(valor EstimatedSize)"

# La calculadora instalada, con el ejemplo típico.
calc=$(wine "$destino/dalverin-calc.exe" 50 220 12 2 2>&1 | tr -d '\r') || true
grep -q "AWG 2 : 18" <<<"$calc" || falla "dalverin-calc instalado no dio el ejemplo: $calc"

# La ventana: el foco arranca en la frecuencia, y la tabulación sigue por V1, V2, I2 y Calcular.
titulo="Dalverin-Versión $version"
wine "$destino/dalverin.exe" &
ventana=$(timeout 120 xdotool search --sync --onlyvisible --name "^$titulo\$" | head -n 1) ||
    falla "no apareció la ventana «$titulo»"
if [ -n "${ventana:-}" ]; then
    xdotool windowactivate --sync "$ventana" 2>/dev/null || true
    sleep 1
    for tecla in 50 Tab 220 Tab 12 Tab 2 Tab space; do
        if [ "$tecla" = Tab ] || [ "$tecla" = space ]; then
            xdotool key --delay 80 "$tecla"
        else
            xdotool type --delay 80 "$tecla"
        fi
    done
    sleep 2
    [ "$(xdotool getwindowname "$ventana")" = "$titulo" ] || falla "título: $(xdotool getwindowname "$ventana")"
    import -window root "$(dirname "$instalador")/instalado.png"
    echo "Captura del Dalverin instalado: $(dirname "$instalador")/instalado.png"
fi
wineserver -k || true

wine "$destino/desinstalar.exe" /S
# El desinstalador se copia a una carpeta temporal y sigue solo: se espera a que termine.
for _ in $(seq 60); do
    [ -e "$destino" ] || [ -e "$acceso" ] || break
    sleep 1
done
[ -e "$destino" ] && falla "quedó: $(find "$destino" | head -n 20)"
[ -e "$acceso" ] && falla "quedó el acceso directo"
[ -z "$(valor DisplayName)" ] || falla "quedó la entrada de Programas y características"
[ "$fallos" -eq 0 ] && echo "Instalador: instala, arranca, calcula y se desinstala sin dejar nada."
exit "$fallos"
