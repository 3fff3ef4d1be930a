// dalverin-calc: el cálculo del transformador desde una terminal. Cada argumento es el texto
// de una caja de entrada, leído como lo leería la ventana, con la configuración regional. Sin
// valores, o con "-", lee un diseño por renglón de la entrada estándar y escribe una fila de
// CSV (o un objeto de JSON Lines) por diseño: así mil diseños no cuestan mil procesos.

#include "ArchivoDeDiseno.h"
#include "Archivos.h"
#include "Catalogos.h"
#include "Eleccion.h"
#include "HojaTrafo.h"
#include "Json.h"
#include "Lote.h"
#include "Numeros.h"
#include "QtTexto.h"
#include "Regional.h"
#include "TablaForm1.h"
#include "Terminal.h"
#include "TextoDeBobinados.h"
#include "Utf8.h"
#include "Version.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#ifdef Q_OS_WIN
#include <fcntl.h>
#include <io.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

enum Estado { SinAvisos = 0, ConAvisos = 1, UsoIncorrecto = 2, SalidaFallida = 3 };

// Lo que pasó al escribir. Un disco lleno se nota recién al vaciar el búfer y algunos errores
// solo al cerrar, así que Terminar revisa también esos dos momentos.
class Salidas {
public:
    void Escribir(FILE* destino, const QString& texto) {
        Anotar(destino, EscribirEnLaTerminal(destino, texto));
    }

    // Un texto vacío no se escribe: en Windows, una salida cerrada falla aun sin nada que
    // escribir, y un lote sin diseños no ha perdido nada.
    void EscribirBytes(FILE* destino, std::string_view utf8) {
        if (!utf8.empty())
            Anotar(destino, EscribirBytesEnLaTerminal(destino, utf8));
    }

    bool FalloLaSalida() const { return errorEnLaSalida_ != 0; }

    int Terminar(int estado) {
        errno = 0;
        if (std::fflush(stdout) != 0 && errorEnLaSalida_ == 0)
            errorEnLaSalida_ = errno != 0 ? errno : EIO;
        errno = 0;
        // EBADF al cerrar es que no había nada que cerrar: en Windows, un proceso lanzado sin
        // salida estándar. Si se escribió algo, ya se anotó que no llegó; si no, no se perdió
        // nada.
        if (std::fclose(stdout) != 0 && errorEnLaSalida_ == 0 && errno != EBADF)
            errorEnLaSalida_ = errno != 0 ? errno : EIO;
        // Quien leía la salida y la cerró (un "| head") ya tiene lo que quería: no hay nada que
        // contarle, pero el estado dice que no todo se escribió.
        if (errorEnLaSalida_ != 0 && errorEnLaSalida_ != EPIPE)
            Escribir(stderr, "No se pudo escribir la salida: " + Motivo(errorEnLaSalida_) + ".\n");
        return errorEnLaSalida_ != 0 || fallaronLosErrores_ ? SalidaFallida : estado;
    }

private:
    void Anotar(FILE* destino, bool escrito) {
        if (escrito)
            return;
        if (destino != stdout)
            fallaronLosErrores_ = true;
        else if (errorEnLaSalida_ == 0)
            errorEnLaSalida_ = errno != 0 ? errno : EIO;
    }

    static QString Motivo(int error) {
        switch (error) {
        case EBADF:
            return "la salida está cerrada";
        case EPIPE:
            return "quien leía la salida ya la cerró";
        default:
            return MotivoDelSistema(error);
        }
    }

    int errorEnLaSalida_ = 0; // el primero en la salida estándar
    bool fallaronLosErrores_ = false;
};

#ifdef Q_OS_UNIX
// Con una salida cerrada al lanzar (">&-"), el primer descriptor que abre el programa toma su
// número: el eventfd del bucle de eventos de Qt recibiría la hoja. Un /dev/null abierto al revés
// ocupa ese número: para leer en una salida, donde cada escritura falla con EBADF como en la
// salida cerrada, y para escribir en la entrada ("<&-"), donde cada lectura falla igual y el
// lote no la toma por una entrada vacía.
void OcuparDescriptoresCerrados() {
    for (int descriptor = 0; descriptor <= 2; ++descriptor)
        if (fcntl(descriptor, F_GETFD) == -1 && errno == EBADF)
            open("/dev/null", descriptor == 0 ? O_WRONLY : O_RDONLY); // el número libre más bajo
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

// Lo que se junta para escribir de una vez: una escritura por fila costaría más que el cálculo.
constexpr std::size_t bufferDeSalida = 64 * 1024;

// Lo que haya en la entrada, hasta llenar el trozo, sin esperar a llenarlo: quien escribe los
// diseños a mano ve cada fila al terminar su línea. 0 al final de la entrada, -1 si no se deja
// leer.
long long LeerEntrada(std::span<char> trozo) {
    for (;;) {
#ifdef Q_OS_WIN
        const int leidos = _read(0, trozo.data(), static_cast<unsigned>(trozo.size()));
#else
        const ssize_t leidos = read(STDIN_FILENO, trozo.data(), trozo.size());
#endif
        if (leidos >= 0 || errno != EINTR)
            return leidos;
    }
}

// Lee los diseños de la entrada estándar (Lote.h) y escribe una fila por cada uno. Un renglón
// con avisos no detiene a los demás: sus avisos van a la salida de errores con su número.
int CalcularLote(Salidas& salidas, const Formato& formato, FormaDeLote forma, bool conDetalle,
                 const Eleccion& eleccion) {
#ifdef Q_OS_WIN
    // Los bytes como llegan: en modo texto, un Ctrl+Z terminaría la entrada a mitad de un archivo.
    _setmode(0, _O_BINARY);
#endif
    const SalidaDeLote lote(formato, forma, conDetalle);
    LectorDeLote lector(formato, conDetalle, eleccion);
    std::string texto;
#ifdef Q_OS_WIN
    // Una planilla de Windows lee un CSV sin marca de orden de bytes en la página de códigos
    // ANSI, y los acentos de los avisos saldrían rotos. La marca le dice que es UTF-8; en la
    // consola, que recibe UTF-16, no haría falta y se vería.
    if (forma == FormaDeLote::Csv && !EsUnaConsola(stdout))
        texto = "\xEF\xBB\xBF";
#endif
    lote.Encabezado(texto);
    bool huboAvisos = false;
    RenglonDeLote diseno;
    const auto escribirDiseno = [&](const Linea& linea) {
        if (!lector.Leer(linea, diseno))
            return;
        huboAvisos = huboAvisos || !diseno.avisos.empty();
        for (const AvisoDeLote& a : diseno.avisos) {
            const QString nombra = Q(QueNombra(a, diseno.hoja));
            salidas.Escribir(stderr, QString("Línea %1%2: %3\n")
                                         .arg(diseno.linea)
                                         .arg(nombra.isEmpty() ? ": Aviso" : ", " + nombra)
                                         .arg(Q(a.texto)));
        }
        lote.Fila(diseno, texto);
    };
    CortadorDeLineas cortador;
    std::vector<char> trozo(bufferDeSalida);
    long long leidos = 0;
    while (!salidas.FalloLaSalida() && (leidos = LeerEntrada(trozo)) > 0) {
        cortador.Agregar(std::string_view(trozo.data(), static_cast<std::size_t>(leidos)),
                         escribirDiseno);
        // Un trozo sin llenar es que no había más: la próxima lectura puede esperar a quien
        // escribe, y lo calculado sale antes.
        if (texto.size() >= bufferDeSalida || static_cast<std::size_t>(leidos) < trozo.size()) {
            salidas.EscribirBytes(stdout, texto);
            texto.clear();
        }
    }
    if (leidos == 0)
        cortador.Terminar(escribirDiseno);
    salidas.EscribirBytes(stdout, texto);
    // Una entrada que no se deja leer (una carpeta, un disco que falla) no es una entrada vacía.
    if (leidos < 0) {
        salidas.Escribir(stderr, QString("No se pudo leer la entrada estándar.\n"));
        salidas.Terminar(UsoIncorrecto);
        return UsoIncorrecto;
    }
    return salidas.Terminar(huboAvisos ? ConAvisos : SinAvisos);
}

// Las columnas de la comprobación en el CSV, o las claves de cada bobinado, de a varias por
// renglón, cada una con su unidad.
QString ColumnasParaLaAyuda(const std::vector<ColumnaDelDetalle>& columnas) {
    QStringList renglones{"  "};
    for (const ColumnaDelDetalle& c : columnas) {
        const QString columna = Q(c.nombre) + " (" + Q(c.unidad) + ")";
        if (renglones.back().size() + columna.size() + 2 > 80)
            renglones.append("  ");
        renglones.back() += (renglones.back().size() > 2 ? ", " : "") + columna;
    }
    return renglones.join(",\n") + ".";
}

// La comprobación se hace con cinco elecciones, una opción cada una, descritas por su tabla.
std::vector<QCommandLineOption> OpcionesDeLaComprobacion(const Formato& formato) {
    std::vector<QCommandLineOption> opciones;
    for (const OpcionDeEleccion& o : OpcionesDeEleccion)
        opciones.emplace_back(Q(o.Nombre),
                              Q(o.Descripcion) + ", con --detalle: " + Q(o.Valores(formato)) +
                                  ". Por omisión, " + Q(o.Escribir(Eleccion{}, formato)) + ".",
                              "valor");
    return opciones;
}

// El núcleo propio: una chapa del catálogo con --chapa y --pila, o uno medido con --lengueta,
// --ventana y --pila; la inducción a que se lo bobina y cómo se apilan sus chapas.
struct OpcionesDelNucleo {
    explicit OpcionesDelNucleo(const Formato& formato) {
        const auto numero = [&](double valor) { return Q(Real64ATexto(valor, formato)); };
        const QString medidas = " (de " + numero(MedidaMinima) + " a %1 mm)";
        pila.setDescription("La pila del núcleo propio, en mm (hasta " +
                            numero(PilaMaximaDelNucleoEnLenguetas) +
                            " lengüetas), con --chapa y una del catálogo, o con --lengueta y "
                            "--ventana.");
        lengueta.setDescription("La lengüeta central de un núcleo propio medido, en mm" +
                                medidas.arg(numero(LenguetaMaxima)) + ", con --ventana y --pila.");
        ventana.setDescription("La ventana de un núcleo propio medido, ancho x alto en mm, como "
                               "11x33" +
                               medidas.arg(numero(VentanaMaxima)) + ", con --lengueta y --pila.");
        induccion.setDescription(
            "La inducción de pico a que se bobina el núcleo propio, en T: de " +
            numero(InduccionMinima) + " a " + numero(InduccionMaxima) + ". Por omisión, " +
            numero(InduccionPorOmision) + ".");
        apilado.setDescription("Cómo van apiladas las chapas, para la corriente de vacío: " +
                               Q(ValoresDeApilado(formato)) +
                               " (todas las E de un lado, con dos juntas en el camino del "
                               "flujo). Por omisión, " +
                               Q(EscribirApilado(Eleccion{}, formato)) + ".");
    }

    QCommandLineOption pila{"pila", "", "mm"};
    QCommandLineOption lengueta{"lengueta", "", "mm"};
    QCommandLineOption ventana{"ventana", "", "AxH"};
    QCommandLineOption induccion{"induccion", "", "T"};
    QCommandLineOption apilado{"apilado", "", "valor"};

    std::vector<const QCommandLineOption*> Todas() const {
        return {&pila, &lengueta, &ventana, &induccion, &apilado};
    }
};

// Una medida en mm de la línea de órdenes, con la marca decimal de la corrida; que no sea un
// número es un error que la nombra.
std::optional<double> LeerMedida(const QString& texto, std::string_view que, const Formato& formato,
                                 QString& porque) {
    const std::string t = texto.toStdString();
    const std::optional<double> x = TextoAReal64(t, formato);
    if (!x)
        porque =
            Q(std::string(que) + " " + ValorCitado(t) + " no es un número: escriba los mm, con \"" +
              formato.Separador() + "\" como separador decimal.");
    return x;
}

// Pone en eleccion el núcleo propio, la inducción y el apilado de las opciones dadas, sobre lo
// que ya tenía (la de omisión, o la de un archivo de diseño); nada, o el porqué con la opción.
// --chapa sin --pila elige una chapa como siempre, y deja de lado el núcleo que hubiera.
std::optional<QString> ElegirElNucleo(const QCommandLineParser& parser, const OpcionesDelNucleo& o,
                                      bool conChapa, const Formato& formato, Eleccion& eleccion) {
    if (parser.isSet(o.apilado))
        if (const auto motivo =
                ElegirApilado(parser.value(o.apilado).toStdString(), formato, eleccion))
            return "--apilado: " + Q(*motivo);
    QString porque;
    if (parser.isSet(o.lengueta)) {
        if (conChapa)
            return QString("--lengueta mide un núcleo propio: no va con --chapa, que nombra uno "
                           "del catálogo.");
        if (!parser.isSet(o.ventana) || !parser.isSet(o.pila))
            return QString("--lengueta va con --ventana y --pila.");
        const QString texto = parser.value(o.lengueta);
        const auto a = LeerMedida(texto, "La lengüeta", formato, porque);
        if (!a)
            return "--lengueta: " + porque;
        if (const auto motivo = ProblemaDeLaLengueta(*a, texto.toStdString()))
            return "--lengueta: " + Q(*motivo);
        const QString ventana = parser.value(o.ventana);
        const QStringList lados = ventana.split(QRegularExpression("[xX×]"));
        if (lados.size() != 2)
            return "--ventana: " + Q("La ventana " + ValorCitado(ventana.toStdString()) +
                                     " no es ancho x alto: escríbala en mm como «11x33».");
        const auto ancho = LeerMedida(lados[0], "El ancho de la ventana", formato, porque);
        if (!ancho)
            return "--ventana: " + porque;
        if (const auto motivo = ProblemaDelAnchoDeVentana(*ancho, lados[0].toStdString()))
            return "--ventana: " + Q(*motivo);
        const auto alto = LeerMedida(lados[1], "El alto de la ventana", formato, porque);
        if (!alto)
            return "--ventana: " + porque;
        if (const auto motivo = ProblemaDelAltoDeVentana(*alto, lados[1].toStdString()))
            return "--ventana: " + Q(*motivo);
        eleccion.nucleo = NucleoPropio{{NucleoMedido, *a, *ancho, *alto}, 0};
    } else if (parser.isSet(o.ventana)) {
        return QString("--ventana va con --lengueta y --pila.");
    } else if (parser.isSet(o.pila)) {
        if (!conChapa || eleccion.modo != ModoDeChapa::DelCatalogo)
            return QString("--pila va con --chapa y una chapa del catálogo, o con --lengueta y "
                           "--ventana.");
        eleccion.nucleo = NucleoPropio{eleccion.chapa, 0};
    } else if (conChapa) {
        eleccion.nucleo.reset();
    }
    if (parser.isSet(o.pila)) {
        const QString texto = parser.value(o.pila);
        const auto pila = LeerMedida(texto, "La pila", formato, porque);
        if (!pila)
            return "--pila: " + porque;
        if (const auto motivo =
                ProblemaDeLaPila(*pila, eleccion.nucleo->chapa.a_mm, texto.toStdString(), formato))
            return "--pila: " + Q(*motivo);
        eleccion.nucleo->pila = *pila;
        // La chapa del núcleo es la suya: la elegida vuelve a la de omisión.
        eleccion.modo = ModoDeChapa::Automatica;
    }
    if (parser.isSet(o.induccion)) {
        if (!eleccion.nucleo)
            return QString("--induccion va con un núcleo propio: --chapa y --pila, o --lengueta, "
                           "--ventana y --pila.");
        if (eleccion.primario)
            return QString("--induccion: el diseño conserva su primario, y la inducción sale de "
                           "sus espiras.");
        if (const auto motivo =
                ElegirInduccion(parser.value(o.induccion).toStdString(), formato, eleccion))
            return "--induccion: " + Q(*motivo);
    }
    if (eleccion.primario && !eleccion.nucleo)
        return QString("--chapa: el primario del diseño se conserva sobre su núcleo; para otra "
                       "chapa, dé también --pila.");
    return std::nullopt;
}

// Lo que se puede elegir para la comprobación, en columnas.
QString CatalogoParaPersonas(const Formato& formato) {
    const auto numero = [&](double valor) { return Q(Real64ATexto(valor, formato)); };
    QString texto = "Chapas E-I (--chapa), en mm: lengüeta central, ancho y alto de la ventana\n";
    for (const FilaChapa& c : Chapas)
        texto += QString("  %1 %2 %3 %4\n")
                     .arg(Q(c.Nombre), -8)
                     .arg(numero(c.a_mm), 6)
                     .arg(numero(c.ancho_mm), 6)
                     .arg(numero(c.alto_mm), 6);
    texto += "\nAceros (--acero): pérdida máxima a 1,5 T y 50 Hz, en W/kg (EN 10106)\n";
    for (const FilaAcero& a : Aceros)
        // Con dos decimales, como la dice el nombre del grado: M270 es 2,70 W/kg.
        texto +=
            QString("  %1 %2\n")
                .arg(Q(a.Nombre), -12)
                .arg(QString::number(a.perdida_W_kg, 'f', 2).replace('.', Q(formato.Separador())),
                     6);
    texto += "\nClases de aislamiento (--clase): temperatura máxima del punto más caliente, en "
             "°C (IEC 60085)\n";
    for (const FilaClase& c : Clases)
        texto += QString("  %1 %2\n").arg(Q(c.Nombre), -2).arg(numero(c.limite_C), 4);
    return texto;
}

// El texto de un archivo de diseño, o de la entrada estándar con "-", sin pasar del tamaño
// que puede tener un diseño: uno mayor no se lee entero. nullopt y el porqué si no se pudo.
std::optional<std::string> LeerArchivoDeDiseno(const QString& nombre, QString& porque) {
    std::string texto;
    std::vector<char> trozo(64 * 1024);
    if (nombre == "-") {
#ifdef Q_OS_WIN
        _setmode(0, _O_BINARY);
#endif
        long long leidos;
        while ((leidos = LeerEntrada(trozo)) > 0) {
            texto.append(trozo.data(), static_cast<std::size_t>(leidos));
            if (texto.size() > TamanoMaximoDeArchivo)
                return texto;
        }
        if (leidos < 0) {
            porque = "No se pudo leer la entrada estándar.";
            return std::nullopt;
        }
        return texto;
    }
    QString motivo;
    const std::optional<QByteArray> bytes =
        LeerArchivoRegular(nombre, static_cast<qint64>(TamanoMaximoDeArchivo), motivo);
    if (!bytes) {
        porque = QString("No se pudo abrir «%1»: %2.").arg(nombre, motivo);
        return std::nullopt;
    }
    return bytes->toStdString();
}

} // namespace

int main(int argc, char* argv[]) {
#ifdef Q_OS_UNIX
    OcuparDescriptoresCerrados();
    // Una salida cerrada por quien la lee da EPIPE al escribir, que Salidas atiende, y no una
    // señal que terminaría el programa sin su estado.
    std::signal(SIGPIPE, SIG_IGN);
#endif
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName("dalverin-calc");
    QCoreApplication::setApplicationVersion(DALVERIN_VERSION);
    const Formato regional = PrepararRegional(app);
    Salidas salidas;

    QCommandLineParser parser;
    parser.setApplicationDescription(
        DALVERIN_DESCRIPCION
        ".\n"
        "Los valores se leen como en la ventana, con la marca decimal de la\n"
        "configuración regional, o con la que fije --decimal. Use -- antes de un valor\n"
        "negativo:\n"
        "  dalverin-calc -- -50 220 12 2\n"
        "Sin valores, o con -, lee un diseño por línea de la entrada estándar: cuatro\n"
        "valores separados por blancos, tabuladores o \";\", y también \",\" si la marca\n"
        "decimal es el punto. Las líneas vacías y las que empiezan con # no cuentan, ni\n"
        "un primer renglón con los nombres f V1 V2 I2. Escribe CSV con encabezado (con\n"
        "\";\" entre campos si la marca decimal es la coma; si no, con \",\"), o JSON\n"
        "Lines con --json. En el CSV, los calibres 0, 00, 000 y 0000 van como 1/0,\n"
        "2/0, 3/0 y 4/0, para que una planilla no los lea como el número 0.\n"
        "En un guion, fije la marca con --decimal: así la salida no cambia con la\n"
        "configuración regional de quien lo corre, por ejemplo\n"
        "  dalverin-calc --decimal , < disenos.txt > disenos.csv\n"
        "Con --detalle, tras la hoja va la comprobación del diseño: si el bobinado cabe\n"
        "en la ventana, el cobre, la pérdida, la caída de tensión y las espiras a\n"
        "bobinar, con sus supuestos. Se hace solo con una hoja completa, sin avisos.\n"
        "Sale con 0 si no hubo avisos, 1 si los hubo, 2 si la orden se usó mal (o la\n"
        "entrada no se dejó leer) y 3 si no se pudo escribir la salida (también si\n"
        "quien la leía la cerró antes del final, como \"| head\").\n"
        "\n"
        "Columnas de --detalle en el CSV, cada número completo, sin redondear:\n" +
        ColumnasParaLaAyuda(ColumnasDelDetalle()) +
        "\n\nCon --json, «detalle» (y «comprobacion» de --diseno, que trae también Wb, Hb,\n"
        "libre, I1_carga y limite_clase) lleva la lista «bobinados»: un objeto por\n"
        "bobinado en el orden en que se bobinan, el primario primero, con\n" +
        ColumnasParaLaAyuda(ClavesDeCadaBobinado()));
    // La ayuda y la versión se declaran aquí, no con addHelpOption y addVersionOption: la
    // traducción de Qt deja en inglés la descripción de la ayuda, y Qt agrega un --help-all para
    // opciones propias de Qt que esta orden no tiene.
    const QCommandLineOption json(
        "json", "Escribe el resultado como un objeto JSON; leyendo de la entrada, uno por línea.");
    const QCommandLineOption detalle(
        "detalle", "Agrega la comprobación del diseño: un bloque tras la hoja; con --json, el "
                   "objeto «detalle» (null si la hoja no está completa); leyendo de la entrada, "
                   "las mismas cifras en columnas o claves.");
    const QCommandLineOption varios(
        "diseno",
        "Calcula el diseño de varios bobinados del archivo (o de la entrada estándar, con -): "
        "el núcleo, cada secundario y la comprobación; con --json, un objeto con nucleo, "
        "secundarios, comprobacion y avisos. Las opciones de la comprobación cambian las del "
        "archivo.",
        "archivo");
    const QCommandLineOption decimal(
        "decimal",
        "Fija la marca decimal de la entrada y de la salida, «,» o «.», en vez de la de la "
        "configuración regional. Con «,» el CSV separa sus campos con «;».",
        "marca");
    const QCommandLineOption ayuda({"h", "help"}, "Muestra esta ayuda.");
    const QCommandLineOption version({"v", "version"}, "Muestra la versión.");
    const std::vector<QCommandLineOption> elecciones = OpcionesDeLaComprobacion(regional);
    const OpcionesDelNucleo delNucleo(regional);
    const QCommandLineOption chapas(
        "chapas", "Muestra las chapas, los aceros y las clases que se pueden elegir, y termina.");
    parser.addOptions({json, detalle, varios});
    for (const QCommandLineOption& o : elecciones)
        parser.addOption(o);
    for (const QCommandLineOption* o : delNucleo.Todas())
        parser.addOption(*o);
    parser.addOptions({chapas, decimal, ayuda, version});
    parser.addPositionalArgument("F", "Frecuencia f, en Hz.");
    parser.addPositionalArgument("V1", "Tensión del primario V1, en V.");
    parser.addPositionalArgument("V2", "Tensión del secundario V2, en V.");
    parser.addPositionalArgument("I2", "Corriente del secundario I2, en A.");

    // Un renglón con el motivo y otro que lleva a la ayuda, como las órdenes de siempre. El
    // estado es 2 aunque no se haya podido decir por qué: la salida de errores no es la salida.
    const auto usoIncorrecto = [&](const QString& motivo) {
        salidas.Escribir(stderr, "dalverin-calc: " + motivo +
                                     "\nPruebe «dalverin-calc --help» para más información.\n");
        salidas.Terminar(UsoIncorrecto);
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
        salidas.Escribir(stdout, parser.helpText());
        return salidas.Terminar(SinAvisos);
    }
    if (parser.isSet(version)) {
        salidas.Escribir(stdout, QCoreApplication::applicationName() + " " +
                                     QCoreApplication::applicationVersion() + "\n");
        return salidas.Terminar(SinAvisos);
    }
    std::optional<Formato> fijado = regional;
    if (parser.isSet(decimal)) {
        const QString marca = parser.value(decimal);
        fijado = marca == "," || marca == "." ? Formato::ConSeparador(marca.toStdString())
                                              : std::nullopt;
        if (!fijado)
            return usoIncorrecto(
                QString("--decimal toma «,» o «.», y se dio «%1».").arg(marca.left(40)));
    }
    const Formato& formato = *fijado;
    if (parser.isSet(chapas)) {
        salidas.Escribir(stdout, CatalogoParaPersonas(formato));
        return salidas.Terminar(SinAvisos);
    }
    Eleccion eleccion;
    for (std::size_t k = 0; k < elecciones.size(); ++k) {
        const QCommandLineOption& o = elecciones[k];
        if (!parser.isSet(o))
            continue;
        const QString nombre = "--" + o.names().front();
        if (!parser.isSet(detalle) && !parser.isSet(varios))
            return usoIncorrecto(nombre +
                                 " elige algo de la comprobación: va con --detalle o --diseno.");
        if (const auto motivo =
                OpcionesDeEleccion[k].Elegir(parser.value(o).toStdString(), formato, eleccion))
            return usoIncorrecto(nombre + ": " + Q(*motivo));
    }
    // La chapa es la primera de las elecciones: con --pila, la del núcleo propio.
    const bool conChapa = parser.isSet(elecciones.front());
    for (const QCommandLineOption* o : delNucleo.Todas())
        if (parser.isSet(*o) && !parser.isSet(detalle) && !parser.isSet(varios))
            return usoIncorrecto("--" + o->names().front() +
                                 " elige algo de la comprobación: va con --detalle o --diseno.");
    // Con --diseno, sobre el núcleo de su archivo, cuando se lea.
    if (!parser.isSet(varios))
        if (const auto motivo = ElegirElNucleo(parser, delNucleo, conChapa, formato, eleccion))
            return usoIncorrecto(*motivo);
    const QStringList valores = parser.positionalArguments();
    if (parser.isSet(varios)) {
        if (!valores.isEmpty())
            return usoIncorrecto("--diseno lee el diseño de su archivo, y se dieron además " +
                                 QString::number(valores.size()) + " valores.");
        if (parser.isSet(detalle))
            return usoIncorrecto("--diseno ya trae su comprobación: no lleva --detalle.");
        const QString nombre = parser.value(varios);
        if (nombre.isEmpty())
            return usoIncorrecto("--diseno lleva el nombre de un archivo, o - para leer el diseño "
                                 "de la entrada estándar.");
        QString porque;
        const std::optional<std::string> texto = LeerArchivoDeDiseno(nombre, porque);
        if (!texto)
            return usoIncorrecto(porque);
        LecturaDeDiseno lectura = LeerDiseno(*texto);
        if (!lectura.diseno)
            return usoIncorrecto(nombre + ": " + Q(lectura.error));
        // Las opciones dadas ganan a las del archivo; las demás quedan como él las dice.
        for (std::size_t k = 0; k < elecciones.size(); ++k)
            if (parser.isSet(elecciones[k]))
                OpcionesDeEleccion[k].Elegir(parser.value(elecciones[k]).toStdString(), formato,
                                             lectura.diseno->eleccion);
        // El núcleo del archivo con las opciones dadas puede no servir: su primario sobre otra
        // chapa, o una inducción para un primario que ya la fija.
        if (const auto motivo =
                ElegirElNucleo(parser, delNucleo, conChapa, formato, lectura.diseno->eleccion))
            return usoIncorrecto(*motivo);
        if (const Eleccion& e = lectura.diseno->eleccion; e.primario && e.nucleo)
            if (const auto motivo = ProblemaDelPrimario(*e.primario, *e.nucleo, lectura.diseno->f,
                                                        lectura.diseno->V1, formato))
                return usoIncorrecto(nombre + ": " + Q(*motivo));
        const ResultadoDeBobinados resultado = CalcularBobinados(*lectura.diseno);
        const bool calculado = resultado.falla == FallaDeBobinados::Ninguna;
        if (!calculado)
            salidas.Escribir(stderr, "Aviso: " + Q(MensajeDeFalla(resultado.falla)) + "\n");
        salidas.EscribirBytes(stdout, parser.isSet(json)
                                          ? JsonDeBobinados(resultado)
                                          : TextoDeBobinados(*lectura.diseno, resultado, formato));
        return salidas.Terminar(calculado ? SinAvisos : ConAvisos);
    }
    if (valores.isEmpty() || valores == QStringList{"-"})
        return CalcularLote(salidas, formato,
                            parser.isSet(json) ? FormaDeLote::JsonLines : FormaDeLote::Csv,
                            parser.isSet(detalle), eleccion);
    if (valores.size() != 4)
        return usoIncorrecto(QString("Se esperaban 4 valores (F V1 V2 I2), o ninguno para leerlos "
                                     "de la entrada estándar, y se dieron %1.")
                                 .arg(valores.size()));

    std::array<std::string, CamposDeDatos.size()> textos;
    std::array<std::string_view, CamposDeDatos.size()> entradas;
    for (std::size_t k = 0; k < textos.size(); ++k)
        entradas[k] = textos[k] = valores[static_cast<qsizetype>(k)].toStdString();
    const bool conDetalle = parser.isSet(detalle);
    RenglonDeLote diseno;
    CalcularDiseno(entradas, formato, conDetalle, diseno, eleccion);

    if (parser.isSet(json)) {
        // El mismo objeto que una línea del lote, del mismo escritor y en el mismo orden, con
        // cada clave en su renglón.
        std::string objeto;
        ObjetoJson(diseno, formato, false, conDetalle, objeto);
        salidas.EscribirBytes(stdout, JsonSangrado(objeto));
    } else {
        for (const AvisoDeLote& a : diseno.avisos) {
            const QString nombra = Q(QueNombra(a, diseno.hoja));
            salidas.Escribir(stderr,
                             (nombra.isEmpty() ? "Aviso" : nombra) + ": " + Q(a.texto) + "\n");
        }
        salidas.Escribir(stdout, HojaParaPersonas(diseno.hoja));
        // El mismo bloque que copia el botón "Copiar" de la ventana, tras un renglón en blanco.
        if (conDetalle)
            salidas.Escribir(stdout,
                             "\n" + (diseno.detalle ? Q(TextoDetalle(*diseno.detalle, formato))
                                                    : Q(MensajeSinDetalle) + "\n"));
    }
    return salidas.Terminar(diseno.avisos.empty() ? SinAvisos : ConAvisos);
}
