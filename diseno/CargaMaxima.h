#pragma once

// Lo que un núcleo puede dar: el mayor factor por el que se multiplica la corriente de todos
// los secundarios a la vez sin que el bobinado deje de caber o pase del límite de su clase. La
// búsqueda no sabe de bobinados: recibe la prueba de cada factor, que vuelve a elegir el
// alambre, así que la respuesta es la mayor carga cuyo propio alambre todavía sirve.

#include <optional>

// Lo que no pasa con un factor: nada, el bobinado que no cabe, la temperatura, o la potencia
// que la hoja ya no calcula.
enum class LimiteDeCarga { Ninguno, Ventana, Temperatura, Potencia };

struct CargaMaxima {
    double factor = 0;                             // el mayor que pasa
    LimiteDeCarga limita = LimiteDeCarga::Ninguno; // lo que no pasa justo por encima de él

    bool operator==(const CargaMaxima&) const = default;
};

// El factor se busca hasta que el que pasa y el que no difieren en esta fracción.
inline constexpr double ToleranciaDeCargaMaxima = 1e-6;
// Fuera de estos factores no se busca: bajo el menor, ni una carga de nada sirve; sobre el
// mayor, nada limita y se da el mayor.
inline constexpr double FactorMinimoDeCarga = 1e-6;
inline constexpr double FactorMaximoDeCarga = 1e6;

// prueba(factor) da lo que no pasa con ese factor, o LimiteDeCarga::Ninguno. Se supone que
// un factor menor que uno que pasa también pasa. Nada si ni el menor pasa.
template <typename Prueba> std::optional<CargaMaxima> BuscarCargaMaxima(Prueba prueba) {
    double pasa = 1, falla = 1;
    LimiteDeCarga limite = prueba(1.0);
    if (limite == LimiteDeCarga::Ninguno) {
        // Se dobla hasta que uno no pase.
        for (;;) {
            falla = 2 * pasa;
            if (falla > FactorMaximoDeCarga)
                return CargaMaxima{pasa, LimiteDeCarga::Ninguno};
            const LimiteDeCarga l = prueba(falla);
            if (l != LimiteDeCarga::Ninguno) {
                limite = l;
                break;
            }
            pasa = falla;
        }
    } else {
        // Se parte por la mitad hasta que uno pase.
        for (;;) {
            pasa = falla / 2;
            if (pasa < FactorMinimoDeCarga)
                return std::nullopt;
            const LimiteDeCarga l = prueba(pasa);
            if (l == LimiteDeCarga::Ninguno)
                break;
            falla = pasa;
            limite = l;
        }
    }
    while (falla - pasa > ToleranciaDeCargaMaxima * pasa) {
        const double medio = (pasa + falla) / 2;
        const LimiteDeCarga l = prueba(medio);
        if (l == LimiteDeCarga::Ninguno) {
            pasa = medio;
        } else {
            falla = medio;
            limite = l;
        }
    }
    return CargaMaxima{pasa, limite};
}
