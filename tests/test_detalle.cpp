#include "Calculo.h"
#include "Detalle.h"
#include "PartesDelDibujo.h"
#include "PruebasNucleo.h"
#include "Renglones.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

// La hoja completa que deja Calcular, como la verían la ventana y dalverin-calc.
HojaTrafo HojaCalculada(std::array<std::string, 4> datos, const Formato& formato = {}) {
    HojaTrafo hoja = HojaConEntradas(std::move(datos));
    AvisoAnotado aviso;
    Calcular(hoja, aviso, formato);
    EXPECT_TRUE(aviso.textos.empty());
    return hoja;
}

// Las cifras de una hoja, como las escribe Calcular, o armadas a mano para un caso que
// ninguna hoja da: el núcleo de dos bobinados que la comprobación recibe.
struct NumerosDeLaHoja {
    double L;  // lado del núcleo, cm
    double N1; // espiras, sin redondear
    double N2;
    double SN1; // sección normalizada del alambre, mm²
    double SN2;
    double I1; // A
    double I2;
    double V2; // V
    double S1; // sección calculada del alambre, mm²
    double S2;
    double S;  // sección del núcleo, cm²
    double V1; // V
    double f;  // Hz
    double P;  // potencia, VA
};

// El núcleo de esas cifras y sus etapas, con la elección: la comprobación de la hoja desde
// su segunda etapa.
Detalle DetalleDe(const NumerosDeLaHoja& e, const Eleccion& eleccion = {}) {
    const auto bobinado = [&](double V, double I, double VA, double N, double S, double SN) {
        BobinadoDelNucleo b;
        b.V = V;
        b.I = I;
        b.VA = VA;
        b.N = N;
        b.alambre = ElegirAlambre(S, SN, "", eleccion.alambre);
        return b;
    };
    Detalle d;
    d.diseno = DisenoDeLaHoja(e.f, e.V1, e.V2, e.I2, eleccion);
    d.nucleo.P = e.P;
    d.nucleo.S = e.S;
    d.nucleo.L = e.L;
    d.nucleo.V1 = e.V1;
    d.nucleo.f = e.f;
    d.nucleo.bobinados = {bobinado(e.V1, e.I1, e.P, e.N1, e.S1, e.SN1),
                          bobinado(e.V2, e.I2, e.P, e.N2, e.S2, e.SN2)};
    d.comprobacion = Comprobar(d.nucleo, eleccion);
    return d;
}

NumerosDeLaHoja DatosDeLaHoja(const HojaTrafo& hoja, const Formato& formato) {
    const auto leer = [](const std::string& texto, const Formato& f) {
        return TextoAReal64(texto, f).value_or(std::nan(""));
    };
    // Las secciones normalizadas son textos de TablaAWG, con "." en toda configuración.
    return {leer(hoja.Lado, formato),
            leer(hoja.Nºesp1, formato),
            leer(hoja.Nºesp2, formato),
            leer(hoja.SeccionNormalizada1, Formato{}),
            leer(hoja.SeccionNormalizada2, Formato{}),
            leer(hoja.Corriente1, formato),
            leer(hoja.Corrientedato, formato),
            leer(hoja.Tension2, formato),
            leer(hoja.Seccion1, formato),
            leer(hoja.Seccion2, formato),
            leer(hoja.Seccion, formato),
            leer(hoja.Tension1, formato),
            leer(hoja.Frecuencia, formato),
            leer(hoja.Potencia, formato)};
}

NumerosDeLaHoja DatosDeLaHoja(std::array<std::string, 4> entradas) {
    return DatosDeLaHoja(HojaCalculada(std::move(entradas)), Formato{});
}

const CifraDetalle& Fila(std::string_view nombre) {
    for (const CifraDetalle& c : CifrasDetalle) {
        if (c.Nombre == nombre)
            return c;
    }
    ADD_FAILURE() << "sin cifra " << nombre;
    return CifrasDetalle.front();
}

// La elección con esos textos, leídos como los daría el usuario.
Eleccion Elegida(std::initializer_list<std::pair<std::string_view, std::string_view>> textos) {
    Eleccion e;
    for (const auto& [opcion, texto] : textos) {
        for (const OpcionDeEleccion& o : OpcionesDeEleccion) {
            if (o.Nombre == opcion) {
                const std::optional<std::string> error = o.Elegir(texto, Formato{}, e);
                EXPECT_FALSE(error.has_value()) << *error;
            }
        }
    }
    return e;
}

// Cifras trabajadas a mano, a cuatro cifras significativas; nullopt: sin valor.
using Esperadas = std::map<std::string_view, std::optional<double>>;

void CompararACuatroCifras(const Detalle& d, const Esperadas& esperadas) {
    for (const auto& [nombre, esperada] : esperadas) {
        const Cifra obtenida = Fila(nombre).Valor(d);
        if (!esperada) {
            EXPECT_FALSE(obtenida.has_value()) << nombre << " = " << obtenida.value_or(0);
            continue;
        }
        ASSERT_TRUE(obtenida.has_value()) << nombre;
        EXPECT_NEAR(*obtenida, *esperada, std::fabs(*esperada) * 5e-4) << nombre;
    }
}

// Los datos de la hoja de 50 Hz, 220 V, 12 V y 2 A tal como los escribe Calcular.
constexpr NumerosDeLaHoja Tipico{.L = 2.489419,
                                 .N1 = 1613.63,
                                 .N2 = 88.01616,
                                 .SN1 = 0.04,
                                 .SN2 = 0.82,
                                 .I1 = 0.1090909,
                                 .I2 = 2,
                                 .V2 = 12,
                                 .S1 = 0.03636364,
                                 .S2 = 0.6666667,
                                 .S = 6.197209,
                                 .V1 = 220,
                                 .f = 50,
                                 .P = 24};

// Un núcleo de 1 cm con 100 espiras de 0,1 mm² en cada lado, 20 V a 20 V: a = 10 mm, ventana
// de 5 × 15, t1 = t2 = 10 / 6 mm, MLT1 = 40 + π·5/3, MLT2 = 40 + 5π, Req = R1 + R2 = 2,117 Ω.
constexpr NumerosDeLaHoja Chico{.L = 1,
                                .N1 = 100,
                                .N2 = 100,
                                .SN1 = 0.1,
                                .SN2 = 0.1,
                                .I1 = 0.5,
                                .I2 = 0.5,
                                .V2 = 20,
                                .S1 = 0.1,
                                .S2 = 0.1,
                                .S = 1,
                                .V1 = 20,
                                .f = 50,
                                .P = 10};

// 400 VA: 50 Hz, 230 V, 24 V y 16 A, como los escribe Calcular.
constexpr NumerosDeLaHoja De400VA{.L = 4.978839,
                                  .N1 = 421.744,
                                  .N2 = 44.00808,
                                  .SN1 = 0.65,
                                  .SN2 = 6.63,
                                  .I1 = 1.669565,
                                  .I2 = 16,
                                  .V2 = 24,
                                  .S1 = 0.5565217,
                                  .S2 = 5.333333,
                                  .S = 24.78884,
                                  .V1 = 230,
                                  .f = 50,
                                  .P = 384};

// 25 Hz, 220 V, 24 V y 16 A: ninguna chapa del catálogo le da cabida.
constexpr NumerosDeLaHoja SinChapa{.L = 4.978839,
                                   .N1 = 806.8147,
                                   .N2 = 88.01615,
                                   .SN1 = 0.65,
                                   .SN2 = 6.63,
                                   .I1 = 1.745455,
                                   .I2 = 16,
                                   .V2 = 24,
                                   .S1 = 0.5818183,
                                   .S2 = 5.333333,
                                   .S = 24.78884,
                                   .V1 = 220,
                                   .f = 25,
                                   .P = 384};

// El chico con otra corriente, en los dos bobinados (20 V a 20 V, 100 espiras en cada uno).
NumerosDeLaHoja ChicoCon(double I) {
    NumerosDeLaHoja d = Chico;
    d.I1 = d.I2 = I;
    d.P = d.V2 * I;
    return d;
}

NumerosDeLaHoja Con(NumerosDeLaHoja d, double NumerosDeLaHoja::*campo, double valor) {
    d.*campo = valor;
    return d;
}

struct CasoDetalle {
    const char* nombre;
    NumerosDeLaHoja datos;
    Eleccion eleccion;
    Esperadas esperadas;
    std::string_view chapa;
    bool cabe;
    bool dentro_de_clase;
    std::string_view sugerida = {};
    Servicio ninguna = Servicio::Sirve;
};

std::ostream& operator<<(std::ostream& os, const CasoDetalle& c) { return os << c.nombre; }

class Casos : public testing::TestWithParam<CasoDetalle> {};

TEST_P(Casos, CifrasTrabajadasAMano) {
    const CasoDetalle& caso = GetParam();
    const Detalle d = DetalleDe(caso.datos, caso.eleccion);
    CompararACuatroCifras(d, caso.esperadas);
    EXPECT_EQ(d.comprobacion.geometria.chapa, caso.chapa);
    EXPECT_EQ(d.comprobacion.ajuste.cabe, caso.cabe);
    EXPECT_EQ(d.comprobacion.calor.dentro_de_clase, caso.dentro_de_clase);
    EXPECT_EQ(d.comprobacion.chapa_sugerida, caso.sugerida);
    EXPECT_EQ(d.comprobacion.por_que_ninguna_sirve, caso.ninguna);
}

// Las cifras de cada caso, trabajadas a mano desde las fórmulas de cada etapa (véanse las
// cuentas en los comentarios).
INSTANTIATE_TEST_SUITE_P(
    Detalle, Casos,
    testing::Values(
        // Chapa a medida: a = b = 24,89 mm, ventana de 12,45 × 37,34. Hierro: la chapa mide
        // 6a² = 3718 mm² sin ventanas, por 24,89 mm de pila, por 0,96 y 7,65 g/cm³: 0,6798 kg.
        // B = 220/(4,44·50·1613,63·0,96·619,7e-6) = 1,032 T; Pfe = 8·(1,032/1,5)²·0,6798 =
        // 2,576 W. Caja de 74,68 × 62,24 × (24,89 + 2·9,153) mm: 211,3 cm²; 4,992 W en ella
        // calientan 450·(4,992/211,3)^0,826 = 20,40 K. N2c = 98,57: con esas espiras t2 =
        // 5,411 mm, MLT2 = 143,7 mm, R2 = 0,3623 Ω, R1 referida 0,3571 Ω, y 88,02·(12 +
        // 2·0,7194)/12 = 98,57. Con 99 espiras: 12·99/88,02 = 13,50 V en vacío, menos 2·0,7243
        // Ω: 12,05 V.
        CasoDetalle{"tipico_a_medida",
                    Tipico,
                    Elegida({{"chapa", "medida"}}),
                    {{"a", 24.89},
                     {"b", 24.89},
                     {"Wa", 464.8},
                     {"Acu", 136.7},
                     {"Ku", 0.2942},
                     {"MLT1", 113.2},
                     {"MLT2", 141.9},
                     {"largo1", 182.6},
                     {"largo2", 12.49},
                     {"R1_75", 95.71},
                     {"R2_75", 0.3194},
                     {"Pcu", 2.417},
                     {"masa1", 64.93},
                     {"masa2", 91.05},
                     {"dV", 1.208},
                     {"V2_carga", 10.79},
                     {"regulacion", 11.20},
                     {"N2_compensado", 98.57},
                     {"V2_vacio", 13.44},
                     {"espiras1", 1614},
                     {"espiras2", 99},
                     {"V2_vacio_espiras", 13.50},
                     {"V2_carga_espiras", 12.05},
                     {"masa_hierro", 0.6798},
                     {"B", 1.032},
                     {"Pfe", 2.576},
                     {"perdidas", 4.992},
                     {"rendimiento", 82.78},
                     {"superficie", 211.3},
                     {"dT", 20.40},
                     {"T_bobinado", 60.40},
                     {"d1_metrico", 0.224},
                     {"d2_metrico", 1.000}},
                    "medida",
                    true,
                    true},
        // La elección automática: EI-28 a EI-60 no dan cabida (EI-60: 136,7/(10·30) = 45,6 %);
        // EI-66 lleva ⌈619,7/22⌉ = 29 mm de pila, 136,7/363 = 37,66 % de cobre y la espira
        // rodea 2(22 + 29) = 102 mm: Pcu = 2,531 W, Pfe = 2,211 W, 83,50 % y 61,08 °C.
        CasoDetalle{"tipico_automatica",
                    Tipico,
                    Eleccion{},
                    {{"a", 22},
                     {"b", 29},
                     {"Ku", 0.3766},
                     {"Pcu", 2.531},
                     {"masa_hierro", 0.6185},
                     {"B", 1.003},
                     {"Pfe", 2.211},
                     {"rendimiento", 83.50},
                     {"T_bobinado", 61.08}},
                    "EI-66",
                    true,
                    true},
        // EI-57 con pila de ⌈619,7/19,05⌉ = 33 mm: 136,7/(9,525·28,575) = 50,23 % de cobre.
        CasoDetalle{"tipico_en_EI_57_no_cabe",
                    Tipico,
                    Elegida({{"chapa", "EI-57"}}),
                    {{"b", 33}, {"Ku", 0.5023}},
                    "EI-57",
                    false,
                    true,
                    "EI-66",
                    Servicio::Sirve},
        // A 25 Hz las espiras se duplican: la primera chapa en que caben es EI-96, con
        // ⌈619,7/32⌉ = 20 mm de pila y 273,4/768 = 35,60 % de cobre.
        CasoDetalle{"a_25_Hz_automatica",
                    Con(Con(Con(Tipico, &NumerosDeLaHoja::f, 25), &NumerosDeLaHoja::N1, 3227.259),
                        &NumerosDeLaHoja::N2, 176.0323),
                    Eleccion{},
                    {{"b", 20}, {"Ku", 0.3560}},
                    "EI-96",
                    true,
                    true},
        // 400 VA: 50 Hz, 230 V, 24 V, 16 A a medida (a = b = 49,79 mm) con 80 °C de ambiente:
        // Pcu = 18,89 W y Pfe = 20,61 W en 852,0 cm² calientan 35,60 K: 115,6 °C, más que los
        // 105 °C de la clase A y menos que los 155 °C de la F.
        CasoDetalle{"400_VA_a_80_grados_en_clase_A",
                    De400VA,
                    Elegida({{"chapa", "medida"}, {"ambiente", "80"}}),
                    {{"Pcu", 18.89}, {"Pfe", 20.61}, {"superficie", 852.0}, {"T_bobinado", 115.6}},
                    "medida",
                    true,
                    false},
        CasoDetalle{"400_VA_a_80_grados_en_clase_F",
                    De400VA,
                    Elegida({{"chapa", "medida"}, {"ambiente", "80"}, {"clase", "F"}}),
                    {{"T_bobinado", 115.6}},
                    "medida",
                    true,
                    true},
        // 25 Hz, 220 V, 24 V, 16 A: ni EI-150 da cabida (1108/(25·75) = 59,09 %). Queda la
        // chapa a medida, que tampoco: 1108/(24,89·74,68) = 59,60 %.
        CasoDetalle{"ninguna_chapa_sirve",
                    SinChapa,
                    Eleccion{},
                    {{"a", 49.79}, {"Ku", 0.5960}, {"T_bobinado", 79.50}},
                    "medida",
                    false,
                    true,
                    {},
                    Servicio::NoCabe},
        // Alambre métrico: π·0,224²/4 = 0,03941 mm² y π·1²/4 = 0,7854 mm² en vez de 0,04 y 0,82.
        // Acu = 1613,63·0,03941 + 88,02·0,7854 = 132,7 mm²; R1 = 96,98 Ω, R2 = 0,3310 Ω.
        CasoDetalle{"tipico_con_alambre_metrico",
                    Tipico,
                    Elegida({{"chapa", "medida"}, {"alambre", "metrico"}}),
                    {{"Acu", 132.7},
                     {"Ku", 0.2855},
                     {"R1_75", 96.98},
                     {"R2_75", 0.3310},
                     {"Pcu", 2.478},
                     {"N2_compensado", 98.88},
                     {"T_bobinado", 60.73}},
                    "medida",
                    true,
                    true},
        CasoDetalle{"chico",
                    Chico,
                    Elegida({{"chapa", "medida"}}),
                    {{"Wa", 75},
                     {"Acu", 20},
                     {"Ku", 0.2667},
                     {"t1", 1.667},
                     {"t2", 1.667},
                     {"MLT1", 45.24},
                     {"MLT2", 55.71},
                     {"R1_20", 0.7799},
                     {"R2_20", 0.9605},
                     {"R1_75", 0.9485},
                     {"R2_75", 1.168},
                     {"Req", 2.117},
                     {"dV", 1.058},
                     {"Pcu", 0.5291},
                     {"espiras1", 100},
                     {"N2_compensado", 105.8},
                     {"espiras2", 106},
                     {"V2_vacio_espiras", 21.20},
                     {"d1_metrico", 0.400},
                     {"d2_metrico", 0.400}},
                    "medida",
                    true,
                    false},
        // I2 = 4 A: la caída, 8,466 V, deja tensión con N2, pero Req crece con el cuadrado de
        // las espiras y N2·(20 + 4·Req(N))/20 = N no tiene solución.
        CasoDetalle{"compensacion_sin_solucion",
                    ChicoCon(4),
                    Elegida({{"chapa", "medida"}}),
                    {{"dV", 8.466},
                     {"V2_carga", 11.53},
                     {"N2_compensado", std::nullopt},
                     {"V2_vacio", std::nullopt},
                     {"espiras2", std::nullopt},
                     {"V2_carga_espiras", std::nullopt}},
                    "medida",
                    true,
                    false},
        // I2 = 10 A: la caída, 21,17 V, pasa los 20 V del secundario.
        CasoDetalle{"caida_mayor_que_V2",
                    ChicoCon(10),
                    Elegida({{"chapa", "medida"}}),
                    {{"dV", 21.17},
                     {"V2_carga", std::nullopt},
                     {"regulacion", std::nullopt},
                     {"N2_compensado", std::nullopt},
                     {"espiras2", std::nullopt},
                     {"espiras1", 100}},
                    "medida",
                    true,
                    false},
        // π·5²/4 = 19,63 mm²: 19,6 entra en 5,000 mm; 20 ya no tiene alambre métrico, y con el
        // métrico pedido el secundario sigue con sus 0,1 mm² de AWG: Acu = 100·π·5²/4 + 10. El
        // primario de 5 mm pierde poco (R1 = 0,1141 Ω) y abulta: t1 = 1963/6 = 327,2 mm; el
        // secundario, sobre él, da 44,06 Ω: Pcu = 11,04 W, Pfe = 13,80 W, y en la caja de 30 ×
        // 25 × 667,8 mm (749,6 cm²) calientan 26,98 K: 66,98 °C.
        CasoDetalle{"alambre_de_mas_de_5_mm",
                    Con(Con(Chico, &NumerosDeLaHoja::S1, 19.6), &NumerosDeLaHoja::S2, 20),
                    Elegida({{"chapa", "medida"}, {"alambre", "metrico"}}),
                    {{"d1_metrico", 5.000},
                     {"d2_metrico", std::nullopt},
                     {"Acu", 1973.5},
                     {"t1", 327.2},
                     {"Pcu", 11.04},
                     {"superficie", 749.6},
                     {"T_bobinado", 66.98}},
                    "medida",
                    false,
                    true},
        // 2000 espiras de 0,1 mm² no entran en 75 mm² a un 40 %.
        CasoDetalle{"no_cabe",
                    Con(Chico, &NumerosDeLaHoja::N1, 2000),
                    Elegida({{"chapa", "medida"}}),
                    {{"Acu", 210}, {"Ku", 2.8}},
                    "medida",
                    false,
                    false}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST(Detalle, LosAvisosDicenQueChapaSirveYQueFalta) {
    struct Caso {
        const char* nombre;
        NumerosDeLaHoja datos;
        Eleccion eleccion;
        std::vector<std::string_view> contienen;
    };
    for (const Caso& c : std::vector<Caso>{
             {"sugiere", Tipico, Elegida({{"chapa", "ei-57"}}), {"la EI-66."}},
             {"pila_larga", Tipico, Elegida({{"chapa", "EI-28"}}), {"La pila de 78 mm pasa de 2"}},
             {"ninguna",
              SinChapa,
              Eleccion{},
              {"Ninguna chapa del catálogo sirve: en ninguna", "sigue con la chapa a medida"}},
             {"caliente", Chico, Elegida({{"chapa", "medida"}}), {"pasa de la clase A (105 °C)"}},
             {"sin_compensacion",
              ChicoCon(4),
              Elegida({{"chapa", "medida"}}),
              {"no converge en 100 rondas"}},
             {"awg_en_vez_de_metrico",
              Con(Chico, &NumerosDeLaHoja::S2, 20),
              Elegida({{"chapa", "medida"}, {"alambre", "metrico"}}),
              {"El secundario pide un alambre de más de 5 mm",
               "Sus cifras de cobre usan el AWG de la hoja."}},
         }) {
        std::string avisos;
        for (const std::string& a : AvisosDetalle(DetalleDe(c.datos, c.eleccion)))
            avisos += a + '\n';
        for (const std::string_view texto : c.contienen)
            EXPECT_NE(avisos.find(texto), std::string::npos) << c.nombre << ":\n" << avisos;
    }
    EXPECT_TRUE(AvisosDetalle(DetalleDe(Tipico)).empty());
}

// A plena carga, el secundario con el N2 compensado da V2: se comprueba en una rejilla de
// diseños calculados, con cada chapa y cada alambre.
TEST(Detalle, ElN2CompensadoDaV2APlenaCarga) {
    int comprobados = 0;
    for (const char* f : {"25", "50", "60", "400"})
        for (const char* v1 : {"110", "220", "380"})
            for (const char* v2 : {"6", "12", "24", "48", "110"})
                for (const char* i2 : {"0.1", "0.5", "1", "2", "5", "8"}) {
                    HojaTrafo hoja = HojaConEntradas({f, v1, v2, i2});
                    AvisoAnotado aviso;
                    Calcular(hoja, aviso, Formato{});
                    if (!aviso.textos.empty())
                        continue;
                    for (const char* chapa : {"auto", "medida", "EI-84"})
                        for (const char* alambre : {"awg", "metrico"}) {
                            const std::optional<Detalle> d = DetalleDeLaHoja(
                                hoja, Formato{}, Elegida({{"chapa", chapa}, {"alambre", alambre}}));
                            ASSERT_TRUE(d.has_value());
                            if (CompensacionDe(*d) != Compensacion::Converge)
                                continue;
                            ++comprobados;
                            const double N2c = *Fila("N2_compensado").Valor(*d);
                            const double V2 = *TextoAReal64(hoja.Tension2, Formato{});
                            const double N2 =
                                *Fila("N2_compensado").Valor(*d) / *Fila("V2_vacio").Valor(*d) * V2;
                            EXPECT_NEAR(TensionACargaCon(*d, 0, N2c), V2, V2 * 1e-9)
                                << f << " " << v1 << " " << v2 << " " << i2 << " " << chapa;
                            EXPECT_NEAR(N2, *d->nucleo.bobinados.at(1).N, 1e-12 * N2);
                            // Las espiras enteras, por encima: en vacío dan algo más.
                            EXPECT_GE(*Fila("espiras2").Valor(*d), N2c);
                            EXPECT_GE(*Fila("V2_vacio_espiras").Valor(*d),
                                      *Fila("V2_vacio").Valor(*d));
                        }
                }
    EXPECT_GT(comprobados, 0);
}

// El dibujo desborda si y solo si el bobinado no cabe, también en el borde mismo del 40 %.
TEST(Detalle, ElDibujoDesbordaSoloSiNoCabe) {
    std::vector<Detalle> detalles;
    for (const char* f : {"25", "50", "400"})
        for (const char* i2 : {"0.5", "2", "8", "16"})
            for (const char* chapa : {"auto", "medida", "EI-42", "EI-150"}) {
                const std::optional<Detalle> d = DetalleDeLaHoja(
                    HojaCalculada({f, "220", "24", i2}), Formato{}, Elegida({{"chapa", chapa}}));
                ASSERT_TRUE(d.has_value());
                detalles.push_back(*d);
            }
    // Ku apenas por encima del límite, y justo en él.
    Detalle justo = DetalleDe(Tipico, Elegida({{"chapa", "medida"}}));
    justo.comprobacion.ajuste.Ku = FactorDeCobre;
    justo.comprobacion.ajuste.cabe = true;
    detalles.push_back(justo);
    justo.comprobacion.ajuste.Ku = std::nextafter(FactorDeCobre, 1.0);
    justo.comprobacion.ajuste.cabe = false;
    detalles.push_back(justo);

    for (const Detalle& d : detalles) {
        const Geometria& g = d.comprobacion.geometria;
        const bool cabe = d.comprobacion.ajuste.cabe;
        const auto p = CalcularPartesDelDibujo(d);
        ASSERT_TRUE(p.has_value()) << g.chapa;
        EXPECT_EQ(p->Desborda(), !cabe) << g.chapa << " Ku " << *d.comprobacion.ajuste.Ku;
        const auto ancho = [&](TipoDeParte tipo) {
            double suma = 0;
            for (const ParteDelDibujo& parte : p->partes)
                suma += parte.tipo == tipo ? parte.lugar.ancho : 0;
            return suma;
        };
        const double ventana = ancho(TipoDeParte::Ventana);
        const double dentro = ancho(TipoDeParte::Bobinado) + ancho(TipoDeParte::Libre);
        EXPECT_NEAR(dentro, ventana, 1e-9 * ventana) << g.chapa;
        EXPECT_GE(ancho(TipoDeParte::Libre), 0);
        // La ventana y la lengüeta, en la proporción de la chapa elegida.
        EXPECT_NEAR(ventana / ancho(TipoDeParte::Lengueta), 2 * *g.ventana_ancho / *g.a, 1e-9);
        EXPECT_NEAR(p->Primera(TipoDeParte::Ventana)->lugar.alto / ventana,
                    *g.ventana_alto / *g.ventana_ancho, 1e-9);
        EXPECT_EQ(DescripcionDelDibujo(d, Formato{}, NombresDelDibujo::DeLaHoja).find("no cabe") !=
                      std::string::npos,
                  !cabe);
    }
}

TEST(Detalle, LaCaidaIgualAV2NoDejaTension) {
    // Con I2 = 1 A la caída es Req = 2,117 V; con V2 en ese mismo valor no queda nada.
    const Eleccion medida = Elegida({{"chapa", "medida"}});
    const Detalle base = DetalleDe(ChicoCon(1), medida);
    const Detalle d =
        DetalleDe(Con(ChicoCon(1), &NumerosDeLaHoja::V2, *Fila("dV").Valor(base)), medida);
    EXPECT_FALSE(Fila("V2_carga").Valor(d).has_value());
    EXPECT_FALSE(Fila("espiras2").Valor(d).has_value());
}

TEST(Detalle, DesdeLaHojaEnCadaSeparador) {
    // Las secciones normalizadas van siempre con punto; lo demás, con el separador vigente.
    for (const char* separador : {".", ","}) {
        const Formato formato = ConSeparador(separador);
        const std::string dos = std::string("2") + separador + "5";
        const HojaTrafo hoja = HojaCalculada({"50", "220", "12", dos}, formato);
        const std::optional<Detalle> detalle = DetalleDeLaHoja(hoja, formato);
        ASSERT_TRUE(detalle.has_value()) << separador;
        EXPECT_DOUBLE_EQ(*detalle->nucleo.bobinados.at(1).I, 2.5);
        EXPECT_DOUBLE_EQ(*detalle->nucleo.bobinados.at(1).alambre.SN, 1.04);
        EXPECT_DOUBLE_EQ(*detalle->nucleo.P, 30);
        EXPECT_DOUBLE_EQ(*detalle->nucleo.S, *TextoAReal64(hoja.Seccion, formato));
        // El renglón de los datos los copia de la hoja, con su separador.
        EXPECT_EQ(DatosDeLaComprobacion(hoja),
                  "Para f = 50 Hz, V1 = 220 V, V2 = 12 V, I2 = " + dos + " A");
        const std::string copia = TextoParaCopiar(hoja, *detalle, formato);
        EXPECT_EQ(copia.rfind(
                      DatosDeLaComprobacion(hoja) + "\n\n" + std::string(TituloDetalle) + '\n', 0),
                  0U);
    }
}

TEST(Detalle, ElEjemploTipicoDesdeLaHoja) {
    const NumerosDeLaHoja datos = DatosDeLaHoja({"50", "220", "12", "2"});
    EXPECT_DOUBLE_EQ(datos.S, 6.197209);
    EXPECT_DOUBLE_EQ(datos.V1, 220);
    EXPECT_DOUBLE_EQ(datos.f, 50);
    const Detalle d = *DetalleDeLaHoja(HojaCalculada({"50", "220", "12", "2"}), Formato{});
    EXPECT_EQ(d.comprobacion.geometria.chapa, "EI-66");
    CompararACuatroCifras(d, {{"b", 29}, {"Ku", 0.3766}, {"T_bobinado", 61.08}});
    EXPECT_EQ(DetalleDeLaHoja(HojaCalculada({"25", "220", "12", "2"}), Formato{})
                  ->comprobacion.geometria.chapa,
              "EI-96");
    // Las cifras de la hoja a mano, llevadas por las mismas etapas, dan lo mismo.
    for (const CifraDetalle& c : CifrasDetalle) {
        const Cifra mano = c.Valor(DetalleDe(datos));
        const Cifra hoja = c.Valor(d);
        ASSERT_EQ(mano.has_value(), hoja.has_value()) << c.Nombre;
        if (mano) {
            EXPECT_NEAR(*mano, *hoja, 1e-6 * std::fabs(*hoja)) << c.Nombre;
        }
    }
}

TEST(Detalle, SinHojaCompletaNoHayComprobacion) {
    const HojaTrafo completa = HojaCalculada({"50", "220", "12", "2"});
    for (const CampoDeHoja campo :
         {&HojaTrafo::Lado, &HojaTrafo::Nºesp1, &HojaTrafo::Nºesp2, &HojaTrafo::SeccionNormalizada1,
          &HojaTrafo::SeccionNormalizada2, &HojaTrafo::Corriente1, &HojaTrafo::Corrientedato,
          &HojaTrafo::Tension2, &HojaTrafo::Seccion1, &HojaTrafo::Seccion2, &HojaTrafo::Seccion,
          &HojaTrafo::Tension1, &HojaTrafo::Frecuencia, &HojaTrafo::Potencia}) {
        for (const char* texto : {"", "abc", "1E999"}) {
            HojaTrafo hoja = completa;
            hoja.*campo = texto;
            EXPECT_FALSE(DetalleDeLaHoja(hoja, Formato{}).has_value())
                << CampoDe(campo).Nombre << " = \"" << texto << "\"";
        }
    }
    EXPECT_FALSE(DetalleDeLaHoja(HojaTrafo{}, Formato{}).has_value());

    // Sin la hoja completa delante, una cifra que no es un número finito y no negativo no se
    // comprueba.
    for (const CampoDeHoja campo :
         {&HojaTrafo::Lado, &HojaTrafo::Nºesp1, &HojaTrafo::Nºesp2, &HojaTrafo::SeccionNormalizada2,
          &HojaTrafo::Tension2, &HojaTrafo::Seccion1, &HojaTrafo::Seccion, &HojaTrafo::Tension1,
          &HojaTrafo::Frecuencia, &HojaTrafo::Potencia, &HojaTrafo::Corriente2})
        for (const char* malo : {"-1", "1E999", "x"}) {
            HojaTrafo hoja = completa;
            hoja.*campo = malo;
            EXPECT_FALSE(ComprobarLaHoja(hoja, Formato{}).has_value())
                << CampoDe(campo).Nombre << " = " << malo;
        }
}

// Una hoja completa puede llevar espiras en 0: la cifra de 32 bits se hace cero con una V2
// ínfima. También tiene su comprobación; lo que no se puede calcular queda fuera de escala.
TEST(Detalle, UnaHojaConEspirasEnCeroTambienSeComprueba) {
    const HojaTrafo n2Nulo = HojaCalculada({"1e33", "5", "10.351e-42", "45"});
    ASSERT_EQ(n2Nulo.Nºesp2, "0");
    const std::optional<Detalle> d = DetalleDeLaHoja(n2Nulo, Formato{});
    ASSERT_TRUE(d.has_value());
    EXPECT_EQ(Fila("dV").Valor(*d), 0.0);
    EXPECT_EQ(Fila("espiras2").Valor(*d), 0.0);
    EXPECT_EQ(Fila("V2_carga").Valor(*d), 10.351e-42);

    // Sin espiras en ninguno de los dos, la relación es 0/0: no hay caída, y lo que depende de
    // ella está fuera de escala, no "iguala o supera V2" ni "no converge".
    const HojaTrafo ambosNulos = HojaCalculada({"3e38", "1e-25", "1e-30", "1"});
    ASSERT_EQ(ambosNulos.Nºesp1, "0");
    ASSERT_EQ(ambosNulos.Nºesp2, "0");
    const std::optional<Detalle> c = DetalleDeLaHoja(ambosNulos, Formato{});
    ASSERT_TRUE(c.has_value());
    EXPECT_FALSE(Fila("dV").Valor(*c).has_value());
    EXPECT_FALSE(Fila("V2_carga").Valor(*c).has_value());
    EXPECT_EQ(MotivoDe(Fila("V2_carga"), *c), SinValor::Nunca);
    EXPECT_EQ(MotivoDe(Fila("N2_compensado"), *c), SinValor::Nunca);
    const std::string texto = TextoDetalle(*c, Formato{});
    EXPECT_NE(texto.find("fuera de escala"), std::string::npos) << texto;
    EXPECT_EQ(texto.find(MotivoSinValor(SinValor::CaidaExcesiva)), std::string::npos) << texto;
    EXPECT_EQ(texto.find(MotivoSinValor(SinValor::SinCompensacion)), std::string::npos) << texto;
}

TEST(Detalle, LasCifrasQueDesbordanQuedanSinValor) {
    // Un lado ínfimo y corrientes enormes: la caída desborda el doble.
    NumerosDeLaHoja d = Chico;
    d.L = 1e-200;
    d.I1 = d.I2 = 1e200;
    for (const char* chapa : {"auto", "medida"}) {
        const Detalle r = DetalleDe(d, Elegida({{"chapa", chapa}}));
        for (const CifraDetalle& c : CifrasDetalle) {
            const Cifra cifra = c.Valor(r);
            EXPECT_TRUE(!cifra || std::isfinite(*cifra)) << c.Nombre;
        }
        EXPECT_FALSE(r.comprobacion.cobre.Pcu.has_value());
        EXPECT_FALSE(r.comprobacion.calor.T_bobinado.has_value());
        EXPECT_FALSE(r.comprobacion.calor.dentro_de_clase);
        EXPECT_EQ(CifraATexto(Fila("Pcu"), r, Formato{}), "—");
    }
}

TEST(Detalle, CadaCifraSeEscribeComoLaLeeQuienBobina) {
    struct Caso {
        const char* cifra;
        double valor;
        const char* separador;
        const char* texto;
    };
    for (const Caso& c : std::vector<Caso>{
             {"largo1", 182.58632, ".", "182.6"},
             {"largo1", 182.58632, ",", "182,6"},
             {"R2_75", 0.31937912, ".", "0.3194"},
             {"a", 1613.63, ".", "1614"},
             {"a", 123456.7, ".", "123457"},
             {"a", 9.99996, ".", "10.00"},
             {"a", 0.000123456, ".", "0.0001235"},
             // Un entero exacto no tiene nada que redondear.
             {"b", 29, ".", "29"},
             {"a", 19.05, ",", "19,05"},
             // Fuera de [1e-4, 1e7), con exponente.
             {"a", 1e7, ".", "1.000e+07"},
             {"a", 9999999.4, ".", "9999999"},
             {"a", 0.0000999, ",", "9,990e-05"},
             {"Pcu", 1.2345678e63, ",", "1,235e+63"},
             {"espiras1", 8.068e34, ".", "8.068e+34"},
             // Todo porcentaje, con un decimal; Ku es una fracción.
             {"Ku", 0.29415, ",", "29,4"},
             {"Ku", 0.40449, ".", "40.4"},
             {"Ku", 1.471e31, ".", "1.471e+33"},
             {"regulacion", 11.204, ".", "11.2"},
             {"rendimiento", 82.78097, ",", "82,8"},
             {"espiras2", 97, ".", "97"},
             {"d1_metrico", 0.224, ",", "0,224"},
             {"d2_metrico", 1, ".", "1.000"},
         }) {
        EXPECT_EQ(EscribirCifra(c.valor, Fila(c.cifra).Como, ConSeparador(c.separador)), c.texto)
            << c.cifra << " " << c.valor;
    }
}

TEST(Detalle, ElVeredictoEscribeCadaCifraComoSuFila) {
    const Formato coma = ConSeparador(",");
    EXPECT_EQ(VeredictoDetalle(DetalleDe(Tipico), coma),
              "Chapa EI-66 con pila de 29 mm: el bobinado cabe (37,7 % de cobre) y su "
              "temperatura media llega a 61,08 °C con 40 °C de ambiente, dentro de la clase A "
              "(105 °C).");
    EXPECT_EQ(VeredictoDetalle(DetalleDe(Tipico, Elegida({{"chapa", "EI-57"}})), Formato{}),
              "Chapa EI-57 con pila de 33 mm: el bobinado no cabe (50.2 % de cobre, más del "
              "40.0 %) y su temperatura media llega a 62.43 °C con 40 °C de ambiente, dentro de "
              "la clase A (105 °C).");
    const std::string aMedida = VeredictoDetalle(
        DetalleDe(Chico, Elegida({{"chapa", "medida"}, {"ambiente", "-12.5"}})), Formato{});
    EXPECT_TRUE(aMedida.starts_with(
        "Chapa a medida, con lengüeta de 10 mm y pila de 10 mm: el bobinado cabe (26.7 % de "
        "cobre) y su temperatura media llega a "))
        << aMedida;
    EXPECT_TRUE(aMedida.ends_with(
        " °C con -12.5 °C de ambiente, más de lo que admite la clase A (105 °C)."))
        << aMedida;

    // En el borde del redondeo: 40,449 % es 40,4 en su fila y en el veredicto.
    Detalle d = DetalleDe(Tipico);
    for (const double ku : {0.40449, 0.40451, 0.0995, 2.8}) {
        d.comprobacion.ajuste.Ku = ku;
        d.comprobacion.ajuste.cabe = ku <= FactorDeCobre;
        const std::string fila = CifraATexto(Fila("Ku"), d, coma);
        EXPECT_NE(VeredictoDetalle(d, coma).find("(" + fila + " % de cobre"), std::string::npos)
            << ku;
    }
    d.comprobacion.ajuste.Ku = 0.40449;
    EXPECT_EQ(CifraATexto(Fila("Ku"), d, coma), "40,4");
}

TEST(Detalle, ElTextoAgrupaPorEtapasYAlineaLasCifras) {
    const Detalle d = DetalleDe(Tipico);
    const std::string texto = TextoDetalle(d, ConSeparador(","));
    EXPECT_NE(texto.find(VeredictoDetalle(d, ConSeparador(",")) + "\n"), std::string::npos);
    EXPECT_NE(texto.find(" : 1,265 V\n"), std::string::npos) << texto;
    EXPECT_NE(texto.find(" : 100 Nº esp\n"), std::string::npos) << texto;
    EXPECT_NE(texto.find(" : EI-66\n"), std::string::npos) << texto;
    EXPECT_EQ(texto.back(), '\n');

    // Cada renglón con " : " tiene los dos puntos en la misma columna (contada en caracteres,
    // no en bytes), y las etapas salen en su orden, cada una con sus cifras.
    std::vector<std::size_t> columnas;
    std::vector<std::string> titulos;
    std::size_t cifras = 0;
    for (std::size_t inicio = 0; inicio < texto.size();) {
        const std::size_t fin = texto.find('\n', inicio);
        const std::string renglon = texto.substr(inicio, fin - inicio);
        inicio = fin + 1;
        for (const TituloDeEtapa& e : EtapasDetalle)
            if (renglon == e.Titulo)
                titulos.push_back(renglon);
        const std::size_t dos = renglon.find(" : ");
        if (dos == std::string::npos)
            continue;
        const std::string antes = renglon.substr(0, dos);
        columnas.push_back(static_cast<std::size_t>(
            std::count_if(antes.begin(), antes.end(), [](char c) { return (c & 0xC0) != 0x80; })));
        ++cifras;
    }
    EXPECT_EQ(cifras, CifrasDetalle.size() + RasgosDetalle.size());
    EXPECT_EQ(std::count(columnas.begin(), columnas.end(), columnas.front()),
              static_cast<std::ptrdiff_t>(columnas.size()));
    ASSERT_EQ(titulos.size(), EtapasDetalle.size());
    for (std::size_t k = 0; k < titulos.size(); ++k)
        EXPECT_EQ(titulos[k], EtapasDetalle[k].Titulo);

    const Detalle sinCaida = DetalleDe(ChicoCon(10), Elegida({{"chapa", "medida"}}));
    const std::string conRaya = TextoDetalle(sinCaida, Formato{});
    EXPECT_NE(conRaya.find(" : — (la caída en los bobinados iguala o supera V2)\n"),
              std::string::npos);
    EXPECT_NE(conRaya.find(" : — (la compensación de la caída no converge)\n"), std::string::npos);
}

// Los supuestos dicen lo que esta comprobación usó: la chapa, el alambre y el acero elegidos.
TEST(Detalle, LosSupuestosSiguenALaEleccion) {
    struct Caso {
        const char* nombre;
        Eleccion eleccion;
        std::vector<std::string_view> dicen;
        std::vector<std::string_view> callan;
    };
    for (const Caso& c : std::vector<Caso>{
             {"automatica",
              Eleccion{},
              {"La elección automática", "alambre AWG de la hoja", "acero desconocido (8 W/kg"},
              {"chapa a medida", "IEC 60317"}},
             {"a_medida_con_metrico",
              Elegida({{"chapa", "medida"}, {"alambre", "metrico"}, {"acero", "m400-50a"}}),
              {"chapa a medida", "ventana de 0,5 por 1,5 lengüetas", "IEC 60317",
               "M400-50A (4 W/kg a 1,5 T y 50 Hz)"},
              {"La elección automática", "alambre AWG de la hoja"}},
         }) {
        const std::string texto =
            TextoDeSupuestos(DetalleDe(Tipico, c.eleccion), ConSeparador(","));
        EXPECT_TRUE(texto.starts_with(SupuestosDetalle)) << c.nombre;
        for (const std::string_view t : c.dicen)
            EXPECT_NE(texto.find(t), std::string::npos) << c.nombre << ": " << t << "\n" << texto;
        for (const std::string_view t : c.callan)
            EXPECT_EQ(texto.find(t), std::string::npos) << c.nombre << ": " << t << "\n" << texto;
    }
}

} // namespace

namespace {

// Una hoja es completa solo si sus resultados son los de sus datos, sin avisos: un cálculo
// rechazado deja a la vista los resultados del anterior junto a los datos nuevos.
TEST(Detalle, SoloLaHojaDeUnCalculoSinAvisosEstaCompleta) {
    const HojaTrafo tipica = HojaCalculada({"50", "220", "12", "2"});
    EXPECT_TRUE(HojaCompleta(tipica, Formato{}));
    EXPECT_TRUE(DetalleDeLaHoja(tipica, Formato{}).has_value());

    HojaTrafo rechazada = tipica;
    rechazada.Tension2 = "300";
    AvisoAnotado aviso;
    Calcular(rechazada, aviso, Formato{});
    ASSERT_FALSE(aviso.textos.empty());
    EXPECT_EQ(rechazada.Potencia, tipica.Potencia) << "el cálculo rechazado no toca la hoja";
    EXPECT_FALSE(HojaCompleta(rechazada, Formato{}));
    EXPECT_FALSE(DetalleDeLaHoja(rechazada, Formato{}).has_value());

    // Tres avisos (potencia de más e I2 fuera de la tabla): hay cifras, pero no comprobación.
    HojaTrafo conAvisos = HojaConEntradas({"50", "220", "1", "320"});
    Calcular(conAvisos, aviso, Formato{});
    EXPECT_FALSE(conAvisos.Potencia.empty());
    EXPECT_FALSE(HojaCompleta(conAvisos, Formato{}));

    EXPECT_FALSE(HojaCompleta(HojaTrafo{}, Formato{}));
    HojaTrafo retocada = tipica;
    retocada.Lado = "2.5";
    EXPECT_FALSE(HojaCompleta(retocada, Formato{}));
}

// Cada elección se lee de su texto, o se rechaza con un mensaje que dice qué valores sirven y
// deja la elección como estaba.
struct CasoEleccion {
    const char* nombre;
    std::string_view opcion;
    std::string_view texto;
    const char* separador;
    // Sin mensaje: la elección cambia así.
    std::optional<Eleccion> queda;
    std::vector<std::string_view> mensaje;
};

std::ostream& operator<<(std::ostream& os, const CasoEleccion& c) { return os << c.nombre; }

Eleccion Con(Eleccion e, const std::function<void(Eleccion&)>& cambiar) {
    cambiar(e);
    return e;
}

// La de partida no es la de omisión, para ver que un rechazo no la toca.
const Eleccion Partida = Con(Eleccion{}, [](Eleccion& e) {
    e.modo = ModoDeChapa::AMedida;
    e.clase = Clases.back();
    e.ambiente = 25;
});

class Elecciones : public testing::TestWithParam<CasoEleccion> {};

TEST_P(Elecciones, SeLeenORechazanConLosValoresQueSirven) {
    const CasoEleccion& c = GetParam();
    const OpcionDeEleccion* opcion = nullptr;
    for (const OpcionDeEleccion& o : OpcionesDeEleccion)
        if (o.Nombre == c.opcion)
            opcion = &o;
    ASSERT_NE(opcion, nullptr);
    Eleccion e = Partida;
    const std::optional<std::string> error = opcion->Elegir(c.texto, ConSeparador(c.separador), e);
    if (c.queda) {
        EXPECT_FALSE(error.has_value()) << *error;
        EXPECT_EQ(e, *c.queda);
        return;
    }
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(e, Partida);
    for (const std::string_view texto : c.mensaje)
        EXPECT_NE(error->find(texto), std::string::npos) << texto << "\n" << *error;
}

INSTANTIATE_TEST_SUITE_P(
    Detalle, Elecciones,
    testing::Values(
        CasoEleccion{"chapa_del_catalogo",
                     "chapa",
                     "ei-66",
                     ".",
                     Con(Partida,
                         [](Eleccion& e) {
                             e.modo = ModoDeChapa::DelCatalogo;
                             e.chapa = *BuscarFila(Chapas, "EI-66");
                         }),
                     {}},
        CasoEleccion{"chapa_automatica",
                     "chapa",
                     "AUTO",
                     ".",
                     Con(Partida, [](Eleccion& e) { e.modo = ModoDeChapa::Automatica; }),
                     {}},
        CasoEleccion{"chapa_que_no_existe",
                     "chapa",
                     "EI-67",
                     ".",
                     std::nullopt,
                     {"«EI-67»", "auto, medida, EI-28, EI-35", "EI-133 o EI-150."}},
        CasoEleccion{"acero",
                     "acero",
                     "M400-50A",
                     ".",
                     Con(Partida, [](Eleccion& e) { e.acero = *BuscarFila(Aceros, "M400-50A"); }),
                     {}},
        CasoEleccion{"acero_que_no_existe",
                     "acero",
                     "M400",
                     ".",
                     std::nullopt,
                     {"«M400»", "M270-35A, M330-50A", "M1000-65A o desconocido."}},
        CasoEleccion{"clase",
                     "clase",
                     "f",
                     ".",
                     Con(Partida, [](Eleccion& e) { e.clase = *BuscarFila(Clases, "F"); }),
                     {}},
        CasoEleccion{"clase_que_no_existe", "clase", "C", ".", std::nullopt, {"A, E, B, F o H."}},
        CasoEleccion{"ambiente_en_el_borde",
                     "ambiente",
                     "-40",
                     ".",
                     Con(Partida, [](Eleccion& e) { e.ambiente = -40; }),
                     {}},
        CasoEleccion{"ambiente_con_coma",
                     "ambiente",
                     "35,5",
                     ",",
                     Con(Partida, [](Eleccion& e) { e.ambiente = 35.5; }),
                     {}},
        CasoEleccion{"ambiente_de_mas",
                     "ambiente",
                     "80.5",
                     ".",
                     std::nullopt,
                     {"«80.5»", "fuera de rango", "de -40 a 80 °C."}},
        CasoEleccion{
            "ambiente_de_menos", "ambiente", "-41", ".", std::nullopt, {"de -40 a 80 °C."}},
        CasoEleccion{
            "ambiente_infinito", "ambiente", "1e999", ".", std::nullopt, {"fuera de rango"}},
        CasoEleccion{"ambiente_que_no_es_numero",
                     "ambiente",
                     "tibio",
                     ",",
                     std::nullopt,
                     {"«tibio» no es un número", "de -40 a 80 °C", "\",\" como separador"}},
        CasoEleccion{"alambre",
                     "alambre",
                     "Metrico",
                     ".",
                     Con(Partida, [](Eleccion& e) { e.alambre = SistemaDeAlambre::Metrico; }),
                     {}},
        CasoEleccion{"alambre_que_no_existe",
                     "alambre",
                     "cobre",
                     ".",
                     std::nullopt,
                     {"«cobre»", "awg o metrico."}}),
    [](const auto& info) { return std::string(info.param.nombre); });

// Lo que cada opción escribe de la elección se lee de vuelta a la misma elección.
TEST(Detalle, CadaEleccionSeEscribeComoSeLee) {
    for (const Eleccion& inicial : {Eleccion{},
                                    Elegida({{"chapa", "EI-105"},
                                             {"acero", "M270-35A"},
                                             {"clase", "H"},
                                             {"ambiente", "-12.5"},
                                             {"alambre", "metrico"}}),
                                    Elegida({{"chapa", "medida"}})}) {
        for (const OpcionDeEleccion& o : OpcionesDeEleccion) {
            Eleccion leida = Eleccion{};
            const std::optional<std::string> error =
                o.Elegir(o.Escribir(inicial, Formato{}), Formato{}, leida);
            EXPECT_FALSE(error.has_value()) << o.Nombre << ": " << *error;
            EXPECT_EQ(o.Escribir(leida, Formato{}), o.Escribir(inicial, Formato{})) << o.Nombre;
        }
    }
}

} // namespace

// Las ventanas y la página arman sus cajas con FormaDelDetalle antes de cualquier cálculo, y
// después ponen cada renglón de la lista en la caja de su lugar: toda comprobación tiene que dar
// esos mismos bloques y renglones, en el mismo orden, tenga o no cada cifra su valor.
TEST(Detalle, CadaComprobacionTieneLaFormaDeLaLista) {
    const auto forma = [](const RenglonesDeResultado& lista) {
        std::vector<std::string> textos;
        for (const BloqueDeResultados& bloque : lista) {
            textos.push_back(bloque.titulo);
            for (const RenglonDeResultado& r : bloque.renglones)
                textos.push_back(std::string(r.clave) + '|' + std::string(r.etiqueta) + '|' +
                                 std::string(r.unidad));
        }
        return textos;
    };
    const std::vector<std::string> esperada = forma(FormaDelDetalle());
    struct Caso {
        std::array<std::string, 4> datos;
        Eleccion eleccion;
    };
    for (const Caso& c :
         std::vector<Caso>{{{"50", "220", "12", "2"}, {}},
                           {{"50", "220", "12", "2"}, Elegida({{"chapa", "medida"}})},
                           {{"3e38", "1e-25", "1e-30", "1"}, {}},
                           {{"50", "220", "5", "60"}, Elegida({{"alambre", "metrico"}})},
                           {{"25", "220", "24", "16"}, Elegida({{"chapa", "EI-28"}})}}) {
        const std::optional<Detalle> d =
            DetalleDeLaHoja(HojaCalculada(c.datos), Formato{}, c.eleccion);
        ASSERT_TRUE(d.has_value()) << c.datos[0] << ' ' << c.datos[3];
        EXPECT_EQ(forma(RenglonesDelDetalle(*d)), esperada) << c.datos[0] << ' ' << c.datos[3];
    }
}
