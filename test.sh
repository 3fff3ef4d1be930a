#!/usr/bin/env bash
# Instala lo que falte, construye y corre todas las pruebas: primero en depuración, con todos
# los grupos optativos (la página, los paquetes de Debian, Windows), después otra vez con
# AddressSanitizer, UBSan y LeakSanitizer (el mono incluido), luego un minuto de fuzzing por
# objetivo, y por último la edición de Windows con sus pruebas bajo wine (la primera vez en una
# máquina arma antes su Qt, lo más largo de todo). Nada se omite: si falta una herramienta,
# falla.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/dependencias.sh

# Los de Windows también al principio: el núcleo para Windows se prueba bajo wine ya en dev.
instalar_paquetes "${PAQUETES_PROGRAMA[@]}" "${PAQUETES_PRUEBAS[@]}" "${PAQUETES_WEB[@]}" \
    "${PAQUETES_NAVEGADOR[@]}" "${PAQUETES_WINDOWS[@]}"
for herramienta in clang-format-14 clang++; do
    command -v "$herramienta" >/dev/null ||
        { echo "Falta $herramienta, que test.sh necesita." >&2; exit 1; }
done
# La página web se prueba en Chromium y en Firefox ESR, con playwright-core, puppeteer-core y
# axe-core fijados en web/package-lock.json. Lo que baja de la red se baja aquí: ninguna prueba
# de ctest la usa.
preparar_node
npm ci --prefix web --no-audit --no-fund

# El formato lo fija .clang-format con clang-format 14; otra versión puede dar otro resultado.
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format-14 --dry-run --Werror

# Los preajustes dev y asan exigen cada herramienta de las pruebas (DALVERIN_EXIGIR_HERRAMIENTAS).
# Los grupos optativos corren una vez, en dev: la página y los paquetes se arman con sus propios
# preajustes, y los sanitizadores no les agregan nada.
optativas=(-DDALVERIN_PRUEBAS_WEB=ON -DDALVERIN_PRUEBAS_PAQUETES=ON -DDALVERIN_PRUEBAS_WINDOWS=ON)
for preajuste in dev asan; do
    echo "== Pruebas: $preajuste =="
    if [ "$preajuste" = dev ]; then
        cmake --preset "$preajuste" "${optativas[@]}"
    else
        cmake --preset "$preajuste" "${optativas[@]/=ON/=OFF}"
    fi
    cmake --build --preset "$preajuste" -j "$(nproc)"
    ctest --preset "$preajuste" -j "$(nproc)"
done
grep -h "^Mono:" build/asan/Testing/Temporary/LastTest.log || true

cmake --preset fuzz
cmake --build --preset fuzz -j "$(nproc)"
for objetivo in fuzz_calculo fuzz_numeros fuzz_lote; do
    corpus=build/fuzz/corpus_${objetivo#fuzz_}
    mkdir -p "$corpus"
    echo "== Fuzzing: $objetivo durante 60 s =="
    (cd build/fuzz && tests/$objetivo -max_total_time=60 -print_final_stats=1 \
        "../../$corpus" ../../tests/fuzz_semillas 2>"$objetivo.log") ||
        { tail -n 60 "build/fuzz/$objetivo.log"; exit 1; }
    grep -E "^Done" "build/fuzz/$objetivo.log"
done

echo "== Windows: compilación cruzada, entrega y pruebas con wine =="
scripts/windows.sh --probar
