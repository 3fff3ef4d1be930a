#include "Calculo.h"
#include "Detalle.h"
#include "HojaDeBobinado.h"
#include "PartesDelDibujo.h"
#include "PruebasNucleo.h"
#include "Renglones.h"
#include "SumaDelDibujo.h"
#include "TablaAWG.h"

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
        // El diámetro, el de la fila de la tabla de esa sección normalizada.
        std::string_view D;
        for (const FilaAWG& fila : TablaAWG)
            if (fila.Cota == SN)
                D = fila.D;
        b.alambre = ElegirAlambre(S, SN, "", D, eleccion.alambre);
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

// Las cifras de cada caso, trabajadas a mano aparte, capa por capa, desde las reglas del
// carrete (véanse las cuentas en los comentarios).
INSTANTIATE_TEST_SUITE_P(
    Detalle, Casos,
    testing::Values(
        // La elección automática: EI-28 a EI-76 no dan cabida. EI-84, pila ⌈619,7/28⌉ = 23 mm:
        // carrete de 14 − (0,84 + 0,0835·14) = 11,99 por 42 − (1,61 + 0,0376·42) = 38,81 mm,
        // con la primera capa a 1,005 mm de la lengüeta. Primario de 0,2268 + 0,0678·0,2268^0,61
        // = 0,2542 mm, ⌊0,9·32,81/0,2542⌋ = 116 por capa: 1614 espiras en 14 capas, la última
        // de 106, con papel de 0,038: 4,053 mm. Cinta de 0,30. Secundario de 1,087 mm, 27 por
        // capa; 100 espiras (con 99, 11,97 V a plena carga) en 4 capas, la última de 19, papel
        // de 0,178: 4,883 mm. Cinta exterior de 0,20: 9,437 mm, 2,554 libres. Cada capa, sus
        // espiras por 2(28 + 23) + 2π·x: 195,2 y 15,01 m. I1 = 100·2/1614 = 0,1239 A. Pcu a
        // 75 °C = 3,106 W; a la temperatura que llega, 2,953 W, que con Pfe = 2,786 W en
        // 252,8 cm² dan 19,74 K.
        CasoDetalle{"tipico_automatica",
                    Tipico,
                    Eleccion{},
                    {{"a", 28},
                     {"b", 23},
                     {"Wa", 588},
                     {"Acu", 146.6},
                     {"Ku", 0.2493},
                     {"Wb", 11.99},
                     {"Hb", 38.81},
                     {"ocupado", 9.437},
                     {"libre", 2.554},
                     {"capas1", 14},
                     {"capas2", 4},
                     {"espiras_por_capa1", 116},
                     {"espiras_por_capa2", 27},
                     {"espiras_ultima_capa1", 106},
                     {"espiras_ultima_capa2", 19},
                     {"d_exterior1", 0.2542},
                     {"d_exterior2", 1.087},
                     {"papel1", 0.038},
                     {"papel2", 0.178},
                     {"margen1", 3},
                     {"margen2", 3},
                     {"t1", 4.053},
                     {"t2", 4.883},
                     {"MLT1", 121.0},
                     {"MLT2", 150.1},
                     {"largo1", 195.2},
                     {"largo2", 15.01},
                     {"R1_75", 102.3},
                     {"R2_75", 0.3837},
                     {"Pcu", 3.106},
                     {"masa1", 69.43},
                     {"masa2", 109.4},
                     {"Req", 0.7766},
                     {"dV", 1.553},
                     {"V2_carga", 10.72},
                     {"regulacion", 12.86},
                     {"N2_compensado", 99.31},
                     {"V2_vacio", 13.54},
                     {"espiras1", 1614},
                     {"espiras2", 100},
                     {"V2_vacio_espiras", 13.63},
                     {"V2_carga_espiras", 12.08},
                     {"I1_carga", 0.1239},
                     {"masa_hierro", 0.7946},
                     {"B", 0.9931},
                     {"Pfe", 2.786},
                     {"perdidas", 5.740},
                     {"rendimiento", 80.70},
                     {"superficie", 252.8},
                     {"dT", 19.74},
                     {"T_bobinado", 59.74},
                     {"Pcu_T", 2.953},
                     {"limite_clase", 100},
                     {"d1_metrico", 0.224},
                     {"d2_metrico", 1.000}},
                    "EI-84",
                    true,
                    true},
        // Grado 2: 0,2684 y 1,120 mm con esmalte, 110 y 26 por capa: 15 capas (la última de
        // 74) y 4 (la última de 22); 10,07 mm.
        CasoDetalle{"tipico_reforzado_grado_2",
                    Tipico,
                    Elegida({{"esmalte", "2"}}),
                    {{"b", 23},
                     {"ocupado", 10.07},
                     {"libre", 1.920},
                     {"capas1", 15},
                     {"capas2", 4},
                     {"espiras_por_capa1", 110},
                     {"espiras_por_capa2", 26},
                     {"espiras_ultima_capa1", 74},
                     {"espiras_ultima_capa2", 22},
                     {"d_exterior1", 0.2684},
                     {"d_exterior2", 1.120},
                     {"espiras2", 100},
                     {"T_bobinado", 59.65}},
                    "EI-84",
                    true,
                    true},
        // Básico: márgenes de 1,5 mm y una capa de cinta. EI-66 no cabe (2,137 mm de más);
        // EI-76, pila de 25 mm, carrete de 10,80 por 35,06: 113 y 26 por capa, 9,529 mm.
        CasoDetalle{"tipico_basico_grado_1",
                    Tipico,
                    Elegida({{"aislamiento", "basico"}}),
                    {{"b", 25},
                     {"margen1", 1.5},
                     {"ocupado", 9.529},
                     {"libre", 1.271},
                     {"capas1", 15},
                     {"capas2", 4},
                     {"espiras_por_capa1", 113},
                     {"espiras_por_capa2", 26},
                     {"espiras_ultima_capa1", 32},
                     {"espiras_ultima_capa2", 22},
                     {"espiras2", 100},
                     {"T_bobinado", 61.00}},
                    "EI-76",
                    true,
                    true},
        CasoDetalle{"tipico_basico_grado_2",
                    Tipico,
                    Elegida({{"aislamiento", "basico"}, {"esmalte", "2"}}),
                    {{"b", 25},
                     {"ocupado", 10.18},
                     {"libre", 0.6226},
                     {"capas1", 16},
                     {"capas2", 4},
                     {"espiras_por_capa1", 107},
                     {"espiras_por_capa2", 25},
                     {"espiras_ultima_capa1", 9},
                     {"espiras_ultima_capa2", 25},
                     {"espiras2", 100},
                     {"T_bobinado", 60.90}},
                    "EI-76",
                    true,
                    true},
        // Dividido: dos cámaras de (35,06 − 1)/2 = 17,03 mm sin márgenes, cada una con su
        // cinta exterior. El primario, 60 por capa en 27 capas: 7,852 + 0,20; el secundario,
        // 14 por capa en 8: 9,945 + 0,20 = 10,14 mm, la cámara más llena.
        CasoDetalle{"tipico_dividido_grado_1",
                    Tipico,
                    Elegida({{"aislamiento", "dividido"}}),
                    {{"b", 25},
                     {"margen1", 0},
                     {"ocupado", 10.14},
                     {"libre", 0.6547},
                     {"capas1", 27},
                     {"capas2", 8},
                     {"espiras_por_capa1", 60},
                     {"espiras_por_capa2", 14},
                     {"espiras_ultima_capa1", 54},
                     {"espiras_ultima_capa2", 2},
                     {"t1", 7.852},
                     {"t2", 9.945},
                     {"espiras2", 100},
                     {"T_bobinado", 60.72}},
                    "EI-76",
                    true,
                    true},
        CasoDetalle{"tipico_dividido_grado_2",
                    Tipico,
                    Elegida({{"aislamiento", "dividido"}, {"esmalte", "2"}}),
                    {{"b", 25},
                     {"ocupado", 10.40},
                     {"libre", 0.3961},
                     {"capas1", 29},
                     {"capas2", 8},
                     {"espiras_por_capa1", 57},
                     {"espiras_por_capa2", 13},
                     {"espiras_ultima_capa1", 18},
                     {"espiras_ultima_capa2", 9},
                     {"espiras2", 100},
                     {"T_bobinado", 60.81}},
                    "EI-76",
                    true,
                    true},
        // EI-66, pila de 29 mm: 85 y 19 por capa, 19 capas y 6, 101 espiras en el secundario:
        // 13,43 mm en 9,242.
        CasoDetalle{
            "tipico_en_EI_66_no_cabe",
            Tipico,
            Elegida({{"chapa", "EI-66"}}),
            {{"b", 29}, {"Ku", 0.4060}, {"ocupado", 13.43}, {"libre", -4.187}, {"espiras2", 101}},
            "EI-66",
            false,
            true,
            "EI-84",
            Servicio::Sirve},
        // EI-76 con reforzado: no cabe por menos de medio milímetro.
        CasoDetalle{"tipico_en_EI_76_no_cabe_por_medio_mm",
                    Tipico,
                    Elegida({{"chapa", "EI-76"}}),
                    {{"ocupado", 11.29}, {"libre", -0.4868}, {"espiras2", 100}},
                    "EI-76",
                    false,
                    true,
                    "EI-84",
                    Servicio::Sirve},
        // EI-57 con pila de 33 mm: 16,15 mm en 7,890.
        CasoDetalle{"tipico_en_EI_57_no_cabe",
                    Tipico,
                    Elegida({{"chapa", "EI-57"}}),
                    {{"b", 33}, {"Ku", 0.5445}, {"ocupado", 16.15}, {"libre", -8.265}},
                    "EI-57",
                    false,
                    true,
                    "EI-84",
                    Servicio::Sirve},
        // A medida: a = b = 24,89 mm, ventana de 12,45 × 37,34, carrete de 10,57 por 34,33:
        // 11,58 mm no caben. B = 220/(4,44·50·1614·0,96·619,7e-6) = 1,032 T.
        CasoDetalle{"tipico_a_medida",
                    Tipico,
                    Elegida({{"chapa", "medida"}}),
                    {{"a", 24.89},
                     {"b", 24.89},
                     {"Wb", 10.57},
                     {"Hb", 34.33},
                     {"ocupado", 11.58},
                     {"libre", -1.011},
                     {"Acu", 146.6},
                     {"Ku", 0.3153},
                     {"MLT1", 120.2},
                     {"MLT2", 155.3},
                     {"largo1", 194.0},
                     {"largo2", 15.53},
                     {"R1_75", 101.7},
                     {"R2_75", 0.3970},
                     {"Pcu", 3.149},
                     {"espiras2", 100},
                     {"V2_carga_espiras", 12.06},
                     {"B", 1.032},
                     {"Pfe", 2.574},
                     {"superficie", 229.7},
                     {"T_bobinado", 60.88}},
                    "medida",
                    false,
                    true},
        // A 25 Hz las espiras se duplican: la primera chapa en que caben es EI-114, con
        // ⌈619,7/38,1⌉ = 17 mm de pila; 251 espiras en el secundario.
        CasoDetalle{"a_25_Hz_automatica",
                    Con(Con(Con(Tipico, &NumerosDeLaHoja::f, 25), &NumerosDeLaHoja::N1, 3227.259),
                        &NumerosDeLaHoja::N2, 176.0323),
                    Eleccion{},
                    {{"b", 17},
                     {"Ku", 0.3076},
                     {"ocupado", 14.99},
                     {"libre", 1.633},
                     {"espiras2", 251},
                     {"T_bobinado", 62.63}},
                    "EI-114",
                    true,
                    true},
        // 400 VA: 50 Hz, 230 V, 24 V, 16 A a medida (a = b = 49,79 mm) con 80 °C de ambiente:
        // Pcu = 21,11 W a 75 °C y 24,10 W a la temperatura que llega; con Pfe = 20,58 W en
        // 865,0 cm², 118,9 °C: más que los 100 °C medios de la clase A y menos que los 140 de
        // la F.
        CasoDetalle{"400_VA_a_80_grados_en_clase_A",
                    De400VA,
                    Elegida({{"chapa", "medida"}, {"ambiente", "80"}}),
                    {{"ocupado", 18.67},
                     {"libre", 3.306},
                     {"Pcu", 21.11},
                     {"Pcu_T", 24.10},
                     {"Pfe", 20.58},
                     {"superficie", 865.0},
                     {"T_bobinado", 118.9},
                     {"limite_clase", 100}},
                    "medida",
                    true,
                    false},
        CasoDetalle{"400_VA_a_80_grados_en_clase_F",
                    De400VA,
                    Elegida({{"chapa", "medida"}, {"ambiente", "80"}, {"clase", "F"}}),
                    {{"T_bobinado", 118.9}, {"limite_clase", 140}},
                    "medida",
                    true,
                    true},
        // 25 Hz, 220 V, 24 V, 16 A: ni EI-150 da cabida (35,02 mm en 22,08). Queda la chapa a
        // medida, que tampoco: 13,04 mm de más.
        CasoDetalle{"ninguna_chapa_sirve",
                    SinChapa,
                    Eleccion{},
                    {{"a", 49.79},
                     {"Ku", 0.6423},
                     {"ocupado", 35.02},
                     {"libre", -13.04},
                     {"T_bobinado", 86.48}},
                    "medida",
                    false,
                    true,
                    {},
                    Servicio::NoCabe},
        // Alambre métrico: 0,224 y 1,000 mm, π·d²/4 = 0,03941 y 0,7854 mm²; con esmalte 0,2513 y
        // 1,063 mm. A medida no cabe por 0,5728 mm.
        CasoDetalle{"tipico_con_alambre_metrico",
                    Tipico,
                    Elegida({{"chapa", "medida"}, {"alambre", "metrico"}}),
                    {{"Acu", 142.1},
                     {"Ku", 0.3058},
                     {"ocupado", 11.14},
                     {"libre", -0.5728},
                     {"R1_75", 102.9},
                     {"R2_75", 0.4081},
                     {"Pcu", 3.213},
                     {"N2_compensado", 99.78},
                     {"espiras2", 100},
                     {"T_bobinado", 61.26}},
                    "medida",
                    false,
                    true},
        // Un núcleo de 1 cm con 100 espiras de 0,1 mm² (0,3606 mm) en cada lado, 20 V a 20 V: a
        // = 10 mm, ventana de 5 × 15, carrete de 3,742 por 12,83, 15 espiras por capa. El
        // primario en 7 capas: 3,085 mm; el secundario, 108 espiras en 8: 3,533 mm.
        CasoDetalle{"chico",
                    Chico,
                    Elegida({{"chapa", "medida"}}),
                    {{"Wa", 75},
                     {"Acu", 20.8},
                     {"Wb", 3.742},
                     {"Hb", 12.83},
                     {"ocupado", 7.118},
                     {"libre", -3.375},
                     {"capas1", 7},
                     {"capas2", 8},
                     {"espiras_por_capa1", 15},
                     {"t1", 3.085},
                     {"t2", 3.533},
                     {"MLT1", 53.22},
                     {"MLT2", 75.22},
                     {"R1_20", 0.9176},
                     {"R2_20", 1.401},
                     {"R1_75", 1.116},
                     {"R2_75", 1.703},
                     {"Req", 3.005},
                     {"dV", 1.503},
                     {"Pcu", 0.7513},
                     {"espiras1", 100},
                     {"N2_compensado", 107.5},
                     {"espiras2", 108},
                     {"V2_vacio_espiras", 21.60},
                     {"V2_carga_espiras", 20.10},
                     {"I1_carga", 0.54},
                     {"d1_metrico", 0.400},
                     {"d2_metrico", 0.400}},
                    "medida",
                    false,
                    false},
        // I2 = 4 A: con ningún número de espiras el secundario llega a 20 V (a lo sumo 10,07):
        // la búsqueda no da espiras ni construcción.
        CasoDetalle{"compensacion_sin_solucion",
                    ChicoCon(4),
                    Elegida({{"chapa", "medida"}}),
                    {{"N2_compensado", std::nullopt},
                     {"V2_vacio", std::nullopt},
                     {"espiras2", std::nullopt},
                     {"V2_carga_espiras", std::nullopt},
                     {"ocupado", std::nullopt},
                     {"espiras1", 100}},
                    "medida",
                    false,
                    false},
        // 2000 espiras de 0,1 mm² en el primario, en 134 capas: su resistencia no deja que el
        // secundario dé tensión a plena carga con ningún número de espiras. Sin espiras no hay
        // construcción, y no cabe.
        CasoDetalle{"no_cabe",
                    Con(Chico, &NumerosDeLaHoja::N1, 2000),
                    Elegida({{"chapa", "medida"}}),
                    {{"Ku", std::nullopt}},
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
             {"sugiere", Tipico, Elegida({{"chapa", "ei-57"}}), {"la EI-84."}},
             {"pila_larga", Tipico, Elegida({{"chapa", "EI-28"}}), {"La pila de 78 mm pasa de 2"}},
             {"ninguna",
              SinChapa,
              Eleccion{},
              {"Ninguna chapa del catálogo sirve: en ninguna", "sigue con la chapa a medida"}},
             {"caliente",
              Chico,
              Elegida({{"chapa", "medida"}}),
              {"pasa del límite medio de la clase A (100 °C; 105 °C en el punto más caliente)"}},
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

// A plena carga, el secundario con las espiras a bobinar da al menos V2, y con una menos ya no;
// el N2 sin redondear queda entre las dos. Se comprueba en una rejilla de diseños calculados,
// con cada chapa, cada alambre, cada aislamiento y cada esmalte.
TEST(Detalle, LasEspirasABobinarSonLasMenosQueDanV2APlenaCarga) {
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
                        for (const char* alambre : {"awg", "metrico"})
                            for (const char* aislamiento : {"reforzado", "basico", "dividido"}) {
                                const char* esmalte = comprobados % 2 == 0 ? "1" : "2";
                                const std::optional<Detalle> d =
                                    DetalleDeLaHoja(hoja, Formato{},
                                                    Elegida({{"chapa", chapa},
                                                             {"alambre", alambre},
                                                             {"aislamiento", aislamiento},
                                                             {"esmalte", esmalte}}));
                                ASSERT_TRUE(d.has_value());
                                if (CompensacionDe(*d) != Compensacion::Converge)
                                    continue;
                                ++comprobados;
                                const double V2 = *TextoAReal64(hoja.Tension2, Formato{});
                                const double N2 = *Fila("espiras2").Valor(*d);
                                const std::string caso = std::string(f) + " " + v1 + " " + v2 +
                                                         " " + i2 + " " + chapa + " " + alambre +
                                                         " " + aislamiento + " " + esmalte;
                                EXPECT_GE(TensionACargaCon(*d, 0, N2), V2) << caso;
                                EXPECT_LT(TensionACargaCon(*d, 0, N2 - 1), V2) << caso;
                                EXPECT_EQ(*Fila("V2_carga_espiras").Valor(*d),
                                          TensionACargaCon(*d, 0, N2))
                                    << caso;
                                const double N2c = *Fila("N2_compensado").Valor(*d);
                                EXPECT_GT(N2c, N2 - 1) << caso;
                                EXPECT_LE(N2c, N2) << caso;
                            }
                }
    EXPECT_GT(comprobados, 0);
}

// El dibujo desborda si y solo si el bobinado no cabe, también en el borde mismo del carrete.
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
    const std::size_t calculados = detalles.size();
    // Lo ocupado justo en el espesor útil del carrete, y apenas por encima.
    Detalle justo = DetalleDe(Tipico, Elegida({{"chapa", "medida"}}));
    Ajuste& a = justo.comprobacion.ajuste;
    a.ocupado = a.Wb;
    a.libre = 0.0;
    a.cabe = true;
    detalles.push_back(justo);
    a.ocupado = std::nextafter(*a.Wb, 1e9);
    a.libre = *a.Wb - *a.ocupado;
    a.cabe = false;
    detalles.push_back(justo);

    for (std::size_t k = 0; k < detalles.size(); ++k) {
        const Detalle& d = detalles[k];
        const Geometria& g = d.comprobacion.geometria;
        const bool cabe = d.comprobacion.ajuste.cabe;
        const auto p = CalcularPartesDelDibujo(d);
        // Sin espiras a bobinar no hay construcción que dibujar, y no cabe.
        if (!d.comprobacion.ajuste.ocupado) {
            EXPECT_FALSE(p.has_value()) << g.chapa;
            EXPECT_FALSE(cabe) << g.chapa;
            continue;
        }
        ASSERT_TRUE(p.has_value()) << g.chapa;
        EXPECT_EQ(p->Desborda(), !cabe) << g.chapa << " libre " << *d.comprobacion.ajuste.libre;
        const auto ancho = [&](TipoDeParte tipo) {
            double suma = 0;
            for (const ParteDelDibujo& parte : p->partes)
                suma += parte.tipo == tipo ? parte.lugar.ancho : 0;
            return suma;
        };
        const double ventana = ancho(TipoDeParte::Ventana);
        // Los dos de a mano cambian el ajuste y no la construcción: no la suman.
        if (k < calculados) {
            EXPECT_EQ(FallaDeLaSuma(d, *p), "") << g.chapa;
        }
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
    // Con I2 = 10 A en el chico, ningún número de espiras da más de -6,78 V a plena carga: no
    // hay espiras a bobinar, y la tensión con las de la hoja no se juzga sin ellas.
    const Detalle d = DetalleDe(ChicoCon(10), Elegida({{"chapa", "medida"}}));
    EXPECT_FALSE(Fila("V2_carga").Valor(d).has_value());
    EXPECT_FALSE(Fila("espiras2").Valor(d).has_value());
    EXPECT_EQ(MotivoDe(Fila("V2_carga"), d), SinValor::SinCompensacion);
    EXPECT_EQ(CompensacionDe(d), Compensacion::NoConverge);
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

// 50 Hz, 230 V, 9 V y 0,3 A, trabajado a mano aparte: el primario de 5030 espiras de AWG 41
// (0,0846 mm con esmalte, papel de 0,018) pierde tanto que el secundario pide 267 espiras, no
// 197. La EI-42 (pila de 15 mm) no cabe: 8,810 mm en 5,575. La primera que sirve es la EI-54,
// pila de 12 mm: 195 y 41 espiras por capa, 26 capas (la última de 155) y 7 (la última de 21),
// 6,235 mm de 7,409.
TEST(Detalle, UnTransformadorChicoDeNueveVoltios) {
    const Detalle d = *DetalleDeLaHoja(HojaCalculada({"50", "230", "9", "0.3"}), Formato{});
    EXPECT_EQ(d.comprobacion.geometria.chapa, "EI-54");
    EXPECT_TRUE(d.comprobacion.ajuste.cabe);
    CompararACuatroCifras(d, {{"a", 18},
                              {"b", 12},
                              {"Wb", 7.409},
                              {"Hb", 24.37},
                              {"ocupado", 6.235},
                              {"libre", 1.174},
                              {"capas1", 26},
                              {"capas2", 7},
                              {"espiras_por_capa1", 195},
                              {"espiras_por_capa2", 41},
                              {"espiras_ultima_capa1", 155},
                              {"espiras_ultima_capa2", 21},
                              {"d_exterior1", 0.08462},
                              {"papel1", 0.018},
                              {"t1", 2.650},
                              {"t2", 3.085},
                              {"espiras1", 5030},
                              {"espiras2", 267},
                              {"largo1", 368.5},
                              {"largo2", 24.72},
                              {"Pcu", 0.9564},
                              {"V2_carga_espiras", 9.021},
                              {"I1_carga", 0.01592},
                              {"T_bobinado", 53.93}});
    const Detalle ei42 = *DetalleDeLaHoja(HojaCalculada({"50", "230", "9", "0.3"}), Formato{},
                                          Elegida({{"chapa", "EI-42"}}));
    EXPECT_FALSE(ei42.comprobacion.ajuste.cabe);
    CompararACuatroCifras(ei42,
                          {{"b", 15}, {"ocupado", 8.810}, {"libre", -3.235}, {"espiras2", 274}});
}

TEST(Detalle, ElEjemploTipicoDesdeLaHoja) {
    const NumerosDeLaHoja datos = DatosDeLaHoja({"50", "220", "12", "2"});
    EXPECT_DOUBLE_EQ(datos.S, 6.197209);
    EXPECT_DOUBLE_EQ(datos.V1, 220);
    EXPECT_DOUBLE_EQ(datos.f, 50);
    const Detalle d = *DetalleDeLaHoja(HojaCalculada({"50", "220", "12", "2"}), Formato{});
    EXPECT_EQ(d.comprobacion.geometria.chapa, "EI-84");
    CompararACuatroCifras(d, {{"b", 23}, {"Ku", 0.2493}, {"T_bobinado", 59.74}});
    EXPECT_EQ(DetalleDeLaHoja(HojaCalculada({"25", "220", "12", "2"}), Formato{})
                  ->comprobacion.geometria.chapa,
              "EI-114");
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
// ínfima. También tiene su comprobación; lo que no se puede calcular queda fuera de escala: en
// un núcleo de 1e33 Hz, el alambre de 45 A no da ni una espira por capa en su carrete.
TEST(Detalle, UnaHojaConEspirasEnCeroTambienSeComprueba) {
    const HojaTrafo n2Nulo = HojaCalculada({"1e33", "5", "10.351e-42", "45"});
    ASSERT_EQ(n2Nulo.Nºesp2, "0");
    const std::optional<Detalle> d = DetalleDeLaHoja(n2Nulo, Formato{});
    ASSERT_TRUE(d.has_value());
    EXPECT_EQ(CompensacionDe(*d), Compensacion::FueraDeEscala);
    EXPECT_FALSE(Fila("espiras2").Valor(*d).has_value());
    EXPECT_EQ(MotivoDe(Fila("espiras2"), *d), SinValor::Nunca);
    EXPECT_FALSE(d->comprobacion.ajuste.cabe);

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

// Las espiras a bobinar se buscan saltando y partiendo por la mitad, no de a una: un
// secundario que pide muchas más que las de la hoja termina, con las menos que dan V2, y uno
// que pediría más de las que un doble cuenta de a una termina sin espiras.
TEST(Detalle, LasEspirasDeMuchasVueltasSeHallanYLasImposiblesTerminan) {
    struct Caso {
        std::array<std::string, 4> entradas;
        double N2;
    };
    // 0,5 V en el primario: la caída del primario pide 10 760 espiras más que las de la hoja.
    for (const Caso& c : {Caso{{"50", "0.5", "400", "0.001"}, 33485},
                          Caso{{"50", "220", "1000", "0.0001"}, 123107}}) {
        const HojaTrafo hoja = HojaCalculada(c.entradas);
        const std::optional<Detalle> d = DetalleDeLaHoja(hoja, Formato{});
        ASSERT_TRUE(d.has_value());
        ASSERT_EQ(CompensacionDe(*d), Compensacion::Converge) << c.entradas[1];
        EXPECT_EQ(*Fila("espiras2").Valor(*d), c.N2);
        const double V2 = *TextoAReal64(hoja.Tension2, Formato{});
        EXPECT_GE(TensionACargaCon(*d, 0, c.N2), V2);
        EXPECT_LT(TensionACargaCon(*d, 0, c.N2 - 1), V2);
    }
    const std::optional<Detalle> imposible =
        DetalleDeLaHoja(HojaCalculada({"3e38", "1e-8", "24", "1e-19"}), Formato{});
    ASSERT_TRUE(imposible.has_value());
    EXPECT_NE(CompensacionDe(*imposible), Compensacion::Converge);
    EXPECT_FALSE(Fila("espiras2").Valor(*imposible).has_value());
    EXPECT_FALSE(imposible->comprobacion.ajuste.cabe);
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
    // Trabajados a mano: en la EI-84 el primario ocupa 14 capas de 0,2542 mm con papel de
    // 0,038 (4,053 mm), la cinta 0,30, el secundario 4 capas de 1,087 con papel de 0,178
    // (4,883) y la exterior 0,20: 9,437 de 11,99 mm. Calienta hasta 59,74 °C.
    EXPECT_EQ(VeredictoDetalle(DetalleDe(Tipico), coma),
              "Chapa EI-84 con pila de 23 mm: ocupa 9,437 de 11,99 mm del carrete y cabe, con "
              "2,554 mm libres; aislamiento reforzado. Llega a 59,74 °C de media con 40 °C de "
              "ambiente, dentro del límite medio de la clase A (100 °C; 105 °C en el punto más "
              "caliente).");
    EXPECT_EQ(VeredictoDetalle(DetalleDe(Tipico, Elegida({{"chapa", "EI-57"}})), Formato{}),
              "Chapa EI-57 con pila de 33 mm: ocupa 16.15 de 7.890 mm del carrete y no cabe: "
              "8.265 mm de más; aislamiento reforzado. Llega a 63.44 °C de media con 40 °C de "
              "ambiente, dentro del límite medio de la clase A (100 °C; 105 °C en el punto más "
              "caliente).");
    // Con básico y esmalte de grado 2, la EI-76 queda con 0,6226 mm de 10,80: más del 90 %.
    EXPECT_TRUE(VeredictoDetalle(DetalleDe(Tipico, Elegida({{"chapa", "EI-76"},
                                                            {"aislamiento", "basico"},
                                                            {"esmalte", "2"}})),
                                 coma)
                    .starts_with("Chapa EI-76 con pila de 25 mm: ocupa 10,18 de 10,80 mm del "
                                 "carrete y cabe justo, con 0,6226 mm libres; aislamiento "
                                 "básico. "));
    // La chapa a medida de un núcleo de 1 cm llega a 173,7 °C aun con -12,5 °C de ambiente.
    EXPECT_EQ(
        VeredictoDetalle(DetalleDe(Chico, Elegida({{"chapa", "medida"}, {"ambiente", "-12.5"}})),
                         Formato{}),
        "Chapa a medida, con lengüeta de 10 mm y pila de 10 mm: ocupa 7.118 de 3.742 mm del "
        "carrete y no cabe: 3.375 mm de más; aislamiento reforzado. Llega a 173.7 °C de "
        "media con -12.5 °C de ambiente, por encima del límite medio de la clase A (100 °C; "
        "105 °C en el punto más caliente).");
}

TEST(Detalle, ElTextoAgrupaPorEtapasYAlineaLasCifras) {
    const Detalle d = DetalleDe(Tipico);
    const std::string texto = TextoDetalle(d, ConSeparador(","));
    EXPECT_NE(texto.find(VeredictoDetalle(d, ConSeparador(",")) + "\n"), std::string::npos);
    EXPECT_NE(texto.find(" : 1,553 V\n"), std::string::npos) << texto;
    EXPECT_NE(texto.find(" : 100 Nº esp\n"), std::string::npos) << texto;
    EXPECT_NE(texto.find(" : 116 Nº esp\n"), std::string::npos) << texto;
    EXPECT_NE(texto.find(" : EI-84\n"), std::string::npos) << texto;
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
    const std::size_t fila = conRaya.find(Fila("V2_carga").Etiqueta);
    ASSERT_NE(fila, std::string::npos);
    EXPECT_EQ(conRaya.substr(fila, conRaya.find('\n', fila) - fila)
                  .ends_with(" : — (la compensación de la caída no converge)"),
              true)
        << conRaya;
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

namespace {

// La hoja de bobinado del ejemplo típico con reforzado y esmalte de grado 1, trabajada a mano
// aparte: las cifras del caso tipico_automatica, paso por paso.
TEST(HojaDeBobinado, ElEjemploTipicoPasoAPaso) {
    const Detalle d = *DetalleDeLaHoja(HojaCalculada({"50", "220", "12", "2"}), Formato{});
    const std::vector<PasoDeBobinado> pasos = HojaDeBobinado(d, Formato{});
    const std::vector<std::string> esperados{
        "Carrete para EI-84, pila de 23 mm: largo útil 38.81 mm, espesor útil 11.99 mm.",
        "Primario: 1614 espiras de alambre de 0.2268 mm (AWG 31), esmalte grado 1 (0.2542 mm con "
        "esmalte); márgenes de 3 mm a cada lado; 116 espiras por capa, 14 capas, la última de "
        "106; papel de 0.038 mm entre capas; espesor 4.053 mm. Alambre: 195.2 m en las capas; "
        "compre 195.5 m, con 2 puntas de 0.15 m.",
        "Aislamiento reforzado: 3 capas de 0.1 mm de cinta de poliéster.",
        "Secundario: 100 espiras de alambre de 1.024 mm (AWG 18), esmalte grado 1 (1.087 mm "
        "con esmalte); márgenes de 3 mm a cada lado; 27 espiras por capa, 4 capas, la última de "
        "19; papel de 0.178 mm entre capas; espesor 4.883 mm. Alambre: 15.01 m en las capas; "
        "compre 15.31 m, con 2 puntas de 0.15 m.",
        "Cinta exterior: 2 capas de 0.1 mm.",
        "Ocupa 9.437 mm de 11.99 mm: cabe, con 2.554 mm libres."};
    ASSERT_EQ(pasos.size(), esperados.size());
    for (std::size_t k = 0; k < pasos.size(); ++k)
        EXPECT_EQ(pasos[k].texto, esperados[k]) << k;
    EXPECT_EQ(pasos.front().tipo, TipoDePaso::Carrete);
    EXPECT_EQ(pasos[3].tipo, TipoDePaso::Bobinado);
    EXPECT_EQ(pasos[3].bobinado, 1U);
    EXPECT_TRUE(TextoDeLaHojaDeBobinado(d, Formato{}).starts_with("Hoja de bobinado\n1. Carrete"));

    // En la EI-66 no cabe; dividido, dos cámaras sin márgenes y sin cinta entre primario y
    // secundario, cada cámara con su cinta exterior.
    const Detalle dividido = *DetalleDeLaHoja(HojaCalculada({"50", "220", "12", "2"}), Formato{},
                                              Elegida({{"aislamiento", "dividido"}}));
    const std::vector<PasoDeBobinado> otra = HojaDeBobinado(dividido, Formato{});
    ASSERT_EQ(otra.size(), 6U);
    EXPECT_NE(otra[0].texto.find("dos cámaras"), std::string::npos) << otra[0].texto;
    EXPECT_NE(otra[1].texto.find("sin márgenes; 60 espiras por capa, 27 capas"), std::string::npos)
        << otra[1].texto;
    EXPECT_EQ(otra[2].texto, "Cinta exterior: 2 capas de 0.1 mm.");
    EXPECT_EQ(otra[4].texto, "Cinta exterior: 2 capas de 0.1 mm.");
    EXPECT_EQ(otra[5].texto, "Ocupa 10.14 mm de 10.80 mm: cabe justo, con 0.6547 mm libres.");
    // Sin construcción, sin pasos.
    EXPECT_TRUE(
        HojaDeBobinado(DetalleDe(ChicoCon(10), Elegida({{"chapa", "medida"}})), Formato{}).empty());
}

} // namespace
