#include "Bobinados.h"
#include "Calculo.h"
#include "Detalle.h"
#include "PruebasNucleo.h"
#include "TextoDeBobinados.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {

using Tipo = TipoDeSecundario;

DisenoDeBobinados Diseno(double f, double V1, std::vector<Secundario> secundarios,
                         ModoDeChapa modo = ModoDeChapa::AMedida) {
    DisenoDeBobinados d{f, V1, std::move(secundarios), {}};
    d.eleccion.modo = modo;
    return d;
}

void Cerca(const Cifra& obtenida, double esperada, const char* que) {
    ASSERT_TRUE(obtenida.has_value()) << que;
    EXPECT_NEAR(*obtenida, esperada, std::fabs(esperada) * 5e-4) << que;
}

// Cifras de un secundario trabajadas a mano, a cuatro cifras; Vcc_carga 0 si es alterno.
struct SecundarioEsperado {
    double V, I, N;
    std::string_view AWG;
    double V_carga, Vcc_carga, espiras;
};

struct CasoDeBobinados {
    const char* nombre;
    DisenoDeBobinados diseno;
    double P, S, N1;
    std::string_view AWG1;
    double Ku; // %
    std::vector<SecundarioEsperado> secundarios;
};

// Cada cifra, de las fórmulas con lápiz y calculadora (y repasadas en una planilla aparte),
// no de este código.
const std::vector<CasoDeBobinados>& Casos() {
    static const std::vector<CasoDeBobinados> casos{
        {"TresSecundarios",
         Diseno(50, 230,
                {{"Filamentos", Tipo::Ca, 6.3, 3},
                 {"Alta", Tipo::Puente, 300, 0.1},
                 {"Baja", Tipo::TomaCentral, 15, 1}}),
         78.49,
         11.21,
         932.8,
         "26",
         28.56,
         {{6.3, 3, 25.55, "17", 5.813, 0, 28},
          {213.1, 0.161, 864.4, "29", 197.2, 277.5, 936},
          {11.10, 1.138, 45.03, "21", 10.19, 13.71, 100}}},
        {"UnoAlternoComoLaHoja",
         Diseno(50, 220, {{"", Tipo::Ca, 12, 2}}),
         24,
         6.197,
         1614,
         "31",
         29.42,
         {{12, 2, 88.02, "18", 10.79, 0, 99}}},
        {"Puente",
         Diseno(50, 230, {{"", Tipo::Puente, 12, 1}}),
         15.26,
         4.941,
         2116,
         "33",
         29.79,
         {{9.475, 1.61, 87.17, "19", 8.413, 10.50, 100}}},
        {"TomaCentral",
         Diseno(50, 230, {{"", Tipo::TomaCentral, 24, 2}}),
         79.53,
         11.28,
         926.7,
         "26",
         27.88,
         {{17.47, 2.277, 70.37, "18", 16.09, 22.05, 154}}},
        {"MediaOnda",
         Diseno(60, 120, {{"", Tipo::MediaOnda, 12, 0.5}}),
         16.03,
         5.065,
         897.5,
         "30",
         23.54,
         {{8.98, 1.785, 67.16, "19", 8.139, 10.81, 75}}},
        // Cuatro bobinados iguales: cada uno va más afuera, con la espira más larga, y cae más.
        {"Ocho",
         Diseno(50, 230,
                {{"", Tipo::Ca, 6.3, 1},
                 {"", Tipo::Ca, 6.3, 1},
                 {"", Tipo::Ca, 6.3, 1},
                 {"", Tipo::Ca, 6.3, 1},
                 {"", Tipo::Puente, 12, 0.5},
                 {"", Tipo::Puente, 12, 0.5},
                 {"", Tipo::TomaCentral, 5, 1},
                 {"", Tipo::MediaOnda, 24, 0.1}}),
         55.87,
         9.455,
         1106,
         "27",
         30.62,
         {{6.3, 1, 30.29, "21", 5.829, 0, 33},
          {6.3, 1, 30.29, "21", 5.823, 0, 33},
          {6.3, 1, 30.29, "21", 5.816, 0, 33},
          {6.3, 1, 30.29, "21", 5.809, 0, 33},
          {9.475, 0.805, 45.55, "22", 8.727, 10.94, 50},
          {9.475, 0.805, 45.55, "22", 8.715, 10.92, 50},
          {4.031, 1.138, 19.38, "21", 3.676, 4.498, 44},
          {17.47, 0.357, 83.96, "26", 15.92, 21.81, 93}}},
    };
    return casos;
}

class Bobinados : public testing::TestWithParam<CasoDeBobinados> {};

TEST_P(Bobinados, CifrasTrabajadasAMano) {
    const CasoDeBobinados& caso = GetParam();
    const ResultadoDeBobinados r = CalcularBobinados(caso.diseno);
    ASSERT_EQ(r.falla, FallaDeBobinados::Ninguna);
    Cerca(r.nucleo.P, caso.P, "P");
    Cerca(r.nucleo.S, caso.S, "S");
    Cerca(r.nucleo.N1, caso.N1, "N1");
    EXPECT_EQ(r.nucleo.alambre1.AWG, caso.AWG1);
    ASSERT_TRUE(r.comprobacion.Ku.has_value());
    Cerca(100 * *r.comprobacion.Ku, caso.Ku, "Ku");
    ASSERT_EQ(r.secundarios.size(), caso.secundarios.size());
    for (std::size_t k = 0; k < r.secundarios.size(); ++k) {
        SCOPED_TRACE(k);
        const ResultadoDeSecundario& s = r.secundarios[k];
        const SecundarioEsperado& e = caso.secundarios[k];
        Cerca(s.V, e.V, "V");
        Cerca(s.I, e.I, "I");
        Cerca(s.N, e.N, "N");
        EXPECT_EQ(s.alambre.AWG, e.AWG);
        Cerca(s.V_carga, e.V_carga, "V_carga");
        if (FilaDe(s.pedido.tipo).Rectificado)
            Cerca(s.Vcc_carga, e.Vcc_carga, "Vcc_carga");
        else
            EXPECT_FALSE(s.Vcc_carga.has_value());
        ASSERT_TRUE(s.espiras.has_value());
        EXPECT_EQ(*s.espiras, e.espiras);
    }
}

// Lo que vale para todo diseño: la potencia es la suma de la de cada bobinado, y cada
// bobinado compensado da a plena carga su tensión, con la caída recalculada con esas
// espiras.
TEST_P(Bobinados, LaPotenciaSumaYCadaCompensadoDaSuTension) {
    const CasoDeBobinados& caso = GetParam();
    const ResultadoDeBobinados r = CalcularBobinados(caso.diseno);
    ASSERT_EQ(r.falla, FallaDeBobinados::Ninguna);
    double suma = 0;
    for (const ResultadoDeSecundario& s : r.secundarios) {
        suma += *s.VA;
        EXPECT_DOUBLE_EQ(*s.VA, s.m * *s.V * *s.I);
    }
    EXPECT_NEAR(suma, *r.nucleo.P, *r.nucleo.P * 1e-12);

    // Bobinado con N_c espiras, cada secundario da a plena carga la tensión pedida, y el
    // rectificado su Vcc; con las de la hoja, menos.
    for (std::size_t k = 0; k < r.secundarios.size(); ++k) {
        const ResultadoDeSecundario& s = r.secundarios[k];
        ASSERT_TRUE(s.N_compensado.has_value()) << k;
        EXPECT_NEAR(TensionACargaCon(r, k, *s.N_compensado), *s.V, *s.V * 1e-9) << k;
        EXPECT_DOUBLE_EQ(TensionACargaCon(r, k, *s.N), *s.V_carga) << k;
        const FilaTipoDeSecundario& tipo = FilaDe(s.pedido.tipo);
        if (tipo.Rectificado) {
            const double Vcc = std::numbers::sqrt2 * TensionACargaCon(r, k, *s.N_compensado) -
                               tipo.DiodosEnConduccion * CaidaDelDiodo;
            EXPECT_NEAR(Vcc, s.pedido.tension, s.pedido.tension * 1e-9) << k;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Casos, Bobinados, testing::ValuesIn(Casos()),
                         [](const auto& info) { return std::string(info.param.nombre); });

// Un solo secundario alterno es la hoja: las cifras que la hoja escribe en 32 bits salen
// iguales a sus dígitos.
TEST(BobinadosComoLaHoja, UnSecundarioAlternoDaLaHoja) {
    for (const auto& [f, V1, V2, I2] : std::vector<std::array<std::string, 4>>{
             {"50", "220", "12", "2"}, {"60", "120", "6.3", "0.004"}, {"400", "115", "28", "10"}}) {
        HojaTrafo hoja = HojaConEntradas({f, V1, V2, I2});
        AvisoAnotado aviso;
        Calcular(hoja, aviso, Formato{});
        ASSERT_TRUE(aviso.textos.empty());
        const auto n = [](const std::string& t) { return *TextoAReal64(t, Formato{}); };
        const ResultadoDeBobinados r =
            CalcularBobinados(Diseno(n(f), n(V1), {{"", Tipo::Ca, n(V2), n(I2)}}));
        ASSERT_EQ(r.falla, FallaDeBobinados::Ninguna);
        // La hoja rehace cada paso desde el texto del anterior, en 32 bits: su última cifra
        // puede quedar a una unidad de la de 64 bits, no más.
        const auto igual = [](const Cifra& c, const std::string& texto, const char* que) {
            ASSERT_TRUE(c.has_value()) << que;
            const std::size_t punto = texto.find('.');
            const int decimales =
                punto == std::string::npos ? 0 : static_cast<int>(texto.size() - punto - 1);
            EXPECT_NEAR(*c, *TextoAReal64(texto, Formato{}), std::pow(10.0, -decimales))
                << que << ": " << texto;
        };
        igual(r.nucleo.S, hoja.Seccion, "S");
        igual(r.nucleo.L, hoja.Lado, "L");
        igual(r.nucleo.I1, hoja.Corriente1, "I1");
        igual(r.nucleo.N1, hoja.Nºesp1, "N1");
        igual(r.secundarios[0].N, hoja.Nºesp2, "N2");
        EXPECT_EQ(r.nucleo.alambre1.AWG, hoja.AWG1Text);
        EXPECT_EQ(r.secundarios[0].alambre.AWG, hoja.AWG2Text);
    }
}

TEST(BobinadosComoLaHoja, ElEjemploTipicoCompensaComoLaComprobacion) {
    const ResultadoDeBobinados r = CalcularBobinados(Diseno(50, 220, {{"", Tipo::Ca, 12, 2}}));
    Cerca(r.secundarios[0].N_compensado, 98.57, "N2 compensado");
    Cerca(r.secundarios[0].V_carga, 10.79, "V2 a plena carga");
}

TEST(BobinadosQueNoSeCalculan, CadaFallaDiceCual) {
    struct Caso {
        const char* nombre;
        DisenoDeBobinados diseno;
        FallaDeBobinados falla;
    };
    const std::vector<Secundario> nueve(9, {"", Tipo::Ca, 6, 0.1});
    for (const Caso& c : std::vector<Caso>{
             {"más de 400 VA", Diseno(50, 230, {{"", Tipo::Ca, 24, 16}, {"", Tipo::Ca, 12, 2}}),
              FallaDeBobinados::PotenciaExcedida},
             {"sección del primario más allá de la tabla", Diseno(50, 1, {{"", Tipo::Ca, 100, 4}}),
              FallaDeBobinados::FueraDeTabla},
             {"corriente sin densidad", Diseno(50, 230, {{"", Tipo::Ca, 1, 330}}),
              FallaDeBobinados::PotenciaExcedida},
             {"frecuencia infinita en 32 bits", Diseno(1e300, 230, {{"", Tipo::Ca, 12, 2}}),
              FallaDeBobinados::FueraDeRango},
             {"un bobinado nulo en 32 bits",
              Diseno(50, 230, {{"", Tipo::Ca, 12, 2}, {"", Tipo::Ca, 5e-324, 5e-324}}),
              FallaDeBobinados::FueraDeRango},
             {"espiras infinitas en 32 bits", Diseno(1e-40, 230, {{"", Tipo::Puente, 12, 2}}),
              FallaDeBobinados::FueraDeRango},
             {"sin secundarios", Diseno(50, 230, {}), FallaDeBobinados::SinSecundarios},
             {"nueve secundarios", Diseno(50, 230, nueve), FallaDeBobinados::SinSecundarios},
             {"frecuencia nula", Diseno(0, 230, {{"", Tipo::Ca, 12, 2}}),
              FallaDeBobinados::DatoInvalido},
             {"corriente negativa", Diseno(50, 230, {{"", Tipo::Ca, 12, -2}}),
              FallaDeBobinados::DatoInvalido},
             {"tensión infinita", Diseno(50, 230, {{"", Tipo::Ca, INFINITY, 2}}),
              FallaDeBobinados::DatoInvalido},
         })
        EXPECT_EQ(CalcularBobinados(c.diseno).falla, c.falla) << c.nombre;
    // Justo 400 VA se calcula, como en la hoja.
    EXPECT_EQ(CalcularBobinados(Diseno(50, 230, {{"", Tipo::Ca, 25, 16}})).falla,
              FallaDeBobinados::Ninguna);
}

// Lo que la hoja no calcula tampoco se calcula con un secundario alterno de sus V2 e I2, y con
// el mismo aviso: sus reglas valen para cada bobinado.
TEST(BobinadosComoLaHoja, UnSecundarioAlternoSeRechazaComoLaHoja) {
    for (const auto& [f, V1, V2, I2] :
         std::vector<std::array<std::string, 4>>{{"50", "220", "12", "2"},
                                                 {"1e300", "230", "12", "2"},
                                                 {"1e-300", "230", "12", "2"},
                                                 {"1e-40", "230", "12", "2"},
                                                 {"3e38", "230", "12", "2"},
                                                 {"50", "1e-40", "12", "2"},
                                                 {"50", "230", "5e-324", "5e-324"},
                                                 {"50", "230", "1e-30", "1e-30"},
                                                 {"50", "230", "1", "330"},
                                                 {"50", "1", "100", "4"}}) {
        SCOPED_TRACE(f + " " + V1 + " " + V2 + " " + I2);
        HojaTrafo hoja = HojaConEntradas({f, V1, V2, I2});
        AvisoAnotado aviso;
        Calcular(hoja, aviso, Formato{});
        const auto n = [](const std::string& t) { return *TextoAReal64(t, Formato{}); };
        const ResultadoDeBobinados r =
            CalcularBobinados(Diseno(n(f), n(V1), {{"", Tipo::Ca, n(V2), n(I2)}}));
        EXPECT_EQ(MensajeDeFalla(r.falla), aviso.textos.empty() ? "" : aviso.textos.front());
    }
}

TEST(BobinadosEnChapa, LaAutomaticaEligeComoLaComprobacionDeLaHoja) {
    // Con un secundario alterno, la chapa y la pila son las de la comprobación de la hoja.
    const DisenoDeBobinados d = Diseno(50, 220, {{"", Tipo::Ca, 12, 2}}, ModoDeChapa::Automatica);
    const ResultadoDeBobinados r = CalcularBobinados(d);
    EXPECT_EQ(r.comprobacion.chapa, "EI-66");
    Cerca(r.comprobacion.b, 29, "b");
    EXPECT_TRUE(r.comprobacion.cabe);
    EXPECT_TRUE(r.comprobacion.dentro_de_clase);

    // Un media onda lleva continua por el núcleo, y el resultado lo dice.
    EXPECT_FALSE(r.continua_en_el_nucleo);
    EXPECT_TRUE(
        CalcularBobinados(Diseno(60, 120, {{"", Tipo::MediaOnda, 12, 0.5}})).continua_en_el_nucleo);
}

TEST(BobinadosEnChapa, UnaChapaQueNoSirveNombraLaQueSi) {
    DisenoDeBobinados d = Diseno(50, 230,
                                 {{"Filamentos", Tipo::Ca, 6.3, 3},
                                  {"Alta", Tipo::Puente, 300, 0.1},
                                  {"Baja", Tipo::TomaCentral, 15, 1}},
                                 ModoDeChapa::DelCatalogo);
    d.eleccion.chapa = *BuscarFila(Chapas, "EI-57");
    const ResultadoDeBobinados r = CalcularBobinados(d);
    EXPECT_EQ(r.comprobacion.chapa, "EI-57");
    EXPECT_FALSE(r.comprobacion.cabe);
    // La sugerida es la que la elección automática toma.
    d.eleccion.modo = ModoDeChapa::Automatica;
    const ResultadoDeBobinados automatica = CalcularBobinados(d);
    EXPECT_EQ(r.comprobacion.chapa_sugerida, automatica.comprobacion.chapa);
    EXPECT_TRUE(automatica.comprobacion.cabe);
    EXPECT_TRUE(automatica.comprobacion.dentro_de_clase);
}

} // namespace
