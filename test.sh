#!/usr/bin/env bash
# Instala lo que falte, construye y corre todas las pruebas: primero en depuración, con todos
# los grupos optativos (la página, los paquetes de Debian, Windows), después otra vez con
# AddressSanitizer, UBSan y LeakSanitizer (el mono incluido), luego un minuto de fuzzing por
# objetivo, y por último la edición de Windows con sus pruebas bajo wine. Nada se omite: si
# falta una herramienta, falla. Al final, y también si falla, una tabla dice cuánto tardó cada
# fase.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/dependencias.sh

fases=()
inicio_total=$SECONDS
tabla_de_fases() {
    printf '\n%-44s %8s\n' "Fase" "Segundos"
    local fila
    for fila in "${fases[@]}"; do
        printf '%-44s %8s\n' "${fila%%|*}" "${fila#*|}"
    done
    printf '%-44s %8s\n' "Total" "$((SECONDS - inicio_total))"
}
# Si algo falla antes de la fase de Windows, el Qt que se arma de fondo se detiene: la próxima
# vez sigue donde quedó.
pid_qt=
# La fase que falla también va a la tabla: es la que más interesa.
fase_en_curso=
inicio_fase=0
terminar() {
    if [ -n "$pid_qt" ]; then
        kill -- -"$pid_qt" 2>/dev/null || true
    fi
    if [ -n "$fase_en_curso" ]; then
        fases+=("$fase_en_curso: FALLÓ|$((SECONDS - inicio_fase))")
    fi
    tabla_de_fases
}
trap terminar EXIT
# fase NOMBRE ORDEN...: corre la orden y anota cuánto tardó. No va en un "||": bash apagaría
# set -e dentro de la orden, y un paso fallido no detendría su fase.
fase() {
    fase_en_curso=$1
    inicio_fase=$SECONDS
    shift
    echo "== $fase_en_curso =="
    "$@"
    fases+=("$fase_en_curso|$((SECONDS - inicio_fase))")
    fase_en_curso=
}

paquetes() {
    # Los de Windows también al principio: dev prueba ya el recurso de Windows, y el Qt para
    # Windows se arma mientras corre lo demás.
    instalar_paquetes "${PAQUETES_PROGRAMA[@]}" "${PAQUETES_PRUEBAS[@]}" "${PAQUETES_WEB[@]}" \
        "${PAQUETES_NAVEGADOR[@]}" "${PAQUETES_WINDOWS[@]}" "${PAQUETES_QT_WINDOWS[@]}"
    local herramienta
    for herramienta in clang-format-14 clang++; do
        command -v "$herramienta" >/dev/null ||
            { echo "Falta $herramienta, que test.sh necesita." >&2; exit 1; }
    done
    # La página web se prueba en Chromium y en Firefox ESR, con playwright-core, puppeteer-core
    # y axe-core fijados en web/package-lock.json. Lo que baja de la red se baja aquí: ninguna
    # prueba de ctest la usa.
    preparar_node
    npm ci --prefix web --no-audit --no-fund
}

# El Qt para Windows solo necesita los paquetes: se arma de fondo, con la menor prioridad, para
# que no quite tiempo a las pruebas que miden, y la fase de Windows lo espera. La primera vez en
# una máquina es lo más largo de todo; después, solo se reusa.
qt_de_fondo() {
    mkdir -p build
    registro_qt=$PWD/build/qt-windows.log
    # En un grupo de procesos propio, para poder detenerlo entero.
    set -m
    (
        inicio=$SECONDS
        nice -n 19 scripts/qt-windows.sh >"$registro_qt" 2>&1
        echo "$((SECONDS - inicio))" >"$registro_qt.segundos"
    ) &
    pid_qt=$!
    set +m
}
esperar_qt() {
    local pid=$pid_qt
    pid_qt=
    if ! wait "$pid"; then
        tail -n 60 "$registro_qt"
        echo "No se pudo armar el Qt para Windows (registro completo: $registro_qt)." >&2
        exit 1
    fi
}

formato() {
    # El formato lo fija .clang-format con clang-format 14; otra versión puede dar otro
    # resultado.
    git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format-14 --dry-run --Werror
}

# Aquí se exige cada herramienta de las pruebas (DALVERIN_EXIGIR_HERRAMIENTAS): los preajustes
# solos omiten, con una nota, la prueba cuya herramienta falta, para que el ciclo corto ande con
# lo que pide la construcción. Los grupos optativos corren una vez, en dev: la página y los
# paquetes se arman con sus propios preajustes, y los sanitizadores no les agregan nada.
optativas=(-DDALVERIN_PRUEBAS_WEB=ON -DDALVERIN_PRUEBAS_PAQUETES=ON -DDALVERIN_PRUEBAS_WINDOWS=ON)
pruebas() {
    local preajuste=$1
    if [ "$preajuste" = dev ]; then
        cmake --preset "$preajuste" -DDALVERIN_EXIGIR_HERRAMIENTAS=ON "${optativas[@]}"
    else
        cmake --preset "$preajuste" -DDALVERIN_EXIGIR_HERRAMIENTAS=ON "${optativas[@]/=ON/=OFF}"
    fi
    cmake --build --preset "$preajuste" -j "$(nproc)"
    ctest --preset "$preajuste" -j "$(nproc)"
}

# El archivo de diseño más grande que se lee, con tantos miembros distintos de tres letras como
# caben: un lector que buscara cada miembro nuevo entre los anteriores tardaría ahí minutos. Se
# genera en vez de guardarse: es un megabyte de claves.
semilla_grande() {
    awk -v maximo=1048576 'BEGIN {
        letras = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"
        cabeza = "{\"formato\":\"dalverin-diseno\",\"version\":1,\"f\":50,\"V1\":230," \
                 "\"secundarios\":[{\"tipo\":\"ca\",\"V\":12,\"I\":2}]"
        printf "%s", cabeza
        for (k = 0; length(cabeza) + 8 * (k + 1) + 1 <= maximo; k++)
            printf ",\"%s%s%s\":0", substr(letras, int(k / 3844) % 62 + 1, 1),
                substr(letras, int(k / 62) % 62 + 1, 1), substr(letras, k % 62 + 1, 1)
        printf "}"
    }' >"$1"
}

# Los objetivos de libFuzzer corren a la vez, un minuto cada uno, desde las semillas de
# tests/fuzz_semillas. Una entrada que tarda más de -timeout es una falla, como una que hace caer
# al programa. La semilla grande corre antes, una vez, con el mismo -timeout: entre las otras,
# libFuzzer llevaría su largo máximo a un megabyte y mutaría esa entrada, y el lector de diseños
# pasaría de unas 65 000 corridas por segundo a menos de 200.
fuzzing() {
    cmake --preset fuzz
    cmake --build --preset fuzz -j "$(nproc)"
    semilla_grande build/fuzz/diseno_grande
    (cd build/fuzz && tests/fuzz_diseno -timeout=10 diseno_grande 2>fuzz_diseno_grande.log) ||
        { tail -n 60 build/fuzz/fuzz_diseno_grande.log; return 1; }
    grep -E "^Executed" build/fuzz/fuzz_diseno_grande.log
    local objetivo corpus pids=() objetivos=(fuzz_calculo fuzz_numeros fuzz_lote fuzz_diseno)
    for objetivo in "${objetivos[@]}"; do
        corpus=build/fuzz/corpus_${objetivo#fuzz_}
        mkdir -p "$corpus"
        (cd build/fuzz && exec tests/$objetivo -max_total_time=60 -timeout=10 \
            -print_final_stats=1 "../../$corpus" ../../tests/fuzz_semillas 2>"$objetivo.log") &
        pids+=($!)
    done
    local k fallo=0
    for k in "${!objetivos[@]}"; do
        objetivo=${objetivos[$k]}
        if wait "${pids[$k]}"; then
            grep -E "^Done" "build/fuzz/$objetivo.log"
        else
            tail -n 60 "build/fuzz/$objetivo.log"
            fallo=1
        fi
    done
    return "$fallo"
}

windows() {
    fase "Windows: espera al Qt para Windows" esperar_qt
    fases+=("  · Qt para Windows, de fondo desde el principio|$(cat "$registro_qt.segundos")")
    rm -f build/windows-qt/fases.txt
    fase "Windows: compilación, entrega y pruebas con wine" scripts/windows.sh --probar
    local fila
    while IFS= read -r fila; do
        fases+=("  · $fila")
    done <build/windows-qt/fases.txt
}

fase "Paquetes" paquetes
qt_de_fondo
fase "Formato" formato
fase "Pruebas: dev" pruebas dev
fase "Pruebas: asan" pruebas asan
grep -h "^Mono:" build/asan/Testing/Temporary/LastTest.log || true
fase "Fuzzing (los objetivos a la vez, 60 s)" fuzzing
windows
