#include "PruebasNucleo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

// Widening a float infinity gives the double infinity, so this one constant serves both expected
// columns.
constexpr double inf = std::numeric_limits<double>::infinity();

struct CasoLectura {
    // Also becomes the test's name through the lambda at the end of the table, so it must be
    // unique within its table and hold only ASCII letters, digits and underscores.
    const char* nombre;
    const char* separador;
    const char* texto;
    std::optional<double> esperado32; // el valor de 32 bits, exacto, como double
    // An empty optional means the text must be rejected. Overflow and underflow are not
    // rejections: "1e400" would expect infinity and "1e-400" zero.
    std::optional<double> esperado64;
};

// GoogleTest prints a parameter with this operator; without it a failure would show the raw bytes
// of the struct.
std::ostream& operator<<(std::ostream& os, const CasoLectura& c) { return os << c.nombre; }

class Lectura : public testing::TestWithParam<CasoLectura> {};

// One text is read at both widths because the results can differ: "1e39" is infinity in 32 bits
// but finite in 64, and "7.1e-46" lies just above half of FLT_TRUE_MIN (about 7.006e-46), so it
// rounds up to it instead of to zero.
TEST_P(Lectura, DaElValorCorrectamenteRedondeadoONada) {
    const CasoLectura& c = GetParam();
    const Formato formato = ConSeparador(c.separador);
    const auto v32 = TextoAReal32(c.texto, formato);
    const auto v64 = TextoAReal64(c.texto, formato);
    // These must be ASSERT and not EXPECT: they end the test on a mismatch, so the dereferences of
    // the expected optionals below never touch an empty one.
    ASSERT_EQ(v32.has_value(), c.esperado32.has_value());
    ASSERT_EQ(v64.has_value(), c.esperado64.has_value());
    if (v32) {
        EXPECT_EQ(static_cast<double>(*v32), *c.esperado32);
        // Equality treats -0.0 and 0.0 as the same, so the sign needs its own check; "-0" and
        // "-1e-400" depend on it.
        EXPECT_EQ(std::signbit(*v32), std::signbit(*c.esperado32));
    }
    if (v64) {
        EXPECT_EQ(*v64, *c.esperado64);
        EXPECT_EQ(std::signbit(*v64), std::signbit(*c.esperado64));
    }
}

// The float nearest to 0.1, widened, is about 0.10000000149, so the plain double 0.1 would not
// match the 32-bit result.
const double f32_0_1 = static_cast<double>(0.1f);

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Numeros, Lectura,
    testing::Values(
        CasoLectura{"entero", ".", "50", 50.0, 50.0},
        CasoLectura{"blancos_alrededor", ".", "  \t50 ", 50.0, 50.0},
        CasoLectura{"signo_mas", ".", "+2", 2.0, 2.0},
        CasoLectura{"signo_menos", ".", "-2", -2.0, -2.0},
        CasoLectura{"decimal_con_punto", ".", "0.1", f32_0_1, 0.1},
        CasoLectura{"decimal_con_coma", ",", "1,5", 1.5, 1.5},
        CasoLectura{"separador_de_varios_bytes", "\u066b", "1\u066b5", 1.5, 1.5},
        CasoLectura{"sin_parte_entera", ".", ".5", 0.5, 0.5},
        CasoLectura{"sin_parte_decimal", ",", "5,", 5.0, 5.0},
        CasoLectura{"exponente", ".", "1E3", 1000.0, 1000.0},
        CasoLectura{"exponente_negativo_minuscula", ",", "25e-1", 2.5, 2.5},
        CasoLectura{"exponente_con_mas", ".", "2.5E+2", 250.0, 250.0},
        CasoLectura{"cero_negativo", ".", "-0", -0.0, -0.0},
        CasoLectura{"muchas_cifras", ".", "0.00500000000000000000000000000001",
                    static_cast<double>(0.005f), 0.005},
        CasoLectura{"desborda_32_no_64", ".", "1e39", inf, 1e39},
        CasoLectura{"desborda_negativo", ".", "-1e400", -inf, -inf},
        CasoLectura{"exponente_enorme", ".", "1e99999999999999999999", inf, inf},
        CasoLectura{"diminuto_a_cero", ".", "1e-50", 0.0, 1e-50},
        CasoLectura{"diminuto_negativo_a_menos_cero", ".", "-1e-400", -0.0, -0.0},
        CasoLectura{"subnormal_minimo", ".", "7.1e-46", static_cast<double>(FLT_TRUE_MIN),
                    7.1e-46},
        CasoLectura{"ceros_y_exponente_enorme", ".", "0.000e99999999999999", 0.0, 0.0},
        CasoLectura{"vacio", ".", "", std::nullopt, std::nullopt},
        CasoLectura{"solo_blancos", ".", "   ", std::nullopt, std::nullopt},
        CasoLectura{"solo_separador", ".", ".", std::nullopt, std::nullopt},
        CasoLectura{"solo_signo", ".", "-", std::nullopt, std::nullopt},
        CasoLectura{"otro_separador_coma", ".", "1,5", std::nullopt, std::nullopt},
        CasoLectura{"otro_separador_punto", ",", "1.5", std::nullopt, std::nullopt},
        CasoLectura{"separador_de_miles", ",", "1.000,5", std::nullopt, std::nullopt},
        CasoLectura{"dos_separadores", ".", "1.2.3", std::nullopt, std::nullopt},
        CasoLectura{"blanco_en_medio", ".", "1 000", std::nullopt, std::nullopt},
        CasoLectura{"dos_signos", ".", "--1", std::nullopt, std::nullopt},
        CasoLectura{"exponente_sin_cifras", ".", "1e", std::nullopt, std::nullopt},
        CasoLectura{"exponente_sin_mantisa", ".", "e5", std::nullopt, std::nullopt},
        CasoLectura{"infinito_en_letras", ".", "inf", std::nullopt, std::nullopt},
        CasoLectura{"nan_en_letras", ".", "nan", std::nullopt, std::nullopt},
        CasoLectura{"hexadecimal", ".", "0x10", std::nullopt, std::nullopt},
        CasoLectura{"letra_al_final", ".", "12V", std::nullopt, std::nullopt}),
    [](const auto& info) { return std::string(info.param.nombre); });
// clang-format on

struct CasoEscritura {
    const char* nombre;
    const char* separador;
    // A double holds any float exactly, so a 32-bit row written as 1e28f comes back unchanged when
    // narrowed. A row such as 6.1972093 is first rounded to the nearest float.
    double valor;
    bool de32bits;
    const char* esperado;
};

std::ostream& operator<<(std::ostream& os, const CasoEscritura& c) { return os << c.nombre; }

class Escritura : public testing::TestWithParam<CasoEscritura> {};

// The rows fix 7 significant digits for 32 bits and 15 for 64, without trailing zeros. In 32 bits
// the exponent appears when the decimal exponent is below -4 or at least 7: 0.0001 stays as it is,
// 0.00004 becomes 4E-05 and 1e7 becomes 1E+07. Negative zero loses its sign here, though reading
// keeps it.
TEST_P(Escritura, EscribeEnFormaGeneral) {
    const CasoEscritura& c = GetParam();
    const Formato formato = ConSeparador(c.separador);
    const std::string texto = c.de32bits ? Real32ATexto(static_cast<float>(c.valor), formato)
                                         : Real64ATexto(c.valor, formato);
    EXPECT_EQ(texto, c.esperado);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Numeros, Escritura,
    testing::Values(
        CasoEscritura{"siete_cifras", ".", 6.1972093, true, "6.197209"},
        CasoEscritura{"entero_sin_separador", ".", 24, true, "24"},
        CasoEscritura{"sin_ceros_finales", ".", 0.5, true, "0.5"},
        CasoEscritura{"coma", ",", 0.1090909, true, "0,1090909"},
        CasoEscritura{"exponente_grande", ".", 12345678, true, "1.234568E+07"},
        CasoEscritura{"exponente_grande_coma", ",", 12345678, true, "1,234568E+07"},
        CasoEscritura{"diez_millones", ".", 1e7, true, "1E+07"},
        CasoEscritura{"exponente_pequeno", ".", 0.00004, true, "4E-05"},
        CasoEscritura{"limite_sin_exponente", ".", 0.0001, true, "0.0001"},
        CasoEscritura{"cero", ".", 0, true, "0"},
        CasoEscritura{"cero_negativo", ".", -0.0, true, "0"},
        CasoEscritura{"negativo", ".", -1613.63, true, "-1613.63"},
        CasoEscritura{"quince_cifras", ".", static_cast<double>(0.005f) / 2.5, false,
                      "0.00199999995529652"},
        CasoEscritura{"quince_cifras_coma", ",", static_cast<double>(0.005f) / 2.5, false,
                      "0,00199999995529652"},
        CasoEscritura{"cero_negativo_64", ".", -0.0, false, "0"},
        // Potencias de diez cuyo valor de 32 bits cae junto a un borde del redondeo a 7
        // cifras: unas quedan debajo (9.999999...) y otras suben a la potencia.
        CasoEscritura{"diez_a_la_28_queda_debajo", ".", 1e28f, true, "9.999999E+27"},
        CasoEscritura{"diez_a_la_menos_38_queda_debajo", ".", 1e-38f, true, "9.999999E-39"},
        CasoEscritura{"diez_a_la_27_sube", ".", 1e27f, true, "1E+27"},
        CasoEscritura{"diez_a_la_17_sube", ".", 1e17f, true, "1E+17"},
        CasoEscritura{"diez_a_la_11_sube", ".", 1e11f, true, "1E+11"},
        CasoEscritura{"diez_a_la_menos_20_sube", ".", 1e-20f, true, "1E-20"},
        CasoEscritura{"diez_a_la_28_coma", ",", 1e28f, true, "9,999999E+27"},
        CasoEscritura{"varios_bytes", "\u066b", 0.5, true, "0\u066b5"}),
    [](const auto& info) { return std::string(info.param.nombre); });
// clang-format on

// La forma general de printf según la norma, escrita de la manera más directa: la referencia
// contra la que se compara la escritura, que toma atajos.
std::string FormaGeneralDeReferencia(float v) {
    // Catches negative zero too, which to_chars would write as "-0".
    if (v == 0)
        return "0";
    char buffer[64];
    // With precision 7 the longest result has 13 characters, such as -1.234568e-38, so 64 are
    // enough and the error code needs no check. to_chars adds no terminating null, hence the
    // string built from the two pointers.
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::general, 7);
    std::string texto(buffer, r.ptr);
    std::replace(texto.begin(), texto.end(), 'e', 'E');
    return texto;
}

TEST(Numeros, EscrituraIgualALaFormaGeneralEnTodoElRango) {
    std::vector<float> valores;
    // Un recorrido por todos los patrones de bits con paso primo, y los bordes.
    for (std::uint64_t bits = 0; bits < (1ull << 32); bits += 65521) {
        // The counter has 64 bits because a 32-bit one would wrap before reaching 2^32 and the
        // loop would never end. The cast loses nothing, as the condition keeps the value below
        // 2^32; the step yields 65552 patterns.
        const auto b = static_cast<std::uint32_t>(bits);
        float v;
        std::memcpy(&v, &b, sizeof v);
        valores.push_back(v);
    }
    // Los bordes, y valores cuya escritura más corta tiene 7 cifras o menos pero no es su
    // redondeo a 7 cifras (9.4039705e-38 se escribe 9.403971E-38, no 9.40397E-38).
    for (const float v : {FLT_MAX, FLT_MIN, FLT_TRUE_MIN, 8388608.f, 9999999.f, 1e7f, 16777216.f,
                          9.9999999e-5f, 1e-4f, 0.1f, 1.f, 10.f, 1e10f, 8.589935e9f, 9.999999e9f,
                          0x1.00001cp-123f, 0x1.000104p-123f, 0x1.00048p-123f})
        for (const float w : {v, std::nextafter(v, 0.f), std::nextafter(v, INFINITY)})
            valores.push_back(w);
    // Cada potencia de diez del rango y sus vecinas: su valor de 32 bits suele caer a menos
    // de una unidad de la 8.ª cifra de un cambio de exponente decimal.
    for (int p = -45; p <= 38; ++p) {
        // Parsing rounds once to the nearest float, while multiplying by ten repeatedly would
        // accumulate error. The ends are the last useful powers: 1e-45 rounds to FLT_TRUE_MIN and
        // 1e38 is still below FLT_MAX.
        const float v = std::strtof(("1e" + std::to_string(p)).c_str(), nullptr);
        for (const float w : {v, std::nextafter(v, 0.f), std::nextafter(v, INFINITY)})
            valores.push_back(w);
    }
    for (const float v : valores) {
        // The bit patterns include infinities and NaNs, and the upper neighbour of FLT_MAX is
        // infinity; the reference only describes finite values.
        if (!std::isfinite(v))
            continue;
        // The default Formato uses the point, as to_chars does whatever the locale. The
        // hexadecimal output identifies the exact float that failed.
        ASSERT_EQ(Real32ATexto(v, {}), FormaGeneralDeReferencia(v)) << std::hexfloat << v;
        ASSERT_EQ(Real32ATexto(-v, {}), FormaGeneralDeReferencia(-v)) << std::hexfloat << -v;
    }
}

TEST(Numeros, LoEscritoSeLeeEnElMismoSeparador) {
    for (const char* separador : {".", ","}) {
        const Formato formato = ConSeparador(separador);
        for (const float v : {6.197209f, -1.5e-20f, 3.4e38f, FLT_TRUE_MIN, 12345678.f}) {
            const std::string texto = Real32ATexto(v, formato);
            const auto leido = TextoAReal32(texto, formato);
            ASSERT_TRUE(leido.has_value()) << texto;
            // Rounding to 7 digits moves a value by at most 5e-7 of itself: 12345678 is written
            // 1.234568E+07 and read as 12345680, a difference of 2 against a tolerance of about
            // 6.2.
            EXPECT_NEAR(*leido, v, std::fabs(v) * 5e-7) << texto;
        }
    }
}

// La escritura exacta es la más corta que vuelve al mismo doble: un archivo abierto y guardado
// no cambia sus números, tampoco los de 17 cifras, que la de 15 pierde.
TEST(Numeros, LaEscrituraExactaVuelveAlMismoValor) {
    const struct {
        double valor;
        const char* separador;
        const char* esperado;
    } casos[] = {
        {50.000000000000007, ".", "50.00000000000001"},
        {12.345678901234567, ",", "12,345678901234567"},
        {0.30000000000000004, ".", "0.30000000000000004"},
        {DBL_MAX, ".", "1.7976931348623157E+308"},
        {DBL_TRUE_MIN, ",", "5E-324"},
        {0.1, ",", "0,1"},
        {230, ".", "230"},
        {-0.0, ".", "0"},
    };
    for (const auto& c : casos) {
        const Formato formato = ConSeparador(c.separador);
        const std::string texto = Real64ATextoExacto(c.valor, formato);
        EXPECT_EQ(texto, c.esperado);
        EXPECT_EQ(TextoAReal64(texto, formato), c.valor) << texto;
    }
    // Y todos los finitos positivos, en unos 65 000 patrones de bits parejos.
    constexpr std::uint64_t Infinito = 0x7FF0000000000000ull;
    constexpr std::uint64_t Paso = Infinito / 65521 | 1;
    for (std::uint64_t bits = 0; bits < Infinito; bits += Paso) {
        double v;
        std::memcpy(&v, &bits, sizeof v);
        ASSERT_EQ(TextoAReal64(Real64ATextoExacto(v, {}), {}), v) << std::hexfloat << v;
    }
}

TEST(Numeros, SoloSirveDeSeparadorLoQueNoPuedeSerParteDeUnNumero) {
    // A digit, sign, exponent letter or blank used as separator would make a text ambiguous, and
    // ",5" shows that one such character spoils a longer separator.
    for (const char* malo : {"", "1", "-", "+", "e", "E", " ", ",5"})
        EXPECT_FALSE(Formato::ConSeparador(malo).has_value()) << '"' << malo << '"';
    for (const char* bueno : {".", ",", "\u066b"})
        EXPECT_EQ(Formato::ConSeparador(bueno).value().Separador(), bueno);
    EXPECT_EQ(Formato{}.Separador(), ".");
}

TEST(Numeros, EstrecharRedondeaAlMasCercanoTambienFueraDeRango) {
    const double finDelRango = 0x1.ffffffp+127; // FLT_MAX más medio ulp: empate, va a infinito
    EXPECT_EQ(Estrechar(finDelRango), std::numeric_limits<float>::infinity());
    // One double below the tie is already nearer to FLT_MAX, so the two checks pin the overflow
    // boundary to adjacent doubles.
    EXPECT_EQ(Estrechar(std::nextafter(finDelRango, 0.0)), FLT_MAX);
    EXPECT_EQ(Estrechar(-1e300), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(Estrechar(0.005), 0.005f);
    // NaN is unequal even to itself, so EXPECT_EQ could not check this.
    EXPECT_TRUE(std::isnan(Estrechar(std::nan(""))));
}

} // namespace

namespace {

// Lo escrito y leído de vuelta sin armar el texto es lo mismo que con él, en los bordes de
// cada exponente, en los subnormales, en los redondeos a siete y quince cifras y en los que no
// son finitos.
TEST(Numeros, LoEscritoSinTextoEsLoQueSeLeeDelTexto) {
    const Formato punto;
    std::vector<double> valores{0.0,    -0.0, 1,         9713.0004, 0.0237, 4.95 / 3, 1e-45,
                                3.4e38, -2.5, 123456.75, 0.1,       1e22,   5e-324};
    for (double v = 1e-40; v < 1e38; v *= 3.7)
        valores.push_back(v);
    for (const double v : valores) {
        const float f = Estrechar(v);
        EXPECT_EQ(Escrito32(f), TextoAReal64(Real32ATexto(f, punto), punto).value()) << v;
        EXPECT_EQ(Escrito64(v), TextoAReal64(Real64ATexto(v, punto), punto).value()) << v;
    }
    EXPECT_TRUE(std::isnan(Escrito32(std::numeric_limits<float>::infinity())));
    EXPECT_TRUE(std::isnan(Escrito64(std::nan(""))));
}

} // namespace

namespace {

// El valor de 32 bits de un número de 64, sin texto, es el que la hoja lee de su forma exacta más
// corta: en cada exponente de 32 bits (también los subnormales y el borde del infinito), en los
// empates entre dos valores de 32 bits y a un lado y otro de ellos, y fuera del rango. En los
// empates no basta con estrechar: el texto más corto de 1 + 2⁻²⁴ es 1.0000000596046448, que
// pasa del empate y se lee 1 + 2⁻²³.
TEST(Numeros, LeidoEn32EsLoQueSeLeeDeLaEscrituraExacta) {
    const Formato punto;
    const double finDelRango = 0x1.ffffffp+127; // el empate entre FLT_MAX y el infinito
    std::vector<double> valores{5e-324,
                                1e-300,
                                1e-46,
                                0x1p-150,
                                1e-45,
                                3.4e38,
                                3.5e38,
                                1e300,
                                DBL_MAX,
                                FLT_MAX,
                                0.005,
                                319,
                                finDelRango,
                                std::nextafter(finDelRango, 0.0),
                                std::nextafter(finDelRango, DBL_MAX)};
    for (int e = -149; e <= 127; ++e)
        for (const double mantisa : {1.0, 1.1, 1.5, 1.7320508, 1.9999999}) {
            const float x = Estrechar(std::ldexp(mantisa, e));
            const float siguiente = std::nextafter(x, FLT_MAX);
            const double empate = (static_cast<double>(x) + siguiente) / 2;
            for (const double v : {static_cast<double>(x), empate, std::nextafter(empate, 0.0),
                                   std::nextafter(empate, DBL_MAX)})
                valores.push_back(v);
        }
    std::size_t desempatados = 0;
    for (const double v : valores) {
        const float leido = TextoAReal32(Real64ATextoExacto(v, punto), punto).value();
        ASSERT_EQ(LeidoEn32(v), leido) << Real64ATextoExacto(v, punto);
        desempatados += leido != Estrechar(v);
    }
    EXPECT_EQ(LeidoEn32(1 + 0x1p-24), 1 + 0x1p-23f);
    EXPECT_GT(desempatados, 0u);
    EXPECT_TRUE(std::isnan(LeidoEn32(std::numeric_limits<double>::infinity())));
}

} // namespace
