#include "Bobinados.h"
#include "Calculo.h"
#include "Detalle.h"
#include "PruebasNucleo.h"

#include <benchmark/benchmark.h>

#include <array>
#include <charconv>
#include <string>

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

// Lo que la comprobación agrega a un diseño ya calculado: leer sus datos de la hoja y
// calcularla.
void DetalleTipico(benchmark::State& estado) {
    AvisoMudo aviso;
    const Formato formato;
    HojaTrafo hoja = HojaConEntradas({"50", "220", "12", "2"});
    Calcular(hoja, aviso, formato);
    for (auto _ : estado) {
        const auto detalle = ComprobarLaHoja(hoja, formato);
        benchmark::DoNotOptimize(detalle);
    }
}
BENCHMARK(DetalleTipico);

// Un diseño de ocho secundarios, de cada tipo, con la chapa automática.
void OchoSecundarios(benchmark::State& estado) {
    DisenoDeBobinados d{50, 230, {}, {}};
    for (const TipoDeSecundario tipo : {TipoDeSecundario::Ca, TipoDeSecundario::Puente,
                                        TipoDeSecundario::TomaCentral, TipoDeSecundario::MediaOnda})
        d.secundarios.insert(d.secundarios.end(), 2, Secundario{"", tipo, 12, 0.5});
    for (auto _ : estado) {
        const ResultadoDeBobinados r = CalcularBobinados(d);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(OchoSecundarios);

// La vara de las tres de arriba: un trabajo fijo de la biblioteca estándar, del mismo tipo que
// el de Calcular (quince números escritos en un texto), corrido intercalado con ellas. Una
// máquina cargada estira a todas por igual, y la razón sigue solo al código de Dalverin.
void Referencia(benchmark::State& estado) {
    std::array<char, 32> cifras{};
    std::string texto;
    float base = 1234.5f;
    for (auto _ : estado) {
        benchmark::DoNotOptimize(base);
        texto.clear();
        for (int k = 0; k < 15; ++k) {
            const float valor = base / static_cast<float>(k + 3);
            texto.append(cifras.data(),
                         std::to_chars(cifras.data(), cifras.data() + cifras.size(), valor).ptr);
        }
        benchmark::DoNotOptimize(texto);
    }
}
BENCHMARK(Referencia);

} // namespace
