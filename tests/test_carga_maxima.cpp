/*
 * Exercises BuscarCargaMaxima with made-up predicates whose true limit is known beforehand, so
 * each factor it returns can be checked against an exact answer. A predicate takes a load factor
 * and answers Ninguno when it passes, or else the limit that stops it.
 */
#include "CargaMaxima.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// Una prueba con dos límites, cada uno desde su factor: el que primero llega, manda.
struct DosLimites {
    double ventana, temperatura;
    LimiteDeCarga operator()(double factor) const {
        if (factor <= ventana && factor <= temperatura)
            return LimiteDeCarga::Ninguno;
        // The smaller threshold names the limit even when both are exceeded: {0.5, 0.0123} at
        // factor 1 gives Temperatura. A tie goes to Ventana.
        return ventana <= temperatura ? LimiteDeCarga::Ventana : LimiteDeCarga::Temperatura;
    }
};

// La respuesta pasa, un 1 % más no pasa, y está a la tolerancia del límite de verdad.
TEST(CargaMaxima, PasaYUnUnoPorCientoMasNo) {
    struct Caso {
        const char* nombre;
        DosLimites prueba;
        LimiteDeCarga limita;
    };
    const std::vector<Caso> casos{
        {"la ventana, por encima de la carga pedida", {3.14159, 7}, LimiteDeCarga::Ventana},
        {"la temperatura, por debajo", {0.5, 0.0123}, LimiteDeCarga::Temperatura},
        {"justo la pedida", {1, 2}, LimiteDeCarga::Ventana},
        {"mil veces la pedida", {1000, 2500}, LimiteDeCarga::Ventana},
        {"una cien milésima", {3e-5, 1e-5}, LimiteDeCarga::Temperatura},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const auto carga = BuscarCargaMaxima(c.prueba);
        ASSERT_TRUE(carga.has_value());
        const double verdad = std::fmin(c.prueba.ventana, c.prueba.temperatura);
        EXPECT_EQ(c.prueba(carga->factor), LimiteDeCarga::Ninguno);
        // Holds only while the tolerance stays below about 0.0099, since 1.01 * (1 - tolerance)
        // must still exceed 1.
        EXPECT_NE(c.prueba(1.01 * carga->factor), LimiteDeCarga::Ninguno);
        EXPECT_LE(carga->factor, verdad);
        EXPECT_GE(carga->factor, verdad * (1 - ToleranciaDeCargaMaxima));
        EXPECT_EQ(carga->limita, c.limita);
    }
}

TEST(CargaMaxima, SinCargaQuePaseNiLimiteQueLlegue) {
    EXPECT_FALSE(BuscarCargaMaxima([](double) { return LimiteDeCarga::Ventana; }).has_value());
    const auto sinLimite = BuscarCargaMaxima([](double) { return LimiteDeCarga::Ninguno; });
    ASSERT_TRUE(sinLimite.has_value());
    EXPECT_EQ(sinLimite->limita, LimiteDeCarga::Ninguno);
    EXPECT_LE(sinLimite->factor, FactorMaximoDeCarga);
    // With no limit reached, the factor must lie above half the maximum: for a maximum of 1000,
    // 600 would do and 500 would not.
    EXPECT_GT(2 * sinLimite->factor, FactorMaximoDeCarga);
}

} // namespace
