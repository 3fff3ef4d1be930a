#include "Calculo.h"
#include "Mensajes.h"
#include "PruebasNucleo.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace {

using Campos = std::vector<std::pair<std::string_view, std::string>>;

// Writes the texts in list order, so a name that appears twice keeps its last text. Fields that
// are not named stay as they were, which is what lets the same function fill in the inputs and
// later lay the expected changes over a copy.
void Poner(HojaTrafo& hoja, const Campos& campos) {
    for (const auto& [nombre, texto] : campos) {
        const CampoHoja* c = BuscarCampo(nombre);
        // An unknown name ends only this function: the fatal assertion returns from Poner, the
        // test is marked as failed and the caller goes on with a half-filled sheet. The assertion
        // also requires this function to return void.
        ASSERT_NE(c, nullptr) << nombre;
        // The arrow binds tighter than the pointer-to-member operator, so this reads the member
        // pointer from the table entry first and then applies it to the sheet.
        hoja.*c->Campo = texto;
    }
}

struct CasoCalculo {
    // Also becomes the suffix of the test's name, so within one table it must be unique and use
    // only ASCII letters, digits and underscores.
    const char* nombre;
    const char* separador;
    Campos entradas;    // f, V1, V2, I2 y lo que ya hubiera en la hoja
    Campos cambios;     // lo único que el cálculo debe cambiar
    // A final state and not a change: it replaces whatever the copied sheet held, so stopped cases
    // have to give it too.
    bool borrarVisible; // cómo debe quedar
    // Compared as a whole list: order and repeats count, and an empty list means that no warning
    // is accepted.
    std::vector<std::string> avisos;
};

// GoogleTest prints the parameter with this when a case fails; without it the report would show
// the raw bytes of the struct.
std::ostream& operator<<(std::ostream& os, const CasoCalculo& c) { return os << c.nombre; }

// The extra fields go after the four inputs and stand for what the sheet already held, such as the
// gauges of an earlier run. Because Poner writes in order, an extra that repeated an input's name
// would win over it.
Campos Entradas(const char* f, const char* v1, const char* v2, const char* i2, Campos mas = {}) {
    Campos c{{"Frecuencia", f}, {"Tension1", v1}, {"Tension2", v2}, {"Corriente2", i2}};
    c.insert(c.end(), mas.begin(), mas.end());
    return c;
}

// The three gauge texts go together. A case that leaves them out of its changes expects the old
// ones to remain: with I2 = 320 both sections are emptied, yet the gauges from calibresViejos must
// still be there.
Campos Primario(const char* sn, const char* d, const char* awg) {
    return {{"SeccionNormalizada1", sn}, {"DText1", d}, {"AWG1Text", awg}};
}
Campos Secundario(const char* sn, const char* d, const char* awg) {
    return {{"SeccionNormalizada2", sn}, {"DText2", d}, {"AWG2Text", awg}};
}

// Los nueve campos de las fórmulas y las densidades, en el orden de la hoja.
Campos Resultados(const char* s, const char* l, const char* i1, const char* n1, const char* n2,
                  const char* p, const char* i2, const char* s1, const char* s2,
                  std::vector<Campos> calibres = {}) {
    // With 50, 220, 12 and 2, Potencia is 12 × 2 = 24, Corriente1 is 24 / 220 = 0.1090909,
    // Seccion1 is a third of that, 0.03636364, and Seccion2 is 2 / 3 = 0.6666667. Corrientedato is
    // the current written again as a result: an input of "2,0" gives "2" there, while Corriente2
    // keeps "2,0".
    Campos c{{"Seccion", s},        {"Lado", l},      {"Corriente1", i1},
             {"Nºesp1", n1},        {"Nºesp2", n2},   {"Potencia", p},
             {"Corrientedato", i2}, {"Seccion1", s1}, {"Seccion2", s2}};
    // A list of lists, so that a case can add the primary's gauge, the secondary's, both or
    // neither.
    for (const Campos& k : calibres)
        c.insert(c.end(), k.begin(), k.end());
    return c;
}

const std::string vacias(MensajeCajasVacias);
const std::string nulas(MensajeCajasNulas);
const std::string potencia(MensajePotenciaExcedida);
const std::string fueraDeTabla(MensajeFueraDeTabla);
const std::string fueraDeRango(MensajeFueraDeRango);

// Los textos de los mensajes son los de siempre, letra por letra, con su ".-" final: este es el
// único lugar que los escribe de nuevo; las demás pruebas, de la calculadora y de la página, los
// toman de Mensajes.h.
TEST(Calculo, LosMensajesSonLosDeSiempre) {
    // MensajeNoNumerico builds its text around the separator it is given, so it is checked once
    // with the point and once with the comma.
    const std::pair<std::string, const char*> mensajes[] = {
        {vacias, "Debes completar todas las cajas de texto antes de calcular.-"},
        {nulas, "Debes cambiar el valor de algunas o de todas las cajas de texto pues son nulas "
                "antes de calcular.-"},
        {potencia, "La potencia dada excede la utilización de este cálculo.-"},
        {fueraDeTabla, "La sección dada esta fuera de la sección normalizada.-"},
        {fueraDeRango, "Los valores dados están fuera del rango de este cálculo.-"},
        {MensajeNoNumerico("."), "Debes ingresar sólo números en las cajas de texto, con \".\" "
                                 "como separador decimal.-"},
        {MensajeNoNumerico(","), "Debes ingresar sólo números en las cajas de texto, con \",\" "
                                 "como separador decimal.-"},
    };
    for (const auto& [mensaje, texto] : mensajes)
        EXPECT_EQ(mensaje, texto);
}

// Lo que una corrida anterior dejó en los campos del calibre.
const Campos calibresViejos = [] {
    // No row of results expects gauge 27 or 24, so if the calculation replaced these old texts
    // with one of those results the comparison would show it.
    Campos c = Primario("0.1", "0.3606", "27");
    // Kept in a variable because begin and end must come from the same vector; two calls to
    // Secundario would give iterators into two different temporaries.
    const Campos s = Secundario("0.2", "0.5106", "24");
    c.insert(c.end(), s.begin(), s.end());
    return c;
}();

// Adds nothing of its own; it gives both tables a common suite name, so they run through the same
// test body.
class CalculoCompleto : public testing::TestWithParam<CasoCalculo> {};

TEST_P(CalculoCompleto, CambiaSoloLoDebidoYAvisaEnOrden) {
    const CasoCalculo& caso = GetParam();
    HojaTrafo hoja;
    Poner(hoja, caso.entradas);
    // The copy must be taken after the inputs are in and before Calcular runs. Taken later, it
    // would already contain the results and unwanted changes would go unseen.
    HojaTrafo esperada = hoja;
    Poner(esperada, caso.cambios);
    esperada.BorrarVisible = caso.borrarVisible;

    AvisoAnotado aviso;
    // The case's separator governs both directions: how the inputs are read and how the calculated
    // numbers are written.
    Calcular(hoja, aviso, ConSeparador(caso.separador));

    // Going field by field with a non-fatal check reports every field that differs, each with its
    // name, in a single run.
    for (const CampoHoja& c : CamposHoja)
        EXPECT_EQ(hoja.*c.Campo, esperada.*c.Campo) << c.Nombre;
    EXPECT_EQ(hoja.BorrarVisible, esperada.BorrarVisible);
    EXPECT_EQ(aviso.textos, caso.avisos);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Calculo, CalculoCompleto,
    testing::Values(
        CasoCalculo{"ejemplo_tipico", ".", Entradas("50", "220", "12", "2"),
                    Resultados("6.197209", "2.489419", "0.1090909", "1613.63", "88.01616", "24",
                               "2", "0.03636364", "0.6666667",
                               {Primario("0.04", "0.2268", "31"),
                                Secundario("0.82", "1.024", "18")}),
                    true, {}},
        // La tabla escribe siempre con punto; lo calculado, con el separador del usuario.
        CasoCalculo{"ejemplo_tipico_con_coma", ",", Entradas("50", "220", "12", "2,0"),
                    Resultados("6,197209", "2,489419", "0,1090909", "1613,63", "88,01616", "24",
                               "2", "0,03636364", "0,6666667",
                               {Primario("0.04", "0.2268", "31"),
                                Secundario("0.82", "1.024", "18")}),
                    true, {}},
        CasoCalculo{"potencia_de_400_pasa", ".", Entradas("50", "220", "20", "20"),
                    Resultados("25.3", "5.029911", "1.818182", "395.2569", "35.93245", "400",
                               "20", "0.6060607", "6.666667",
                               {Primario("0.65", "0.9116", "19"),
                                Secundario("8.36", "3.264", "8")}),
                    true, {}},
        CasoCalculo{"i2_de_0_005_usa_densidad_2_5", ".", Entradas("50", "220", "12", "0.005"),
                    Resultados("0.3098604", "0.5566511", "0.0002727273", "32272.6", "1760.323",
                               "0.06", "0.005", "0.000109090923797339", "0.00199999995529652",
                               {Primario("0.002", "0.0503", "44"),
                                Secundario("0.002", "0.0503", "44")}),
                    true, {}},
        CasoCalculo{"i2_de_0_01_usa_densidad_3", ".", Entradas("50", "220", "12", "0.01"),
                    Resultados("0.4382088", "0.6619734", "0.0005454546", "22820.17", "1244.737",
                               "0.12", "0.01", "0.0001818182", "0.003333333",
                               {Primario("0.002", "0.0503", "44"),
                                Secundario("0.004", "0.0711", "41")}),
                    true, {}},
        CasoCalculo{"i2_de_319_cae_en_la_ultima_fila", ".", Entradas("50", "220", "1", "319"),
                    Resultados("22.59362", "4.753275", "1.45", "442.6028", "2.011831", "319",
                               "319", "0.4833333", "106.3333",
                               {Primario("0.52", "0.8118", "20"),
                                Secundario("107.2", "11.86", "0000")}),
                    true, {}},
        CasoCalculo{"i2_de_320_vacia_las_secciones_y_avisa_tres_veces", ".",
                    Entradas("50", "220", "1", "320", calibresViejos),
                    Resultados("22.62901", "4.756996", "1.454545", "441.9106", "2.008685", "320",
                               "320", "", ""),
                    true, {potencia, fueraDeTabla, fueraDeTabla}},
        // Con S = 19.5973 escrito, y no el valor de 32 bits calculado, L, N1 y N2 dan
        // 4.426884, 510.2744 y 69.58287 (no 4.426883, 510.2745 y 69.58289); con I1 =
        // 1.090909 escrito, S1 da 0.3636363 (no 0.3636364).
        CasoCalculo{"lee_de_nuevo_lo_escrito", ".", Entradas("50", "220", "30", "8"),
                    Resultados("19.5973", "4.426884", "1.090909", "510.2744", "69.58287", "240",
                               "8", "0.3636363", "2.666667",
                               {Primario("0.41", "0.7230", "21"),
                                Secundario("3.31", "2.053", "12")}),
                    true, {}}),
    [](const auto& info) { return std::string(info.param.nombre); });
// clang-format on

// Las comprobaciones que detienen el cálculo antes de escribir: ningún campo cambia, y
// Borrar sólo aparece tras el aviso de cajas nulas.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Comprobaciones, CalculoCompleto,
    testing::Values(
        CasoCalculo{"frecuencia_vacia", ".", Entradas("", "220", "12", "2"), {}, false, {vacias}},
        CasoCalculo{"v1_vacia_y_el_resto_no_numerico", ".", Entradas("x", "", "y", "z"), {}, false,
                    {vacias}},
        CasoCalculo{"v2_vacia", ".", Entradas("50", "220", "", "2"), {}, false, {vacias}},
        CasoCalculo{"i2_vacia_tras_un_calculo", ".",
                    Entradas("50", "220", "12", "", calibresViejos), {}, false, {vacias}},
        CasoCalculo{"letras", ".", Entradas("50", "abc", "12", "2"), {}, false,
                    {MensajeNoNumerico(".")}},
        CasoCalculo{"blancos_no_son_vacio", ".", Entradas("50", "220", "12", "   "), {}, false,
                    {MensajeNoNumerico(".")}},
        CasoCalculo{"coma_con_separador_punto", ".", Entradas("50", "220", "12", "1,5"), {},
                    false, {MensajeNoNumerico(".")}},
        CasoCalculo{"separador_de_miles", ",", Entradas("1.000", "220", "12", "2"), {}, false,
                    {MensajeNoNumerico(",")}},
        CasoCalculo{"no_numerico_antes_que_nulo", ".", Entradas("0", "220", "x", "2"), {}, false,
                    {MensajeNoNumerico(".")}},
        CasoCalculo{"frecuencia_cero", ".", Entradas("0", "220", "12", "2"), {}, true, {nulas}},
        CasoCalculo{"cero_con_decimales", ",", Entradas("50", "0,000", "12", "2"), {}, true,
                    {nulas}},
        CasoCalculo{"menos_cero", ".", Entradas("50", "220", "-0", "2"), {}, true, {nulas}},
        CasoCalculo{"cero_con_exponente", ".", Entradas("50", "220", "12", "0e7"), {}, true,
                    {nulas}},
        CasoCalculo{"potencia_de_410", ".", Entradas("50", "220", "20", "20.5"), {}, false,
                    {potencia}},
        CasoCalculo{"potencia_enorme_en_32_bits", ".", Entradas("50", "220", "1e39", "2"), {},
                    false, {potencia}},
        CasoCalculo{"frecuencia_infinita_en_32_bits", ".", Entradas("1e39", "220", "12", "2"),
                    {}, false, {fueraDeRango}},
        CasoCalculo{"v1_nula_en_32_bits", ".", Entradas("50", "1e-50", "12", "2"), {}, false,
                    {fueraDeRango}},
        // Un dato negativo se rechaza tras la comprobación de nulos y antes de la de potencia,
        // sin tocar la hoja ni mostrar Borrar.
        CasoCalculo{"frecuencia_negativa", ".", Entradas("-50", "220", "12", "2", calibresViejos),
                    {}, false, {fueraDeRango}},
        CasoCalculo{"v1_negativa", ".", Entradas("50", "-220", "12", "2"), {}, false,
                    {fueraDeRango}},
        CasoCalculo{"potencia_negativa", ".", Entradas("50", "220", "-12", "2"), {}, false,
                    {fueraDeRango}},
        CasoCalculo{"v2_e_i2_negativas", ".", Entradas("50", "220", "-12", "-2"), {}, false,
                    {fueraDeRango}},
        CasoCalculo{"negativa_con_coma_y_exponente", ",", Entradas("50", "220", "12", "-2,5e-1"),
                    {}, false, {fueraDeRango}},
        CasoCalculo{"negativa_diminuta_en_32_bits", ".", Entradas("50", "220", "12", "-1e-50"),
                    {}, false, {fueraDeRango}},
        CasoCalculo{"negativa_antes_que_potencia", ".", Entradas("50", "220", "-20", "-20.5"), {},
                    false, {fueraDeRango}},
        CasoCalculo{"nula_antes_que_negativa", ".", Entradas("0", "-220", "12", "2"), {}, true,
                    {nulas}},
        CasoCalculo{"no_numerica_antes_que_negativa", ".", Entradas("-50", "220", "x", "2"), {},
                    false, {MensajeNoNumerico(".")}},
        // -1e-400 se lee en 64 bits como -0: es nulo, no negativo.
        CasoCalculo{"menos_cero_diminuto", ".", Entradas("50", "220", "12", "-1e-400"), {}, true,
                    {nulas}},
        CasoCalculo{"espiras_infinitas", ".", Entradas("1e-40", "220", "12", "2"), {}, false,
                    {fueraDeRango}},
        CasoCalculo{"resultado_en_caja_se_conserva", ".",
                    Entradas("50", "", "12", "2", {{"Seccion", "escrito a mano"}}), {}, false,
                    {vacias}}),
    [](const auto& info) { return std::string(info.param.nombre); });
// clang-format on

// Cada aviso lleva su causa y los campos que la causaron, desde donde el cálculo lo levanta,
// con el mismo texto que se muestra.
TEST(Calculo, CadaAvisoDiceSuCausaYQueCamposNombra) {
    using C = CausaDeAviso;
    const CampoDeHoja f = &HojaTrafo::Frecuencia, v1 = &HojaTrafo::Tension1,
                      v2 = &HojaTrafo::Tension2, i2 = &HojaTrafo::Corriente2;
    struct Caso {
        const char* nombre;
        std::array<std::string, 4> datos;
        std::vector<AvisoDelCalculo> avisos;
    };
    for (const Caso& c : std::vector<Caso>{
             {"vacias", {"", "220", "", "2"}, {{C::CajasVacias, vacias, {f, v2}}}},
             {"no_numericas",
              {"50", "x", "12", "2,5"},
              {{C::NoNumerico, MensajeNoNumerico("."), {v1, i2}}}},
             {"nulas", {"0", "220", "0", "2"}, {{C::CajasNulas, nulas, {f, v2}}}},
             {"negativas", {"50", "-220", "12", "-2"}, {{C::FueraDeRango, fueraDeRango, {v1, i2}}}},
             {"resultados_fuera_de_rango",
              {"1e-40", "220", "12", "2"},
              {{C::FueraDeRango, fueraDeRango, {}}}},
             {"potencia_antes_de_escribir",
              {"50", "220", "24", "17"},
              {{C::PotenciaExcedida, potencia, {v2, i2}}}},
             {"sin_densidad_y_fuera_de_tabla",
              {"50", "220", "1", "320"},
              {{C::PotenciaExcedida, potencia, {i2}},
               {C::FueraDeTabla, fueraDeTabla, {&HojaTrafo::Seccion1}},
               {C::FueraDeTabla, fueraDeTabla, {&HojaTrafo::Seccion2}}}},
             {"primario_fuera_de_tabla",
              {"50", "1", "400", "1"},
              {{C::FueraDeTabla, fueraDeTabla, {&HojaTrafo::Seccion1}}}},
         }) {
        HojaTrafo hoja = HojaConEntradas(c.datos);
        AvisoAnotado aviso;
        Calcular(hoja, aviso, {});
        EXPECT_EQ(aviso.avisos, c.avisos) << c.nombre;
        std::vector<std::string> textos;
        for (const AvisoDelCalculo& a : aviso.avisos)
            textos.push_back(a.texto);
        EXPECT_EQ(aviso.textos, textos) << c.nombre;
    }
}

// Una corrida detenida por una caja vacía o por un dato negativo deja lo de la anterior,
// Borrar incluido.
TEST(Calculo, NoLimpiaBorrarNiLoDeUnaCorridaAnterior) {
    // Both pairs deduce to the same type, const char* with std::string, which the braced list
    // needs in order to be iterated.
    for (const auto& [v1, mensaje] : {std::pair{"", vacias}, std::pair{"-220", fueraDeRango}}) {
        // A new sheet and a new recorder for each round, so the second round does not inherit the
        // emptied V1 or the first warning.
        HojaTrafo hoja = HojaConEntradas({"50", "220", "12", "2"});
        AvisoAnotado aviso;
        Calcular(hoja, aviso, {});
        hoja.Tension1 = v1;
        // Taken after V1 is changed, so the comparison below covers only what the second run does.
        const HojaTrafo tras = hoja;
        Calcular(hoja, aviso, {});
        // The recorder has heard both runs, so exactly one message also proves that the first run
        // gave none.
        EXPECT_EQ(aviso.textos, std::vector<std::string>{mensaje}) << v1;
        EXPECT_EQ(hoja, tras) << v1;
        // Not implied by the comparison above: if the first run had never shown Borrar, both
        // sheets would agree on false.
        EXPECT_TRUE(hoja.BorrarVisible) << v1;
    }
}

// Valores positivos en los bordes de lo que la hoja lee y calcula: debajo y encima del rango de
// 32 bits, los que caen justo entre dos valores de 32 bits (a los que el texto más corto desempata
// hacia un lado), y el menor y el mayor de 64.
const std::vector<double> bordesDeRango{
    5e-324, 1e-300, 0x1p-150, 0x1.8p-149, 1e-45,           1e-20,  1,     1 + 0x1p-24,
    50,     1e30,   3.4e38,   FLT_MAX,    0x1.ffffffp+127, 3.5e38, 1e300, DBL_MAX};

// Un valor de 32 bits y sus dos vecinos, en 64.
void ConVecinos(std::vector<double>& valores, float x) {
    for (const float v : {std::nextafter(x, 0.0f), x, std::nextafter(x, FLT_MAX)})
        valores.push_back(v);
}

// La causa del primer aviso de Calcular con esos datos escritos en su forma exacta más corta, y
// los datos como la hoja los lee en 32 bits.
std::optional<CausaDeAviso> PrimeraCausaDeCalcular(const std::array<double, 4>& datos,
                                                   DatosEn32& leidos) {
    const Formato formato;
    std::array<std::string, 4> textos;
    for (std::size_t k = 0; k < datos.size(); ++k)
        textos[k] = Real64ATextoExacto(datos[k], formato);
    leidos = {*TextoAReal32(textos[0], formato), *TextoAReal32(textos[1], formato),
              *TextoAReal32(textos[2], formato), *TextoAReal32(textos[3], formato)};
    HojaTrafo hoja = HojaConEntradas(textos);
    AvisoAnotado avisos;
    Calcular(hoja, avisos, formato);
    if (avisos.avisos.empty())
        return std::nullopt;
    return avisos.avisos.front().causa;
}

using Vistas = std::map<std::optional<CausaDeAviso>, std::size_t>;

// Compara la función con Calcular en cada combinación de los valores dados a f, V1, V2 e I2.
void CompararEnLaGrilla(const std::vector<double>& f, const std::vector<double>& v1,
                        const std::vector<double>& v2, const std::vector<double>& i2,
                        Vistas& vistas) {
    for (const double a : f)
        for (const double b : v1)
            for (const double c : v2)
                for (const double d : i2) {
                    DatosEn32 leidos{};
                    const std::optional<CausaDeAviso> esperada =
                        PrimeraCausaDeCalcular({a, b, c, d}, leidos);
                    ASSERT_EQ(PrimerAvisoDeLaHoja(leidos), esperada)
                        << "f = " << a << ", V1 = " << b << ", V2 = " << c << ", I2 = " << d;
                    ++vistas[esperada];
                }
}

// Sobre dos grillas de datos positivos, la función da la causa del primer aviso de la hoja: los
// bordes del rango de 32 bits en los cuatro datos; y la potencia justo en el máximo y encima, la
// corriente del secundario en los límites de la tabla de densidades y la del primario en los de
// la tabla de calibres, con las dos densidades.
TEST(Calculo, ElPrimerAvisoSePreguntaSinEscribirLaHoja) {
    Vistas vistas;
    CompararEnLaGrilla(bordesDeRango, bordesDeRango, bordesDeRango, bordesDeRango, vistas);

    std::vector<double> v1{230, 1, 0.001, 1e6};
    std::vector<double> v2{1, 230};
    std::vector<double> i2{1e-45, 1e-6, 1};
    // V2 · I2 = 400 justo, y encima: 80 · 5 y 1,25 · 320.
    for (const float v : {80.0f, 1.25f, 400.0f, 12.0f, 0.5f})
        ConVecinos(v2, v);
    for (const float i : {5.0f, 320.0f, 0.5f})
        ConVecinos(i2, i);
    // Los límites de la tabla de densidades, y la corriente que da la primera fila de calibres
    // con la menor.
    for (const float i : {0.005f, 319.0f, 0.002f * 2.5f})
        ConVecinos(i2, i);
    // La corriente del primario en la última fila de la tabla de calibres (107,2 mm²) y en la
    // primera (0,002 mm²), con cada densidad: V1 = P / (S · D) para potencias de la grilla.
    for (const double p : {80.0 * 5.0f, 80.0 * 0.005f, 12.0 * 0.5f})
        for (const double seccion : {107.2, 0.002})
            for (const double densidad : {3.0, 2.5})
                ConVecinos(v1, static_cast<float>(p / (seccion * densidad)));
    CompararEnLaGrilla({50, 1e-30, 1e30}, v1, v2, i2, vistas);

    // Las grillas pasan por cada causa que tienen los datos positivos, y por datos sin aviso.
    for (const std::optional<CausaDeAviso> causa :
         {std::optional<CausaDeAviso>(), std::optional(CausaDeAviso::PotenciaExcedida),
          std::optional(CausaDeAviso::FueraDeRango), std::optional(CausaDeAviso::FueraDeTabla)})
        EXPECT_GT(vistas[causa], 0u);
}

} // namespace
