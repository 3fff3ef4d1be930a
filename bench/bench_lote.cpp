// El lote de dalverin-calc con --detalle, en CSV y en JSON Lines: diseños por segundo desde los
// bytes de la entrada hasta el texto de la salida, sin el costo de la terminal.

#include "Lote.h"
#include "Vara.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// Los mismos diseños distintos que bench.sh da a dalverin-calc: algunos con avisos, la mayoría
// con la hoja completa y su comprobación.
std::string Disenos(int cuantos) {
    std::string texto;
    for (int k = 0; k < cuantos; ++k) {
        const int centesimos = 10 + (k % 29) * 10;
        texto += std::to_string(50 + 10 * (k % 2)) + " " + std::to_string(100 + k % 141) + " " +
                 std::to_string(6 + k % 43) + " " + std::to_string(centesimos / 100) + "." +
                 std::to_string(centesimos / 10 % 10) + std::to_string(centesimos % 10) + "\n";
    }
    return texto;
}

void Lote(benchmark::State& estado, FormaDeLote forma) {
    // Tandas cortas, de unos 9 ms en CSV, alternadas con las de la vara (Vara.h).
    constexpr int cuantos = 1000;
    const std::string entrada = Disenos(cuantos);
    const Formato formato;
    const SalidaDeLote salida(formato, forma, true);
    std::string texto;
    RenglonDeLote diseno;
    FrenteALaVara(estado, 1, 32000, [&] {
        texto.clear();
        salida.Encabezado(texto);
        CortadorDeLineas cortador;
        LectorDeLote lector(formato, true);
        const auto usar = [&](const Linea& linea) {
            if (lector.Leer(linea, diseno))
                salida.Fila(diseno, texto);
        };
        // En trozos como los que lee dalverin-calc.
        for (std::size_t i = 0; i < entrada.size(); i += 64 * 1024)
            cortador.Agregar(std::string_view(entrada).substr(i, 64 * 1024), usar);
        cortador.Terminar(usar);
        benchmark::DoNotOptimize(texto.data());
    });
    estado.SetItemsProcessed(estado.iterations() * cuantos);
}

void LoteCsvConDetalle(benchmark::State& estado) { Lote(estado, FormaDeLote::Csv); }
void LoteJsonLinesConDetalle(benchmark::State& estado) { Lote(estado, FormaDeLote::JsonLines); }
BENCHMARK(LoteCsvConDetalle)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(LoteJsonLinesConDetalle)->Unit(benchmark::kMillisecond)->UseManualTime();

} // namespace
