// La vara de las medidas de bench_calculo y bench_lote: un trabajo fijo de la biblioteca
// estándar, del mismo tipo que el de Calcular (quince números escritos en un texto). Cada
// medida corre en tandas cortas, alternadas con tandas de la vara del mismo largo: las dos ven
// la misma carga de la máquina, y la razón (el contador veces_la_vara) sigue solo al código
// de Dalverin. Con las medidas por separado, aun intercaladas, la razón iba de 2,7 a 5,4 en
// una máquina con el doble de procesos que procesadores.
#pragma once

#include <benchmark/benchmark.h>

#include <array>
#include <charconv>
#include <chrono>
#include <cstdint>

// Sin memoria del montón, cuyo costo depende de lo que dejó cada medida, y con enteros: la
// escritura de reales de la biblioteca estándar tardaba una vez el triple que otra.
inline void UnaVara() {
    std::array<char, 256> texto{};
    char* fin = texto.data();
    unsigned base = 1234567u;
    benchmark::DoNotOptimize(base);
    for (unsigned k = 0; k < 15; ++k)
        fin = std::to_chars(fin, texto.data() + texto.size(), base * (k + 3) + k).ptr;
    std::uint64_t suma = 1469598103934665603ull;
    for (const char c : texto)
        suma = (suma ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    benchmark::DoNotOptimize(suma);
}

// Cada iteración es una tanda del trabajo y una de la vara; el tiempo que se informa es el
// de las tandas del trabajo (se registra con UseManualTime). varas: cuántas duran más o menos
// lo que veces trabajos.
template <typename Trabajo>
void FrenteALaVara(benchmark::State& estado, int veces, int varas, Trabajo&& trabajo) {
    using Reloj = std::chrono::steady_clock;
    std::chrono::duration<double> suyo{}, vara{};
    for (auto _ : estado) {
        const auto t0 = Reloj::now();
        for (int k = 0; k < veces; ++k)
            trabajo();
        const auto t1 = Reloj::now();
        for (int k = 0; k < varas; ++k)
            UnaVara();
        const auto t2 = Reloj::now();
        suyo += t1 - t0;
        vara += t2 - t1;
        estado.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    }
    const double corridas = static_cast<double>(estado.iterations()) * veces;
    estado.counters["ns_por_corrida"] = suyo.count() * 1e9 / corridas;
    // Por vara: una razón que no depende de cuántas se corran.
    estado.counters["veces_la_vara"] = suyo.count() / veces / (vara.count() / varas);
}
