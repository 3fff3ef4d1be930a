// Pruebas de dalverin-calc: se ejecuta el binario construido, como lo haría un usuario.

#include "ArchivoDeDiseno.h"
#include "Calculo.h"
#include "Catalogos.h"
#include "Detalle.h"
#include "DisenoDeBobinados.h"
#include "Eleccion.h"
#include "Json.h"
#include "Mensajes.h"
#include "QtTexto.h"
#include "Renglones.h"
#include "Version.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringList>
#include <QTemporaryDir>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <map>
#include <utility>
#include <variant>
#include <vector>

namespace {

struct Corrida {
    int estado = -1;
    QString salida;
    QString errores;
};

// Adónde va la salida estándar del programa, si la de errores está cerrada, o si la entrada es
// una carpeta, que se abre pero no se deja leer.
enum class Destino {
    Capturada,
    DiscoLleno,
    Cerrada,
    ErroresCerrados,
    EntradaIlegible,
    EntradaCerrada
};

#ifdef Q_OS_WIN
// Windows no tiene un disco que siempre esté lleno como /dev/full.
constexpr bool hayDiscoLleno = false;

// Una salida cerrada es una manija nula al crear el proceso; una entrada ilegible, una carpeta,
// que se abre pero en la que ReadFile falla.
class DestinoDelHijo {
public:
    DestinoDelHijo(QProcess& proceso, Destino destino) {
        if (destino == Destino::EntradaIlegible) {
            SECURITY_ATTRIBUTES heredable{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
            carpeta_ = CreateFileW(reinterpret_cast<const wchar_t*>(
                                       QDir::toNativeSeparators(QDir::tempPath()).utf16()),
                                   GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, &heredable,
                                   OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
            // Sin la carpeta, el caso probaría una entrada que falta, no una ilegible.
            EXPECT_NE(carpeta_, INVALID_HANDLE_VALUE);
        }
        proceso.setCreateProcessArgumentsModifier(
            [destino, carpeta = carpeta_](QProcess::CreateProcessArguments* a) {
                a->startupInfo->dwFlags |= STARTF_USESTDHANDLES;
                // Sin consola propia: con una, Windows pondría las de ella en las manijas nulas.
                if (destino == Destino::Cerrada || destino == Destino::ErroresCerrados ||
                    destino == Destino::EntradaCerrada)
                    a->flags = (a->flags & ~CREATE_NO_WINDOW) | DETACHED_PROCESS;
                if (destino == Destino::EntradaCerrada)
                    a->startupInfo->hStdInput = nullptr;
                if (destino == Destino::Cerrada)
                    a->startupInfo->hStdOutput = nullptr;
                if (destino == Destino::ErroresCerrados)
                    a->startupInfo->hStdError = nullptr;
                if (destino == Destino::EntradaIlegible)
                    a->startupInfo->hStdInput = carpeta;
            });
    }
    ~DestinoDelHijo() {
        if (carpeta_ != INVALID_HANDLE_VALUE)
            CloseHandle(carpeta_);
    }
    DestinoDelHijo(const DestinoDelHijo&) = delete;
    DestinoDelHijo& operator=(const DestinoDelHijo&) = delete;

private:
    HANDLE carpeta_ = INVALID_HANDLE_VALUE;
};

// Bajo wine, el idioma de un proceso lo fija LC_ALL al lanzar el primero, y los hijos lo
// heredan: ctest corre estas pruebas una vez por idioma (tests/windows/Pruebas.cmake), y cada
// corrida hace las de su idioma.
bool EsElIdiomaDeLaCorrida(const QString& lang) {
    const bool comaPedida = lang.startsWith("es");
    return comaPedida == (QLocale::system().decimalPoint() == ",");
}
#else
constexpr bool hayDiscoLleno = true;

class DestinoDelHijo {
public:
    DestinoDelHijo(QProcess& proceso, Destino destino) {
        if (destino == Destino::DiscoLleno)
            proceso.setStandardOutputFile("/dev/full");
        if (destino == Destino::Cerrada)
            proceso.setChildProcessModifier([] { close(STDOUT_FILENO); });
        if (destino == Destino::ErroresCerrados)
            proceso.setChildProcessModifier([] { close(STDERR_FILENO); });
        if (destino == Destino::EntradaIlegible)
            proceso.setStandardInputFile("/");
        if (destino == Destino::EntradaCerrada)
            proceso.setChildProcessModifier([] { close(STDIN_FILENO); });
    }
};

// En Linux cada hijo toma el idioma de su LANG.
bool EsElIdiomaDeLaCorrida(const QString&) { return true; }
#endif

// En Windows el CSV empieza con la marca de orden de bytes, para que una planilla lo lea en
// UTF-8.
#ifdef Q_OS_WIN
const QString marcaDelCsv = QChar(0xFEFF);
#else
const QString marcaDelCsv;
#endif

// Los casos que esta corrida puede probar: los de su idioma y, en Windows, sin disco lleno.
template <typename Caso> std::vector<Caso> Posibles(const std::vector<Caso>& casos) {
    std::vector<Caso> posibles;
    for (const Caso& c : casos) {
        if constexpr (requires { c.destino; }) {
            if (!hayDiscoLleno && c.destino == Destino::DiscoLleno)
                continue;
        }
        if (EsElIdiomaDeLaCorrida(c.lang))
            posibles.push_back(c);
    }
    return posibles;
}

// La entrada estándar recibe "entrada" y se cierra: sin valores, el programa la lee.
Corrida Ejecutar(const QString& lang, const QStringList& argumentos,
                 Destino destino = Destino::Capturada, const QByteArray& entrada = {},
                 const QString& programa = DALVERIN_CALC) {
    QProcess proceso;
    const DestinoDelHijo destinoDelHijo(proceso, destino);
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    entorno.remove("LC_ALL");
    entorno.remove("LC_NUMERIC");
    entorno.remove("LANGUAGE");
    // Sin pantalla: nada de lo que se prueba aquí la necesita.
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        entorno.remove(variable);
    entorno.insert("LANG", lang);
    proceso.setProcessEnvironment(entorno);
    // Bajo wine, de tanto en tanto, un proceso no llega a arrancar: eso es de wine, no del
    // programa, y se intenta de nuevo.
    for (int intento = 0; intento < 3; ++intento) {
        proceso.start(programa, argumentos);
        if (proceso.waitForStarted(30000) || proceso.error() != QProcess::FailedToStart)
            break;
    }
    proceso.write(entrada);
    proceso.closeWriteChannel();
    Corrida r;
    if (!proceso.waitForFinished(30000)) {
        r.errores = QStringLiteral("no terminó: ") + proceso.errorString();
        return r;
    }
    r.estado = proceso.exitStatus() == QProcess::NormalExit ? proceso.exitCode() : -2;
    // La marca de orden de bytes queda como U+FEFF: QString::fromUtf8 la quitaría en silencio.
    r.salida = QStringDecoder(QStringDecoder::Utf8, QStringConverter::Flag::ConvertInitialBom)
                   .decode(proceso.readAllStandardOutput());
    r.errores = QString::fromUtf8(proceso.readAllStandardError());
#ifdef Q_OS_WIN
    // Como todo programa de consola de Windows, escribe sus renglones con CR LF; uno suelto
    // sería un renglón a medias para el Bloc de notas.
    for (const QString* texto : {&r.salida, &r.errores}) {
        EXPECT_EQ(texto->count("\r\n"), texto->count('\n')) << texto->toStdString();
        EXPECT_EQ(texto->count("\r\n"), texto->count('\r')) << texto->toStdString();
    }
    r.salida.replace("\r\n", "\n");
    r.errores.replace("\r\n", "\n");
#endif
    return r;
}

// Los mensajes, de donde los toma el cálculo: sus textos exactos los fijan las pruebas del
// núcleo.
const QString potencia = Q(MensajePotenciaExcedida);
const QString fueraDeTabla = Q(MensajeFueraDeTabla);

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
    testing::ValuesIn(Posibles<CasoJson>({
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
                 {Q(MensajeNoNumerico(","))},
                 {{"Seccion", ""}}, false},
        CasoJson{"caja_vacia", "C.UTF-8", {"50", "", "12", "2"}, 1,
                 {Q(MensajeCajasVacias)},
                 {{"Tension1", ""}}, false},
        // Tras "--" el negativo llega al cálculo, que lo rechaza sin escribir nada.
        CasoJson{"negativo_tras_doble_guion", "C.UTF-8", {"--", "-50", "220", "12", "2"}, 1,
                 {Q(MensajeFueraDeRango)},
                 {{"Frecuencia", "-50"}, {"Nºesp1", ""}, {"Potencia", ""}}, false},
        CasoJson{"menos_cero_es_nulo", "es_ES.UTF-8", {"--", "50", "-0,0", "12", "2"}, 1,
                 {Q(MensajeCajasNulas)},
                 {{"Tension1", "-0,0"}, {"Seccion", ""}}, true},
        CasoJson{"tres_avisos_en_orden", "C.UTF-8", {"50", "220", "1", "320"}, 1,
                 {potencia, fueraDeTabla, fueraDeTabla},
                 {{"Seccion1", ""}, {"Potencia", "320"}}, true}})),
    [](const auto& info) { return std::string(info.param.nombre); });
// clang-format on

// Las pruebas cuyos números llevan punto: en Linux corren siempre; bajo wine, solo en la
// corrida en C.
class CliEnC : public testing::Test {
protected:
    void SetUp() override {
        if (!EsElIdiomaDeLaCorrida("C.UTF-8"))
            GTEST_SKIP() << "sus números llevan punto: la hace la corrida en C";
    }
};

TEST_F(CliEnC, ParaPersonasAvisosPorErroresYHojaPorSalida) {
    const Corrida r = Ejecutar("C.UTF-8", {"50", "220", "1", "320"});
    EXPECT_EQ(r.estado, 1);
    EXPECT_EQ(r.errores, "I2 («320»): " + potencia + "\nprimario (S1 vacía): " + fueraDeTabla +
                             "\nsecundario (S2 vacía): " + fueraDeTabla + "\n");
    EXPECT_TRUE(r.salida.contains("P : 320 VA")) << r.salida.toStdString();
    EXPECT_TRUE(r.salida.contains("S : 22.62901 cm²")) << r.salida.toStdString();
    EXPECT_TRUE(r.salida.contains("S1 :  mm²")) << r.salida.toStdString();
    EXPECT_EQ(r.salida.count('\n'), 6);

    const Corrida tipico = Ejecutar("C.UTF-8", {"50", "220", "12", "2"});
    EXPECT_EQ(tipico.estado, 0);
    EXPECT_TRUE(tipico.errores.isEmpty());
    EXPECT_TRUE(tipico.salida.contains("AWG 2 : 18")) << tipico.salida.toStdString();
}

// Un renglón con el motivo y otro que lleva a la ayuda; el estado es 2 aunque la salida de
// errores esté cerrada.
TEST(Cli, UsoIncorrectoSaleConDosEnUnRenglonYLlevaALaAyuda) {
    const std::vector<std::pair<QStringList, QString>> malos{
        {{"50", "220", "12"}, "se dieron 3"},
        {{"50", "220", "12", "2", "7"}, "se dieron 5"},
        {{"-", "50"}, "se dieron 2"},
        {{"-50", "220", "12", "2"}, "-50 parece un valor negativo"},
        {{"--opcion-que-no-existe", "50", "220", "12", "2"}, "opcion-que-no-existe"},
        {{"--help-all"}, "help-all"},
        {{"--help-all", "50", "220", "12", "2"}, "help-all"}};
    for (const auto& [argumentos, motivo] : malos) {
        const Corrida r = Ejecutar("C.UTF-8", argumentos);
        EXPECT_EQ(r.estado, 2) << argumentos.join(' ').toStdString();
        const QStringList renglones = r.errores.split('\n');
        ASSERT_EQ(renglones.size(), 3) << r.errores.toStdString();
        EXPECT_TRUE(renglones[0].startsWith("dalverin-calc: ")) << r.errores.toStdString();
        EXPECT_TRUE(renglones[0].contains(motivo)) << r.errores.toStdString();
        EXPECT_EQ(renglones[1], "Pruebe «dalverin-calc --help» para más información.");
        EXPECT_TRUE(r.salida.isEmpty());

        EXPECT_EQ(Ejecutar("C.UTF-8", argumentos, Destino::ErroresCerrados).estado, 2)
            << argumentos.join(' ').toStdString();
    }
}

// La ayuda, entera en castellano sea cual sea el idioma del usuario.
class CliEnCadaIdioma : public testing::TestWithParam<const char*> {};

std::vector<const char*> IdiomasPosibles() {
    std::vector<const char*> idiomas;
    for (const char* lang : {"C.UTF-8", "es_ES.UTF-8"})
        if (EsElIdiomaDeLaCorrida(lang))
            idiomas.push_back(lang);
    return idiomas;
}

INSTANTIATE_TEST_SUITE_P(Cli, CliEnCadaIdioma, testing::ValuesIn(IdiomasPosibles()),
                         [](const auto& info) {
                             return QString(info.param).section('.', 0, 0).toStdString();
                         });

TEST_P(CliEnCadaIdioma, AyudaEnCastellanoConCadaEstadoDeSalida) {
    const Corrida r = Ejecutar(GetParam(), {"--help"});
    ASSERT_EQ(r.estado, 0) << r.errores.toStdString();
    for (const char* propio :
         {"Uso:", "Opciones:", "Argumentos:", "-h, --help", "-v, --version", "Muestra esta ayuda.",
          "Muestra la versión.", "--json", "--detalle", "0 si no hubo avisos", "1 si los hubo",
          "2 si la orden se usó mal", "3 si no se pudo escribir la salida"})
        EXPECT_TRUE(r.salida.contains(propio)) << propio << "\n" << r.salida.toStdString();
    // Los textos de QCommandLineParser que la traducción de Qt deja en inglés.
    for (const char* ingles : {"Usage", "Options", "Arguments", "Displays", "help-all", "command"})
        EXPECT_FALSE(r.salida.contains(ingles, Qt::CaseInsensitive)) << ingles << "\n"
                                                                     << r.salida.toStdString();
}

// El diseño de tres secundarios de la ayuda, trabajado a mano en las pruebas del núcleo.
const char* const TresSecundarios = R"({"formato": "dalverin-diseno", "version": 1,
  "f": 50, "V1": 230, "chapa": "auto",
  "secundarios": [{"nombre": "Filamentos", "tipo": "ca", "V": 6.3, "I": 3},
                  {"nombre": "Alta", "tipo": "puente", "Vcc": 300, "Icc": 0.1},
                  {"nombre": "Baja", "tipo": "toma_central", "Vcc": 15, "Icc": 1}]})";

// Un archivo con ese texto, que se borra al salir de la prueba.
class ArchivoTemporal {
public:
    explicit ArchivoTemporal(const QByteArray& texto) {
        QFile archivo(Ruta());
        EXPECT_TRUE(archivo.open(QIODevice::WriteOnly));
        archivo.write(texto);
    }
    QString Ruta() const { return carpeta_.filePath("diseno.dalverin"); }

private:
    QTemporaryDir carpeta_;
};

TEST_P(CliEnCadaIdioma, CadaOpcionDeLaAyudaFunciona) {
    const Corrida ayuda = Ejecutar(GetParam(), {"-h"});
    ASSERT_EQ(ayuda.estado, 0);
    const QRegularExpression opcion(R"(^  (?:(-\w), )?(--[\w-]+))",
                                    QRegularExpression::MultilineOption);
    QStringList listadas;
    for (const auto& m : opcion.globalMatch(ayuda.salida))
        listadas << m.captured(1) << m.captured(2);
    listadas.removeAll("");
    EXPECT_EQ(listadas.size(), 21) << listadas.join(' ').toStdString();
    const ArchivoTemporal diseno(TresSecundarios);
    // Las opciones que toman un valor, con uno válido; las de la comprobación, con --detalle.
    const std::map<QString, QStringList> valores{
        {"--decimal", {"."}},
        {"--chapa", {"EI-66", "--detalle"}},
        {"--acero", {"M400-50A", "--detalle"}},
        {"--clase", {"B", "--detalle"}},
        {"--ambiente", {"25", "--detalle"}},
        {"--alambre", {"metrico", "--detalle"}},
        {"--esmalte", {"2", "--detalle"}},
        {"--aislamiento", {"dividido", "--detalle"}},
        {"--pila", {"30", "--chapa", "EI-66", "--detalle"}},
        {"--lengueta", {"22", "--ventana", "11x33", "--pila", "30", "--detalle"}},
        {"--ventana", {"11x33", "--lengueta", "22", "--pila", "30", "--detalle"}},
        {"--induccion", {"1", "--chapa", "EI-66", "--pila", "30", "--detalle"}},
        {"--apilado", {"a_tope", "--detalle"}}};
    for (const QString& o : listadas) {
        QStringList argumentos{o};
        if (valores.contains(o))
            argumentos << valores.at(o);
        const Corrida r = Ejecutar(
            GetParam(), o == "--diseno" ? QStringList{o, diseno.Ruta()}
                                        : argumentos + QStringList{"50", "220", "12", "2"});
        EXPECT_EQ(r.estado, 0) << o.toStdString() << ": " << r.errores.toStdString();
        EXPECT_FALSE(r.salida.isEmpty()) << o.toStdString();
    }
}

TEST_P(CliEnCadaIdioma, Version) {
    const Corrida r = Ejecutar(GetParam(), {"--version"});
    EXPECT_EQ(r.estado, 0);
    EXPECT_EQ(r.salida, "dalverin-calc " DALVERIN_VERSION "\n");
}

// Un número negativo sin "--" delante llega al analizador como opciones cortas.
TEST_P(CliEnCadaIdioma, ValorNegativoSinDobleGuionExplicaDondeVa) {
    const std::vector<std::pair<QStringList, QString>> casos{
        {{"-50", "220", "12", "2"}, "-50"},
        {{"50", "220", "12", "-2"}, "-2"},
        {{"--json", "50", "-220", "12", "2"}, "-220"},
        {{"-,5", "220", "12", "2"}, "-,5"},
        {{"-.5", "220", "12", "2"}, "-.5"},
    };
    for (const auto& [argumentos, negativo] : casos) {
        const Corrida r = Ejecutar(GetParam(), argumentos);
        EXPECT_EQ(r.estado, 2) << argumentos.join(' ').toStdString();
        EXPECT_TRUE(r.errores.startsWith("dalverin-calc: " + negativo +
                                         " parece un valor negativo; los valores negativos van "
                                         "después de --, como en «dalverin-calc -- -50 220 12 "
                                         "2».\n"))
            << r.errores.toStdString();
        EXPECT_TRUE(r.salida.isEmpty());
    }
    // Una opción desconocida que no es un número sigue con el mensaje de siempre.
    const Corrida otra = Ejecutar(GetParam(), {"-x", "50", "220", "12", "2"});
    EXPECT_EQ(otra.estado, 2);
    EXPECT_FALSE(otra.errores.contains("parece un valor negativo")) << otra.errores.toStdString();
    EXPECT_TRUE(otra.errores.contains("«x»")) << otra.errores.toStdString();
}

// Cada columna empieza en el mismo lugar en todos los renglones, con al menos dos blancos
// antes, por largo que sea el valor de la columna anterior.
TEST_P(CliEnCadaIdioma, ColumnasAlineadasYNuncaPegadas) {
    const QString coma = QString(GetParam()).startsWith("es") ? "," : ".";
    const std::vector<QStringList> simbolos{{"f", "V1", "V2", "I2"},   {"P", "S", "L"},
                                            {"N1", "I1", "S1", "SN1"}, {"N2", "I2", "S2", "SN2"},
                                            {"D1", "AWG 1"},           {"D2", "AWG 2"}};
    const std::vector<QStringList> entradas{{"50", "220", "12", "0" + coma + "005"},
                                            {"50", "220", "12", "2"},
                                            {"50", "220", "1", "320"},
                                            {"60", "230", "9", ""}};
    for (const QStringList& argumentos : entradas) {
        const Corrida r = Ejecutar(GetParam(), argumentos);
        const QStringList lineas = r.salida.split('\n', Qt::SkipEmptyParts);
        ASSERT_EQ(lineas.size(), 6) << r.salida.toStdString();
        std::vector<qsizetype> inicios(4, -1);
        for (std::size_t i = 0; i < simbolos.size(); ++i) {
            const QString& linea = lineas[static_cast<qsizetype>(i)];
            qsizetype desde = 0;
            for (qsizetype j = 0; j < simbolos[i].size(); ++j) {
                const qsizetype inicio = linea.indexOf(simbolos[i][j] + " :", desde);
                ASSERT_GE(inicio, 0)
                    << simbolos[i][j].toStdString() << " en " << linea.toStdString();
                if (j == 0)
                    EXPECT_EQ(inicio, 0) << linea.toStdString();
                else
                    EXPECT_EQ(linea.mid(inicio - 2, 2), "  ") << linea.toStdString();
                auto& columna = inicios[static_cast<std::size_t>(j)];
                if (columna < 0)
                    columna = inicio;
                EXPECT_EQ(inicio, columna) << "columna " << j << " de\n" << r.salida.toStdString();
                desde = inicio + 1;
            }
        }
    }
    const Corrida chica = Ejecutar(GetParam(), entradas[0]);
    EXPECT_TRUE(chica.salida.contains("S1 : 0" + coma + "000109090923797339 mm²  SN1 : "))
        << chica.salida.toStdString();
}

// Un valor copiado de una celda de planilla suele traer un tabulador o un fin de renglón.
TEST_P(CliEnCadaIdioma, BlancosAlrededorDeUnNumeroNoCuentan) {
    const QString coma = QString(GetParam()).startsWith("es") ? "," : ".";
    const QStringList limpios{"50", "220", "12", "2" + coma + "5"};
    const QStringList conBlancos{"50\t", " 220", "\t12\n", " 2" + coma + "5\r\n"};
    const Corrida base = Ejecutar(GetParam(), QStringList{"--json"} + limpios);
    const Corrida r = Ejecutar(GetParam(), QStringList{"--json"} + conBlancos);
    ASSERT_EQ(base.estado, 0) << base.errores.toStdString();
    ASSERT_EQ(r.estado, 0) << r.errores.toStdString();
    QJsonObject hoja = QJsonDocument::fromJson(r.salida.toUtf8())["hoja"].toObject();
    QJsonObject esperada = QJsonDocument::fromJson(base.salida.toUtf8())["hoja"].toObject();
    // Las entradas quedan como se dieron, igual que en las cajas de la ventana.
    const QStringList entradas{"Frecuencia", "Tension1", "Tension2", "Corriente2"};
    for (qsizetype k = 0; k < entradas.size(); ++k) {
        EXPECT_EQ(hoja.take(entradas[k]).toString(), conBlancos[k]);
        esperada.remove(entradas[k]);
    }
    EXPECT_EQ(hoja, esperada);

    const Corrida personas = Ejecutar(GetParam(), conBlancos);
    EXPECT_EQ(personas.estado, 0);
    EXPECT_EQ(personas.salida, Ejecutar(GetParam(), limpios).salida);
}

// Lo que no se pudo escribir no puede terminar en éxito.
struct CasoSalidaFallida {
    const char* nombre;
    const char* lang;
    Destino destino;
    QStringList argumentos;
    const char* motivo;
    QString avisos;
};

std::ostream& operator<<(std::ostream& os, const CasoSalidaFallida& c) { return os << c.nombre; }

class SalidaFallida : public testing::TestWithParam<CasoSalidaFallida> {};

TEST_P(SalidaFallida, SaleConTresYLoDiceEnLosErrores) {
    const CasoSalidaFallida& c = GetParam();
    const Corrida r = Ejecutar(c.lang, c.argumentos, c.destino);
    EXPECT_EQ(r.estado, 3);
    EXPECT_EQ(r.errores, c.avisos + "No se pudo escribir la salida: " + c.motivo + ".\n");
}

const char* const lleno = "no queda espacio en el dispositivo";
const char* const cerrada = "la salida está cerrada";

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cli, SalidaFallida,
    testing::ValuesIn(Posibles<CasoSalidaFallida>({
        CasoSalidaFallida{"hoja_en_disco_lleno", "C.UTF-8", Destino::DiscoLleno,
                          {"50", "220", "12", "2"}, lleno, ""},
        CasoSalidaFallida{"json_en_disco_lleno", "es_ES.UTF-8", Destino::DiscoLleno,
                          {"--json", "50", "220", "12", "2,5"}, lleno, ""},
        CasoSalidaFallida{"con_avisos_en_disco_lleno", "C.UTF-8", Destino::DiscoLleno,
                          {"50", "220", "1", "320"}, lleno,
                          "I2 («320»): " + potencia + "\nprimario (S1 vacía): " + fueraDeTabla +
                              "\nsecundario (S2 vacía): " + fueraDeTabla + "\n"},
        CasoSalidaFallida{"ayuda_en_disco_lleno", "es_ES.UTF-8", Destino::DiscoLleno, {"--help"},
                          lleno, ""},
        CasoSalidaFallida{"version_en_disco_lleno", "C.UTF-8", Destino::DiscoLleno, {"-v"}, lleno,
                          ""},
        CasoSalidaFallida{"hoja_en_salida_cerrada", "es_ES.UTF-8", Destino::Cerrada,
                          {"50", "220", "12", "2"}, cerrada, ""},
        CasoSalidaFallida{"json_en_salida_cerrada", "C.UTF-8", Destino::Cerrada,
                          {"--json", "50", "220", "12", "2"}, cerrada, ""}})),
    [](const auto& info) { return std::string(info.param.nombre); });
// clang-format on

// Una salida cerrada sin nada que escribir en ella no es un error: un lote vacío en JSON Lines.
// Los números del JSON salen del mismo escritor que los archivos de diseño: la forma más
// corta que vuelve al mismo doble, sin exponente donde no hace falta; y con la misma sangría
// que --diseno --json.
TEST(Cli, ElJsonEscribeLosNumerosComoLosArchivosDeDiseno) {
    const Corrida r = Ejecutar("C.UTF-8", {"--json", "1000000", "220", "12", "2"});
    EXPECT_EQ(r.estado, 0) << r.errores.toStdString();
    EXPECT_TRUE(r.salida.contains(QRegularExpression("\n {4}\"f\": 1000000\n")))
        << r.salida.toStdString();
    EXPECT_TRUE(r.salida.startsWith("{\n  \"avisos\": []")) << r.salida.toStdString();
    std::string esperado;
    AgregarNumeroJson(esperado, 1e6);
    EXPECT_EQ(esperado, "1000000");
}

TEST(Cli, SalidaCerradaSinNadaQueEscribirNoEsUnError) {
    const Corrida r = Ejecutar("C.UTF-8", {"--json"}, Destino::Cerrada, "# sin diseños\n");
    EXPECT_EQ(r.estado, 0);
    EXPECT_TRUE(r.errores.isEmpty()) << r.errores.toStdString();
}

// Bajo wine los casos se eligen por el idioma que el proceso tiene de verdad: si LC_ALL dejara
// de fijarlo, la corrida en castellano haría en silencio los casos en C.
TEST(Cli, LaCorridaTieneElIdiomaQuePideCtest) {
    const QString esperado = qEnvironmentVariable("DALVERIN_SEPARADOR_ESPERADO");
    if (esperado.isEmpty())
        GTEST_SKIP() << "cada hijo toma su idioma de LANG";
    EXPECT_EQ(QLocale::system().decimalPoint(), esperado);
}

// "valores": los resultados como números de JSON, iguales en cualquier configuración regional;
// los calibres, como texto.
TEST_P(CliEnCadaIdioma, ValoresComoNumerosBajoNombresAscii) {
    const QString coma = QString(GetParam()).startsWith("es") ? "," : ".";
    const Corrida r = Ejecutar(GetParam(), {"--json", "50", "220", "12", "2" + coma + "0"});
    ASSERT_EQ(r.estado, 0) << r.errores.toStdString();
    const QJsonObject valores = QJsonDocument::fromJson(r.salida.toUtf8())["valores"].toObject();
    const std::vector<std::pair<QString, double>> esperados{
        {"f", 50},         {"V1", 220},        {"V2", 12},      {"I2", 2},
        {"P", 24},         {"S", 6.197209},    {"L", 2.489419}, {"N1", 1613.63},
        {"I1", 0.1090909}, {"S1", 0.03636364}, {"SN1", 0.04},   {"N2", 88.01616},
        {"S2", 0.6666667}, {"SN2", 0.82},      {"D1", 0.2268},  {"D2", 1.024}};
    EXPECT_EQ(valores.size(), static_cast<qsizetype>(esperados.size()) + 2)
        << r.salida.toStdString();
    for (const auto& [nombre, numero] : esperados) {
        EXPECT_TRUE(valores[nombre].isDouble()) << nombre.toStdString();
        EXPECT_EQ(valores[nombre].toDouble(), numero) << nombre.toStdString();
    }
    // Los calibres, como el texto de la tabla: 0 y 0000 son alambres distintos.
    EXPECT_EQ(valores["AWG1"], QJsonValue("31"));
    EXPECT_EQ(valores["AWG2"], QJsonValue("18"));
    const Corrida grueso = Ejecutar(GetParam(), {"--json", "50", "220", "1", "319"});
    ASSERT_EQ(grueso.estado, 0) << grueso.errores.toStdString();
    const QJsonObject valoresGrueso =
        QJsonDocument::fromJson(grueso.salida.toUtf8())["valores"].toObject();
    EXPECT_EQ(valoresGrueso["AWG2"], QJsonValue("0000")) << grueso.salida.toStdString();
    EXPECT_EQ(valoresGrueso["SN2"], QJsonValue(107.2));
    EXPECT_EQ(valoresGrueso["D2"], QJsonValue(11.86));
    // Lo que no se calculó, o no es un número, es null.
    const Corrida mala = Ejecutar(GetParam(), {"--json", "50", "x", "12", "2"});
    const QJsonObject sinCalcular =
        QJsonDocument::fromJson(mala.salida.toUtf8())["valores"].toObject();
    EXPECT_TRUE(sinCalcular["V1"].isNull()) << mala.salida.toStdString();
    EXPECT_TRUE(sinCalcular["P"].isNull()) << mala.salida.toStdString();
    EXPECT_EQ(sinCalcular["f"].toDouble(), 50);
}

// Varios diseños por la entrada estándar: renglones con blancos, tabuladores, ";" y CR LF;
// vacíos y comentarios que no cuentan; uno con avisos y uno con valores de menos, que no
// detienen a los demás.
struct Lote {
    QByteArray entrada;
    std::vector<int> lineas;    // las que dan fila
    std::vector<int> conAvisos; // las que dan avisos
};

Lote LoteDePrueba(const QString& coma) {
    return {("# f V1 V2 I2\n"
             "50 220 12 2\n"
             "\n"
             "  # otro comentario\n"
             "60\t230\t9\t1" +
             coma +
             "5\r\n"
             "50;220;1;320\n"
             "50 220 12\n"
             "50 ; 220 ;\t12 ; 2")
                .toUtf8(),
            {2, 5, 6, 7, 8},
            {6, 7}};
}

TEST_P(CliEnCadaIdioma, LoteEnCsvConEncabezadoYSeparadorDeLaPlanilla) {
    const bool espanol = QString(GetParam()).startsWith("es");
    const QString coma = espanol ? "," : ".";
    const QString separador = espanol ? ";" : ",";
    const Lote lote = LoteDePrueba(coma);
    for (const QStringList& argumentos : {QStringList{}, QStringList{"-"}}) {
        const Corrida r = Ejecutar(GetParam(), argumentos, Destino::Capturada, lote.entrada);
        EXPECT_EQ(r.estado, 1) << r.errores.toStdString();
        const QStringList filas = r.salida.split('\n', Qt::SkipEmptyParts);
        ASSERT_EQ(filas.size(), 1 + static_cast<qsizetype>(lote.lineas.size()))
            << r.salida.toStdString();
        EXPECT_EQ(filas[0],
                  marcaDelCsv + QStringList({"linea", "f",  "V1", "V2",   "I2",   "P",     "S",
                                             "L",     "N1", "I1", "S1",   "SN1",  "N2",    "S2",
                                             "SN2",   "D1", "D2", "AWG1", "AWG2", "avisos"})
                                    .join(separador));
        for (std::size_t k = 0; k < lote.lineas.size(); ++k)
            EXPECT_TRUE(filas[static_cast<qsizetype>(k) + 1].startsWith(
                QString::number(lote.lineas[k]) + separador))
                << filas[static_cast<qsizetype>(k) + 1].toStdString();
        // La fila del ejemplo típico trae los textos de la ventana, uno por columna, y cada
        // número con el separador decimal de la planilla, también los de la tabla de calibres.
        EXPECT_EQ(filas[1], QStringList({"2",
                                         "50",
                                         "220",
                                         "12",
                                         "2",
                                         "24",
                                         "6" + coma + "197209",
                                         "2" + coma + "489419",
                                         "1613" + coma + "63",
                                         "0" + coma + "1090909",
                                         "0" + coma + "03636364",
                                         "0" + coma + "04",
                                         "88" + coma + "01616",
                                         "0" + coma + "6666667",
                                         "0" + coma + "82",
                                         "0" + coma + "2268",
                                         "1" + coma + "024",
                                         "31",
                                         "18",
                                         ""})
                                .join(separador));
        // Los avisos, en su fila y en los errores con el número de línea.
        // Los avisos, en su fila y en los errores con el número de línea, cada uno con lo que
        // nombra.
        EXPECT_TRUE(filas[3].endsWith(separador + "I2 («320»): " + potencia +
                                      " | primario (S1 vacía): " + fueraDeTabla +
                                      " | secundario (S2 vacía): " + fueraDeTabla))
            << filas[3].toStdString();
        const QString cantidad = "Se esperaban 4 valores (F V1 V2 I2) y la línea tiene 3; " +
                                 QString(espanol ? "los separan blancos, tabuladores o «;», no la "
                                                   "«,», que es la marca decimal."
                                                 : "los separan blancos, tabuladores, «;» o «,».");
        EXPECT_TRUE(filas[4].endsWith(cantidad + "\"")) << filas[4].toStdString();
        EXPECT_EQ(r.errores, "Línea 6, I2 («320»): " + potencia +
                                 "\nLínea 6, primario (S1 vacía): " + fueraDeTabla +
                                 "\nLínea 6, secundario (S2 vacía): " + fueraDeTabla +
                                 "\nLínea 7: Aviso: " + cantidad + "\n");
    }
}

// Cada objeto de JSON Lines es el mismo que da un cálculo suelto con --json, más su línea.
TEST_P(CliEnCadaIdioma, LoteEnJsonLinesIgualQueCadaCalculoSuelto) {
    const QString coma = QString(GetParam()).startsWith("es") ? "," : ".";
    const Lote lote = LoteDePrueba(coma);
    const Corrida r = Ejecutar(GetParam(), {"--json"}, Destino::Capturada, lote.entrada);
    EXPECT_EQ(r.estado, 1) << r.errores.toStdString();
    const QStringList objetos = r.salida.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(objetos.size(), static_cast<qsizetype>(lote.lineas.size())) << r.salida.toStdString();
    const QStringList renglones = QString::fromUtf8(lote.entrada).split('\n');
    for (std::size_t k = 0; k < lote.lineas.size(); ++k) {
        QJsonParseError error;
        QJsonObject objeto =
            QJsonDocument::fromJson(objetos[static_cast<qsizetype>(k)].toUtf8(), &error).object();
        ASSERT_EQ(error.error, QJsonParseError::NoError) << objetos[0].toStdString();
        EXPECT_EQ(objeto.take("linea").toInt(), lote.lineas[k]);
        const int linea = lote.lineas[k];
        const QStringList valores =
            renglones[linea - 1].split(QRegularExpression("[ \t;\r]+"), Qt::SkipEmptyParts);
        const bool conAvisos =
            std::find(lote.conAvisos.begin(), lote.conAvisos.end(), linea) != lote.conAvisos.end();
        EXPECT_EQ(objeto["avisos"].toArray().isEmpty(), !conAvisos) << linea;
        if (valores.size() != 4)
            continue;
        const Corrida suelto = Ejecutar(GetParam(), QStringList{"--json", "--"} + valores);
        EXPECT_EQ(objeto, QJsonDocument::fromJson(suelto.salida.toUtf8()).object()) << linea;
    }
}

// Un campo con el separador o con comillas va entre comillas, con las comillas dobladas.
TEST_F(CliEnC, LoteEnCsvEntrecomillaLoQueLlevaElSeparador) {
    const Corrida r = Ejecutar("C.UTF-8", {}, Destino::Capturada, "50 220 12 \"2\"\n");
    EXPECT_EQ(r.estado, 1);
    const QStringList filas = r.salida.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(filas.size(), 2) << r.salida.toStdString();
    EXPECT_EQ(filas[1],
              "1,50,220,12,\"\"\"2\"\"\",,,,,,,,,,,,,,,\"I2 («\"\"2\"\"»): Debes ingresar "
              "sólo números en las cajas de texto, con \"\".\"\" como separador "
              "decimal.-\"");
}

TEST_F(CliEnC, LoteSinAvisosSaleConCeroYSinEntradaDaSoloElEncabezado) {
    const Corrida limpio =
        Ejecutar("C.UTF-8", {}, Destino::Capturada, "50 220 12 2\n60 110 24 1.5\n");
    EXPECT_EQ(limpio.estado, 0) << limpio.errores.toStdString();
    EXPECT_TRUE(limpio.errores.isEmpty());
    EXPECT_EQ(limpio.salida.count('\n'), 3);

    const Corrida vacio = Ejecutar("C.UTF-8", {}, Destino::Capturada, "");
    EXPECT_EQ(vacio.estado, 0);
    EXPECT_EQ(vacio.salida.count('\n'), 1);
    EXPECT_TRUE(vacio.salida.startsWith(marcaDelCsv + "linea,f,V1,")) << vacio.salida.toStdString();

    if (hayDiscoLleno) {
        const Corrida lleno = Ejecutar("C.UTF-8", {}, Destino::DiscoLleno, "50 220 12 2\n");
        EXPECT_EQ(lleno.estado, 3);
    }

    // Una entrada que no se deja leer, o que ni siquiera está ("<&-"), no es una entrada vacía.
    for (const Destino entrada : {Destino::EntradaIlegible, Destino::EntradaCerrada}) {
        const Corrida ilegible = Ejecutar("C.UTF-8", {}, entrada);
        EXPECT_EQ(ilegible.estado, 2);
        EXPECT_EQ(ilegible.errores, "No se pudo leer la entrada estándar.\n");
    }

    // Un archivo guardado con la marca de orden de bytes de UTF-8.
    const Corrida conMarca = Ejecutar("C.UTF-8", {}, Destino::Capturada,
                                      "\xEF\xBB\xBF"
                                      "50 220 12 2\n");
    EXPECT_EQ(conMarca.estado, 0) << conMarca.errores.toStdString();
    EXPECT_TRUE(conMarca.salida.contains("\n1,50,220,12,2,24,")) << conMarca.salida.toStdString();
}

// Lo que no se deja leer como diseño da un aviso con su línea, y las demás siguen: una línea
// más larga que el límite, un byte nulo, bytes que no son UTF-8. Un CR solo termina una línea.
TEST_F(CliEnC, LoteAvisaCadaLineaIlegibleYSigue) {
    const QByteArray entrada = QByteArray(200 * 1024, '7') + "\n50 220 12 2\r" +
                               QByteArray("50 2\0"
                                          "20 12 2\n",
                                          13) +
                               "50 \xFF 12 2\r\n" + "=1+1 220 12 2\n60 110 24 1.5";
    const Corrida r = Ejecutar("C.UTF-8", {}, Destino::Capturada, entrada);
    EXPECT_EQ(r.estado, 1);
    EXPECT_EQ(r.errores,
              "Línea 1: Aviso: La línea pasa de 65536 bytes y no se leyó.\n"
              "Línea 3: Aviso: La línea tiene un carácter de control (U+0000) en el byte 5 y "
              "no se leyó.\n"
              "Línea 4: Aviso: La línea no es texto UTF-8: el byte 4 (0xFF) no forma un "
              "carácter; no se leyó.\n"
              "Línea 5, f («=1+1»): Debes ingresar sólo números en las cajas de texto, con \".\" "
              "como separador decimal.-\n");
    const QStringList filas = r.salida.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(filas.size(), 7) << r.salida.toStdString();
    EXPECT_TRUE(filas[1].startsWith("1,,,,")) << filas[1].toStdString();
    EXPECT_TRUE(filas[2].startsWith("2,50,220,12,2,24,")) << filas[2].toStdString();
    EXPECT_TRUE(filas[5].startsWith("5,'=1+1,220,")) << filas[5].toStdString();
    EXPECT_TRUE(filas[6].startsWith("6,60,110,24,1.5,36,")) << filas[6].toStdString();
    EXPECT_FALSE(r.salida.contains(QChar(0))) << r.salida.toStdString();
    EXPECT_FALSE(r.salida.contains(QChar(0xFFFD))) << r.salida.toStdString();
}

// Lo que escribe un guion: un encabezado, comas entre los valores y la marca decimal fijada,
// que da la misma salida en cualquier configuración regional. Un lote limpio sale con 0.
TEST_P(CliEnCadaIdioma, LoteDeUnGuionConLaMarcaFijada) {
    const struct {
        QString marca;
        QByteArray entrada;
        QStringList filas;
    } casos[] = {
        {".",
         "F,V1,V2,I2\n50,220,12,2\n50,220,1,319\n",
         {"linea,f,V1,V2,I2,P,S,L,N1,I1,S1,SN1,N2,S2,SN2,D1,D2,AWG1,AWG2,avisos",
          "2,50,220,12,2,24,6.197209,2.489419,1613.63,0.1090909,0.03636364,0.04,88.01616,"
          "0.6666667,0.82,0.2268,1.024,31,18,",
          "3,50,220,1,319,319,22.59362,4.753275,442.6028,1.45,0.4833333,0.52,2.011831,106.3333,"
          "107.2,0.8118,11.86,20,4/0,"}},
        {",",
         "f;v1;v2;i2\n50;220;12;2,5\n",
         {"linea;f;V1;V2;I2;P;S;L;N1;I1;S1;SN1;N2;S2;SN2;D1;D2;AWG1;AWG2;avisos",
          "2;50;220;12;2,5;30;6,92869;2,632241;1443,274;0,1363636;0,04545453;0,051;78,72405;"
          "0,8333333;1,04;0,2546;1,150;30;17;"}},
    };
    for (const auto& c : casos) {
        const Corrida r =
            Ejecutar(GetParam(), {"--decimal", c.marca}, Destino::Capturada, c.entrada);
        EXPECT_EQ(r.estado, 0) << r.errores.toStdString();
        EXPECT_TRUE(r.errores.isEmpty()) << r.errores.toStdString();
        EXPECT_EQ(r.salida, marcaDelCsv + c.filas.join('\n') + "\n");
    }
    // El cálculo suelto también lee y escribe con la marca fijada.
    const Corrida suelto = Ejecutar(GetParam(), {"--decimal", ",", "50", "220", "12", "2,5"});
    EXPECT_EQ(suelto.estado, 0) << suelto.errores.toStdString();
    EXPECT_TRUE(suelto.salida.contains("S : 6,92869 cm²")) << suelto.salida.toStdString();

    for (const char* mala : {";", "", "punto", ",,"}) {
        const Corrida r = Ejecutar(GetParam(), {"--decimal", mala, "50", "220", "12", "2"});
        EXPECT_EQ(r.estado, 2) << mala;
        EXPECT_TRUE(r.errores.startsWith("dalverin-calc: --decimal toma «,» o «.»"))
            << r.errores.toStdString();
    }
}

// Quien lee la salida y la cierra antes del final ("| head -1") ya tiene lo que quería: el
// programa termina con 3, sin morir por la señal y sin mensaje.
TEST(Cli, QuienCierraLaSalidaAntesDelFinalNoRecibeUnMensaje) {
#ifdef Q_OS_WIN
    GTEST_SKIP() << "Windows no tiene SIGPIPE ni bash";
#else
    QProcess bash;
    const QString errores = QDir::temp().filePath("dalverin-calc-head.err");
    bash.start("bash", {"-c",
                        R"(yes "50 220 12 2" | head -n 200000 | "$0" 2>"$1" | head -n 1 >/dev/null
                           echo "${PIPESTATUS[2]}")",
                        DALVERIN_CALC, errores});
    ASSERT_TRUE(bash.waitForFinished(60000));
    EXPECT_EQ(bash.readAllStandardOutput().trimmed(), "3");
    QFile leido(errores);
    ASSERT_TRUE(leido.open(QIODevice::ReadOnly));
    EXPECT_EQ(leido.readAll(), "");
    leido.remove();
#endif
}

// --detalle: tras la hoja, el bloque de la comprobación, el mismo que copia la ventana; sin
// hoja completa, el pedido de un diseño completo. Sin --detalle nada cambia.
TEST_P(CliEnCadaIdioma, DetalleTrasLaHoja) {
    const QString coma = QString(GetParam()).startsWith("es") ? "," : ".";
    const struct {
        QStringList elecciones; // opción y valor
        QStringList datos;
        int estado;
        QStringList contiene;
    } casos[] = {{{},
                  {"50", "220", "12", "2"},
                  0,
                  {"Chapa EI-84 con pila de 23 mm: ocupa 9" + coma + "437 de 11" + coma +
                       "99 mm del carrete y cabe, con 2" + coma + "554 mm libres",
                   "1" + coma + "553 V", "100 Nº esp", "116 Nº esp", Q(SupuestosDetalle).left(40)}},
                 {{"--chapa", "medida"},
                  {"50", "220", "12", "2"},
                  0,
                  {"y no cabe: 1" + coma + "011 mm de más", "100 Nº esp"}},
                 {{"--chapa", "EI-57"},
                  {"50", "220", "12", "2"},
                  0,
                  {"Chapa EI-57 con pila de 33 mm: ocupa 16" + coma + "15 de 7" + coma +
                       "890 mm del carrete y no cabe: 8" + coma + "265 mm de más",
                   "La menor chapa del catálogo que sirve es la EI-84."}},
                 {{},
                  {"25", "220", "24", "16"},
                  0,
                  {"y no cabe: 13" + coma + "04 mm de más", "Ninguna chapa del catálogo sirve"}},
                 {{}, {"50", "220", "1", "320"}, 1, {}}};
    for (const auto& c : casos) {
        const Corrida hoja = Ejecutar(GetParam(), c.datos);
        const Corrida r = Ejecutar(GetParam(), QStringList{"--detalle"} + c.elecciones + c.datos);
        ASSERT_EQ(r.estado, c.estado) << r.errores.toStdString();
        EXPECT_EQ(r.errores, hoja.errores);
        ASSERT_TRUE(r.salida.startsWith(hoja.salida + "\n")) << r.salida.toStdString();
        const QString bloque = r.salida.mid(hoja.salida.size() + 1);
        if (c.contiene.isEmpty()) {
            EXPECT_EQ(bloque, Q(MensajeSinDetalle) + "\n");
            continue;
        }
        // Byte por byte, el texto que "Copiar" de la ventana pone en el portapapeles.
        const Formato formato = *Formato::ConSeparador(coma.toStdString());
        HojaTrafo diseno;
        for (std::size_t k = 0; k < CamposDeDatos.size(); ++k)
            diseno.*CamposDeDatos[k] = c.datos[static_cast<int>(k)].toStdString();
        AvisoAnotado avisos;
        Calcular(diseno, avisos, formato);
        Eleccion eleccion;
        if (!c.elecciones.isEmpty()) {
            ASSERT_FALSE(ElegirChapa(c.elecciones[1].toStdString(), formato, eleccion));
        }
        const auto detalle = ComprobarLaHoja(diseno, formato, eleccion);
        ASSERT_TRUE(detalle.has_value());
        EXPECT_EQ(bloque, Q(TextoDetalle(*detalle, formato)));
        for (const QString& texto : c.contiene)
            EXPECT_TRUE(bloque.contains(texto)) << texto.toStdString() << "\n"
                                                << bloque.toStdString();
        EXPECT_TRUE(bloque.endsWith("\n"));
    }
}

// Las cifras de --json --detalle bajo sus nombres ASCII, como números o null; cabe y avisos.
QJsonObject DetalleDe(const Corrida& r) {
    QJsonParseError error;
    const QJsonObject raiz = QJsonDocument::fromJson(r.salida.toUtf8(), &error).object();
    EXPECT_EQ(error.error, QJsonParseError::NoError) << r.salida.toStdString();
    EXPECT_TRUE(raiz.contains("detalle")) << r.salida.toStdString();
    return raiz["detalle"].toObject();
}

TEST_P(CliEnCadaIdioma, DetalleEnJson) {
    const QStringList tipico{"50", "220", "12", "2"};
    const QJsonObject detalle =
        DetalleDe(Ejecutar(GetParam(), QStringList{"--json", "--detalle"} + tipico));
    QStringList nombres;
    for (const CifraDetalle& cifra : CifrasDetalle)
        nombres << Q(cifra.Nombre);
    QStringList claves = detalle.keys();
    claves.sort();
    QStringList esperadas = nombres + QStringList{"avisos", "bobinados"};
    for (const RasgoDetalle& rasgo : RasgosDetalle)
        esperadas << Q(rasgo.Nombre);
    esperadas.sort();
    EXPECT_EQ(claves, esperadas);
    for (const QString& nombre : nombres)
        EXPECT_TRUE(detalle[nombre].isDouble() || detalle[nombre].isNull()) << nombre.toStdString();
    EXPECT_NEAR(detalle["Ku"].toDouble(), 0.2493, 0.00005);
    EXPECT_NEAR(detalle["dV"].toDouble(), 1.553, 0.0005);
    EXPECT_EQ(detalle["espiras2"], QJsonValue(100));
    EXPECT_EQ(detalle["capas1"], QJsonValue(14));
    EXPECT_NEAR(detalle["libre"].toDouble(), 2.554, 0.0005);
    EXPECT_EQ(detalle["chapa"], QJsonValue("EI-84"));
    EXPECT_EQ(detalle["cabe"], QJsonValue(true));
    EXPECT_EQ(detalle["dentro_de_clase"], QJsonValue(true));
    EXPECT_TRUE(detalle["avisos"].isArray());

    // El diseño de 400 VA a medida con 80 °C de ambiente llega a 118,9 °C: se pasa del límite
    // medio de la clase A (100 °C) y no del de la F (140 °C).
    for (const auto& [clase, dentro] : {std::pair{"A", false}, std::pair{"F", true}}) {
        const QJsonObject caliente = DetalleDe(
            Ejecutar(GetParam(), {"--json", "--detalle", "--chapa", "medida", "--ambiente", "80",
                                  "--clase", clase, "50", "230", "24", "16"}));
        EXPECT_NEAR(caliente["T_bobinado"].toDouble(), 118.9, 0.05);
        EXPECT_EQ(caliente["dentro_de_clase"], QJsonValue(dentro)) << clase;
    }

    const QJsonObject noCabe = DetalleDe(Ejecutar(
        GetParam(), QStringList{"--json", "--detalle"} + QStringList{"25", "220", "24", "16"}));
    EXPECT_EQ(noCabe["chapa"], QJsonValue("medida"));
    EXPECT_EQ(noCabe["cabe"], QJsonValue(false));
    EXPECT_LT(noCabe["libre"].toDouble(), 0);

    const Corrida incompleta =
        Ejecutar(GetParam(), {"--json", "--detalle", "50", "220", "1", "320"});
    EXPECT_EQ(incompleta.estado, 1);
    EXPECT_TRUE(QJsonDocument::fromJson(incompleta.salida.toUtf8())["detalle"].isNull())
        << incompleta.salida.toStdString();

    const Corrida sin = Ejecutar(GetParam(), QStringList{"--json"} + tipico);
    EXPECT_FALSE(QJsonDocument::fromJson(sin.salida.toUtf8()).object().contains("detalle"));
}

// El cálculo suelto y el lote escriben el JSON con el mismo escritor: el mismo objeto, con las
// claves en el mismo orden (las de "detalle", las de su tabla), salvo "linea" y los blancos.
TEST_P(CliEnCadaIdioma, ElJsonSueltoEsElDelLoteSangrado) {
    for (const QStringList& datos :
         {QStringList{"50", "220", "12", "2"}, QStringList{"50", "22x0", "1", "320"}}) {
        const Corrida suelto =
            Ejecutar(GetParam(), QStringList{"--json", "--detalle", "--"} + datos);
        const Corrida lote = Ejecutar(GetParam(), {"--json", "--detalle"}, Destino::Capturada,
                                      datos.join(' ').toUtf8() + "\n");
        QString compacto;
        bool enCadena = false;
        for (qsizetype i = 0; i < suelto.salida.size(); ++i) {
            const QChar c = suelto.salida[i];
            if (enCadena && c == '\\') {
                compacto += c;
                compacto += suelto.salida[++i];
                continue;
            }
            if (c == '"')
                enCadena = !enCadena;
            if (enCadena || (c != ' ' && c != '\n'))
                compacto += c;
        }
        EXPECT_EQ(compacto, QString(lote.salida).remove(",\"linea\":1").trimmed())
            << datos.join(' ').toStdString();
    }
}

// En el lote, las mismas cifras en columnas tras los avisos, con el separador decimal de la
// planilla, o bajo "detalle" en cada objeto de JSON Lines; vacías o null sin hoja completa.
TEST_P(CliEnCadaIdioma, DetalleEnElLote) {
    const bool espanol = QString(GetParam()).startsWith("es");
    const QString separador = espanol ? ";" : ",";
    const QByteArray entrada = "50 220 12 2\n50 220 1 320\n25 220 24 16\n";
    const Corrida csv = Ejecutar(GetParam(), {"--detalle"}, Destino::Capturada, entrada);
    EXPECT_EQ(csv.estado, 1);
    const QStringList filas = csv.salida.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(filas.size(), 4) << csv.salida.toStdString();
    const QStringList encabezado = filas[0].mid(marcaDelCsv.size()).split(separador);
    const qsizetype primera = encabezado.indexOf("avisos") + 1;
    ASSERT_GT(primera, 0);
    // Las columnas de antes del carrete, en su lugar de siempre: un guion las lee por posición.
    const QStringList deSiempre{"a",
                                "ventana_ancho",
                                "ventana_alto",
                                "b",
                                "Wa",
                                "Acu",
                                "Ku",
                                "d1_metrico",
                                "d2_metrico",
                                "t1",
                                "t2",
                                "MLT1",
                                "MLT2",
                                "largo1",
                                "largo2",
                                "R1_20",
                                "R2_20",
                                "R1_75",
                                "R2_75",
                                "Pcu",
                                "masa1",
                                "masa2",
                                "Req",
                                "dV",
                                "V2_carga",
                                "regulacion",
                                "N2_compensado",
                                "V2_vacio",
                                "espiras1",
                                "espiras2",
                                "V2_vacio_espiras",
                                "V2_carga_espiras",
                                "masa_hierro",
                                "B",
                                "Pfe",
                                "perdidas",
                                "rendimiento",
                                "superficie",
                                "dT",
                                "T_bobinado",
                                "chapa",
                                "cabe",
                                "dentro_de_clase"};
    EXPECT_EQ(encabezado.mid(primera, deSiempre.size()), deSiempre);
    // Tras ellas, cada otra cifra de la comprobación, una vez y en el orden de su tabla.
    QStringList nuevas;
    for (const CifraDetalle& cifra : CifrasDetalle)
        if (!deSiempre.contains(Q(cifra.Nombre)))
            nuevas << Q(cifra.Nombre);
    EXPECT_EQ(encabezado.mid(primera + deSiempre.size()), nuevas);
    for (const QString nombre : {"Wb", "Hb", "ocupado", "libre", "I1_carga", "limite_clase",
                                 "capas1", "espiras_por_capa2", "papel1", "margen2"})
        EXPECT_TRUE(nuevas.contains(nombre)) << nombre.toStdString();
    const auto celda = [&](int fila, const QString& nombre) {
        return filas[fila].split(separador)[encabezado.indexOf(nombre)];
    };
    for (int fila = 1; fila <= 3; ++fila)
        EXPECT_EQ(filas[fila].split(separador).size(), encabezado.size()) << fila;
    EXPECT_TRUE(celda(1, "Ku").startsWith(espanol ? "0,249" : "0.249")) << filas[1].toStdString();
    EXPECT_FALSE(celda(1, "dV").contains(espanol ? "." : ",")) << filas[1].toStdString();
    EXPECT_EQ(celda(1, "espiras2"), "100");
    EXPECT_EQ(celda(1, "chapa"), "EI-84");
    EXPECT_EQ(celda(1, "capas1"), "14");
    EXPECT_EQ(celda(1, "espiras_ultima_capa1"), "106");
    EXPECT_EQ(celda(1, "cabe"), "si");
    EXPECT_EQ(celda(1, "dentro_de_clase"), "si");
    EXPECT_EQ(celda(2, "Ku"), "");
    EXPECT_EQ(celda(2, "cabe"), "");
    EXPECT_EQ(celda(3, "cabe"), "no");

    const Corrida json = Ejecutar(GetParam(), {"--json", "--detalle"}, Destino::Capturada, entrada);
    const QStringList objetos = json.salida.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(objetos.size(), 3) << json.salida.toStdString();
    const QJsonObject primero = QJsonDocument::fromJson(objetos[0].toUtf8()).object();
    EXPECT_EQ(primero["detalle"]["espiras2"], QJsonValue(100));
    EXPECT_EQ(primero["detalle"]["cabe"], QJsonValue(true));
    EXPECT_TRUE(QJsonDocument::fromJson(objetos[1].toUtf8())["detalle"].isNull());
    EXPECT_EQ(QJsonDocument::fromJson(objetos[2].toUtf8())["detalle"]["cabe"], QJsonValue(false));
    // Cada objeto, el mismo que da el cálculo suelto.
    const Corrida suelto = Ejecutar(GetParam(), {"--json", "--detalle", "50", "220", "12", "2"});
    QJsonObject sinLinea = primero;
    sinLinea.remove("linea");
    EXPECT_EQ(sinLinea, QJsonDocument::fromJson(suelto.salida.toUtf8()).object());

    // Las elecciones valen para cada diseño del lote.
    const Corrida aMedida = Ejecutar(GetParam(), {"--json", "--detalle", "--chapa", "medida"},
                                     Destino::Capturada, "50 220 12 2\n");
    const QJsonObject medida = QJsonDocument::fromJson(aMedida.salida.toUtf8()).object();
    EXPECT_EQ(medida["detalle"]["chapa"], QJsonValue("medida")) << aMedida.salida.toStdString();
    EXPECT_EQ(medida["detalle"]["espiras2"], QJsonValue(100));
    EXPECT_EQ(medida["detalle"]["cabe"], QJsonValue(false));
}

// Que cada objeto de "bobinados" diga lo mismo que las claves con sufijo que los guiones ya leen:
// el bobinado k es el de las claves con k + 1.
void BobinadosComoLasClavesConSufijo(const QJsonArray& bobinados, const QJsonObject& detalle) {
    ASSERT_EQ(bobinados.size(), 2);
    for (qsizetype k = 0; k < 2; ++k) {
        const QString n = QString::number(k + 1);
        for (const auto& [enLaLista, conSufijo] : std::vector<std::pair<QString, QString>>{
                 {"espiras", "espiras"},
                 {"capas", "capas"},
                 {"espiras_por_capa", "espiras_por_capa"},
                 {"espiras_ultima_capa", "espiras_ultima_capa"},
                 {"d_exterior", "d_exterior"},
                 {"papel", "papel"},
                 {"margen", "margen"},
                 {"espesor", "t"},
                 {"largo", "largo"}})
            EXPECT_EQ(bobinados[k][enLaLista], detalle[conSufijo + n])
                << enLaLista.toStdString() << " del bobinado " << k;
    }
}

// El ejemplo típico con aislamiento reforzado y esmalte grado 1, trabajado a mano capa a capa:
// cada bobinado en la lista, el primario primero, y las cifras del carrete en el objeto.
TEST_P(CliEnCadaIdioma, BobinadosDelDetalleEnJson) {
    const QStringList tipico{"--json", "--detalle", "--aislamiento", "reforzado", "--esmalte",
                             "1",      "50",        "220",           "12",        "2"};
    const QJsonObject detalle = DetalleDe(Ejecutar(GetParam(), tipico));
    EXPECT_EQ(detalle["chapa"], QJsonValue("EI-84"));
    const QJsonArray bobinados = detalle["bobinados"].toArray();
    ASSERT_EQ(bobinados.size(), 2) << QJsonDocument(detalle).toJson().toStdString();
    struct Esperado {
        const char* nombre;
        int espiras, por_capa, capas, ultima;
        double d, d_exterior, papel, margen, espesor;
    };
    const std::array<Esperado, 2> esperados{{
        {"Primario", 1614, 116, 14, 106, 0.2268, 0.2542, 0.038, 3, 4.053},
        {"Secundario", 100, 27, 4, 19, 1.024, 1.087, 0.178, 3, 4.883},
    }};
    for (std::size_t k = 0; k < esperados.size(); ++k) {
        const Esperado& e = esperados[k];
        const QJsonObject b = bobinados[static_cast<qsizetype>(k)].toObject();
        SCOPED_TRACE(e.nombre);
        EXPECT_EQ(b["nombre"], QJsonValue(e.nombre));
        EXPECT_EQ(b["espiras"], QJsonValue(e.espiras));
        EXPECT_EQ(b["espiras_por_capa"], QJsonValue(e.por_capa));
        EXPECT_EQ(b["capas"], QJsonValue(e.capas));
        EXPECT_EQ(b["espiras_ultima_capa"], QJsonValue(e.ultima));
        EXPECT_NEAR(b["d"].toDouble(), e.d, 0.00005);
        EXPECT_NEAR(b["d_exterior"].toDouble(), e.d_exterior, 0.0005);
        EXPECT_NEAR(b["papel"].toDouble(), e.papel, 0.00005);
        EXPECT_NEAR(b["margen"].toDouble(), e.margen, 0.00005);
        EXPECT_NEAR(b["espesor"].toDouble(), e.espesor, 0.0005);
        EXPECT_GT(b["largo"].toDouble(), 0);
    }
    EXPECT_NEAR(detalle["Wb"].toDouble(), 11.99, 0.005);
    EXPECT_NEAR(detalle["Hb"].toDouble(), 38.81, 0.005);
    EXPECT_NEAR(detalle["ocupado"].toDouble(), 9.437, 0.0005);
    EXPECT_NEAR(detalle["libre"].toDouble(), 2.554, 0.0005);
    EXPECT_EQ(detalle["cabe"], QJsonValue(true));
    for (const char* clave : {"I1_carga", "T_bobinado", "limite_clase"})
        EXPECT_TRUE(detalle[clave].isDouble()) << clave;
    BobinadosComoLasClavesConSufijo(bobinados, detalle);

    // Uno que no cabe también lleva su lista, con lo que sobra en libre.
    const QJsonObject noCabe =
        DetalleDe(Ejecutar(GetParam(), {"--json", "--detalle", "25", "220", "24", "16"}));
    EXPECT_EQ(noCabe["cabe"], QJsonValue(false));
    BobinadosComoLasClavesConSufijo(noCabe["bobinados"].toArray(), noCabe);

    // En JSON Lines, cada objeto trae la misma lista.
    const Corrida lote = Ejecutar(GetParam(), {"--json", "--detalle"}, Destino::Capturada,
                                  "50 220 12 2\n25 220 24 16\n");
    const QStringList objetos = lote.salida.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(objetos.size(), 2) << lote.salida.toStdString();
    EXPECT_EQ(QJsonDocument::fromJson(objetos[0].toUtf8())["detalle"]["bobinados"],
              QJsonValue(bobinados));
    EXPECT_EQ(QJsonDocument::fromJson(objetos[1].toUtf8())["detalle"]["bobinados"],
              noCabe["bobinados"]);
}

// Tres secundarios, uno de toma central: la lista trae el primario y cada secundario en su
// orden, con las espiras que se bobinan (las dos mitades juntas) y capas que las contienen; y
// dice lo mismo que las cifras de cada bloque.
TEST_P(CliEnCadaIdioma, BobinadosDeVariosEnJson) {
    const Corrida json = Ejecutar(GetParam(), {"--json", "--diseno", "-", "--chapa", "medida"},
                                  Destino::Capturada, TresSecundarios);
    ASSERT_EQ(json.estado, 0) << json.errores.toStdString();
    const QJsonObject o = QJsonDocument::fromJson(json.salida.toUtf8()).object();
    const QJsonObject comprobacion = o["comprobacion"].toObject();
    const QJsonArray secundarios = o["secundarios"].toArray();
    const QJsonArray bobinados = comprobacion["bobinados"].toArray();
    ASSERT_EQ(secundarios.size(), 3);
    ASSERT_EQ(bobinados.size(), 4) << json.salida.toStdString();
    const QStringList nombres{"Primario", "Filamentos", "Alta", "Baja"};
    for (qsizetype k = 0; k < bobinados.size(); ++k) {
        const QJsonObject b = bobinados[k].toObject();
        SCOPED_TRACE(nombres[k].toStdString());
        EXPECT_EQ(b["nombre"].toString(), nombres[k]);
        const QJsonObject cifras = k == 0 ? o["nucleo"].toObject() : secundarios[k - 1].toObject();
        EXPECT_EQ(b["espiras"], cifras[k == 0 ? "espiras1" : "espiras"]);
        if (k > 0) {
            EXPECT_EQ(b["espesor"], cifras["t"]);
        }
        const int espiras = b["espiras"].toInt();
        const int porCapa = b["espiras_por_capa"].toInt();
        const int capas = b["capas"].toInt();
        EXPECT_GT(porCapa, 0);
        EXPECT_EQ(b["espiras_ultima_capa"].toInt(), espiras - (capas - 1) * porCapa);
        EXPECT_GT(b["espiras_ultima_capa"].toInt(), 0);
        EXPECT_LE(b["espiras_ultima_capa"].toInt(), porCapa);
        EXPECT_GT(b["d_exterior"].toDouble(), b["d"].toDouble());
        EXPECT_GT(b["largo"].toDouble(), 0);
    }
    EXPECT_EQ(bobinados[0]["espesor"], comprobacion["t1"]);
    EXPECT_EQ(bobinados[3]["espiras"].toInt(), 2 * 50);
    for (const char* clave :
         {"Wb", "Hb", "ocupado", "libre", "I1_carga", "T_bobinado", "limite_clase"})
        EXPECT_TRUE(comprobacion[clave].isDouble()) << clave;
    EXPECT_NEAR(comprobacion["libre"].toDouble(),
                comprobacion["Wb"].toDouble() - comprobacion["ocupado"].toDouble(), 1e-9);
    EXPECT_EQ(comprobacion["cabe"].toBool(), comprobacion["libre"].toDouble() >= 0);
}

// Lo que se elige para la comprobación: un nombre que no existe o una temperatura fuera de
// rango es un uso incorrecto, con los valores que sirven; una elección sin --detalle, también.
// --chapas muestra lo que se puede elegir.
TEST_P(CliEnCadaIdioma, EleccionesDeLaComprobacion) {
    const QString coma = QString(GetParam()).startsWith("es") ? "," : ".";
    const std::vector<std::pair<QStringList, QString>> malos{
        {{"--detalle", "--chapa", "EI-99"},
         "--chapa: La chapa «EI-99» no existe: elija auto, medida, EI-28"},
        {{"--detalle", "--acero", "M999"}, "--acero: El acero «M999» no existe: elija M270-35A"},
        {{"--detalle", "--clase", "Z"},
         "--clase: La clase de aislamiento «Z» no existe: elija A, E, B, F o H"},
        {{"--detalle", "--ambiente", "90"},
         "--ambiente: La temperatura ambiente «90» está fuera de rango: elija de -40 a 80"},
        {{"--detalle", "--ambiente", "tibio"},
         "--ambiente: La temperatura ambiente «tibio» no es un número"},
        {{"--detalle", "--alambre", "mm"},
         "--alambre: El alambre «mm» no existe: elija awg o metrico"},
        {{"--chapa", "EI-66"},
         "--chapa elige algo de la comprobación: va con --detalle o --diseno."}};
    for (const auto& [opciones, motivo] : malos) {
        const Corrida r = Ejecutar(GetParam(), opciones + QStringList{"50", "220", "12", "2"});
        EXPECT_EQ(r.estado, 2) << opciones.join(' ').toStdString();
        EXPECT_TRUE(r.errores.startsWith("dalverin-calc: " + motivo)) << r.errores.toStdString();
        EXPECT_TRUE(r.salida.isEmpty());
    }
    const Corrida ambiente = Ejecutar(GetParam(), {"--json", "--detalle", "--ambiente",
                                                   "-12" + coma + "5", "50", "220", "12", "2"});
    EXPECT_EQ(ambiente.estado, 0) << ambiente.errores.toStdString();

    const Corrida chapas = Ejecutar(GetParam(), {"--chapas"});
    EXPECT_EQ(chapas.estado, 0);
    for (const FilaChapa& c : Chapas)
        EXPECT_TRUE(chapas.salida.contains(Q(c.Nombre))) << c.Nombre;
    for (const FilaAcero& a : Aceros)
        EXPECT_TRUE(chapas.salida.contains(Q(a.Nombre))) << a.Nombre;
    EXPECT_TRUE(chapas.salida.contains("  EI-57     19" + coma + "05  9" + coma + "525 28" + coma +
                                       "575\n"))
        << chapas.salida.toStdString();
    EXPECT_TRUE(chapas.salida.contains("  M270-35A       2" + coma + "70\n"))
        << chapas.salida.toStdString();
    EXPECT_TRUE(chapas.salida.contains("  H   180\n")) << chapas.salida.toStdString();
}

// El núcleo propio y sus opciones: cada valor que no sirve es un uso incorrecto que lo nombra,
// con la opción; con --diseno, también lo que no sirve junto con el núcleo del archivo.
TEST_P(CliEnCadaIdioma, OpcionesDelNucleoPropio) {
    const QString coma = QString(GetParam()).startsWith("es") ? "," : ".";
    const ArchivoTemporal conPrimario(R"({"formato": "dalverin-diseno", "version": 1, "f": 50,
        "V1": 230, "secundarios": [{"tipo": "ca", "V": 12, "I": 2}],
        "nucleo": {"chapa": "EI-66", "pila": 30}, "primario": {"espiras": 1450, "libre": 8}})");
    const std::vector<std::pair<QStringList, QString>> malos{
        {{"--detalle", "--chapa", "EI-66", "--pila", "89"},
         "--pila: La pila «89» pasa de 4 lengüetas (88 mm): las espiras rodearían casi solo la "
         "pila."},
        {{"--detalle", "--chapa", "EI-66", "--pila", "30mm"},
         "--pila: La pila «30mm» no es un número: escriba los mm, con \"" + coma +
             "\" como separador decimal."},
        {{"--detalle", "--chapa", "auto", "--pila", "30"},
         "--pila va con --chapa y una chapa del catálogo, o con --lengueta y --ventana."},
        {{"--detalle", "--pila", "30"},
         "--pila va con --chapa y una chapa del catálogo, o con --lengueta y --ventana."},
        {{"--detalle", "--lengueta", "22", "--ventana", "1x33", "--pila", "30"},
         "--ventana: El ancho de la ventana «1» mide menos de 2 mm: no entra ningún bobinado."},
        {{"--detalle", "--lengueta", "22", "--ventana", "11x1e999", "--pila", "30"},
         "--ventana: El alto de la ventana «1e999» mide más de 200 mm."},
        {{"--detalle", "--lengueta", "22", "--ventana", "11", "--pila", "30"},
         "--ventana: La ventana «11» no es ancho x alto: escríbala en mm como «11x33»."},
        {{"--detalle", "--lengueta", "101", "--ventana", "50x150", "--pila", "30"},
         "--lengueta: La lengüeta «101» mide más de 100 mm: no es la de un transformador "
         "pequeño."},
        {{"--detalle", "--lengueta", "-22", "--ventana", "11x33", "--pila", "30"},
         "--lengueta: La lengüeta «-22» mide menos de 2 mm."},
        {{"--detalle", "--lengueta", "22", "--pila", "30"},
         "--lengueta va con --ventana y --pila."},
        {{"--detalle", "--ventana", "11x33"}, "--ventana va con --lengueta y --pila."},
        {{"--detalle", "--chapa", "EI-66", "--lengueta", "22", "--ventana", "11x33", "--pila",
          "30"},
         "--lengueta mide un núcleo propio: no va con --chapa, que nombra uno del catálogo."},
        {{"--detalle", "--chapa", "EI-66", "--pila", "30", "--induccion", "1" + coma + "7"},
         "--induccion: La inducción «1" + coma + "7» está fuera de rango: elija de 0" + coma +
             "5 a 1" + coma + "6 T."},
        {{"--detalle", "--induccion", "1"},
         "--induccion va con un núcleo propio: --chapa y --pila, o --lengueta, --ventana y "
         "--pila."},
        {{"--detalle", "--apilado", "suelto"},
         "--apilado: El apilado «suelto» no existe: elija intercalado o a_tope."},
        {{"--apilado", "a_tope"},
         "--apilado elige algo de la comprobación: va con --detalle o --diseno."},
        {{"--diseno", conPrimario.Ruta(), "--induccion", "1" + coma + "2"},
         "--induccion: el diseño conserva su primario, y la inducción sale de sus espiras."},
        {{"--diseno", conPrimario.Ruta(), "--chapa", "EI-84"},
         "--chapa: el primario del diseño se conserva sobre su núcleo; para otra chapa, dé "
         "también --pila."},
        {{"--diseno", conPrimario.Ruta(), "--lengueta", "16", "--ventana", "7x24", "--pila", "20"},
         conPrimario.Ruta() + ": El espacio libre «8» pasa del ancho de la ventana, 7 mm."},
    };
    for (const auto& [opciones, motivo] : malos) {
        const QStringList datos =
            opciones.contains("--diseno") ? QStringList{} : QStringList{"50", "220", "12", "2"};
        const Corrida r = Ejecutar(GetParam(), opciones + datos);
        EXPECT_EQ(r.estado, 2) << opciones.join(' ').toStdString();
        EXPECT_TRUE(r.errores.startsWith("dalverin-calc: " + motivo + "\n"))
            << r.errores.toStdString() << "\n  y debía decir: " << motivo.toStdString();
        EXPECT_TRUE(r.salida.isEmpty()) << opciones.join(' ').toStdString();
    }
    for (const QStringList& buenos :
         {QStringList{"--detalle", "--chapa", "EI-66", "--pila", "30", "--induccion",
                      "1" + coma + "2", "--apilado", "a_tope", "50", "220", "12", "2"},
          QStringList{"--detalle", "--lengueta", "25", "--ventana",
                      "12" + coma + "5x37" + coma + "5", "--pila", "40", "50", "220", "12", "2"},
          QStringList{"--diseno", conPrimario.Ruta(), "--chapa", "EI-76", "--pila", "25"}}) {
        const Corrida r = Ejecutar(GetParam(), buenos);
        EXPECT_EQ(r.estado, 0) << buenos.join(' ').toStdString() << "\n" << r.errores.toStdString();
    }
}

// El diseño de varios bobinados desde un archivo o la entrada: la hoja para personas en la
// marca decimal de la corrida, el JSON con números, las elecciones que ganan al archivo, y los
// rechazos con el campo y el estado 2.
TEST_P(CliEnCadaIdioma, DisenoDeVariosBobinados) {
    const QString coma = QString(GetParam()).startsWith("es") ? "," : ".";
    const ArchivoTemporal archivo(TresSecundarios);
    const Corrida texto = Ejecutar(GetParam(), {"--diseno", archivo.Ruta(), "--chapa", "medida"});
    EXPECT_EQ(texto.estado, 0) << texto.errores.toStdString();
    EXPECT_TRUE(texto.salida.startsWith("Diseño de varios bobinados\nPara f = 50 Hz, V1 = 230 V\n"))
        << texto.salida.toStdString();
    EXPECT_TRUE(texto.salida.contains("\nSecundario 3 («Baja»): onda completa"));
    // Cada renglón, con su etiqueta alineada con las demás y su valor tras los dos puntos.
    for (const auto& [etiqueta, valor] : std::vector<std::pair<QString, QString>>{
             {"Tensión a plena carga sin compensar", "5" + coma + "799 V"},
             {"Vcc a plena carga sin compensar", "277" + coma + "1 V"},
             {"Espiras a bobinar", "937 Nº esp"},
             {"Chapa", "medida"},
             {"Cobre en la ventana", "29" + coma + "9 %"}}) {
        const QRegularExpression renglon("\n" + QRegularExpression::escape(etiqueta) +
                                         " +: " + QRegularExpression::escape(valor) + "\n");
        EXPECT_TRUE(texto.salida.contains(renglon)) << etiqueta.toStdString() << "\nen\n"
                                                    << texto.salida.toStdString();
    }

    const Corrida json = Ejecutar(GetParam(), {"--json", "--diseno", "-", "--chapa", "medida"},
                                  Destino::Capturada, TresSecundarios);
    EXPECT_EQ(json.estado, 0) << json.errores.toStdString();
    const QJsonObject o = QJsonDocument::fromJson(json.salida.toUtf8()).object();
    EXPECT_NEAR(o["nucleo"]["P"].toDouble(), 78.49, 0.005);
    EXPECT_EQ(o["nucleo"]["AWG1"].toString(), "26");
    const QJsonArray secundarios = o["secundarios"].toArray();
    ASSERT_EQ(secundarios.size(), 3);
    EXPECT_EQ(secundarios[0]["nombre"].toString(), "Filamentos");
    EXPECT_FALSE(secundarios[0].toObject().contains("Vcc_carga"));
    EXPECT_NEAR(secundarios[1]["Vcc_carga"].toDouble(), 277.1, 0.05);
    EXPECT_EQ(secundarios[2]["m"].toInt(), 2);
    EXPECT_EQ(secundarios[2]["espiras"].toInt(), 100);
    EXPECT_NEAR(o["comprobacion"]["Ku"].toDouble(), 0.2991, 0.00005);
    EXPECT_EQ(o["comprobacion"]["chapa"].toString(), "medida");
    EXPECT_TRUE(o["comprobacion"]["cabe"].isBool());
    // Una sola sangría para toda salida JSON: la de un diseño y la de varios bobinados.
    EXPECT_TRUE(json.salida.startsWith("{\n  \"nucleo\": {\n    \"P\": "))
        << json.salida.toStdString();
    EXPECT_TRUE(o["avisos"].isArray());

    const ArchivoTemporal grande(R"({"formato": "dalverin-diseno", "version": 1, "f": 50,
        "V1": 230, "secundarios": [{"tipo": "ca", "V": 24, "I": 16}, {"tipo": "ca", "V": 12, "I": 2}]})");
    const Corrida excedida = Ejecutar(GetParam(), {"--diseno", grande.Ruta()});
    EXPECT_EQ(excedida.estado, 1);
    EXPECT_TRUE(excedida.errores.contains(potencia)) << excedida.errores.toStdString();
    EXPECT_TRUE(excedida.salida.contains(potencia)) << excedida.salida.toStdString();

    // Lo que la hoja rechaza, con su aviso y su estado, también en un diseño: sin él, f = 1e300
    // daba espiras de 8e-296 y "Cabe en la ventana: sí".
    for (const QStringList& hoja :
         {QStringList{"1e300", "230", "12", "2"}, QStringList{"50", "230", "5e-324", "5e-324"},
          QStringList{"1e-300", "230", "12", "2"}}) {
        const ArchivoTemporal diseno(QString(R"({"formato": "dalverin-diseno", "version": 1,
            "f": %1, "V1": %2, "secundarios": [{"tipo": "ca", "V": %3, "I": %4}]})")
                                         .arg(hoja[0], hoja[1], hoja[2], hoja[3])
                                         .toUtf8());
        const Corrida laHoja = Ejecutar(GetParam(), hoja);
        const Corrida r = Ejecutar(GetParam(), {"--diseno", diseno.Ruta()});
        EXPECT_EQ(laHoja.estado, 1) << hoja.join(' ').toStdString();
        EXPECT_EQ(r.estado, laHoja.estado) << hoja.join(' ').toStdString();
        EXPECT_EQ(laHoja.errores.toStdString(),
                  "Aviso: " + std::string(MensajeFueraDeRango) + "\n");
        EXPECT_EQ(r.errores.toStdString(), laHoja.errores.toStdString())
            << hoja.join(' ').toStdString();
        EXPECT_FALSE(r.salida.contains("Cabe en el carrete")) << r.salida.toStdString();
        EXPECT_FALSE(r.salida.contains("Espiras")) << r.salida.toStdString();
    }

    const ArchivoTemporal malo(R"({"formato": "dalverin-diseno", "version": 1, "f": 50,
        "V1": 230, "secundarios": [{"tipo": "puente", "V": 12, "I": 1}]})");
    const QString carpeta = QFileInfo(archivo.Ruta()).absolutePath();
    // Un texto del archivo en el mensaje no cambia el título de la terminal ni la limpia.
    const ArchivoTemporal escapes(R"({"formato": "dalverin-diseno", "version": 1, "f": 50,
        "V1": 230, "secundarios": [{"tipo": "ca", "V": 12, "I": 2}],
        "chapa": "\u001b]0;PWNED\u0007\u001b[2J"})");
    const ArchivoTemporal alReves(R"({"formato": "dalverin-diseno", "version": 1, "f": 50,
        "V1": 230, "secundarios": [{"nombre": "12 V \u202e0 A", "tipo": "ca", "V": 12, "I": 2}]})");
    std::vector<std::pair<QStringList, QString>> malos{
        {{"--diseno", malo.Ruta()}, malo.Ruta() + ": Falta el campo «Vcc» del secundario 1."},
        {{"--diseno", escapes.Ruta()},
         escapes.Ruta() +
             ": El campo «chapa»: la chapa «<U+001B>]0;PWNED<U+0007><U+001B>[2J» no existe"},
        {{"--diseno", alReves.Ruta()},
         alReves.Ruta() + ": El campo «nombre» del secundario 1 tiene un carácter que cambia la "
                          "dirección del texto (U+202E) en la posición 6."},
        {{"--diseno", archivo.Ruta() + ".no"},
         "No se pudo abrir «" + archivo.Ruta() + ".no»: no existe.\n"},
        {{"--diseno", ""},
         "--diseno lleva el nombre de un archivo, o - para leer el diseño de la entrada "
         "estándar.\n"},
        {{"--diseno", carpeta},
         "No se pudo abrir «" + carpeta + "»: es una carpeta, no un archivo."},
        {{"--diseno", archivo.Ruta(), "50", "220", "12", "2"},
         "--diseno lee el diseño de su archivo, y se dieron además 4 valores."},
        {{"--diseno", archivo.Ruta(), "--detalle"}, "--diseno ya trae su comprobación"},
        {{"--diseno", archivo.Ruta(), "--clase", "Z"}, "--clase: La clase de aislamiento"}};
#ifndef Q_OS_WIN
    // Una FIFO se rechaza sin esperar a quien escriba en ella.
    const QString fifo = carpeta + "/tuberia.dalverin";
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    malos.push_back({{"--diseno", fifo},
                     "No se pudo abrir «" + fifo +
                         "»: es una FIFO (una tubería con nombre), no "
                         "un archivo.\n"});
    malos.push_back({{"--diseno", "/dev/null"},
                     "No se pudo abrir «/dev/null»: es un dispositivo, no un archivo.\n"});
#endif
    for (const auto& [argumentos, motivo] : malos) {
        const Corrida r = Ejecutar(GetParam(), argumentos);
        EXPECT_EQ(r.estado, 2) << argumentos.join(' ').toStdString();
        EXPECT_TRUE(r.errores.startsWith("dalverin-calc: " + motivo)) << r.errores.toStdString();
        EXPECT_TRUE(r.salida.isEmpty()) << r.salida.toStdString();
    }
}

// Las ventanas responden --help y --version en la terminal sin abrir nada: sin pantalla (así
// corre Ejecutar), Qt GUI no podría ni arrancar.
TEST(Ventanas, AyudaYVersionSinPantalla) {
    const Corrida version =
        Ejecutar("C.UTF-8", {"--version"}, Destino::Capturada, {}, DALVERIN_PROGRAMA);
    EXPECT_EQ(version.estado, 0) << version.errores.toStdString();
    EXPECT_EQ(version.salida, "dalverin " DALVERIN_VERSION "\n");
    for (const char* opcion : {"--help", "-h"}) {
        const Corrida ayuda =
            Ejecutar("es_ES.UTF-8", {opcion}, Destino::Capturada, {}, DALVERIN_PROGRAMA);
        EXPECT_EQ(ayuda.estado, 0) << ayuda.errores.toStdString();
        EXPECT_TRUE(ayuda.salida.contains("Uso:")) << ayuda.salida.toStdString();
        EXPECT_TRUE(ayuda.salida.contains("--version")) << ayuda.salida.toStdString();
    }
}

} // namespace

namespace {

// El valor de un renglón como lo escriben el JSON (una cifra sin valor es null) y el CSV
// (vacío; las decisiones, "si" o "no", sin tilde, como las lee una planilla).
QJsonValue ComoEnJson(const RenglonDeResultado& renglon) {
    if (const Cifra* cifra = CifraDelRenglon(renglon))
        return *cifra ? QJsonValue(**cifra) : QJsonValue(QJsonValue::Null);
    if (const bool* si = std::get_if<bool>(&renglon.valor))
        return *si;
    return Q(std::get<std::string_view>(renglon.valor));
}

QString ComoEnCsv(const RenglonDeResultado& renglon, const Formato& formato) {
    if (const Cifra* cifra = CifraDelRenglon(renglon))
        return *cifra ? Q(Real64ATexto(**cifra, formato)) : QString();
    if (const bool* si = std::get_if<bool>(&renglon.valor))
        return *si ? "si" : "no";
    return Q(std::get<std::string_view>(renglon.valor));
}

// Que el texto tenga cada bloque de la lista, su título y cada renglón tras él, en su orden:
// la etiqueta, los dos puntos alineados y el valor con su unidad o con el porqué de que falte.
void TieneCadaRenglon(const QString& texto, const RenglonesDeResultado& lista,
                      const Formato& formato) {
    const QStringList renglones = texto.split('\n');
    qsizetype k = 0;
    for (const BloqueDeResultados& bloque : lista) {
        k = renglones.indexOf(Q(bloque.titulo), k);
        ASSERT_GE(k, 1) << bloque.titulo << "\nen\n" << texto.toStdString();
        EXPECT_TRUE(renglones[k - 1].isEmpty()) << bloque.titulo;
        for (const RenglonDeResultado& renglon : bloque.renglones) {
            ++k;
            ASSERT_LT(k, renglones.size());
            const QRegularExpression esperado(
                "^" + QRegularExpression::escape(Q(renglon.etiqueta)) +
                " +: " + QRegularExpression::escape(Q(ValorConMotivo(renglon, formato))) + "$");
            EXPECT_TRUE(renglones[k].contains(esperado))
                << renglon.clave << ": " << renglones[k].toStdString();
        }
    }
}

} // namespace

// El texto, el JSON y el CSV de --detalle y de --diseno muestran la lista de renglones de
// diseno/, renglón a renglón: la misma etiqueta, el mismo valor y, donde falta, el mismo
// porqué. Con una hoja típica, una con cifras fuera de escala y una de alambre métrico más
// grueso que el mayor.
TEST_P(CliEnCadaIdioma, CadaSalidaEscribeLosRenglonesDeLaLista) {
    const bool espanol = QString(GetParam()).startsWith("es");
    const Formato formato = *Formato::ConSeparador(espanol ? "," : ".");
    const QString separador = espanol ? ";" : ",";
    struct Caso {
        QStringList datos;
        QStringList elecciones;
        bool faltan; // si alguna cifra queda sin valor
    };
    for (const Caso& c :
         std::vector<Caso>{{{"50", "220", "12", "2"}, {}, false},
                           {{"3e38", "1e-25", "1e-30", "1"}, {}, true},
                           {{"50", "220", "5", "60"}, {"--alambre", "metrico"}, true}}) {
        SCOPED_TRACE(c.datos.join(' ').toStdString());
        HojaTrafo hoja;
        for (std::size_t k = 0; k < CamposDeDatos.size(); ++k)
            hoja.*CamposDeDatos[k] = c.datos[static_cast<int>(k)].toStdString();
        AvisoAnotado avisos;
        Calcular(hoja, avisos, formato);
        Eleccion eleccion;
        if (!c.elecciones.isEmpty()) {
            ASSERT_FALSE(ElegirAlambre(c.elecciones[1].toStdString(), formato, eleccion));
        }
        const std::optional<Detalle> detalle = ComprobarLaHoja(hoja, formato, eleccion);
        ASSERT_TRUE(detalle.has_value());
        const RenglonesDeResultado lista = RenglonesDelDetalle(*detalle);
        bool faltaAlguna = false;
        for (const BloqueDeResultados& bloque : lista)
            for (const RenglonDeResultado& renglon : bloque.renglones)
                faltaAlguna = faltaAlguna || !TieneValor(renglon);
        EXPECT_EQ(faltaAlguna, c.faltan);

        const QStringList argumentos = QStringList{"--detalle"} + c.elecciones;
        TieneCadaRenglon(Ejecutar(GetParam(), argumentos + c.datos).salida, lista, formato);

        const QJsonObject json =
            DetalleDe(Ejecutar(GetParam(), argumentos + QStringList{"--json"} + c.datos));
        const QByteArray linea = c.datos.join(' ').toUtf8() + "\n";
        const QStringList csv = Ejecutar(GetParam(), argumentos, Destino::Capturada, linea)
                                    .salida.mid(marcaDelCsv.size())
                                    .split('\n', Qt::SkipEmptyParts);
        ASSERT_EQ(csv.size(), 2);
        const QStringList columnas = csv[0].split(separador);
        const QStringList celdas = csv[1].split(separador);
        ASSERT_EQ(celdas.size(), columnas.size()) << csv[1].toStdString();
        for (const BloqueDeResultados& bloque : lista)
            for (const RenglonDeResultado& renglon : bloque.renglones) {
                EXPECT_EQ(json[Q(renglon.clave)], ComoEnJson(renglon)) << renglon.clave;
                const qsizetype columna = columnas.indexOf(Q(renglon.clave));
                ASSERT_GE(columna, 0) << renglon.clave;
                EXPECT_EQ(celdas[columna], ComoEnCsv(renglon, formato)) << renglon.clave;
            }
    }

    const LecturaDeDiseno lectura = LeerDiseno(TresSecundarios);
    ASSERT_TRUE(lectura.diseno.has_value());
    const ResultadoDeBobinados resultado = CalcularBobinados(*lectura.diseno);
    const RenglonesDeResultado lista = RenglonesDeBobinados(resultado, formato);
    ASSERT_EQ(lista.size(), 2 + lectura.diseno->secundarios.size());
    const ArchivoTemporal archivo(TresSecundarios);
    TieneCadaRenglon(Ejecutar(GetParam(), {"--diseno", archivo.Ruta()}).salida, lista, formato);
    const QJsonObject json =
        QJsonDocument::fromJson(
            Ejecutar(GetParam(), {"--diseno", archivo.Ruta(), "--json"}).salida.toUtf8())
            .object();
    for (const BloqueDeResultados& bloque : lista) {
        const QJsonObject objeto =
            bloque.secundario
                ? json["secundarios"][static_cast<int>(*bloque.secundario)].toObject()
                : json[&bloque == &lista.front() ? "nucleo" : "comprobacion"].toObject();
        for (const RenglonDeResultado& renglon : bloque.renglones)
            EXPECT_EQ(objeto[Q(renglon.clave)], ComoEnJson(renglon))
                << bloque.titulo << ": " << renglon.clave;
    }
}
