#include "Calculo.h"
#include "Detalle.h"
#include "DisenoDeBobinados.h"
#include "PruebasNucleo.h"
#include "Rectificador.h"
#include "Vara.h"

#include <benchmark/benchmark.h>

#include <array>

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

// Las espiras y el régimen de ocho bobinados rectificados, de los tres tipos, cada uno con su
// condensador elegido y la resistencia de la fuente como función de las espiras.
void OchoRectificados(benchmark::State& estado) {
    struct Bobinado {
        Rectificador rectificador;
        double Vcc, Icc, e, R_por_espira, R1, N1;
    };
    const std::array<Bobinado, 8> bobinados{{
        {RectificadorPuente, 300, 0.1, 0.242086, 54.78 / 864.4, 23.45, 933},
        {RectificadorTomaCentral, 15, 1, 0.240185, 0.01066, 23.45, 933},
        {RectificadorTomaCentral, 24, 2, 0.256549, 0.337 / 67.86, 22.63, 894},
        {RectificadorPuente, 12, 2, 0.25, 0.004, 23, 920},
        {RectificadorPuente, 48, 0.5, 0.25, 0.03, 23, 920},
        {RectificadorMediaOnda, 12, 0.2, 0.25, 0.02, 23, 920},
        {RectificadorMediaOnda, 5, 0.5, 0.25, 0.006, 23, 920},
        {RectificadorTomaCentral, 9, 1.5, 0.25, 0.005, 23, 920},
    }};
    FrenteALaVara(estado, 8, 456, [&] {
        for (const Bobinado& b : bobinados) {
            const EspirasDelRectificado r =
                EspirasParaVcc({b.rectificador, 50, b.Vcc, b.Icc, std::nullopt}, b.e, [&](int N) {
                    const double referido = N / b.N1;
                    return b.R_por_espira * N + b.R1 * referido * referido;
                });
            benchmark::DoNotOptimize(r);
        }
    });
}
BENCHMARK(OchoRectificados)->UseManualTime();

// El ejemplo típico sobre un núcleo propio, EI-66 con pila de 30 mm: el diseño con lo que el
// núcleo da, que lo rehace en cada paso de su búsqueda.
void CargaMaximaTipica(benchmark::State& estado) {
    DisenoDeBobinados d{50, 220, {{"", TipoDeSecundario::Ca, 12, 2}}, {}};
    d.eleccion.nucleo = NucleoPropio{*BuscarFila(Chapas, "EI-66"), 30};
    FrenteALaVara(estado, 1, 512, [&] {
        const ResultadoDeBobinados r = CalcularBobinados(d);
        benchmark::DoNotOptimize(r);
    });
}
BENCHMARK(CargaMaximaTipica)->UseManualTime();

} // namespace
