// Pruebas de dalverin-calc: se ejecuta el binario construido, como lo haría un usuario.

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include <utility>
#include <vector>

namespace {

struct Corrida {
    int estado = -1;
    QString salida;
    QString errores;
};

Corrida Ejecutar(const QString& lang, const QStringList& argumentos) {
    QProcess proceso;
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    entorno.remove("LC_ALL");
    entorno.remove("LC_NUMERIC");
    entorno.remove("LANGUAGE");
    entorno.insert("LANG", lang);
    proceso.setProcessEnvironment(entorno);
    proceso.start(DALVERIN_CALC, argumentos);
    Corrida r;
    if (!proceso.waitForFinished(30000))
        return r;
    r.estado = proceso.exitStatus() == QProcess::NormalExit ? proceso.exitCode() : -2;
    r.salida = QString::fromUtf8(proceso.readAllStandardOutput());
    r.errores = QString::fromUtf8(proceso.readAllStandardError());
    return r;
}

const QString potencia = "La potencia dada excede la utilización de este cálculo.-";
const QString fueraDeTabla = "La sección dada esta fuera de la sección normalizada.-";

struct CasoJson {
    const char* nombre;
    const char* lang;
    QStringList argumentos;
    int estado;
    QStringList avisos;
    std::vector<std::pair<QString, QString>> campos;
    bool borrarVisible;
};

std::ostream& operator<<(std::ostream& os, const CasoJson& c) { return os << c.nombre; }

class CalculoJson : public testing::TestWithParam<CasoJson> {};

TEST_P(CalculoJson, DaLaHojaLosAvisosYElEstado) {
    const CasoJson& c = GetParam();
    const Corrida r = Ejecutar(c.lang, QStringList{"--json"} + c.argumentos);
    ASSERT_EQ(r.estado, c.estado) << r.errores.toStdString();
    QJsonParseError error;
    const QJsonObject raiz = QJsonDocument::fromJson(r.salida.toUtf8(), &error).object();
    ASSERT_EQ(error.error, QJsonParseError::NoError) << r.salida.toStdString();
    QStringList avisos;
    for (const auto& a : raiz["avisos"].toArray())
        avisos << a.toString();
    EXPECT_EQ(avisos, c.avisos);
    const QJsonObject hoja = raiz["hoja"].toObject();
    EXPECT_EQ(hoja.size(), 20);
    for (const auto& [nombre, texto] : c.campos)
        EXPECT_EQ(hoja[nombre].toString(), texto) << nombre.toStdString();
    EXPECT_EQ(hoja["BorrarVisible"].toBool(), c.borrarVisible);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cli, CalculoJson,
    testing::Values(
        CasoJson{"ejemplo_tipico_en_c", "C.UTF-8", {"50", "220", "12", "2"}, 0, {},
                 {{"Frecuencia", "50"}, {"Corriente2", "2"}, {"Seccion", "6.197209"},
                  {"Nºesp1", "1613.63"}, {"Nºesp2", "88.01616"}, {"Seccion1", "0.03636364"},
                  {"SeccionNormalizada1", "0.04"}, {"DText2", "1.024"}, {"AWG2Text", "18"}},
                 true},
        CasoJson{"ejemplo_tipico_en_espanol", "es_ES.UTF-8", {"50", "220", "12", "2,0"}, 0, {},
                 {{"Corriente2", "2,0"}, {"Seccion", "6,197209"}, {"Lado", "2,489419"},
                  {"SeccionNormalizada1", "0.04"}, {"AWG1Text", "31"}},
                 true},
        CasoJson{"punto_en_espanol", "es_ES.UTF-8", {"50", "220", "12", "2.5"}, 1,
                 {"Debes ingresar sólo números en las cajas de texto, con \",\" como separador "
                  "decimal.-"},
                 {{"Seccion", ""}}, false},
        CasoJson{"caja_vacia", "C.UTF-8", {"50", "", "12", "2"}, 1,
                 {"Debes completar todas las cajas de texto antes de calcular.-"},
                 {{"Tension1", ""}}, false},
        CasoJson{"negativo_tras_doble_guion", "C.UTF-8", {"--", "-50", "220", "12", "2"}, 0, {},
                 {{"Frecuencia", "-50"}, {"Nºesp1", "-1613.63"}}, true},
        CasoJson{"tres_avisos_en_orden", "C.UTF-8", {"50", "220", "1", "320"}, 1,
                 {potencia, fueraDeTabla, fueraDeTabla},
                 {{"Seccion1", ""}, {"Potencia", "320"}}, true}),
    [](const auto& info) { return std::string(info.param.nombre); });
// clang-format on

TEST(Cli, ParaPersonasAvisosPorErroresYHojaPorSalida) {
    const Corrida r = Ejecutar("C.UTF-8", {"50", "220", "1", "320"});
    EXPECT_EQ(r.estado, 1);
    EXPECT_EQ(r.errores, "Aviso: " + potencia + "\nAviso: " + fueraDeTabla +
                             "\nAviso: " + fueraDeTabla + "\n");
    EXPECT_TRUE(r.salida.contains("P : 320 VA")) << r.salida.toStdString();
    EXPECT_TRUE(r.salida.contains("S : 22.62901 cm²")) << r.salida.toStdString();
    EXPECT_TRUE(r.salida.contains("S1 :  mm²")) << r.salida.toStdString();
    EXPECT_EQ(r.salida.count('\n'), 6);

    const Corrida tipico = Ejecutar("C.UTF-8", {"50", "220", "12", "2"});
    EXPECT_EQ(tipico.estado, 0);
    EXPECT_TRUE(tipico.errores.isEmpty());
    EXPECT_TRUE(tipico.salida.contains("AWG 2 : 18")) << tipico.salida.toStdString();
}

TEST(Cli, UsoIncorrectoSaleConDosYExplicaElUso) {
    const std::vector<QStringList> malos{{"50", "220", "12"},
                                         {"50", "220", "12", "2", "7"},
                                         {"-50", "220", "12", "2"},
                                         {"--opcion-que-no-existe", "50", "220", "12", "2"},
                                         {}};
    for (const QStringList& argumentos : malos) {
        const Corrida r = Ejecutar("C.UTF-8", argumentos);
        EXPECT_EQ(r.estado, 2) << argumentos.join(' ').toStdString();
        EXPECT_TRUE(r.errores.contains("F V1 V2 I2")) << r.errores.toStdString();
        EXPECT_TRUE(r.salida.isEmpty());
    }
}

TEST(Cli, AyudaYVersion) {
    const Corrida version = Ejecutar("C.UTF-8", {"--version"});
    EXPECT_EQ(version.estado, 0);
    EXPECT_EQ(version.salida.trimmed(), "dalverin-calc 1.00");
    const Corrida ayuda = Ejecutar("C.UTF-8", {"--help"});
    EXPECT_EQ(ayuda.estado, 0);
    EXPECT_TRUE(ayuda.salida.contains("--json"));
}

} // namespace
