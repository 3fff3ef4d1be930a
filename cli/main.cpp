// dalverin-calc: el cálculo del transformador desde una terminal. Cada argumento es el texto
// de una caja de entrada, leído como lo leería la ventana, con la configuración regional. Sin
// valores, o con "-", lee un diseño por renglón de la entrada estándar y escribe una fila de
// CSV (o un objeto de JSON Lines) por diseño: así mil diseños no cuestan mil procesos.

#include "Calculo.h"
#include "HojaTrafo.h"
#include "Numeros.h"
#include "QtTexto.h"
#include "Regional.h"
#include "TablaForm1.h"
#include "Terminal.h"
#include "Version.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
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

void Escribir(FILE* destino, const QString& texto) {
    if (EscribirEnLaTerminal(destino, texto))
        return;
    if (destino != stdout)
        fallaronLosErrores = true;
    else if (errorEnLaSalida == 0)
        errorEnLaSalida = errno != 0 ? errno : EIO;
}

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
    // EBADF al cerrar es que no había nada que cerrar: en Windows, un proceso lanzado sin salida
    // estándar. Si se escribió algo, ya se anotó que no llegó; si no, no se perdió nada.
    if (std::fclose(stdout) != 0 && errorEnLaSalida == 0 && errno != EBADF)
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

// Los campos con número propio, bajo el símbolo sin blancos ("AWG 1" da "AWG1"): así los
// nombra quien escribe un guion. La copia de I2 entre los resultados no suma nada.
struct CampoConNombre {
    QString nombre;
    const CampoHoja* campo;
};

const std::vector<CampoConNombre>& CamposConNombre() {
    static const std::vector<CampoConNombre> campos = [] {
        std::vector<CampoConNombre> lista;
        for (const CampoHoja& c : CamposHoja) {
            const QString nombre = Q(c.Simbolo).remove(' ');
            if (std::none_of(lista.begin(), lista.end(),
                             [&](const CampoConNombre& v) { return v.nombre == nombre; }))
                lista.push_back({nombre, &c});
        }
        return lista;
    }();
    return campos;
}

// El número que dice cada texto de la hoja, para que un guion no tenga que leer cifras con el
// separador de nadie. Las filas de la tabla de calibres se escriben siempre con punto. Un campo
// vacío o que no es un número (una entrada mal escrita) da null.
QJsonObject Valores(const HojaTrafo& hoja, const Formato& formato) {
    QJsonObject valores;
    for (const auto& [nombre, campo] : CamposConNombre()) {
        const auto numero =
            TextoAReal64(hoja.*campo->Campo, campo->Sale == Origen::Tabla ? Formato{} : formato);
        valores.insert(nombre, numero ? QJsonValue(*numero) : QJsonValue());
    }
    return valores;
}

QJsonObject HojaEnObjeto(const HojaTrafo& hoja, const std::vector<std::string>& avisos,
                         const Formato& formato) {
    QJsonArray listaDeAvisos;
    for (const std::string& a : avisos)
        listaDeAvisos.append(Q(a));
    QJsonObject campos;
    for (const CampoHoja& c : CamposHoja)
        campos.insert(Q(c.Nombre), Q(hoja.*c.Campo));
    campos.insert("BorrarVisible", hoja.BorrarVisible);
    return {{"avisos", listaDeAvisos}, {"hoja", campos}, {"valores", Valores(hoja, formato)}};
}

// Una fila de CSV como la leen las planillas: con "," de separador decimal, los campos van
// separados por ";"; un campo con separador, comillas o salto de renglón va entre comillas.
class Csv {
public:
    explicit Csv(const Formato& formato) : separador_(formato.Separador() == "," ? ';' : ',') {}

    QString Fila(const QStringList& campos) const {
        QStringList celdas;
        for (const QString& campo : campos)
            celdas << Celda(campo);
        return celdas.join(separador_) + "\n";
    }

private:
    QString Celda(QString texto) const {
        if (!texto.contains(separador_) && !texto.contains('"') && !texto.contains('\n') &&
            !texto.contains('\r'))
            return texto;
        return '"' + texto.replace('"', "\"\"") + '"';
    }

    QChar separador_;
};

// El diseño de un renglón de la entrada, como un guion lo quiere.
struct Renglon {
    int numero;
    HojaTrafo hoja;
    std::vector<std::string> avisos;
};

// Entre los avisos de una fila de CSV.
const QString entreAvisos = " | ";

QStringList FilaDeCsv(const Renglon& r) {
    QStringList fila{QString::number(r.numero)};
    for (const auto& [nombre, campo] : CamposConNombre())
        fila << Q(r.hoja.*campo->Campo);
    QStringList avisos;
    for (const std::string& a : r.avisos)
        avisos << Q(a);
    return fila << avisos.join(entreAvisos);
}

QStringList EncabezadoDeCsv() {
    QStringList encabezado{"linea"};
    for (const auto& [nombre, campo] : CamposConNombre())
        encabezado << nombre;
    return encabezado << "avisos";
}

// Lee los diseños de la entrada estándar: cuatro valores por renglón separados por blancos,
// tabuladores o ";"; los renglones vacíos y los que empiezan con "#" no cuentan. Un renglón con
// otra cantidad de valores es un aviso de ese renglón, no un error de uso: los demás siguen.
int CalcularLote(const Formato& formato, bool enJson) {
    QFile entrada;
    // Por su descriptor, sin la capa de stdio: así un error de lectura se nota.
    if (!entrada.open(0, QIODevice::ReadOnly)) {
        Escribir(stderr, QString("No se pudo leer la entrada estándar.\n"));
        return Terminar(UsoIncorrecto);
    }
    const Csv csv(formato);
    if (!enJson)
        Escribir(stdout, csv.Fila(EncabezadoDeCsv()));
    const QRegularExpression separadores("[ \t;\r\n]+");
    bool huboAvisos = false;
    Renglon r{0, {}, {}};
    for (QByteArray bytes = entrada.readLine(); !bytes.isEmpty() && errorEnLaSalida == 0;
         bytes = entrada.readLine()) {
        ++r.numero;
        QString linea = QString::fromUtf8(bytes).trimmed();
        // La marca de orden de bytes con que empiezan muchos archivos de texto de Windows.
        if (r.numero == 1 && linea.startsWith(QChar(0xFEFF)))
            linea = linea.mid(1).trimmed();
        if (linea.isEmpty() || linea.startsWith('#'))
            continue;
        r.hoja = {};
        r.avisos.clear();
        const QStringList valores = linea.split(separadores, Qt::SkipEmptyParts);
        if (valores.size() == static_cast<qsizetype>(CamposDeDatos.size())) {
            for (std::size_t k = 0; k < CamposDeDatos.size(); ++k)
                r.hoja.*CamposDeDatos[k] = valores[static_cast<qsizetype>(k)].toStdString();
            AvisoAnotado avisos;
            Calcular(r.hoja, avisos, formato);
            r.avisos = std::move(avisos.textos);
        } else {
            r.avisos.push_back(QString("Se esperaban 4 valores (F V1 V2 I2) y la línea tiene %1.")
                                   .arg(valores.size())
                                   .toStdString());
        }
        huboAvisos = huboAvisos || !r.avisos.empty();
        for (const std::string& a : r.avisos)
            Escribir(stderr, QString("Línea %1: Aviso: %2\n").arg(r.numero).arg(Q(a)));
        if (enJson) {
            QJsonObject objeto = HojaEnObjeto(r.hoja, r.avisos, formato);
            objeto.insert("linea", r.numero);
            Escribir(stdout, QString::fromUtf8(
                                 QJsonDocument(objeto).toJson(QJsonDocument::Compact) + '\n'));
        } else {
            Escribir(stdout, csv.Fila(FilaDeCsv(r)));
        }
    }
    // Una entrada que no se deja leer (una carpeta, un disco que falla) no es una entrada vacía.
    if (entrada.error() != QFileDevice::NoError) {
        Escribir(stderr, QString("No se pudo leer la entrada estándar.\n"));
        Terminar(UsoIncorrecto);
        return UsoIncorrecto;
    }
    return Terminar(huboAvisos ? ConAvisos : SinAvisos);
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
        "Sin valores, o con -, lee un diseño por línea de la entrada estándar (cuatro\n"
        "valores separados por blancos, tabuladores o \";\"; las líneas vacías y las que\n"
        "empiezan con # no cuentan) y escribe CSV con encabezado, o JSON Lines con --json.\n"
        "Sale con 0 si no hubo avisos, 1 si los hubo, 2 si la orden se usó mal (o la\n"
        "entrada no se dejó leer) y 3 si no se pudo escribir la salida.");
    // La ayuda y la versión se declaran aquí, no con addHelpOption y addVersionOption: la
    // traducción de Qt deja en inglés la descripción de la ayuda, y Qt agrega un --help-all para
    // opciones propias de Qt que esta orden no tiene.
    const QCommandLineOption json(
        "json", "Escribe el resultado como un objeto JSON; leyendo de la entrada, uno por línea.");
    const QCommandLineOption ayuda({"h", "help"}, "Muestra esta ayuda.");
    const QCommandLineOption version({"v", "version"}, "Muestra la versión.");
    parser.addOptions({json, ayuda, version});
    parser.addPositionalArgument("F", "Frecuencia f, en Hz.");
    parser.addPositionalArgument("V1", "Tensión del primario V1, en V.");
    parser.addPositionalArgument("V2", "Tensión del secundario V2, en V.");
    parser.addPositionalArgument("I2", "Corriente del secundario I2, en A.");

    // Un renglón con el motivo y otro que lleva a la ayuda, como las órdenes de siempre. El
    // estado es 2 aunque no se haya podido decir por qué: la salida de errores no es la salida.
    const auto usoIncorrecto = [&](const QString& motivo) {
        Escribir(stderr, "dalverin-calc: " + motivo +
                             "\nPruebe «dalverin-calc --help» para más información.\n");
        Terminar(UsoIncorrecto);
        return UsoIncorrecto;
    };
    const QStringList argumentos = QCoreApplication::arguments();
    if (!parser.parse(argumentos)) {
        const QStringList dados = argumentos.mid(1);
        const auto finDeOpciones = std::find(dados.begin(), dados.end(), "--");
        const auto negativo = std::find_if(dados.begin(), finDeOpciones, PareceNegativo);
        if (negativo != finDeOpciones)
            return usoIncorrecto(QString("%1 parece un valor negativo; los valores negativos van "
                                         "después de --, como en «dalverin-calc -- -50 220 12 2».")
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
    if (valores.isEmpty() || valores == QStringList{"-"})
        return CalcularLote(formato, parser.isSet(json));
    if (valores.size() != 4)
        return usoIncorrecto(QString("Se esperaban 4 valores (F V1 V2 I2), o ninguno para leerlos "
                                     "de la entrada estándar, y se dieron %1.")
                                 .arg(valores.size()));

    HojaTrafo hoja;
    for (std::size_t k = 0; k < CamposDeDatos.size(); ++k)
        hoja.*CamposDeDatos[k] = valores[static_cast<qsizetype>(k)].toStdString();
    AvisoAnotado avisos;
    Calcular(hoja, avisos, formato);

    if (parser.isSet(json)) {
        Escribir(stdout, QString::fromUtf8(QJsonDocument(HojaEnObjeto(hoja, avisos.textos, formato))
                                               .toJson(QJsonDocument::Indented)));
    } else {
        for (const std::string& a : avisos.textos)
            Escribir(stderr, "Aviso: " + Q(a) + "\n");
        Escribir(stdout, HojaParaPersonas(hoja));
    }
    return Terminar(avisos.textos.empty() ? SinAvisos : ConAvisos);
}
