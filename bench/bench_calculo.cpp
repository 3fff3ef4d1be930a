#include "Calculo.h"
#include "PruebasNucleo.h"

#include <benchmark/benchmark.h>

namespace {

class AvisoMudo : public Aviso {
public:
    void Mostrar(std::string_view) override {}
};

void CalculoTipico(benchmark::State& estado) {
    AvisoMudo aviso;
    const Formato formato;
    const HojaTrafo entrada = HojaConEntradas({"50", "220", "12", "2"});
    for (auto _ : estado) {
        HojaTrafo hoja = entrada;
        Calcular(hoja, aviso, formato);
        benchmark::DoNotOptimize(hoja);
    }
}
BENCHMARK(CalculoTipico);

} // namespace
