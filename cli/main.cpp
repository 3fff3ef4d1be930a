// dalverin-calc: el cálculo del transformador desde una terminal. Cada argumento es el texto
// de una caja de entrada, leído como lo leería la ventana, con la configuración regional.

#include "Calculo.h"
#include "HojaTrafo.h"
#include "Numeros.h"
#include "QtTexto.h"
#include "Regional.h"
#include "TablaForm1.h"
#include "Version.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#endif

namespace {

enum Salida { SinAvisos = 0, ConAvisos = 1, UsoIncorrecto = 2, SalidaFallida = 3 };

// El primer error al escribir en cada salida. Un disco lleno se nota recién al vaciar el búfer
// y algunos errores solo al cerrar, así que Terminar revisa también esos dos momentos.
int errorEnLaSalida = 0;
bool fallaronLosErrores = false;

void Escribir(FILE* destino, const QByteArray& bytes) {
    const auto n = static_cast<std::size_t>(bytes.size());
    errno = 0;
    if (std::fwrite(bytes.constData(), 1, n, destino) == n)
        return;
    if (destino != stdout)
        fallaronLosErrores = true;
    else if (errorEnLaSalida == 0)
        errorEnLaSalida = errno != 0 ? errno : EIO;
}

void Escribir(FILE* destino, const QString& texto) { Escribir(destino, texto.toUtf8()); }

QString Motivo(int error) {
    switch (error) {
    case ENOSPC:
        return "no queda espacio en el dispositivo";
    case EBADF:
        return "la salida está cerrada";
    case EPIPE:
        return "quien leía la salida ya la cerró";
    case EFBIG:
        return "el archivo superó su tamaño máximo";
    case EIO:
        return "error de entrada o salida del dispositivo";
    default:
        return QString("error %1 del sistema").arg(error);
    }
}

int Terminar(int estado) {
    errno = 0;
    if (std::fflush(stdout) != 0 && errorEnLaSalida == 0)
        errorEnLaSalida = errno != 0 ? errno : EIO;
    errno = 0;
    if (std::fclose(stdout) != 0 && errorEnLaSalida == 0)
        errorEnLaSalida = errno != 0 ? errno : EIO;
    if (errorEnLaSalida != 0)
        Escribir(stderr, "No se pudo escribir la salida: " + Motivo(errorEnLaSalida) + ".\n");
    return errorEnLaSalida != 0 || fallaronLosErrores ? SalidaFallida : estado;
}

#ifdef Q_OS_UNIX
// Con una salida cerrada al lanzar (">&-"), el primer descriptor que abre el programa toma su
// número: el eventfd del bucle de eventos de Qt recibiría la hoja. Un /dev/null abierto solo
// para leer ocupa ese número, y cada escritura en él falla con EBADF, como en la salida cerrada.
void OcuparDescriptoresCerrados() {
    for (int descriptor = 0; descriptor <= 2; ++descriptor)
        if (fcntl(descriptor, F_GETFD) == -1 && errno == EBADF)
            open("/dev/null", O_RDONLY); // toma el número libre más bajo, que es este
}
#endif

// QCommandLineParser lee "-50" como las opciones cortas "5" y "0".
bool PareceNegativo(const QString& argumento) {
    const qsizetype cifra = argumento.size() > 2 && QString(".,").contains(argumento[1]) ? 2 : 1;
    return argumento.size() > cifra && argumento[0] == '-' && argumento[cifra].isDigit();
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

// Cada columna es tan ancha como su celda más larga, y entre dos columnas quedan al menos dos
// blancos, así que un valor largo nunca se pega al siguiente.
QString HojaParaPersonas(const HojaTrafo& hoja) {
    std::vector<std::vector<QString>> celdas;
    std::vector<qsizetype> anchos;
    for (const auto& fila : FilasDeLaVentana()) {
        std::vector<QString>& renglon = celdas.emplace_back();
        for (const CampoHoja* campo : fila) {
            const CampoHoja& c = *campo;
            // Los blancos alrededor de una entrada no cuentan para el cálculo; un tabulador o un
            // salto de renglón copiados con ella descuadrarían la tabla.
            QString celda = Q(c.Simbolo) + " : " + Q(hoja.*c.Campo).simplified();
            if (!c.Unidad.empty())
                celda += " " + Q(c.Unidad);
            if (anchos.size() <= renglon.size())
                anchos.push_back(0);
            anchos[renglon.size()] = std::max(anchos[renglon.size()], celda.size());
            renglon.push_back(celda);
        }
    }
    QString texto;
    for (const std::vector<QString>& renglon : celdas) {
        QString linea;
        for (std::size_t j = 0; j < renglon.size(); ++j)
            linea += renglon[j].leftJustified(anchos[j] + 2);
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
#ifdef Q_OS_UNIX
    OcuparDescriptoresCerrados();
#endif
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName("dalverin-calc");
    QCoreApplication::setApplicationVersion(DALVERIN_VERSION);
    const Formato formato = PrepararRegional(app);

    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Calcula un transformador monofásico pequeño (hasta 400 VA).\n"
        "Los valores se leen como en la ventana, con el separador decimal de la\n"
        "configuración regional. Use -- antes de un valor negativo:\n"
        "  dalverin-calc -- -50 220 12 2\n"
        "Sale con 0 si no hubo avisos, 1 si los hubo, 2 si la orden se usó mal y\n"
        "3 si no se pudo escribir la salida.");
    // La ayuda y la versión se declaran aquí, no con addHelpOption y addVersionOption: la
    // traducción de Qt deja en inglés la descripción de la ayuda, y Qt agrega un --help-all para
    // opciones propias de Qt que esta orden no tiene.
    const QCommandLineOption json("json", "Escribe el resultado como un objeto JSON.");
    const QCommandLineOption ayuda({"h", "help"}, "Muestra esta ayuda.");
    const QCommandLineOption version({"v", "version"}, "Muestra la versión.");
    parser.addOptions({json, ayuda, version});
    parser.addPositionalArgument("F", "Frecuencia f, en Hz.");
    parser.addPositionalArgument("V1", "Tensión del primario V1, en V.");
    parser.addPositionalArgument("V2", "Tensión del secundario V2, en V.");
    parser.addPositionalArgument("I2", "Corriente del secundario I2, en A.");

    const auto usoIncorrecto = [&](const QString& motivo) {
        Escribir(stderr, motivo + "\n\n" + parser.helpText());
        return Terminar(UsoIncorrecto);
    };
    const QStringList argumentos = QCoreApplication::arguments();
    if (!parser.parse(argumentos)) {
        const QStringList dados = argumentos.mid(1);
        const auto finDeOpciones = std::find(dados.begin(), dados.end(), "--");
        const auto negativo = std::find_if(dados.begin(), finDeOpciones, PareceNegativo);
        if (negativo != finDeOpciones)
            return usoIncorrecto(QString("%1 parece un valor negativo. Los valores negativos van "
                                         "después de --, por ejemplo:\n"
                                         "  dalverin-calc -- -50 220 12 2")
                                     .arg(*negativo));
        return usoIncorrecto(parser.errorText());
    }
    if (parser.isSet(ayuda)) {
        Escribir(stdout, parser.helpText());
        return Terminar(SinAvisos);
    }
    if (parser.isSet(version)) {
        Escribir(stdout, QCoreApplication::applicationName() + " " +
                             QCoreApplication::applicationVersion() + "\n");
        return Terminar(SinAvisos);
    }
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
        Escribir(stdout, HojaEnJson(hoja, avisos.textos));
    } else {
        for (const std::string& a : avisos.textos)
            Escribir(stderr, "Aviso: " + Q(a) + "\n");
        Escribir(stdout, HojaParaPersonas(hoja));
    }
    return Terminar(avisos.textos.empty() ? SinAvisos : ConAvisos);
}
