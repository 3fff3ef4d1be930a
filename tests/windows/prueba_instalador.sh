#!/usr/bin/env bash
# El instalador bajo wine, como lo usaría alguien en Windows: instala en silencio, deja el
# acceso directo del menú Inicio, la entrada de "Programas y características" y las licencias;
# el Dalverin instalado arranca con su título y calcula el ejemplo típico tecleado, con los
# quince resultados iguales a los de la calculadora (queda una captura junto al instalador); y
# el desinstalador no deja nada. Corre dentro de un servidor X, con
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
    translations/qtbase_es.qm LICENSE.txt TERCEROS.txt; do
    [ -f "$destino/$archivo" ] || falla "no se instaló $archivo"
done
[ -f "$acceso" ] || falla "no está el acceso directo del menú Inicio"
# Las licencias de lo que se instala además de Dalverin, con el origen de las fuentes de Qt.
for texto in "GNU LESSER GENERAL PUBLIC LICENSE" "GCC RUNTIME LIBRARY EXCEPTION" winpthreads \
    "paquete de fuentes qt6-base de Debian, versión" scripts/qt-windows.sh; do
    grep -qF "$texto" "$destino/TERCEROS.txt" 2>/dev/null || falla "TERCEROS.txt no dice: $texto"
done
[ "$(valor DisplayName)" = "Dalverin" ] || falla "DisplayName: $(valor DisplayName)"
[ "$(valor DisplayVersion)" = "$version" ] || falla "DisplayVersion: $(valor DisplayVersion)"
[ "$(valor Publisher)" = "Equipo Dalverin" ] || falla "Publisher: $(valor Publisher)"
[[ "$(valor DisplayIcon)" == *'\dalverin.exe,0' ]] || falla "DisplayIcon: $(valor DisplayIcon)"
[[ "$(valor EstimatedSize)" =~ ^0x0*[1-9a-f] ]] || falla "EstimatedSize: $(valor EstimatedSize)"

# La calculadora instalada, con el ejemplo típico.
calc=$(wine "$destino/dalverin-calc.exe" 50 220 12 2 2>&1 | tr -d '\r') || true
grep -q "AWG 2 : 18" <<<"$calc" || falla "dalverin-calc instalado no dio el ejemplo: $calc"

# La ventana: el foco arranca en la frecuencia, y la tabulación sigue por V1, V2, I2 y Calcular.
# Después, cada resultado se lee de su caja como lo haría el usuario, seleccionándolo y
# copiándolo (el portapapeles de wine es el de X), y se compara con el de la calculadora.
titulo="Dalverin-Versión $version"
wine "$destino/dalverin.exe" &
ventana=$(timeout 120 xdotool search --sync --onlyvisible --name "^$titulo\$" | head -n 1) ||
    falla "no apareció la ventana «$titulo»"
if [ -n "${ventana:-}" ]; then
    # Sin gestor de ventanas no hay _NET_ACTIVE_WINDOW: el foco se da directamente.
    if ! xdotool windowfocus --sync "$ventana"; then
        falla "no se pudo dar el foco a la ventana"
    fi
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

    # Los quince resultados en el orden de tabulación de la ventana desde Calcular: los once
    # de arriba, cuatro botones (Ayuda, Salir, Borrar, Versión y Autor), y diámetros y
    # calibres.
    # Con PYTHONUTF8, "Nºesp1" llega entero a Python aunque no haya configuración regional.
    esperados=$(wine "$destino/dalverin-calc.exe" --json 50 220 12 2 2>/dev/null | tr -d '\r' |
        PYTHONUTF8=1 python3 -c 'import json, sys; c = json.load(sys.stdin)["hoja"]
for n in sys.argv[1:]: print(n, c[n] if n != "-" else "-")' Potencia Seccion Lado Nºesp1 \
            Corriente1 Seccion1 SeccionNormalizada1 Nºesp2 Corrientedato Seccion2 \
            SeccionNormalizada2 - - - - DText1 DText2 AWG1Text AWG2Text) ||
        falla "dalverin-calc --json no dio los campos"
    leidos=0
    while read -r campo esperado; do
        xdotool key --delay 80 Tab
        [ "$campo" = - ] && continue
        printf 'vacío' | xclip -selection clipboard
        xdotool key --delay 80 ctrl+a ctrl+c
        sleep 0.5
        copiado=$(xclip -o -selection clipboard 2>/dev/null | tr -d '\r') || copiado=
        [ "$copiado" = "$esperado" ] || falla "$campo: la ventana dice «$copiado», la calculadora «$esperado»"
        leidos=$((leidos + 1))
    done <<<"$esperados"
    [ "$leidos" -eq 15 ] || falla "se leyeron $leidos resultados de 15"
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
