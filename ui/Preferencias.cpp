#include "Preferencias.h"

#include "Archivos.h"

#include <QByteArray>
#include <QDir>
#include <QSet>
#include <QSettings>

#include <functional>
#include <optional>

namespace {

// Mucho más que lo que llegan a ocupar unas pocas elecciones; lo que pase de aquí no se
// guarda para restaurarlo.
constexpr qint64 LargoMaximoDelArchivo = 1024 * 1024;

// Las claves de los renglones "clave=valor" de un INI, con su grupo ("[grupo]") delante, como
// las escribe QSettings: los caracteres raros en %XX, la barra de las subclaves como '\'.
QSet<QString> ClavesEscritas(const QByteArray& texto) {
    QSet<QString> claves;
    QString grupo;
    for (const QByteArray& renglon : texto.split('\n')) {
        const QByteArray limpio = renglon.trimmed();
        if (limpio.startsWith('[') && limpio.endsWith(']')) {
            grupo = QString::fromUtf8(
                QByteArray::fromPercentEncoding(limpio.mid(1, limpio.size() - 2)));
            continue;
        }
        const qsizetype igual = limpio.indexOf('=');
        if (igual <= 0 || limpio.startsWith(';'))
            continue;
        QString clave =
            QString::fromUtf8(QByteArray::fromPercentEncoding(limpio.left(igual).trimmed()));
        clave.replace(QLatin1Char('\\'), QLatin1Char('/'));
        claves.insert(grupo.isEmpty() || grupo == QLatin1String("General")
                          ? clave
                          : grupo + QLatin1Char('/') + clave);
    }
    return claves;
}

// Qt 6.4 pone en lugar del INI un archivo aparte aunque no haya podido escribirlo, y dice que
// todo salió bien: con una sola página libre entra su archivo de bloqueo, y el INI queda
// vacío. Lo escrito se juzga entonces por lo que hay en el disco: entero, termina en un
// renglón completo y tiene todas las claves.
bool QuedoEscrito(const QString& ruta, const QStringList& claves) {
    QString porque;
    const std::optional<QByteArray> texto = LeerArchivoRegular(ruta, LargoMaximoDelArchivo, porque);
    if (!texto || !texto->endsWith('\n'))
        return false;
    const QSet<QString> escritas = ClavesEscritas(*texto);
    for (const QString& clave : claves)
        if (!escritas.contains(clave))
            return false;
    return true;
}

// Lo que había en el archivo cuando QSettings no pudo ni empezar a escribirlo (no había sitio
// para su bloqueo). QSettings guarda ese cambio en común para todos sus objetos, y lo vuelve a
// intentar al crear el siguiente: cuando aquí se puede leer el archivo, ya puede haberlo dejado
// vacío.
struct Pendiente {
    QString ruta;
    std::optional<QByteArray> antes;
};

std::optional<Pendiente>& CambioPendiente() {
    static std::optional<Pendiente> pendiente;
    return pendiente;
}

} // namespace

bool UsarPreferencias(const std::function<void(QSettings&)>& hacer, QString& porque) {
    QString ruta;
    std::optional<QByteArray> antes;
    bool escrito = false;
    bool sinEmpezar = false;
    std::optional<Pendiente>& pendiente = CambioPendiente();
    {
        QSettings preferencias;
        ruta = preferencias.fileName();
        if (pendiente && pendiente->ruta == ruta) {
            antes = pendiente->antes;
        } else {
            QString sinAntes;
            antes = LeerArchivoRegular(ruta, LargoMaximoDelArchivo, sinAntes);
        }
        hacer(preferencias);
        // Las que QSettings cree tener, antes de que vuelva a leer un archivo que dejó vacío.
        const QStringList claves = preferencias.allKeys();
        preferencias.sync();
        sinEmpezar = preferencias.status() == QSettings::AccessError;
        // Un INI de antes mal formado da FormatError, pero lo nuevo se escribe igual.
        escrito = !sinEmpezar && (claves.isEmpty() || QuedoEscrito(ruta, claves));
    }
    pendiente.reset();
    if (sinEmpezar)
        pendiente = Pendiente{ruta, antes};
    if (escrito)
        return true;
    porque =
        QStringLiteral("no se pudo escribir el archivo %1").arg(QDir::toNativeSeparators(ruta));
    if (!antes)
        return false;
    // Si QSettings no llegó a reemplazarlo, ya está como estaba.
    QString porqueAlRestaurar;
    if (LeerArchivoRegular(ruta, LargoMaximoDelArchivo, porqueAlRestaurar) != antes &&
        !GuardarArchivo(ruta, *antes, porqueAlRestaurar)) {
        porque += QStringLiteral(", ni dejarlo como estaba: ") + porqueAlRestaurar;
        return false;
    }
    porque += QStringLiteral(", que sigue con las elecciones de antes");
    return false;
}

bool GuardarPreferencia(const QString& clave, const QVariant& valor, QString& porque) {
    return UsarPreferencias([&](QSettings& preferencias) { preferencias.setValue(clave, valor); },
                            porque);
}
