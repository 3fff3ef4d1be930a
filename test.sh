#!/usr/bin/env bash
# Instala lo que falte, construye y corre todas las pruebas: primero en depuración, después
# otra vez con AddressSanitizer, UBSan y LeakSanitizer (el mono incluido), y por último, si
# hay clang, un minuto de fuzzing por objetivo.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/dependencias.sh

instalar_paquetes "${PAQUETES_BASE[@]}"
# La página web se prueba en Chromium, con playwright-core fijado en web/package-lock.json.
instalar_paquetes "${PAQUETES_WEB[@]}" "${PAQUETES_NAVEGADOR[@]}"
npm ci --prefix web --no-audit --no-fund

# El formato lo fija .clang-format; otra versión de clang-format puede dar otro resultado.
if clang-format --version 2>/dev/null | grep -q "version 14\."; then
    git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror
else
    echo "Sin clang-format 14: se omite la comprobación de formato."
fi

for preajuste in dev asan; do
    echo "== Pruebas: $preajuste =="
    cmake --preset "$preajuste"
    cmake --build --preset "$preajuste" -j "$(nproc)"
    ctest --preset "$preajuste" -j "$(nproc)"
done
grep -h "^Mono:" build/asan/Testing/Temporary/LastTest.log || true

# El fuzzing necesita clang con libFuzzer; sin clang se omite.
if command -v clang++ >/dev/null 2>&1; then
    instalar_paquetes libclang-rt-dev
    cmake --preset fuzz
    cmake --build --preset fuzz -j "$(nproc)"
    for objetivo in fuzz_calculo fuzz_numeros; do
        corpus=build/fuzz/corpus_${objetivo#fuzz_}
        mkdir -p "$corpus"
        echo "== Fuzzing: $objetivo durante 60 s =="
        (cd build/fuzz && tests/$objetivo -max_total_time=60 -print_final_stats=1 \
            "../../$corpus" ../../tests/fuzz_semillas 2>"$objetivo.log") ||
            { tail -n 60 "build/fuzz/$objetivo.log"; exit 1; }
        grep -E "^Done" "build/fuzz/$objetivo.log"
    done
else
    echo "Sin clang++: se omite el fuzzing."
fi
