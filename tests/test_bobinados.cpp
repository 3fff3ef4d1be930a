#include "Calculo.h"
#include "DisenoDeBobinados.h"
#include "DisenosDelDibujo.h"
#include "PartesDelDibujo.h"
#include "PruebasNucleo.h"
#include "SumaDelDibujo.h"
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
    // The last braces leave the choice at its defaults, and only the mode is then replaced.
    DisenoDeBobinados d{f, V1, std::move(secundarios), {}};
    d.eleccion.modo = modo;
    return d;
}

// The margin is relative, 5e-4 of the expected value, which covers the rounding of a four-figure
// number even in its worst case, 1.000. An expected 78.49 admits about 0.04 either way. The ASSERT
// leaves only this helper, so the calling test goes on with its next figure.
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

// The name becomes part of the test's name, so it may hold only letters, digits and underscores
// and must not repeat within the table.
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
         29.91,
         {{6.3, 3, 25.55, "17", 5.799, 0, 28},
          {213.1, 0.161, 864.4, "29", 197.0, 277.1, 937},
          {11.10, 1.138, 45.03, "21", 10.16, 13.67, 100}}},
        {"UnoAlternoElEjemploTipico",
         Diseno(50, 220, {{"", Tipo::Ca, 12, 2}}),
         24,
         6.197,
         1614,
         "31",
         31.53,
         {{12, 2, 88.02, "18", 10.70, 0, 100}}},
        {"Puente",
         Diseno(50, 230, {{"", Tipo::Puente, 12, 1}}),
         15.26,
         4.941,
         2116,
         "33",
         32.22,
         {{9.475, 1.61, 87.17, "19", 8.321, 10.37, 101}}},
        {"TomaCentral",
         Diseno(50, 230, {{"", Tipo::TomaCentral, 24, 2}}),
         79.53,
         11.28,
         926.7,
         "26",
         29.17,
         {{17.47, 2.277, 70.37, "18", 16.21, 22.23, 154}}},
        {"MediaOnda",
         Diseno(60, 120, {{"", Tipo::MediaOnda, 12, 0.5}}),
         16.03,
         5.065,
         897.5,
         "30",
         25.06,
         {{8.98, 1.785, 67.16, "19", 8.070, 10.71, 76}}},
        // Cuatro bobinados iguales: cada uno va más afuera, con la espira más larga, y cae más;
        // el primero se queda con 33 espiras y los otros tres necesitan 34.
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
         32.32,
         {{6.3, 1, 30.29, "21", 5.790, 0, 33},
          {6.3, 1, 30.29, "21", 5.783, 0, 34},
          {6.3, 1, 30.29, "21", 5.775, 0, 34},
          {6.3, 1, 30.29, "21", 5.767, 0, 34},
          {9.475, 0.805, 45.55, "22", 8.662, 10.85, 50},
          {9.475, 0.805, 45.55, "22", 8.640, 10.82, 50},
          {4.031, 1.138, 19.38, "21", 3.636, 4.443, 44},
          {17.47, 0.357, 83.96, "26", 15.72, 21.53, 94}}},
    };
    return casos;
}

// Carries no state of its own; it only gives both TEST_P bodies access to the case.
class Bobinados : public testing::TestWithParam<CasoDeBobinados> {};

TEST_P(Bobinados, CifrasTrabajadasAMano) {
    const CasoDeBobinados& caso = GetParam();
    const ResultadoDeBobinados r = CalcularBobinados(caso.diseno);
    ASSERT_EQ(r.falla, FallaDeBobinados::Ninguna);
    Cerca(r.nucleo.P, caso.P, "P");
    Cerca(r.nucleo.S, caso.S, "S");
    Cerca(r.nucleo.bobinados.at(0).N, caso.N1, "N1");
    EXPECT_EQ(r.nucleo.bobinados.at(0).alambre.AWG, caso.AWG1);
    ASSERT_TRUE(r.comprobacion.ajuste.Ku.has_value());
    Cerca(100 * *r.comprobacion.ajuste.Ku, caso.Ku, "Ku");
    ASSERT_EQ(r.diseno.secundarios.size(), caso.secundarios.size());
    ASSERT_EQ(r.nucleo.bobinados.size(), caso.secundarios.size() + 1);
    ASSERT_EQ(r.comprobacion.cobre.bobinados.size(), caso.secundarios.size() + 1);
    for (std::size_t k = 0; k < caso.secundarios.size(); ++k) {
        SCOPED_TRACE(k);
        const BobinadoDelNucleo& n = NucleoDe(r, k);
        const CobreDeBobinado& c = CobreDe(r, k);
        ASSERT_TRUE(c.salida.has_value());
        const SalidaDeSecundario& s = *c.salida;
        const SecundarioEsperado& e = caso.secundarios[k];
        Cerca(n.V, e.V, "V");
        Cerca(n.I, e.I, "I");
        Cerca(n.N, e.N, "N");
        EXPECT_EQ(n.alambre.AWG, e.AWG);
        Cerca(s.V_carga, e.V_carga, "V_carga");
        if (FilaDe(PedidoDe(r, k).tipo).Rectificado)
            Cerca(s.Vcc_carga, e.Vcc_carga, "Vcc_carga");
        else
            EXPECT_FALSE(s.Vcc_carga.has_value());
        ASSERT_TRUE(c.espiras.has_value());
        EXPECT_EQ(*c.espiras, e.espiras);
    }
}

// Lo que vale para todo diseño: la potencia es la suma de la de cada bobinado (la hoja la
// escribe a siete cifras), y cada bobinado da a plena carga su tensión con sus espiras a
// bobinar, y no con una menos por mitad.
TEST_P(Bobinados, LaPotenciaSumaYCadaCompensadoDaSuTension) {
    const CasoDeBobinados& caso = GetParam();
    const ResultadoDeBobinados r = CalcularBobinados(caso.diseno);
    ASSERT_EQ(r.falla, FallaDeBobinados::Ninguna);
    double suma = 0;
    for (std::size_t k = 0; k < r.diseno.secundarios.size(); ++k) {
        const BobinadoDelNucleo& n = NucleoDe(r, k);
        suma += *n.VA;
        EXPECT_NEAR(*n.VA, n.m * *n.V * *n.I, *n.VA * 1e-6);
    }
    EXPECT_NEAR(suma, *r.nucleo.P, *r.nucleo.P * 1e-6);

    for (std::size_t k = 0; k < r.diseno.secundarios.size(); ++k) {
        const BobinadoDelNucleo& n = NucleoDe(r, k);
        const SalidaDeSecundario& s = *CobreDe(r, k).salida;
        ASSERT_TRUE(CobreDe(r, k).espiras.has_value()) << k;
        const double porMitad = *CobreDe(r, k).espiras / n.m;
        EXPECT_GE(TensionACargaCon(r, k, porMitad), *n.V) << k;
        EXPECT_LT(TensionACargaCon(r, k, porMitad - 1), *n.V) << k;
        EXPECT_DOUBLE_EQ(TensionACargaCon(r, k, *n.N), *s.V_carga) << k;
        const Secundario& pedido = PedidoDe(r, k);
        if (FilaDe(pedido.tipo).Rectificado) {
            EXPECT_GE(*s.Vcc_carga_espiras, pedido.tension * (1 - 1e-12)) << k;
        }
    }
}

// Without this the two TEST_P bodies would have no cases to run. The lambda names each one after
// its design instead of its index.
INSTANTIATE_TEST_SUITE_P(Casos, Bobinados, testing::ValuesIn(Casos()),
                         [](const auto& info) { return std::string(info.param.nombre); });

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

TEST(BobinadosEnChapa, UnMediaOndaDiceQueLlevaContinuaPorElNucleo) {
    EXPECT_FALSE(CalcularBobinados(Diseno(50, 220, {{"", Tipo::Ca, 12, 2}})).continua_en_el_nucleo);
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
    EXPECT_EQ(r.comprobacion.geometria.chapa, "EI-57");
    EXPECT_FALSE(r.comprobacion.ajuste.cabe);
    // La sugerida es la que la elección automática toma.
    d.eleccion.modo = ModoDeChapa::Automatica;
    const ResultadoDeBobinados automatica = CalcularBobinados(d);
    EXPECT_EQ(r.comprobacion.chapa_sugerida, automatica.comprobacion.geometria.chapa);
    EXPECT_TRUE(automatica.comprobacion.ajuste.cabe);
    EXPECT_TRUE(automatica.comprobacion.calor.dentro_de_clase);
}

// Un bobinado de centésimas de milímetro se dibuja con el ancho mínimo, y la leyenda lo dice; el
// mínimo no cambia si el dibujo desborda: lo que cabe sigue dentro del espesor útil, con hueco
// libre, y lo que no cabe lo llena y sigue fuera. Con 2 a 8 secundarios, el último finísimo.
struct CasoDelDibujo {
    const char* nombre;
    std::size_t secundarios;
    const char* chapa; // nullptr: la automática
    double corriente;  // la de cada secundario menos el último
};

class DibujoDeBobinados : public ::testing::TestWithParam<CasoDelDibujo> {};

INSTANTIATE_TEST_SUITE_P(Casos, DibujoDeBobinados,
                         ::testing::Values(CasoDelDibujo{"Dos", 2, nullptr, 2},
                                           CasoDelDibujo{"Tres", 3, nullptr, 1},
                                           CasoDelDibujo{"Ocho", 8, nullptr, 0.3},
                                           CasoDelDibujo{"DosQueNoCaben", 2, "EI-28", 20},
                                           CasoDelDibujo{"OchoQueNoCaben", 8, "EI-28", 2}),
                         [](const ::testing::TestParamInfo<CasoDelDibujo>& i) {
                             return i.param.nombre;
                         });

TEST_P(DibujoDeBobinados, UnBobinadoFinoTieneElAnchoMinimoSinCambiarSiDesborda) {
    const CasoDelDibujo& caso = GetParam();
    std::vector<Secundario> secundarios(caso.secundarios - 1, {"", Tipo::Ca, 12, caso.corriente});
    secundarios.push_back({"Fino", Tipo::Ca, 3, 0.01});
    DisenoDeBobinados d = Diseno(50, 230, secundarios,
                                 caso.chapa ? ModoDeChapa::DelCatalogo : ModoDeChapa::Automatica);
    if (caso.chapa)
        d.eleccion.chapa = *BuscarFila(Chapas, caso.chapa);
    const ResultadoDeBobinados r = CalcularBobinados(d);
    ASSERT_EQ(r.falla, FallaDeBobinados::Ninguna);
    const double fino = *r.comprobacion.cobre.bobinados.back().t;
    EXPECT_LT(fino, 0.12) << "el más fino que da el catálogo";
    const bool cabe = r.comprobacion.ajuste.cabe;
    EXPECT_EQ(cabe, caso.chapa == nullptr);

    const std::optional<PartesDelDibujo> c = CalcularPartesDelDibujo(r);
    ASSERT_TRUE(c.has_value());
    // Cada bobinado con su cinta, en el orden de la construcción.
    // Cada bobinado, en el orden de la construcción, con lo que el carrete deja sin las cintas;
    // lo cortado en el borde del dibujo no cuenta.
    double paraBobinados = *r.comprobacion.ajuste.Wb;
    for (const BobinadoConstruido& b : r.comprobacion.construccion.bobinados)
        paraBobinados -= b.capas_de_cinta * b.cinta;
    std::size_t bobinados = 0;
    for (const ParteDelDibujo& p : c->partes)
        if (p.tipo == TipoDeParte::Bobinado) {
            ++bobinados;
            if (!p.cortado) {
                EXPECT_GE(p.lugar.ancho, EspesorMinimoPorCiento / 100.0 * paraBobinados - 1e-9)
                    << p.bobinado;
            }
        }
    ASSERT_EQ(bobinados, caso.secundarios + 1);
    EXPECT_EQ(FallaDeLaSuma(r, *c), "");
    EXPECT_EQ(c->Primera(TipoDeParte::Libre) != nullptr, cabe);
    EXPECT_EQ(c->Desborda(), !cabe);
    EXPECT_FALSE(c->aEscala);
    EXPECT_NE(DescripcionDelDibujo(r, {}, NombresDelDibujo::DelDiseno).find("No está a escala"),
              std::string::npos);
}

// De uno a ocho secundarios, a uno y otro lado del límite: el dibujo desborda si y solo si la
// comprobación dice que no cabe. Lo que no cabe por poco entra entero en el dibujo; lo que pasa
// de dos ventanas llega al borde del dibujo, se corta allí y la leyenda lo dice.
TEST(PartesDelDibujo, DesbordaSiYSoloSiNoCabe) {
    for (const DisenoDelDibujo& caso : DisenosDelDibujo) {
        SCOPED_TRACE(caso.nombre);
        const ResultadoDeBobinados r = CalcularBobinados(DisenoDe(caso));
        ASSERT_EQ(r.falla, FallaDeBobinados::Ninguna);
        const bool cabe = r.comprobacion.ajuste.cabe;
        ASSERT_EQ(cabe, caso.holgura == Holgura::Cabe)
            << "libre " << r.comprobacion.ajuste.libre.value_or(NAN);
        const std::optional<PartesDelDibujo> p = CalcularPartesDelDibujo(r);
        ASSERT_TRUE(p.has_value());
        EXPECT_EQ(p->Desborda(), !cabe);
        EXPECT_EQ(p->Primera(TipoDeParte::Libre) != nullptr, cabe);
        const bool cortado = caso.holgura == Holgura::NoCabePorMucho;
        EXPECT_EQ(p->Cortado(), cortado);
        EXPECT_EQ(LeyendaDelHueco(*p),
                  cabe ? LeyendaLibre : (cortado ? LeyendaNoCabeCortado : LeyendaNoCabe));
        if (cabe)
            continue;
        // Lo que no cabe empieza donde termina el espesor útil, tras el tubo del carrete.
        const Rectangulo ventana = p->Primera(TipoDeParte::Ventana)->lugar;
        const Rectangulo desborde = p->Primera(TipoDeParte::Desborde)->lugar;
        const double Wb = *r.comprobacion.ajuste.Wb;
        EXPECT_NEAR(desborde.x, ventana.x + *r.comprobacion.construccion.e0 + Wb, 1e-9);
        if (cortado) {
            EXPECT_NEAR(desborde.ancho, DesbordeMaximoEnVentanas * Wb, 1e-9);
            EXPECT_NEAR(desborde.x + desborde.ancho, p->ancho, 1e-9);
        } else {
            EXPECT_LT(desborde.ancho, DesbordeMaximoEnVentanas * Wb);
            EXPECT_EQ(FallaDeLaSuma(r, *p), "");
        }
    }
}

// Sin bobinados finos, el dibujo queda a escala: cada bobinado mide su espesor en el carrete.
TEST(DibujoDeBobinadosAEscala, SinBobinadosFinosNadaSeAgranda) {
    const ResultadoDeBobinados r =
        CalcularBobinados(Diseno(50, 230, {{"", Tipo::Ca, 12, 2}}, ModoDeChapa::Automatica));
    ASSERT_TRUE(r.comprobacion.ajuste.cabe);
    const std::optional<PartesDelDibujo> c = CalcularPartesDelDibujo(r);
    ASSERT_TRUE(c.has_value());
    EXPECT_TRUE(c->aEscala);
    const Construccion& construccion = r.comprobacion.construccion;
    std::vector<double> anchos;
    for (const ParteDelDibujo& p : c->partes)
        if (p.tipo == TipoDeParte::Bobinado)
            anchos.push_back(p.lugar.ancho);
    ASSERT_EQ(anchos.size(), 2u);
    EXPECT_DOUBLE_EQ(anchos[0], *construccion.bobinados[0].espesor);
    EXPECT_DOUBLE_EQ(anchos[1], *construccion.bobinados[1].espesor);
    EXPECT_EQ(FallaDeLaSuma(r, *c), "");
    EXPECT_EQ(DescripcionDelDibujo(r, {}, NombresDelDibujo::DelDiseno).find("No está a escala"),
              std::string::npos);
}

// Sobre una grilla de uno a ocho secundarios, de los tres aislamientos y los dos esmaltes, en
// chapas chicas y grandes y a uno y otro lado del límite: las partes del dibujo suman la
// construcción que dibujan, y el dibujo desborda si y solo si no cabe.
TEST(PartesDelDibujo, SumanLaConstruccion) {
    int dibujados = 0, desbordados = 0, divididos = 0;
    for (const FilaAislamiento& aislamiento : Aislamientos)
        for (const FilaEsmalte& esmalte : Esmaltes)
            for (const char* chapa : {"EI-28", "EI-42", "EI-60", "EI-120", ""})
                for (std::size_t secundarios = 1; secundarios <= SecundariosMaximos; ++secundarios)
                    for (const double corriente : {0.01, 0.3, 2.0, 9.0}) {
                        DisenoDeBobinados d = Diseno(
                            50, 230,
                            std::vector<Secundario>(secundarios, {"", Tipo::Ca, 12, corriente}),
                            *chapa ? ModoDeChapa::DelCatalogo : ModoDeChapa::Automatica);
                        if (*chapa)
                            d.eleccion.chapa = *BuscarFila(Chapas, chapa);
                        d.eleccion.aislamiento = aislamiento;
                        d.eleccion.esmalte = esmalte;
                        const ResultadoDeBobinados r = CalcularBobinados(d);
                        const std::optional<PartesDelDibujo> p = CalcularPartesDelDibujo(r);
                        if (!p)
                            continue;
                        SCOPED_TRACE(std::string(aislamiento.Nombre) + " " +
                                     std::string(esmalte.Nombre) + " " + chapa + " " +
                                     std::to_string(secundarios) + " × " +
                                     std::to_string(corriente));
                        ++dibujados;
                        desbordados += p->Desborda();
                        divididos += aislamiento.dos_camaras;
                        EXPECT_EQ(p->Desborda(), !r.comprobacion.ajuste.cabe);
                        EXPECT_EQ(FallaDeLaSuma(r, *p), "");
                    }
    // La grilla tiene de los dos lados, y carretes de dos cámaras.
    EXPECT_GT(dibujados - desbordados, 0);
    EXPECT_GT(desbordados, 0);
    EXPECT_GT(divididos, 0);
}

} // namespace

// Una cifra de un secundario sin valor dice por qué, con las reglas de la comprobación de la
// hoja: la caída es excesiva solo si la caída misma tiene valor, la compensación no converge
// solo si de verdad no convergió; si no, la cifra está fuera de escala. La caída se compara con
// la tensión del secundario, no con la V2 de la hoja.
TEST(Bobinados, UnaCifraDeUnSecundarioSinValorDiceSuMotivo) {
    const ResultadoDeBobinados calculado = CalcularBobinados(
        Diseno(50, 230, {{"Baja", Tipo::Ca, 12, 2}, {"Alta", Tipo::Puente, 300, 0.1}}));
    ASSERT_EQ(calculado.falla, FallaDeBobinados::Ninguna);
    const auto motivo = [](const ResultadoDeBobinados& r, std::size_t k, std::string_view clave) {
        const RenglonesDeResultado lista = RenglonesDeBobinados(r, Formato{});
        for (const BloqueDeResultados& b : lista)
            if (b.secundario == k)
                if (const RenglonDeResultado* renglon = RenglonDe(b, clave))
                    return renglon->motivo;
        ADD_FAILURE() << clave;
        return SinValor::Nunca;
    };
    struct Caso {
        const char* nombre;
        bool conCaida;
        Compensacion compensacion;
        SinValor carga, compensado;
    };
    for (const Caso& c :
         std::vector<Caso>{{"caida_excesiva", true, Compensacion::Converge,
                            SinValor::CaidaDelSecundario, SinValor::Nunca},
                           {"no_converge", true, Compensacion::NoConverge,
                            SinValor::CaidaDelSecundario, SinValor::SinCompensacion},
                           {"fuera_de_escala", false, Compensacion::FueraDeEscala, SinValor::Nunca,
                            SinValor::Nunca}}) {
        ResultadoDeBobinados r = calculado;
        SalidaDeSecundario& salida = *r.comprobacion.cobre.bobinados[2].salida;
        salida.V_carga = salida.Vcc_carga = salida.N_compensado = std::nullopt;
        r.comprobacion.cobre.bobinados[2].espiras = std::nullopt;
        if (!c.conCaida)
            salida.dV = std::nullopt;
        salida.compensacion = c.compensacion;
        EXPECT_EQ(motivo(r, 1, "V_carga"), c.carga) << c.nombre;
        EXPECT_EQ(motivo(r, 1, "Vcc_carga"), c.carga) << c.nombre;
        EXPECT_EQ(motivo(r, 1, "N_compensado"), c.compensado) << c.nombre;
        EXPECT_EQ(motivo(r, 1, "espiras"), c.compensado) << c.nombre;
        // El otro secundario tiene todas sus cifras.
        EXPECT_EQ(motivo(r, 0, "V_carga"), SinValor::Nunca) << c.nombre;
    }
}

namespace {

// La toma central del ejemplo de toma central, a medida: 154 espiras de 1,087 mm con esmalte,
// 33 por capa en un largo útil de 46,88 − 6 mm. La toma, tras la espira 77, cae a mitad de la
// tercera capa: tras su espira 11. Cinco capas, la última de 22.
TEST(Construccion, LaTomaCentralDiceSuCapaYSuEspira) {
    const ResultadoDeBobinados r =
        CalcularBobinados(Diseno(50, 230, {{"", Tipo::TomaCentral, 24, 2}}));
    ASSERT_EQ(r.falla, FallaDeBobinados::Ninguna);
    const BobinadoConstruido& b = r.comprobacion.construccion.bobinados.at(1);
    EXPECT_EQ(b.espiras, 154);
    EXPECT_EQ(b.espiras_por_capa, 33);
    EXPECT_EQ(b.capas, 5);
    EXPECT_EQ(b.espiras_ultima_capa, 22);
    const Toma toma = TomaCentral(b);
    EXPECT_EQ(toma.capa, 3);
    EXPECT_EQ(toma.espira, 11);
}

// Un primario de justo doce capas: 1392 espiras a 116 por capa en la EI-84. La última capa va
// llena, el espesor es 12·0,2542 + 11·0,038 = 3,469 mm, y el secundario empieza sobre él y sus
// tres cintas de 0,10, a 1,0045 + 3,469 + 0,30 = 4,773 mm de la lengüeta.
TEST(Construccion, UnBobinadoDeCapasEnterasLlenaLaUltima) {
    NucleoDeBobinados n;
    n.V1 = 190;
    n.f = 50;
    n.P = 24;
    BobinadoDelNucleo primario;
    primario.V = 190;
    primario.N = 1392;
    primario.alambre = ElegirAlambre(0.036, 0.04, "31", "0.2268", SistemaDeAlambre::Awg);
    BobinadoDelNucleo secundario;
    secundario.V = 12;
    secundario.I = 2;
    secundario.N = 88;
    secundario.alambre = ElegirAlambre(0.67, 0.82, "18", "1.024", SistemaDeAlambre::Awg);
    n.bobinados = {primario, secundario};
    const Geometria g = GeometriaDeChapa(*BuscarFila(Chapas, "EI-84"), 6.197209);
    const Construccion c = CalcularConstruccion(n, g, *BuscarFila(Esmaltes, "1"),
                                                *BuscarFila(Aislamientos, "reforzado"));
    ASSERT_EQ(c.compensacion, Compensacion::Converge);
    const BobinadoConstruido& b = c.bobinados.at(0);
    EXPECT_EQ(b.espiras, 1392);
    EXPECT_EQ(b.espiras_por_capa, 116);
    EXPECT_EQ(b.capas, 12);
    EXPECT_EQ(b.espiras_ultima_capa, 116);
    Cerca(b.espesor, 3.469, "espesor");
    Cerca(b.desde, 1.0045, "desde del primario");
    Cerca(c.bobinados.at(1).desde, 4.773, "desde del secundario");
}

// En una rejilla de diseños y elecciones: cabe si y solo si lo ocupado entra en el espesor útil,
// lo libre es lo que sobra, y en una cámara lo ocupado es la suma de los bobinados y sus cintas.
TEST(Construccion, CabeSiLoOcupadoEntraEnElCarrete) {
    int comprobados = 0;
    for (const double f : {50.0, 60.0, 400.0})
        for (const double I : {0.1, 1.0, 3.0, 8.0})
            for (const FilaAislamiento& aislamiento : Aislamientos)
                for (const FilaEsmalte& esmalte : Esmaltes)
                    for (const char* chapa : {"auto", "EI-57", "EI-84"}) {
                        DisenoDeBobinados d =
                            Diseno(f, 230, {{"", Tipo::Ca, 12, I}, {"", Tipo::Puente, 24, I / 4}});
                        ASSERT_FALSE(ElegirChapa(chapa, Formato{}, d.eleccion));
                        d.eleccion.aislamiento = aislamiento;
                        d.eleccion.esmalte = esmalte;
                        const ResultadoDeBobinados r = CalcularBobinados(d);
                        ASSERT_EQ(r.falla, FallaDeBobinados::Ninguna);
                        const Ajuste& a = r.comprobacion.ajuste;
                        const Construccion& c = r.comprobacion.construccion;
                        if (!a.ocupado) {
                            EXPECT_FALSE(a.cabe);
                            continue;
                        }
                        ++comprobados;
                        EXPECT_EQ(a.cabe, *a.ocupado <= *a.Wb);
                        EXPECT_DOUBLE_EQ(*a.libre, *a.Wb - *a.ocupado);
                        double suma = 0;
                        for (const BobinadoConstruido& b : c.bobinados)
                            if (b.camara == 0)
                                suma += *b.espesor + b.capas_de_cinta * b.cinta;
                        if (!aislamiento.dos_camaras) {
                            EXPECT_NEAR(*a.ocupado, suma, 1e-12 * suma);
                        } else {
                            EXPECT_GE(*a.ocupado, suma * (1 - 1e-12));
                        }
                    }
    EXPECT_GT(comprobados, 0);
}

} // namespace
