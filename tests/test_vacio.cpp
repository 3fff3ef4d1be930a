#include "Catalogos.h"
#include "Etapas.h"
#include "HierroDePrueba.h"
#include "NucleoPropio.h"
#include "Vacio.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string_view>
#include <vector>

namespace {

const FilaAcero& Acero(std::string_view nombre) { return *BuscarFila(Aceros, nombre); }

Geometria Medida(double a, double ancho, double alto, double b) {
    return {NucleoMedido, a, ancho, alto, b};
}

void Cerca(const Cifra& obtenida, double esperada, const char* que) {
    ASSERT_TRUE(obtenida.has_value()) << que;
    EXPECT_NEAR(*obtenida, esperada, std::fabs(esperada) * 1e-5) << que;
}

// Cada campo, leído a mano de la tabla de su grado.
TEST(CampoMagnetizante, EntreLosPuntosDeLaCurvaYBajoElPrimero) {
    struct Caso {
        std::string_view acero;
        double B, H;
    };
    const std::vector<Caso> casos{
        {"M800-50A", 0.9, 164.5},    // a mitad de 155 y 174
        {"M400-50A", 1.45, 784},     // a mitad de 420 y 1148
        {"M1000-65A", 1.25, 279},    // a mitad de 244 y 314
        {"M530-50A", 1.0, 136},      // en un punto
        {"M330-50A", 0.8, 89},       // en el primero, por los dos lados
        {"desconocido", 0.4, 77.5},  // la mitad de 155, desde el origen
        {"desconocido", 1.58, 1477}, // 661 + 0,8·(1681 − 661)
        {"M270-35A", 1.6, 4479},     // el último, todavía con cifra
        {"M270-35A", 0.08, 8.8},     // una décima de 88
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.acero) + " a " + std::to_string(c.B) + " T");
        Cerca(CampoMagnetizante(Acero(c.acero), c.B), c.H, "H");
    }
    EXPECT_EQ(CampoMagnetizante(Acero("M400-50A"), 0), Cifra(0));
}

TEST(CampoMagnetizante, SinCifraSobreLaCurvaNiConUnaInduccionQueNoEsTal) {
    const double inf = std::numeric_limits<double>::infinity();
    for (const double B :
         {1.6000001, 1.7, 2.5, inf, -0.1, -inf, std::numeric_limits<double>::quiet_NaN()})
        for (const FilaAcero& acero : Aceros)
            EXPECT_FALSE(CampoMagnetizante(acero, B).has_value()) << acero.Nombre << " " << B;
}

TEST(CaminoMagnetico, DosVecesLaVentanaYDosLenguetasYMedia) {
    Cerca(CaminoMagnetico(Medida(22, 11, 33, 30)), 143, "EI-66: 2(11 + 33) + 2,5·22");
    Cerca(CaminoMagnetico(Medida(25, 12.5, 37.5, 40)), 162.5, "2(12,5 + 37,5) + 2,5·25");
    EXPECT_FALSE(CaminoMagnetico(Geometria{}).has_value());
}

// EI-66, 1564 espiras a 220 V, 1 T y 2 W en el hierro: H 174 A/m por 0,143 m da 24,882 A de
// pico; a tope, dos juntas de 0,0127 mm suman 2·12,7e-6·1/µ0 = 20,2127 A más. I_mu es la suma
// sobre √2·1564; I_c, 2/220.
TEST(CalcularVacio, LaMagnetizanteYLaDePerdidaEnCuadratura) {
    struct Caso {
        const char* nombre;
        Apilado apilado;
        double entrehierro, I_mu, I0;
    };
    for (const Caso& c : {Caso{"intercalado", Apilado::Intercalado, 0, 0.0112495, 0.0144636},
                          Caso{"a tope", Apilado::ATope, 0.0254, 0.0203879, 0.0223229}}) {
        SCOPED_TRACE(c.nombre);
        const Vacio v = CalcularVacio(Medida(22, 11, 33, 30), Hierro{0.64, 1.0, 2.0},
                                      Acero("M800-50A"), c.apilado, 220, 1564);
        Cerca(v.H, 174, "H");
        Cerca(v.l, 143, "l");
        EXPECT_NEAR(v.entrehierro.value_or(-1), c.entrehierro, 1e-12);
        Cerca(v.I_mu, c.I_mu, "I_mu");
        Cerca(v.I_c, 0.00909091, "I_c");
        Cerca(v.I0, c.I0, "I0");
        EXPECT_FALSE(v.sobre_la_curva);
    }
}

TEST(CalcularVacio, SobreLaCurvaSoloQuedaLaDePerdida) {
    const Vacio v = CalcularVacio(Medida(25, 12.5, 37.5, 40), Hierro{1.1016, 1.713, 11.49},
                                  Acero("desconocido"), Apilado::Intercalado, 230, 630);
    EXPECT_TRUE(v.sobre_la_curva);
    EXPECT_FALSE(v.H.has_value());
    EXPECT_FALSE(v.I_mu.has_value());
    EXPECT_FALSE(v.I0.has_value());
    Cerca(v.I_c, 11.49 / 230, "I_c");
}

// Con el mismo núcleo y la misma tensión, más inducción es menos espiras: la corriente que
// magnetiza crece con H·B y la de pérdida con B². En todos los grados, intercalado y a tope.
TEST(CalcularVacio, LaCorrienteDeVacioCreceConLaInduccion) {
    const Geometria g = Medida(22, 11, 33, 30);
    for (const FilaAcero& acero : Aceros)
        for (const FilaApilado& apilado : Apilados) {
            SCOPED_TRACE(std::string(acero.Nombre) + ", " + std::string(apilado.Nombre));
            double antes = 0;
            for (double B = 0.02; B <= InduccionesDeLaCurva.back(); B += 0.005) {
                const double N1 = EspirasCon(230, 50, B, 22, 30);
                const Vacio v =
                    CalcularVacio(g, HierroDe(50, 230, N1, g, acero), acero, apilado.Tipo, 230, N1);
                ASSERT_TRUE(v.I0.has_value()) << B;
                EXPECT_GT(*v.I0, antes) << B;
                antes = *v.I0;
            }
        }
}

TEST(InduccionAlta, SobreLaMaximaDeSuAcero) {
    struct Caso {
        std::string_view acero;
        double B;
        bool alta;
    };
    const Geometria g = Medida(22, 11, 33, 30);
    for (const Caso& c : {Caso{"desconocido", 1.29, false}, Caso{"desconocido", 1.31, true},
                          Caso{"M800-50A", 1.31, false}, Caso{"M400-50A", 1.45, false},
                          Caso{"M400-50A", 1.499, false}, Caso{"M400-50A", 1.55, true},
                          Caso{"M270-35A", 1.7, true}}) {
        SCOPED_TRACE(std::string(c.acero) + " a " + std::to_string(c.B) + " T");
        const double N1 = EspirasCon(230, 50, c.B, 22, 30);
        const Hierro h = HierroDe(50, 230, N1, g, Acero(c.acero));
        const Vacio v = CalcularVacio(g, h, Acero(c.acero), Apilado::Intercalado, 230, N1);
        const auto alta = InduccionAltaDe(g, h, v, Acero(c.acero), Apilado::Intercalado, 230, 50);
        ASSERT_EQ(alta.has_value(), c.alta);
        if (!alta)
            continue;
        EXPECT_GT(*alta->Pfe, *alta->Pfe_maxima);
        EXPECT_GT(*alta->I0, *alta->I0_maxima);
    }
    // Justo en la máxima, todavía no.
    const Hierro justo{0.64, 1.5, 3.0};
    const Vacio v = CalcularVacio(g, justo, Acero("M400-50A"), Apilado::Intercalado, 230, 1000);
    EXPECT_FALSE(
        InduccionAltaDe(g, justo, v, Acero("M400-50A"), Apilado::Intercalado, 230, 50).has_value());
}

// Un primario recuperado de 630 espiras a 230 V en un núcleo de 25 mm y pila de 40, de acero
// desconocido: 1,713 T. Un primario a 1,3 T tendría 830,16 espiras; 266 A/m por 0,1625 m da
// I_mu 0,036818 A, y 8·(1,3/1,5)²·1,1016 kg, 6,6194 W, I_c 0,028780 A: I0 0,046732 A. A 1,6 T,
// 674,50 espiras, 1681 A/m: I_mu 0,28637 A; 10,027 W, I_c 0,043596 A: I0 0,28967 A, menos que
// la de este, que no tiene cifra.
TEST(InduccionAlta, UnPrimarioRecuperadoA17T) {
    const Geometria g = Medida(25, 12.5, 37.5, 40);
    const FilaAcero& acero = Acero("desconocido");
    const Hierro h = HierroDe(50, 230, 630, g, acero);
    Cerca(h.B, 1.71302, "B");
    const Vacio v = CalcularVacio(g, h, acero, Apilado::Intercalado, 230, 630);
    const auto alta = InduccionAltaDe(g, h, v, acero, Apilado::Intercalado, 230, 50);
    ASSERT_TRUE(alta.has_value());
    EXPECT_EQ(alta->maxima, 1.3);
    EXPECT_TRUE(alta->sobre_la_curva);
    Cerca(alta->Pfe, 11.4936, "Pfe");
    Cerca(alta->Pfe_maxima, 6.61939, "Pfe a 1,3 T");
    Cerca(alta->I0_maxima, 0.0467317, "I0 a 1,3 T");
    Cerca(alta->I0, 0.289666, "I0 a 1,6 T");
}

} // namespace
