// El lote de dalverin-calc, llamado en el mismo proceso: el corte en líneas, la lectura de cada
// línea y lo que llega a cada celda de CSV y a cada objeto de JSON Lines.

#include "Json.h"
#include "Lote.h"
#include "PruebasNucleo.h"
#include "TablaAWG.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QVariant>

#include <algorithm>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

struct LineaVista {
    std::uint64_t numero;
    std::string bytes;
    bool demasiadoLarga;
    bool operator==(const LineaVista&) const = default;
};

std::ostream& operator<<(std::ostream& os, const LineaVista& l) {
    return os << l.numero << ":" << (l.demasiadoLarga ? "<larga>" : l.bytes);
}

std::vector<LineaVista> Cortar(const std::vector<std::string>& trozos) {
    std::vector<LineaVista> lineas;
    const auto guardar = [&](const Linea& l) {
        EXPECT_LE(l.bytes.size(), LargoMaximoDeLinea);
        lineas.push_back({l.numero, std::string(l.bytes), l.demasiadoLarga});
    };
    CortadorDeLineas cortador;
    for (const std::string& t : trozos)
        cortador.Agregar(t, guardar);
    cortador.Terminar(guardar);
    return lineas;
}

struct CasoCorte {
    const char* nombre;
    std::vector<std::string> trozos;
    std::vector<LineaVista> lineas;
};

std::ostream& operator<<(std::ostream& os, const CasoCorte& c) { return os << c.nombre; }

class Corte : public testing::TestWithParam<CasoCorte> {};

TEST_P(Corte, DaCadaLineaConSuNumero) { EXPECT_EQ(Cortar(GetParam().trozos), GetParam().lineas); }

const std::string justa(LargoMaximoDeLinea, 'x');

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Lote, Corte,
    testing::Values(
        CasoCorte{"lf", {"a\nb\n"}, {{1, "a", false}, {2, "b", false}}},
        CasoCorte{"crlf", {"a\r\nb\r\n"}, {{1, "a", false}, {2, "b", false}}},
        CasoCorte{"cr_solo", {"a\rb\rc"}, {{1, "a", false}, {2, "b", false}, {3, "c", false}}},
        CasoCorte{"crlf_partido_entre_trozos", {"a\r", "\nb"}, {{1, "a", false}, {2, "b", false}}},
        CasoCorte{"cr_al_final_del_trozo_y_otra_linea", {"a\r", "b\r", "\r\n"},
                  {{1, "a", false}, {2, "b", false}, {3, "", false}}},
        CasoCorte{"lineas_vacias_cuentan", {"\n\r\n\r"},
                  {{1, "", false}, {2, "", false}, {3, "", false}}},
        CasoCorte{"ultima_sin_fin", {"a\nb"}, {{1, "a", false}, {2, "b", false}}},
        CasoCorte{"linea_partida_en_trozos", {"5", "0 2", "20\n"}, {{1, "50 220", false}}},
        CasoCorte{"sin_entrada", {}, {}},
        CasoCorte{"justa_en_el_limite", {justa + "\n"}, {{1, justa, false}}},
        CasoCorte{"un_byte_de_mas_y_sigue", {justa, "y\nbien\n"},
                  {{1, "", true}, {2, "bien", false}}},
        CasoCorte{"larga_sin_fin", {justa, justa}, {{1, "", true}}}),
    [](const auto& info) { return std::string(info.param.nombre); });
// clang-format on

// Lo que da una línea, y lo que repite de ella el CSV.
struct CasoLinea {
    const char* nombre;
    const char* separador;
    std::uint64_t numero;
    std::string linea;
    bool cuenta;
    std::string aviso;    // el primero; vacío si no hay
    std::string celdaDeF; // la celda de f en el CSV
};

std::ostream& operator<<(std::ostream& os, const CasoLinea& c) { return os << c.nombre; }

class Lectura : public testing::TestWithParam<CasoLinea> {};

// Las celdas de una fila sin comillas, que en estas filas no hay.
std::vector<std::string> Celdas(std::string_view fila, char separador) {
    std::vector<std::string> celdas(1);
    for (const char c : fila.substr(0, fila.size() - 1))
        if (c == separador)
            celdas.emplace_back();
        else
            celdas.back() += c;
    return celdas;
}

TEST_P(Lectura, DaElDisenoOElAvisoYNingunByteCrudo) {
    const CasoLinea& c = GetParam();
    const Formato formato = ConSeparador(c.separador);
    RenglonDeLote diseno;
    ASSERT_EQ(LectorDeLote(formato, false).Leer(Linea{c.numero, c.linea, false}, diseno), c.cuenta);
    if (!c.cuenta)
        return;
    EXPECT_EQ(diseno.linea, c.numero);
    if (c.aviso.empty()) {
        EXPECT_TRUE(diseno.avisos.empty()) << diseno.avisos.front().texto;
    } else {
        ASSERT_FALSE(diseno.avisos.empty()) << c.aviso;
        EXPECT_EQ(diseno.avisos.front().texto, c.aviso);
    }

    std::string fila;
    SalidaDeLote(formato, FormaDeLote::Csv).Fila(diseno, fila);
    for (const char b : fila.substr(0, fila.size() - 1))
        EXPECT_FALSE(static_cast<unsigned char>(b) < 0x20 || b == 0x7F) << fila;
    const char separador = std::string_view(c.separador) == "," ? ';' : ',';
    EXPECT_EQ(Celdas(fila, separador).at(1), c.celdaDeF) << fila;
}

std::string Cuatro(const char* cuantos) {
    return std::string("Se esperaban 4 valores (F V1 V2 I2) y la línea tiene ") + cuantos +
           "; los separan blancos, tabuladores, «;» o «,».";
}
std::string CuatroConComa(const char* cuantos) {
    return std::string("Se esperaban 4 valores (F V1 V2 I2) y la línea tiene ") + cuantos +
           "; los separan blancos, tabuladores o «;», no la «,», que es la marca decimal.";
}
const std::string noNumero =
    "Debes ingresar sólo números en las cajas de texto, con \".\" como separador decimal.-";

std::string Control(const char* caracter, const char* byte) {
    return std::string("La línea tiene un carácter de control (U+") + caracter + ") en el byte " +
           byte + " y no se leyó.";
}

std::string NoUtf8(const char* byte, const char* valor) {
    return std::string("La línea no es texto UTF-8: el byte ") + byte + " (0x" + valor +
           ") no forma un carácter; no se leyó.";
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Lote, Lectura,
    testing::Values(
        CasoLinea{"tipico", ".", 1, "50 220 12 2", true, "", "50"},
        CasoLinea{"separadores_mezclados", ".", 3, "\t50 ;220;\t 12 2 ", true, "", "50"},
        CasoLinea{"vacia", ".", 1, " \t ", false, "", ""},
        CasoLinea{"comentario", ".", 1, "  # f V1 V2 I2", false, "", ""},
        CasoLinea{"marca_de_orden_en_la_primera", ".", 1, "\xEF\xBB\xBF" "50 220 12 2", true, "", "50"},
        CasoLinea{"marca_de_orden_en_otra_no_es_blanco", ".", 2, "\xEF\xBB\xBF" "50 220 12 2", true,
                  noNumero, "\xEF\xBB\xBF" "50"},
        CasoLinea{"tres_valores", ".", 1, "50 220 12", true, Cuatro("3"), ""},
        CasoLinea{"solo_separadores", ".", 1, ";;,", true, Cuatro("0"), ""},
        // La coma separa donde la marca decimal es el punto, como la escriben los guiones.
        CasoLinea{"comas_con_punto", ".", 1, "50,220,12,2.5", true, "", "50"},
        CasoLinea{"comas_y_blancos_con_punto", ".", 1, "50, 220, 12, 2", true, "", "50"},
        CasoLinea{"grupos_de_miles_no_son_un_numero", ".", 1, "1,000 220 12 2", true, Cuatro("5"),
                  ""},
        CasoLinea{"comas_con_coma", ",", 1, "50,220,12,2", true, CuatroConComa("1"), ""},
        CasoLinea{"punto_y_coma_con_coma", ",", 1, "50;220;12;2,5", true, "", "50"},
        // El encabezado se salta en la primera línea que cuenta, con cualquier separador y en
        // mayúsculas o minúsculas; en cualquier otra es un diseño mal escrito.
        CasoLinea{"encabezado", ".", 1, "f V1 V2 I2", false, "", ""},
        CasoLinea{"encabezado_con_comas", ".", 1, "F,v1,V2,i2", false, "", ""},
        CasoLinea{"encabezado_con_punto_y_coma", ",", 1, "f;V1;V2;I2", false, "", ""},
        CasoLinea{"encabezado_tras_la_marca_de_orden", ".", 1, "\xEF\xBB\xBF" "f\tV1\tV2\tI2", false,
                  "", ""},
        CasoLinea{"encabezado_con_otro_orden_es_un_diseno", ".", 1, "V1 f V2 I2", true, noNumero,
                  "V1"},
        CasoLinea{"encabezado_con_un_nombre_de_mas", ".", 1, "f V1 V2 I2 P", true, Cuatro("5"),
                  ""},
        CasoLinea{"nul", ".", 4, std::string("50 2\0" "20 12 2", 12), true, Control("0000", "5"), ""},
        CasoLinea{"escape_de_terminal", ".", 1, "50 \x1B[2J 12 2", true, Control("001B", "4"), ""},
        CasoLinea{"del", ".", 1, "50 220 12 2\x7F", true, Control("007F", "12"), ""},
        CasoLinea{"control_c1", ".", 1, "50 220 \xC2\x85 2", true, Control("0085", "8"), ""},
        CasoLinea{"latin1", ".", 1, "50 220 12 2 # Pe\xF1" "a", true, NoUtf8("17", "F1"), ""},
        CasoLinea{"comentario_en_latin1", ".", 1, "# Pe\xF1" "a", true, NoUtf8("5", "F1"), ""},
        CasoLinea{"utf8_cortado", ".", 1, "50 220 12 \xC3", true, NoUtf8("11", "C3"), ""},
        CasoLinea{"continuacion_suelta", ".", 1, "\x80", true, NoUtf8("1", "80"), ""},
        CasoLinea{"forma_larga_de_mas", ".", 1, "\xC0\xAF", true, NoUtf8("1", "C0"), ""},
        CasoLinea{"sustituto", ".", 1, "\xED\xA0\x80", true, NoUtf8("1", "ED"), ""},
        CasoLinea{"mas_alla_de_10ffff", ".", 1, "\xF4\x90\x80\x80", true, NoUtf8("1", "F4"), ""},
        CasoLinea{"acento_valido", ".", 1, "50 220 12 2á", true, noNumero, "50"},
        // Lo que una planilla correría como fórmula lleva un apóstrofo; un número que el
        // cálculo lee, no.
        CasoLinea{"formula_con_igual", ".", 1, "=1+1 220 12 2", true, noNumero, "'=1+1"},
        CasoLinea{"formula_con_arroba", ".", 1, "@SUM(A1) 220 12 2", true, noNumero, "'@SUM(A1)"},
        CasoLinea{"formula_con_menos", ".", 1, "-1+1 220 12 2", true, noNumero, "'-1+1"},
        CasoLinea{"formula_con_mas", ".", 1, "+A1*2 220 12 2", true, noNumero, "'+A1*2"},
        CasoLinea{"dde", ".", 1, "=cmd|'/C\\calc'!A0 220 12 2", true, noNumero,
                  "'=cmd|'/C\\calc'!A0"},
        CasoLinea{"mas_numero", ".", 1, "+50 220 12 2", true, "", "+50"},
        CasoLinea{"menos_numero_fuera_de_rango", ".", 1, "-50 220 12 2", true,
                  "Los valores dados están fuera del rango de este cálculo.-", "-50"},
        CasoLinea{"menos_con_coma_en_espanol", ",", 1, "-0,5 220 12 2", true,
                  "Los valores dados están fuera del rango de este cálculo.-", "-0,5"},
        CasoLinea{"menos_con_punto_en_espanol_no_es_numero", ",", 1, "-0.5 220 12 2", true,
                  "Debes ingresar sólo números en las cajas de texto, con \",\" como separador "
                  "decimal.-", "'-0.5"}),
    [](const auto& info) { return std::string(info.param.nombre); });
// clang-format on

TEST(Lote, CeldaDelUsuarioNeutralizaTabuladorYRetorno) {
    const Formato punto;
    for (const auto& [texto, celda] :
         std::vector<std::pair<std::string, std::string>>{{"\t=1", "'\t=1"},
                                                          {"\r=1", "'\r=1"},
                                                          {"\t5", "\t5"},
                                                          {"=", "'="},
                                                          {"", ""},
                                                          {"a=1", "a=1"},
                                                          {"-5e3", "-5e3"}})
        EXPECT_EQ(CeldaDelUsuario(texto, punto), celda) << texto;
}

// Cada celda de número lleva el separador de la planilla, también las de la tabla de calibres;
// los calibres quedan como texto.
TEST(Lote, CsvConElSeparadorDeLaPlanillaYCalibresComoTexto) {
    for (const auto& [separador, fila] : std::vector<std::pair<const char*, std::string>>{
             {",", "1;50;220;1;319;319;22,59362;4,753275;442,6028;1,45;0,4833333;0,52;2,011831;"
                   "106,3333;107,2;0,8118;11,86;20;4/0;\n"},
             {".", "1,50,220,1,319,319,22.59362,4.753275,442.6028,1.45,0.4833333,0.52,2.011831,"
                   "106.3333,107.2,0.8118,11.86,20,4/0,\n"}}) {
        const Formato formato = ConSeparador(separador);
        RenglonDeLote diseno;
        ASSERT_TRUE(LectorDeLote(formato, false).Leer(Linea{1, "50 220 1 319", false}, diseno));
        std::string texto;
        SalidaDeLote(formato, FormaDeLote::Csv).Fila(diseno, texto);
        EXPECT_EQ(texto, fila);
    }
}

// Los cuatro calibres más gruesos son cuatro alambres distintos: en "valores" no se confunden.
TEST(Lote, ValoresGuardanElCalibreComoTexto) {
    const std::vector<std::pair<std::string, std::string>> casos{
        {"50 220 1 319", "0000"}, // 107,2 mm², 11,86 mm
        {"50 220 1 250", "000"},
        {"50 220 1 200", "00"},
        {"50 220 1 150", "0"},
        {"50 220 12 2", "18"}};
    QStringList vistos;
    for (const auto& [linea, calibre] : casos) {
        RenglonDeLote diseno;
        ASSERT_TRUE(LectorDeLote(Formato{}, false).Leer(Linea{1, linea, false}, diseno));
        ASSERT_TRUE(diseno.avisos.empty()) << linea << ": " << diseno.avisos.front().texto;
        std::string objeto;
        ObjetoJson(diseno, Formato{}, true, false, objeto);
        QJsonParseError error;
        const QJsonObject raiz =
            QJsonDocument::fromJson(QByteArray::fromStdString(objeto), &error).object();
        ASSERT_EQ(error.error, QJsonParseError::NoError) << objeto;
        const QJsonValue awg2 = raiz["valores"]["AWG2"];
        EXPECT_TRUE(awg2.isString()) << objeto;
        EXPECT_EQ(awg2.toString().toStdString(), calibre) << linea;
        EXPECT_EQ(raiz["valores"]["AWG2"].toString(), raiz["hoja"]["AWG2Text"].toString());
        vistos << awg2.toString();
    }
    vistos.removeDuplicates();
    EXPECT_EQ(vistos.size(), static_cast<qsizetype>(casos.size()));

    RenglonDeLote vacio;
    ASSERT_TRUE(LectorDeLote(Formato{}, false).Leer(Linea{1, "50 x 12 2", false}, vacio));
    std::string objeto;
    ObjetoJson(vacio, Formato{}, false, false, objeto);
    const QJsonObject raiz = QJsonDocument::fromJson(QByteArray::fromStdString(objeto)).object();
    EXPECT_TRUE(raiz["valores"]["AWG1"].isNull()) << objeto;
    EXPECT_FALSE(raiz.contains("linea")) << objeto;
}

// Un aviso con comillas y los textos de la hoja pasan por el escape de JSON sin romperlo.
TEST(Lote, JsonLinesEsUnObjetoValidoPorRenglon) {
    const Formato coma = ConSeparador(",");
    std::string texto;
    const SalidaDeLote lote(coma, FormaDeLote::JsonLines);
    lote.Encabezado(texto);
    EXPECT_TRUE(texto.empty());
    RenglonDeLote diseno;
    for (const auto& [numero, linea] : std::vector<std::pair<std::uint64_t, std::string>>{
             {7, "50 220 12 2.5"}, {8, "50 \"\\ 12 2"}, {9, "50 220 12 2,5"}}) {
        ASSERT_TRUE(LectorDeLote(coma, false).Leer(Linea{numero, linea, false}, diseno));
        const std::size_t antes = texto.size();
        lote.Fila(diseno, texto);
        const std::string renglon = texto.substr(antes);
        ASSERT_EQ(renglon.back(), '\n');
        EXPECT_EQ(renglon.find('\n'), renglon.size() - 1);
        QJsonParseError error;
        const QJsonObject objeto =
            QJsonDocument::fromJson(QByteArray::fromStdString(renglon), &error).object();
        ASSERT_EQ(error.error, QJsonParseError::NoError) << renglon;
        EXPECT_EQ(objeto["linea"].toInteger(), static_cast<qint64>(numero));
        EXPECT_EQ(objeto["hoja"]["Tension1"].toString().toStdString(),
                  numero == 8 ? "\"\\" : "220");
    }
}

// Lo que cuenta de un lote entero: el encabezado se salta aunque lo precedan comentarios y
// líneas vacías, y solo una vez; las líneas conservan su número.
TEST(Lote, ElEncabezadoSeSaltaUnaVezAunqueLoPrecedanComentarios) {
    LectorDeLote lector(Formato{}, false);
    std::vector<std::pair<std::uint64_t, std::size_t>> disenos; // línea y cantidad de avisos
    RenglonDeLote diseno;
    const std::vector<std::string> lineas{"# exportado de la planilla", "", "F,V1,V2,I2",
                                          "50,220,12,2", "f,V1,V2,I2"};
    for (std::size_t k = 0; k < lineas.size(); ++k)
        if (lector.Leer(Linea{k + 1, lineas[k], false}, diseno))
            disenos.emplace_back(diseno.linea, diseno.avisos.size());
    EXPECT_EQ(disenos, (std::vector<std::pair<std::uint64_t, std::size_t>>{{4, 0}, {5, 1}}));
}

// Cada aviso nombra lo que lo causó: el dato con lo que se escribió en él, o el bobinado cuya
// sección no está en la tabla. Lo que no es de un dato no nombra nada.
struct CasoNombra {
    const char* nombre;
    std::array<std::string_view, 4> datos;
    std::vector<std::string> nombra;            // uno por aviso
    std::vector<std::vector<std::string>> json; // "campos_de_avisos"
};

std::ostream& operator<<(std::ostream& os, const CasoNombra& c) { return os << c.nombre; }

class Nombra : public testing::TestWithParam<CasoNombra> {};

TEST_P(Nombra, CadaAvisoDiceQueDatoOBobinado) {
    const CasoNombra& c = GetParam();
    RenglonDeLote diseno;
    CalcularDiseno(c.datos, Formato{}, false, diseno);
    std::vector<std::string> nombra;
    for (const AvisoDeLote& a : diseno.avisos)
        nombra.push_back(QueNombra(a, diseno.hoja));
    EXPECT_EQ(nombra, c.nombra);

    std::string objeto;
    ObjetoJson(diseno, Formato{}, false, false, objeto);
    const QJsonObject raiz = QJsonDocument::fromJson(QByteArray::fromStdString(objeto)).object();
    ASSERT_EQ(raiz["avisos"].toArray().size(), static_cast<qsizetype>(c.json.size())) << objeto;
    std::vector<std::vector<std::string>> json;
    for (const QJsonValue& campos : raiz["campos_de_avisos"].toArray()) {
        json.emplace_back();
        for (const QJsonValue& campo : campos.toArray())
            json.back().push_back(campo.toString().toStdString());
    }
    EXPECT_EQ(json, c.json) << objeto;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Lote, Nombra,
    testing::Values(
        CasoNombra{"no_es_numero", {"50", "22x0", "12", "2"}, {"V1 («22x0»)"}, {{"V1"}}},
        CasoNombra{"vacios", {"", "220", "", "2"}, {"f (vacío) y V2 (vacío)"}, {{"f", "V2"}}},
        CasoNombra{"nulos", {"0", "0", "0", "2"}, {"f («0»), V1 («0») y V2 («0»)"},
                   {{"f", "V1", "V2"}}},
        CasoNombra{"negativos", {"50", "-220", "12", "-2"}, {"V1 («-220») e I2 («-2»)"},
                   {{"V1", "I2"}}},
        CasoNombra{"potencia_de_v2_por_i2", {"50", "220", "50", "10"}, {"V2 («50») e I2 («10»)"},
                   {{"V2", "I2"}}},
        // I2 sin densidad de corriente: la hoja se escribe y los dos bobinados quedan sin
        // sección.
        CasoNombra{"corriente_sin_densidad", {"50", "220", "1", "320"},
                   {"I2 («320»)", "primario (S1 vacía)", "secundario (S2 vacía)"},
                   {{"I2"}, {"S1"}, {"S2"}}},
        CasoNombra{"seccion_del_primario", {"50", "1", "100", "4"},
                   {"primario (S1 = 133.3333 mm²)"}, {{"S1"}}},
        // Los datos son válidos y lo que no se pudo calcular son los resultados.
        CasoNombra{"resultados_fuera_de_rango", {"1e-50", "220", "12", "2"}, {""}, {{}}},
        CasoNombra{"valor_largo_con_control", {"50", "\x1B[2J" "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx", "12", "2"},
                   {"V1 («<U+001B>[2Jxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx…»)"}, {{"V1"}}}),
    [](const auto& info) { return std::string(info.param.nombre); });
// clang-format on

// Una planilla que abre el CSV: una celda que parece número (signo, cifras, una marca decimal,
// exponente) se vuelve ese número; lo demás queda texto. Así lo hacen LibreOffice y Gnumeric
// con los calibres, en castellano y en inglés.
std::optional<double> NumeroDeLaPlanilla(const std::string& celda) {
    static const QRegularExpression numero(
        R"(^\s*[+-]?(\d+([.,]\d*)?|[.,]\d+)([eE][+-]?\d+)?\s*$)");
    const QString texto = QString::fromStdString(celda);
    if (!numero.match(texto).hasMatch())
        return std::nullopt;
    return QString(texto).replace(',', '.').trimmed().toDouble();
}

// Cada uno de los 48 calibres de la tabla, como lo ve quien abre el CSV: ningún par de
// alambres distintos queda igual, y los que se leen como número son ese calibre.
TEST(Lote, LaPlanillaDistingueCadaCalibre) {
    for (const char* separador : {".", ","}) {
        const Formato formato = ConSeparador(separador);
        const char separadorDeCampos = std::string_view(separador) == "," ? ';' : ',';
        const SalidaDeLote salida(formato, FormaDeLote::Csv);
        std::string encabezado;
        salida.Encabezado(encabezado);
        const std::vector<std::string> nombres = Celdas(encabezado, separadorDeCampos);
        const auto columnaAwg2 = static_cast<std::size_t>(
            std::find(nombres.begin(), nombres.end(), "AWG2") - nombres.begin());
        ASSERT_LT(columnaAwg2, nombres.size()) << encabezado;

        std::vector<QVariant> vistos;
        double anterior = 0;
        for (const FilaAWG& fila : TablaAWG) {
            // Una sección en medio de la fila: I2 = 3·S2 por encima de 5 mA, y 2,5·S2 debajo.
            const double seccion = (anterior + fila.Cota) / 2;
            anterior = fila.Cota;
            const double i2 = 3 * seccion > 0.005 ? 3 * seccion : 2.5 * seccion;
            const std::string corriente = Real64ATexto(i2, formato);
            RenglonDeLote diseno;
            CalcularDiseno({"50", "220", "1", corriente}, formato, false, diseno);
            ASSERT_TRUE(diseno.avisos.empty()) << corriente << ": " << diseno.avisos[0].texto;
            ASSERT_EQ(diseno.hoja.AWG2Text, fila.AWG) << corriente;

            std::string texto;
            salida.Fila(diseno, texto);
            const std::string celda = Celdas(texto, separadorDeCampos).at(columnaAwg2);
            if (const auto numero = NumeroDeLaPlanilla(celda)) {
                EXPECT_EQ(*numero, std::stod(std::string(fila.AWG))) << celda;
                EXPECT_EQ(fila.AWG.find_first_not_of('0'), 0u) << fila.AWG << " sería " << *numero;
                vistos.emplace_back(*numero);
            } else {
                vistos.emplace_back(QString::fromStdString(celda));
            }
        }
        for (std::size_t k = 0; k < vistos.size(); ++k)
            for (std::size_t j = 0; j < k; ++j)
                EXPECT_NE(vistos[j], vistos[k]) << TablaAWG[j].AWG << " y " << TablaAWG[k].AWG;
        EXPECT_EQ(vistos.back(), QVariant("4/0"));
    }
}

// Quien lee el CSV de --detalle sabe en qué unidad está cada columna: la página de manual y el
// README lo dicen para todas, con el mismo texto que la ayuda.
TEST(Lote, ElManualYElReadmeDanLaUnidadDeCadaColumna) {
    for (const char* archivo : {"/resources/paquete/dalverin-calc.1.in", "/README.md"}) {
        QFile leido(QString(DALVERIN_FUENTES) + archivo);
        ASSERT_TRUE(leido.open(QIODevice::ReadOnly)) << archivo;
        const QString texto =
            QString::fromUtf8(leido.readAll()).replace(QRegularExpression(R"(\s+)"), " ");
        for (const ColumnaDelDetalle& c : ColumnasDelDetalle()) {
            const QString columna =
                QString::fromUtf8(c.nombre.data(), static_cast<qsizetype>(c.nombre.size())) + " (" +
                QString::fromStdString(c.unidad) + ")";
            EXPECT_TRUE(texto.contains(columna)) << archivo << ": " << columna.toStdString();
        }
        // Las de cada objeto de "bobinados", con su unidad y quizá qué es tras una coma.
        for (const ColumnaDelDetalle& c : ClavesDeCadaBobinado()) {
            const QString clave =
                QString::fromUtf8(c.nombre.data(), static_cast<qsizetype>(c.nombre.size())) + " (" +
                QString::fromStdString(c.unidad);
            EXPECT_TRUE(texto.contains(clave + ")") || texto.contains(clave + ","))
                << archivo << ": " << clave.toStdString();
        }
    }
}

// Cada número en la forma más corta que vuelve a dar el mismo doble, los enteros sin punto ni
// exponente hasta donde el formato general los escribe así, y el cero negativo con su signo.
TEST(Lote, CadaNumeroJsonEnSuFormaMasCorta) {
    const std::vector<std::pair<double, std::string_view>> casos{
        {0.0, "0"},
        {-0.0, "-0"},
        {1614, "1614"},
        {-3, "-3"},
        {1e6, "1000000"},
        {999999999999999, "999999999999999"},
        {-999999999999999, "-999999999999999"},
        {1e15, "1000000000000000"},
        {1e16, "1e+16"},
        {1614.5, "1614.5"},
        {0.5, "0.5"},
        {2.5544196160467436, "2.5544196160467436"},
        {1e-7, "1e-07"},
        {std::numeric_limits<double>::quiet_NaN(), "null"},
        {std::numeric_limits<double>::infinity(), "null"},
    };
    for (const auto& [valor, esperado] : casos) {
        std::string escrito = "[";
        AgregarNumeroJson(escrito, valor);
        EXPECT_EQ(escrito.substr(1), esperado) << valor;
    }
}

// Cada texto entre comillas, con lo que JSON pide escapar al principio, en medio y al final, y
// lo demás (las letras con tilde, «») tal cual.
TEST(Lote, CadaTextoJsonConSusEscapes) {
    const std::vector<std::pair<std::string_view, std::string_view>> casos{
        {"", R"("")"},
        {"EI-84", R"("EI-84")"},
        {"ñandú «Alta»", R"("ñandú «Alta»")"},
        {"\"a\"", R"("\"a\"")"},
        {"a\\b", R"("a\\b")"},
        {"\n\r\t", R"("\n\r\t")"},
        {std::string_view("x\x01y\x1F", 4), R"("x\u0001y\u001F")"},
        {std::string_view("\0", 1), R"("\u0000")"},
        {"50 \x1B[2J 12", R"("50 \u001B[2J 12")"},
    };
    for (const auto& [texto, esperado] : casos) {
        std::string escrito;
        AgregarTextoJson(escrito, texto);
        EXPECT_EQ(escrito, esperado) << texto;
    }
}

// El JSON sangrado es el mismo JSON, con las claves en el mismo orden, aunque las cadenas
// lleven comillas, barras, llaves o comas.
TEST(Lote, JsonSangradoDiceLoMismoEnElMismoOrden) {
    for (const std::string json : {R"({"b":1,"a":[],"c":{},"d":[1,{"x":"}],\"{,:"}],"e":"\\"})",
                                   R"([])", R"({"z":null,"y":true,"x":-1.5e-300})"}) {
        const std::string sangrado = JsonSangrado(json);
        ASSERT_TRUE(sangrado.ends_with("\n")) << sangrado;
        QJsonParseError error;
        const QJsonDocument leido =
            QJsonDocument::fromJson(QByteArray::fromStdString(sangrado), &error);
        ASSERT_EQ(error.error, QJsonParseError::NoError) << sangrado;
        EXPECT_EQ(leido, QJsonDocument::fromJson(QByteArray::fromStdString(json)));
        // Sin los blancos que agrega, fuera de las cadenas, vuelve a ser el original.
        std::string compacto;
        bool enCadena = false;
        for (std::size_t i = 0; i < sangrado.size(); ++i) {
            const char c = sangrado[i];
            if (enCadena && c == '\\') {
                compacto += c;
                compacto += sangrado[++i];
                continue;
            }
            if (c == '"')
                enCadena = !enCadena;
            if (enCadena || (c != ' ' && c != '\n'))
                compacto += c;
        }
        EXPECT_EQ(compacto, json);
    }
    EXPECT_EQ(JsonSangrado(R"({"a":[1,2],"b":{}})"),
              "{\n  \"a\": [\n    1,\n    2\n  ],\n  \"b\": {}\n}\n");
}

} // namespace
