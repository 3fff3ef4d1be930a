// dalverin-calc: el cálculo del transformador desde una terminal. Cada argumento es el texto
// de una caja de entrada, leído como lo leería la ventana, con la configuración regional.

#include "Calculo.h"
#include "HojaTrafo.h"
#include "Numeros.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QLocale>
#include <QStringList>
#include <QTranslator>

#include <cstdio>
#include <string>
#include <vector>

namespace {

enum Salida { SinAvisos = 0, ConAvisos = 1, UsoIncorrecto = 2 };

class AvisoRecogido : public Aviso {
public:
    void Mostrar(std::string_view texto) override { textos.emplace_back(texto); }
    std::vector<std::string> textos;
};

QString Q(std::string_view texto) {
    return QString::fromUtf8(texto.data(), static_cast<qsizetype>(texto.size()));
}

void Escribir(FILE* destino, const QString& texto) {
    const QByteArray bytes = texto.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), destino);
}

// Las filas de la ventana principal, de arriba abajo.
const std::vector<std::vector<std::string_view>> FilasDeLaHoja{
    {"Frecuencia", "Tension1", "Tension2", "Corriente2"},
    {"Potencia", "Seccion", "Lado"},
    {"Nºesp1", "Corriente1", "Seccion1", "SeccionNormalizada1"},
    {"Nºesp2", "Corrientedato", "Seccion2", "SeccionNormalizada2"},
    {"DText1", "AWG1Text"},
    {"DText2", "AWG2Text"},
};

QString HojaParaPersonas(const HojaTrafo& hoja) {
    constexpr int ancho = 26;
    QString texto;
    for (const auto& fila : FilasDeLaHoja) {
        QString linea;
        for (const std::string_view nombre : fila) {
            const CampoHoja& c = *BuscarCampo(nombre);
            QString celda = Q(c.Simbolo) + " : " + Q(hoja.*c.Campo);
            if (!c.Unidad.empty())
                celda += " " + Q(c.Unidad);
            linea += celda.leftJustified(ancho);
        }
        texto += linea.trimmed() + "\n";
    }
    return texto;
}

QByteArray HojaEnJson(const HojaTrafo& hoja, const std::vector<std::string>& avisos) {
    QJsonArray listaDeAvisos;
    for (const std::string& a : avisos)
        listaDeAvisos.append(Q(a));
    QJsonObject campos;
    for (const CampoHoja& c : CamposHoja)
        campos.insert(Q(c.Nombre), Q(hoja.*c.Campo));
    campos.insert("BorrarVisible", hoja.BorrarVisible);
    const QJsonObject raiz{{"avisos", listaDeAvisos}, {"hoja", campos}};
    return QJsonDocument(raiz).toJson(QJsonDocument::Indented);
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName("dalverin-calc");
    QCoreApplication::setApplicationVersion(DALVERIN_VERSION);
    // La ayuda de Qt, en castellano como todo el programa.
    QTranslator traductor;
    if (traductor.load(QLocale(QLocale::Spanish), "qtbase", "_",
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&traductor);

    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Calcula un transformador monofásico pequeño (hasta 400 VA).\n"
        "Los valores se leen como en la ventana, con el separador decimal de la "
        "configuración regional. Use -- antes de un valor negativo.");
    const QCommandLineOption json("json", "Escribe el resultado como un objeto JSON.");
    parser.addOption(json);
    const QCommandLineOption ayuda = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    parser.addPositionalArgument("F", "Frecuencia f, en Hz.");
    parser.addPositionalArgument("V1", "Tensión del primario V1, en V.");
    parser.addPositionalArgument("V2", "Tensión del secundario V2, en V.");
    parser.addPositionalArgument("I2", "Corriente del secundario I2, en A.");

    const auto usoIncorrecto = [&](const QString& motivo) {
        Escribir(stderr, motivo + "\n\n" + parser.helpText());
        return UsoIncorrecto;
    };
    if (!parser.parse(QCoreApplication::arguments()))
        return usoIncorrecto(parser.errorText());
    if (parser.isSet(ayuda))
        parser.showHelp(SinAvisos);
    if (parser.isSet(version))
        parser.showVersion();
    const QStringList valores = parser.positionalArguments();
    if (valores.size() != 4)
        return usoIncorrecto(
            QString("Se esperaban 4 valores (F V1 V2 I2) y se dieron %1.").arg(valores.size()));

    FijarSeparadorDecimal(QLocale::system().decimalPoint().toStdString());

    HojaTrafo hoja;
    hoja.Frecuencia = valores[0].toStdString();
    hoja.Tension1 = valores[1].toStdString();
    hoja.Tension2 = valores[2].toStdString();
    hoja.Corriente2 = valores[3].toStdString();
    AvisoRecogido avisos;
    Calcular(hoja, avisos);

    if (parser.isSet(json)) {
        const QByteArray salida = HojaEnJson(hoja, avisos.textos);
        std::fwrite(salida.constData(), 1, static_cast<std::size_t>(salida.size()), stdout);
    } else {
        for (const std::string& a : avisos.textos)
            Escribir(stderr, "Aviso: " + Q(a) + "\n");
        Escribir(stdout, HojaParaPersonas(hoja));
    }
    return avisos.textos.empty() ? SinAvisos : ConAvisos;
}
