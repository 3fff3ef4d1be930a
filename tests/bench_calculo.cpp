/*
 * Times Calcular on a typical sheet (50, 220, 12 and 2); building the sheet and assigning its four
 * texts fall inside the measured loop too.
 */
#include "Calculo.h"

#include <benchmark/benchmark.h>

namespace {

class AvisoMudo : public Aviso {
public:
    void Mostrar(std::string_view) override {}
};

void CalculoTipico(benchmark::State& estado) {
    AvisoMudo aviso;
    for (auto _ : estado) {
        HojaTrafo hoja;
        hoja.Frecuencia = "50";
        hoja.Tension1 = "220";
        hoja.Tension2 = "12";
        hoja.Corriente2 = "2";
        Calcular(hoja, aviso);
        benchmark::DoNotOptimize(hoja);
    }
}
BENCHMARK(CalculoTipico);

} // namespace
