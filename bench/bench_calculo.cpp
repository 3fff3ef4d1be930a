#include "Bobinados.h"
#include "Calculo.h"
#include "Detalle.h"
#include "PruebasNucleo.h"
#include "Vara.h"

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
    FrenteALaVara(estado, 32, 128, [&] {
        HojaTrafo hoja = entrada;
        Calcular(hoja, aviso, formato);
        benchmark::DoNotOptimize(hoja);
    });
}
BENCHMARK(CalculoTipico)->UseManualTime();

// Lo que la comprobación agrega a un diseño ya calculado: leer sus datos de la hoja y
// calcularla.
void DetalleTipico(benchmark::State& estado) {
    AvisoMudo aviso;
    const Formato formato;
    HojaTrafo hoja = HojaConEntradas({"50", "220", "12", "2"});
    Calcular(hoja, aviso, formato);
    FrenteALaVara(estado, 32, 128, [&] {
        const auto detalle = ComprobarLaHoja(hoja, formato);
        benchmark::DoNotOptimize(detalle);
    });
}
BENCHMARK(DetalleTipico)->UseManualTime();

// Un diseño de ocho secundarios, de cada tipo, con la chapa automática.
void OchoSecundarios(benchmark::State& estado) {
    DisenoDeBobinados d{50, 230, {}, {}};
    for (const TipoDeSecundario tipo : {TipoDeSecundario::Ca, TipoDeSecundario::Puente,
                                        TipoDeSecundario::TomaCentral, TipoDeSecundario::MediaOnda})
        d.secundarios.insert(d.secundarios.end(), 2, Secundario{"", tipo, 12, 0.5});
    FrenteALaVara(estado, 8, 416, [&] {
        const ResultadoDeBobinados r = CalcularBobinados(d);
        benchmark::DoNotOptimize(r);
    });
}
BENCHMARK(OchoSecundarios)->UseManualTime();

} // namespace
