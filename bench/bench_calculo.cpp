#include "Calculo.h"

#include <benchmark/benchmark.h>

namespace {

class AvisoMudo : public Aviso {
public:
    void Mostrar(std::string_view) override {}
};

void CalculoTipico(benchmark::State& estado) {
    AvisoMudo aviso;
    HojaTrafo entrada;
    entrada.Frecuencia = "50";
    entrada.Tension1 = "220";
    entrada.Tension2 = "12";
    entrada.Corriente2 = "2";
    for (auto _ : estado) {
        HojaTrafo hoja = entrada;
        Calcular(hoja, aviso);
        benchmark::DoNotOptimize(hoja);
    }
}
BENCHMARK(CalculoTipico);

} // namespace
