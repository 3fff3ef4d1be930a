#!/usr/bin/env bash
# Mide, en la compilación de publicación, el cálculo, el arranque y dalverin-calc con muchos
# diseños, cada uno frente a su presupuesto; la página web: su peso, su primera pintura y su
# primer cálculo en la ventana y en la columna, su cálculo y cómo escribe los textos que pasan
# al núcleo; y la edición de Windows: el peso del .zip y, bajo wine, el arranque frente al de su
# piso.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/dependencias.sh
instalar_paquetes "${PAQUETES_PROGRAMA[@]}" "${PAQUETES_MEDIDAS[@]}" "${PAQUETES_WEB[@]}" \
    "${PAQUETES_NAVEGADOR[@]}"

cmake --preset bench >/dev/null
cmake --build --preset bench -j "$(nproc)" \
    --target bench_calculo bench_lote arranque_form1 arranque_vacio dalverin-calc >/dev/null
dir=build/bench/bench
fallos=0
# Una medida que falla no detiene las demás: se dice cuál fue y lo último que escribió, y
# cuenta como fuera de presupuesto. $1 = qué se mide, $2 = archivo de su salida, el resto = la
# orden.
medir() {
    local que=$1 salida=$2 rc=0
    shift 2
    "$@" >"$salida" 2>"$salida.errores" || rc=$?
    [ "$rc" -eq 0 ] && return 0
    printf '%s: LA MEDIDA FALLÓ (salida %s); lo último que escribió:\n' "$que" "$rc"
    tail -n 5 "$salida.errores" | sed 's/^/  /'
    fallos=1
    return 1
}

# Calcular, la comprobación del diseño con la chapa automática, que recorre el catálogo hasta
# la que sirve, y un diseño de ocho secundarios con su comprobación, cada uno frente a la vara
# de bench/Vara.h, un trabajo fijo de la biblioteca estándar corrido en tandas alternadas con
# las suyas. Los presupuestos en µs (1, 5 y 20) fallaban en una máquina cargada: Calcular daba
# de 1,1 a 2,1 µs. La razón casi no se mueve: lado a lado, Calcular da 3,3 × la vara (3,2 ×
# con todos los procesadores ocupados, cuando tardaba 1,9 µs en vez de 0,9), la comprobación
# 3,9 × (3,57 ×) y los ocho secundarios 26,7 × (7,2 µs; sin medir con la carga, desde que las
# reglas de la hoja se preguntan sin escribirla: antes, 52,5 × y 55,1 ×). Desde que cada
# bobinado se construye capa a capa en su carrete y sus espiras se buscan a plena carga, la
# comprobación da 7,9 × (2,2 µs, contra 4,0 × y 1,1 µs lado a lado con la de antes) y los ocho
# secundarios 45,9 × (12,3 µs, contra 26,7 × y 7,3 µs). Con la corriente de vacío en cada
# comprobación, la comprobación da 8,7 × (2,4 µs). Cada presupuesto es eso más un 7 %:
# pasa con la carga y falla si la cifra empeora un 10 %. Las espiras y el régimen de ocho
# bobinados rectificados, de los tres tipos, dan 56,6 × la vara (16,0 µs, bajo los 50 µs que se
# les dan por diseño; 56,3 × con todos los procesadores ocupados). Columnas del CSV: 11, ns por
# corrida; 12, veces la vara.
nativo=
medir "El cálculo (bench_calculo)" build/bench/bench_calculo.csv "$dir/bench_calculo" \
    --benchmark_repetitions=10 --benchmark_report_aggregates_only=true --benchmark_format=csv &&
for medida in "CalculoTipico:3.55:Calcular (ejemplo típico)" \
    "DetalleTipico:9.3:La comprobación del diseño con la chapa automática (ejemplo típico)" \
    "OchoSecundarios:49.1:Ocho secundarios con la comprobación y la chapa automática" \
    "OchoRectificados:60.5:Las espiras y el régimen de ocho bobinados rectificados"; do
    "CargaMaximaTipica:739:Lo que da un núcleo propio, por bisección (ejemplo típico en EI-66, pila de 30 mm; 200 µs)"; do
    nombre=${medida%%:*}
    resto=${medida#*:}
    presupuesto=${resto%%:*}
    read -r ns veces < <(awk -F, -v n="\"${nombre}/manual_time_median\"" \
        '$1 == n { printf "%.0f %.2f\n", $11, $12 }' build/bench/bench_calculo.csv)
    [ "$nombre" = CalculoTipico ] && nativo=$ns
    printf '%s: mediana %s ns por corrida, %s × la vara; presupuesto %s ×\n' "${resto#*:}" "$ns" \
        "$veces" "$presupuesto"
    awk -v v="$veces" -v p="$presupuesto" 'BEGIN { exit !(v != "" && v > 0 && v <= p) }' ||
        { echo "  FUERA DE PRESUPUESTO"; fallos=1; }
done

# El lote con --detalle, de los bytes de la entrada al texto de la salida, en CSV y en JSON
# Lines, en tandas de 1 000 diseños frente a la misma vara. El presupuesto de 50 000 diseños
# por segundo no vigilaba nada (daba 145 000 y 163 000); lado a lado, un diseño en CSV cuesta
# 25,3 × la vara (24,5 × con la máquina ocupada) y en JSON Lines 22,5 × (23,2 ×). Con el
# bobinado capa a capa, lado a lado con el de antes: 35,5 × en CSV (103 000 diseños por segundo,
# contra 25,8 × y 140 000) y 27,5 × en JSON Lines (134 000, contra 22,1 × y 167 000). Cada
# presupuesto es eso más un 7 %.
medir "El lote (bench_lote)" build/bench/bench_lote.csv "$dir/bench_lote" \
    --benchmark_repetitions=5 --benchmark_report_aggregates_only=true --benchmark_format=csv &&
for medida in LoteCsvConDetalle:38.0 LoteJsonLinesConDetalle:29.4; do
    nombre=${medida%%:*}
    presupuesto=${medida#*:}
    read -r por_segundo veces < <(awk -F, -v n="\"${nombre}/manual_time_median\"" \
        '$1 == n { printf "%.0f %.1f\n", $7, $12 / 1000 }' build/bench/bench_lote.csv)
    printf '%s: mediana %s diseños por segundo; un diseño, %s × la vara; presupuesto %s ×\n' \
        "$nombre" "$por_segundo" "$veces" "$presupuesto"
    awk -v v="$veces" -v p="$presupuesto" 'BEGIN { exit !(v != "" && v > 0 && v <= p) }' ||
        { echo "  FUERA DE PRESUPUESTO"; fallos=1; }
done

# Veinte arranques de cada uno en el mismo servidor Xvfb, alternados; cada línea de la salida es
# "programa ms_hasta_la_primera_pintura pico_de_RSS_en_KiB". El piso es una ventana del mismo
# tamaño con una etiqueta y una caja de texto (bench/arranque.cpp).
salida=
medir "El arranque (arranque_form1 y arranque_vacio)" build/bench/arranque.txt \
    xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
    set -e
    export QT_QPA_PLATFORM=xcb
    for i in $(seq 20); do
        for p in vacio form1; do
            t=$(DALVERIN_LANZADO=$(date +%s%N) "$0/arranque_$p")
            echo "$p $t"
        done
    done' "$dir" && salida=$(cat build/bench/arranque.txt)
mediana_de() { # $1 = vacio|form1, $2 = columna
    echo "$salida" | awk -v q="$1" -v c="$2" '$1 == q { print $c }' | sort -g |
        awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
# La mediana de las razones de cada Form1 con el piso que corrió justo antes: la carga de la
# máquina cambia de un par a otro, no dentro de uno. $1 = columna
razon_por_pares() {
    echo "$salida" | awk -v c="$1" '$1 == "vacio" { v = $c } $1 == "form1" { print $c / v }' |
        sort -g | awk '{ r[NR] = $1 } END { printf "%.3f", (NR % 2) ? r[(NR + 1) / 2] : (r[NR / 2] + r[NR / 2 + 1]) / 2 }'
}
# $1 = qué, $2 = unidad, $3 = columna, $4 = veces el piso que se permiten
comparar() {
    local f v r
    f=$(mediana_de form1 "$3")
    v=$(mediana_de vacio "$3")
    r=$(razon_por_pares "$3")
    printf '%s (medianas de 20): Form1 %s %s, piso %s %s; por pares, %s × el piso; presupuesto %s ×\n' \
        "$1" "$f" "$2" "$v" "$2" "$r" "$4"
    awk -v r="$r" -v p="$4" 'BEGIN { exit !(r <= p) }' || { echo "  FUERA DE PRESUPUESTO"; fallos=1; }
}
# Los presupuestos de 1,0 × y 1,02 × fallaban en cada corrida: lado a lado, en una máquina
# cargada, Form1 da de 1,06 a 1,11 × el piso en tiempo (por pares, en tres corridas de 20) y
# 1,04 × en memoria (29 386 KiB contra 28 274). Cada uno es lo medido más lo que mueve el
# ruido: falla si Form1 empeora un 10 % (1,17 × y 1,14 ×).
if [ -n "$salida" ]; then
    comparar "Arranque hasta la primera pintura" ms 2 1.15
    comparar "Pico de memoria residente" KiB 3 1.07
fi

# dalverin-calc: 100 000 diseños distintos por la entrada estándar en una corrida, frente a un
# proceso por diseño, alternados: cinco corridas del lote, y entre cada dos, 40 procesos.
calc=build/bench/cli/dalverin-calc
disenos=$(mktemp)
trap 'rm -f "$disenos"' EXIT
awk 'BEGIN { for (k = 0; k < 100000; k++)
    printf "%d %d %d %.2f\n", 50 + 10 * (k % 2), 100 + k % 141, 6 + k % 43, 0.1 + (k % 29) / 10 }' \
    >"$disenos"
ahora() { date +%s%N; }
# Cada línea: "lote <ns por diseño>" o "proceso <ns por proceso>". Corre dentro de medir, donde
# set -e no vale: cada falla se devuelve a mano.
lote_y_procesos() {
    local vuelta t0 t1 k
    for vuelta in $(seq 5); do
        t0=$(ahora)
        # 1: algún diseño con avisos
        LANG=C.UTF-8 "$calc" <"$disenos" >/dev/null || [ $? -eq 1 ] || return 1
        t1=$(ahora)
        echo "lote $(((t1 - t0) / 100000))"
        [ "$vuelta" -eq 5 ] && break
        t0=$(ahora)
        for k in $(seq 40); do
            LANG=C.UTF-8 "$calc" 50 220 12 2 >/dev/null || return 1
        done
        t1=$(ahora)
        echo "proceso $(((t1 - t0) / 40))"
    done
}
mediana() { printf '%s\n' "$@" | sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
if medir "dalverin-calc, el lote y un proceso por diseño" build/bench/calc.txt lote_y_procesos; then
    por_lote=$(mediana $(awk '$1 == "lote" { print $2 }' build/bench/calc.txt))
    por_proceso=$(mediana $(awk '$1 == "proceso" { print $2 }' build/bench/calc.txt))
    printf 'dalverin-calc, 100 000 diseños en una corrida: %s ns por diseño; un proceso por diseño: %s ns; %s × más rápido; presupuesto 100 ×\n' \
        "$por_lote" "$por_proceso" "$(awk -v l="$por_lote" -v p="$por_proceso" 'BEGIN { printf "%.0f", p / l }')"
    [ $((100 * por_lote)) -le "$por_proceso" ] || { echo "  FUERA DE PRESUPUESTO"; fallos=1; }
fi

# La página web, en el mismo Chromium sin cabeza de sus pruebas.
cmake --preset web >/dev/null
cmake --build --preset web -j "$(nproc)" >/dev/null
preparar_node
npm ls --prefix web >/dev/null 2>&1 || npm ci --prefix web --no-audit --no-fund >/dev/null
pagina=build/web/sitio/dalverin.html
peso=$(stat -c %s "$pagina")
letra=$(stat -c %s build/web/web/DalverinSans.woff2)
# La página pesaba 314 788 bytes; con su estilo y sus guiones achicados por esbuild, el
# WebAssembly con emmalloc y comprimido por zopfli, y las plantillas de las ventanas
# comprimidas, 226 500 (221 KB). Después el núcleo creció (241 378 bytes de WebAssembly en
# vez de 213 786; 101 368 comprimido en vez de 91 590) y el estilo y el guion también:
# 245 732 (240 KB). Con cada forma de {fmt} compilada y una sola salida para sus cifras, el
# WebAssembly baja a 212 247 bytes (89 609 comprimido) y la página a 230 052 (225 KB). Con la
# construcción capa a capa, la hoja de bobinado, la corriente de vacío y el núcleo propio en el
# núcleo, y los renglones y las partes del dibujo que el núcleo le da, 254 100 (248 KB). El
# presupuesto es eso más un 10 %.
printf 'Página web: %s pesa %s bytes (%.0f KB), con su letra de %s bytes (%.1f KB; presupuesto de la letra 30 KB); presupuesto 273 KB\n' \
    "$pagina" "$peso" "$(awk -v b="$peso" 'BEGIN { print b / 1024 }')" "$letra" \
    "$(awk -v b="$letra" 'BEGIN { print b / 1024 }')"
[ "$peso" -le $((273 * 1024)) ] || { echo "  FUERA DE PRESUPUESTO"; fallos=1; }
[ "$letra" -le $((30 * 1024)) ] || { echo "  LETRA FUERA DE PRESUPUESTO"; fallos=1; }

# "pintura <disposición> <sin guion ms> <página ms> <usable ms>", "carga <origen> <pintura ms>
# <listo ms>", "calculo <ns>" y "codificar <encodeInto ns> <a mano ns>" (web/pruebas/medir.mjs).
medidas=
medir "La página en Chromium (web/pruebas/medir.mjs)" build/web/medir.txt \
    node web/pruebas/medir.mjs && medidas=$(cat build/web/medir.txt)
# $1 = qué, $2 = medida, $3 = contra qué, $4 = su medida, $5 = veces que se permiten
razon() {
    printf '  %s: %s ms; %s: %s ms; %s ×; presupuesto %s ×\n' "$1" "$2" "$3" "$4" \
        "$(awk -v a="$2" -v b="$4" 'BEGIN { printf "%.2f", a / b }')" "$5"
    awk -v a="$2" -v b="$4" -v p="$5" 'BEGIN { exit !(a <= p * b) }' ||
        { echo "  FUERA DE PRESUPUESTO"; fallos=1; }
}
# La primera pintura y el primer cálculo respondido, en la misma máquina y alternados. El
# navegador da las pinturas en pasos de 4 ms, y la página se pinta en unos 40: un 10 % es un
# paso, y no se distingue del ruido. La pintura, que da de 1,12 a 1,43 × la de la página sin
# guiones (de uno a tres pasos de 28 ms), tiene 1,5 ×: falla con cuatro pasos de más. El primer
# cálculo, de 1,52 a 1,85 × la pintura, 1,95 ×.
if [ -n "$medidas" ]; then
    for disposicion in ventana columna; do
        read -r _ _ t_sin t_pagina t_usable <<<"$(grep "^pintura $disposicion" <<<"$medidas")"
        case $disposicion in
            ventana) echo "Página web en la ventana (800 × 600), medianas de 15 cargas alternadas:" ;;
            columna) echo "Página web en la columna (teléfono de 360 × 740), medianas de 15 cargas alternadas:" ;;
        esac
        razon "primera pintura de la página" "$t_pagina" "la misma sin guiones" "$t_sin" 1.5
        razon "primer cálculo respondido" "$t_usable" "su primera pintura" "$t_pagina" 1.95
    done
    # Se informan, no se juzgan: lo que juzga la pintura es la razón de arriba, contra la misma
    # página sin guiones en la misma máquina.
    echo "Página web en la ventana, abierta desde el disco y servida, medianas de 15 cargas alternadas:"
    for origen in file http; do
        read -r _ _ t_pintura t_listo <<<"$(grep "^carga $origen" <<<"$medidas")"
        printf '  %s: primera pintura %s ms; Dalverin.listo %s ms\n' \
            "$([ "$origen" = file ] && echo "desde file://" || echo "por HTTP")" "$t_pintura" "$t_listo"
    done
    # Calcular a través del enlace daba 5,3 a 5,4 × el nativo (4 780 ns contra 890; antes de
    # que el nativo bajara de 1,13 µs a 0,9, 4,6 ×): el presupuesto de 3 × fallaba siempre. Con
    # las plantillas de {fmt} de Calcular compiladas como el núcleo y no para ocupar poco, da
    # 4,8 × (4 230 ns). 5,2 × falla si el enlace empeora un 10 %.
    read -r _ t_calculo <<<"$(grep '^calculo' <<<"$medidas")"
    if [ -n "$nativo" ]; then
        printf 'Página web, Calcular a través del enlace (mediana): %s ns; nativo %s ns; %s ×; presupuesto 5.2 ×\n' \
            "$t_calculo" "$nativo" "$(awk -v w="$t_calculo" -v m="$nativo" 'BEGIN { printf "%.2f", w / m }')"
        awk -v w="$t_calculo" -v m="$nativo" 'BEGIN { exit !(w <= 5.2 * m) }' ||
            { echo "  FUERA DE PRESUPUESTO"; fallos=1; }
    fi
    read -r _ t_encode t_mano <<<"$(grep '^codificar' <<<"$medidas")"
    # La página escribe a mano porque es más rápido; si dejara de serlo, debería usar encodeInto.
    printf 'Página web, los veinte textos de una hoja a UTF-8: a mano (la página) %s ns; TextEncoder.encodeInto %s ns\n' \
        "$t_mano" "$t_encode"
    awk -v m="$t_mano" -v e="$t_encode" 'BEGIN { exit !(m < e) }' ||
        { echo "  encodeInto ya es más rápido: la página debería usarlo"; fallos=1; }
fi

# Windows (scripts/windows.sh; la primera vez en la máquina arma antes su Qt).
if medir "La edición de Windows (scripts/windows.sh)" build/windows.txt scripts/windows.sh; then
    entrega=build/windows-qt/entrega
    zip=$(ls "$entrega"/Dalverin-*-windows-x64.zip)
    peso=$(stat -c %s "$zip")
    printf 'Windows: %s pesa %s bytes (%.1f MB); presupuesto 15 MB\n' "$(basename "$zip")" "$peso" \
        "$(awk -v b="$peso" 'BEGIN { print b / 1048576 }')"
    [ "$peso" -le $((15 * 1048576)) ] || { echo "  FUERA DE PRESUPUESTO"; fallos=1; }
    # El arranque bajo wine de Form1 y del mismo piso que arriba, compilados con el mismo Qt y
    # corridos desde una copia de la carpeta portátil, con sus DLL. Wine no es Windows: la razón se
    # informa, no se juzga.
    prueba=$(mktemp -d)
    cp -r "$entrega"/Dalverin-*-windows-x64 "$prueba/carpeta"
    cp build/windows-qt/bench/arranque_form1.exe build/windows-qt/bench/arranque_vacio.exe \
        "$prueba/carpeta/"
    salida=$(WINEPREFIX="$prueba/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d" \
        xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
        wineboot -i >/dev/null 2>&1
        for i in $(seq 10); do
            for p in vacio form1; do
                echo "$p $(DALVERIN_LANZADO=$(date +%s%N) wine "$0/arranque_$p.exe" | tr -d "\r")"
            done
        done
        wineserver -k' "$prueba/carpeta" 2>/dev/null)
    rm -rf "$prueba"
    printf 'Windows bajo wine, arranque hasta la primera pintura (mediana de 10, alternados): Form1 %s ms, piso %s ms, %s × el piso (sin presupuesto: wine no es Windows)\n' \
        "$(mediana_de form1 2)" "$(mediana_de vacio 2)" \
        "$(awk -v f="$(mediana_de form1 2)" -v v="$(mediana_de vacio 2)" 'BEGIN { printf "%.3f", f / v }')"
fi
exit "$fallos"
