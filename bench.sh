#!/usr/bin/env bash
# Mide el cálculo en la compilación de publicación y lo compara con su presupuesto.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/dependencias.sh
instalar_paquetes "${PAQUETES_BASE[@]}"

cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target bench_calculo >/dev/null

presupuesto_ns=1000
mediana=$(build/release/tests/bench_calculo --benchmark_repetitions=10 \
    --benchmark_report_aggregates_only=true 2>/dev/null |
    awk '/CalculoTipico_median/ { print $2 }')
printf 'Calcular (ejemplo típico): mediana %s ns por corrida; presupuesto %s ns\n' \
    "$mediana" "$presupuesto_ns"
awk -v m="$mediana" -v p="$presupuesto_ns" 'BEGIN { exit !(m <= p) }' ||
    { echo "FUERA DE PRESUPUESTO"; exit 1; }
