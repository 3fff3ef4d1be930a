#!/usr/bin/env bash
# Instala lo que falte, construye y corre todas las pruebas.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/dependencias.sh

instalar_paquetes "${PAQUETES_BASE[@]}"

# El formato lo fija .clang-format; otra versión de clang-format puede dar otro resultado.
if clang-format --version 2>/dev/null | grep -q "version 14\."; then
    git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror
else
    echo "Sin clang-format 14: se omite la comprobación de formato."
fi

cmake --preset dev
cmake --build --preset dev -j "$(nproc)"
ctest --preset dev -j "$(nproc)"

# El fuzzing necesita clang con libFuzzer; sin clang se omite.
if command -v clang++ >/dev/null 2>&1; then
    instalar_paquetes libclang-rt-dev
    cmake --preset fuzz
    cmake --build --preset fuzz -j "$(nproc)"
    corpus=build/fuzz/corpus_calculo
    mkdir -p "$corpus"
    echo "Fuzzing de Calcular durante 60 s..."
    build/fuzz/tests/fuzz_calculo -max_total_time=60 -print_final_stats=1 \
        "$corpus" tests/fuzz_semillas 2>build/fuzz/fuzz_calculo.log ||
        { tail -n 60 build/fuzz/fuzz_calculo.log; exit 1; }
    grep -E "^Done|stat::number_of_executed_units" build/fuzz/fuzz_calculo.log
else
    echo "Sin clang++: se omite el fuzzing."
fi
