// dalverin-calc: el cálculo del transformador desde una terminal. Cada argumento es el texto
// de una caja de entrada, leído como lo leería la ventana, con la configuración regional.

#include "Calculo.h"
#include "HojaTrafo.h"
#include "Numeros.h"
#include "QtTexto.h"
#include "Regional.h"
#include "TablaForm1.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

enum Salida { SinAvisos = 0, ConAvisos = 1, UsoIncorrecto = 2 };

void Escribir(FILE* destino, const QString& texto) {
    const QByteArray bytes = texto.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), destino);
}

// Los campos como los muestra la ventana principal: por renglones de arriba abajo y, en
// cada uno, de izquierda a derecha.
std::vector<std::vector<const CampoHoja*>> FilasDeLaVentana() {
    std::map<int, std::map<int, const CampoHoja*>> porLugar;
    for (const TablaForm1::Caja& c : TablaForm1::Cajas)
        porLugar[c.Lugar.y][c.Lugar.x] = &CampoDe(c.Campo);
    std::vector<std::vector<const CampoHoja*>> filas;
    for (const auto& [y, fila] : porLugar) {
        filas.emplace_back();
        for (const auto& [x, campo] : fila)
            filas.back().push_back(campo);
    }
    return filas;
}

QString HojaParaPersonas(const HojaTrafo& hoja) {
    constexpr int ancho = 26;
    QString texto;
    for (const auto& fila : FilasDeLaVentana()) {
        QString linea;
        for (const CampoHoja* campo : fila) {
            const CampoHoja& c = *campo;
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
    const Formato formato = PrepararRegional(app);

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

    HojaTrafo hoja;
    for (std::size_t k = 0; k < CamposDeDatos.size(); ++k)
        hoja.*CamposDeDatos[k] = valores[static_cast<qsizetype>(k)].toStdString();
    AvisoAnotado avisos;
    Calcular(hoja, avisos, formato);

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
