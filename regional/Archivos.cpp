#include "Archivos.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>

#ifdef Q_OS_WIN
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// QSaveFile escribe en un archivo aparte, junto al final, con el mismo nombre y ".XXXXXX".
constexpr qsizetype LargoDelSufijoTemporal = 7;

// Cierra el descriptor al salir, pase lo que pase.
class Descriptor {
public:
    explicit Descriptor(int numero) : numero_(numero) {}
    ~Descriptor() {
        if (numero_ >= 0) {
#ifdef Q_OS_WIN
            _close(numero_);
#else
            close(numero_);
#endif
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Numero() const { return numero_; }

private:
    int numero_;
};

int Abrir(const QString& ruta) {
#ifdef Q_OS_WIN
    return _wopen(reinterpret_cast<const wchar_t*>(ruta.utf16()),
                  _O_RDONLY | _O_BINARY | _O_NOINHERIT);
#else
    // Sin bloquear: abrir una FIFO para leer esperaría a que alguien la abra para escribir.
    for (;;) {
        const int numero =
            open(QFile::encodeName(ruta).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (numero >= 0 || errno != EINTR)
            return numero;
    }
#endif
}

// Qué es lo abierto, si no es un archivo regular; vacío si lo es.
QString NoRegular(int numero) {
#ifdef Q_OS_WIN
    switch (GetFileType(reinterpret_cast<HANDLE>(_get_osfhandle(numero)))) {
    case FILE_TYPE_DISK:
        return {};
    case FILE_TYPE_PIPE:
        return QStringLiteral("una tubería");
    case FILE_TYPE_CHAR:
        return QStringLiteral("un dispositivo");
    default:
        return QStringLiteral("algo que no es un archivo");
    }
#else
    struct stat datos {};
    if (fstat(numero, &datos) != 0)
        return QStringLiteral("algo que no se deja examinar");
    if (S_ISREG(datos.st_mode))
        return {};
    if (S_ISDIR(datos.st_mode))
        return QStringLiteral("una carpeta");
    if (S_ISFIFO(datos.st_mode))
        return QStringLiteral("una FIFO (una tubería con nombre)");
    if (S_ISCHR(datos.st_mode) || S_ISBLK(datos.st_mode))
        return QStringLiteral("un dispositivo");
    if (S_ISSOCK(datos.st_mode))
        return QStringLiteral("un socket");
    return QStringLiteral("algo que no es un archivo");
#endif
}

long long Leer(int numero, char* destino, qint64 cuanto) {
    for (;;) {
#ifdef Q_OS_WIN
        const long long leidos = _read(numero, destino, static_cast<unsigned>(cuanto));
#else
        const long long leidos = read(numero, destino, static_cast<std::size_t>(cuanto));
#endif
        if (leidos >= 0 || errno != EINTR)
            return leidos;
    }
}

// El largo de un nombre en las unidades en que lo cuenta el sistema: bytes en POSIX, unidades
// de UTF-16 en Windows.
qsizetype LargoDelNombre(const QString& nombre) {
#ifdef Q_OS_WIN
    return nombre.size();
#else
    return QFile::encodeName(nombre).size();
#endif
}

// El más largo que admite el sistema de archivos de la carpeta.
qsizetype LargoMaximoDeNombre(const QString& carpeta) {
#ifdef Q_OS_WIN
    Q_UNUSED(carpeta);
    return 255;
#else
    const long maximo = pathconf(QFile::encodeName(carpeta).constData(), _PC_NAME_MAX);
    return maximo > 0 ? static_cast<qsizetype>(maximo) : 255;
#endif
}

std::optional<QString> MotivoConocido(int error) {
    switch (error) {
    case ENOENT:
        return QStringLiteral("no existe");
    case EACCES:
    case EPERM:
        return QStringLiteral("no hay permiso");
    case EISDIR:
        return QStringLiteral("es una carpeta");
    case ENOTDIR:
        return QStringLiteral("una parte de la ruta no es una carpeta");
    case ENAMETOOLONG:
        return QStringLiteral("el nombre es demasiado largo para el sistema de archivos");
    case ENOSPC:
        return QStringLiteral("no queda espacio en el dispositivo");
#ifdef EDQUOT
    case EDQUOT:
        return QStringLiteral("se agotó la cuota de disco");
#endif
    case EFBIG:
        return QStringLiteral("el archivo superó su tamaño máximo");
    case EROFS:
        return QStringLiteral("el sistema de archivos es de solo lectura");
    case EIO:
        return QStringLiteral("error de entrada o salida del dispositivo");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("hay demasiados archivos abiertos");
#ifdef ELOOP
    case ELOOP:
        return QStringLiteral("hay demasiados enlaces simbólicos en la ruta");
#endif
    default:
        return std::nullopt;
    }
}

// El porqué de una falla de QSaveFile: el de errno, que Qt deja como lo dio el sistema, si es
// uno conocido; si no, el texto de Qt.
QString PorqueDeQt(int error, const QFileDevice& archivo) {
    if (const std::optional<QString> motivo = MotivoConocido(error))
        return *motivo;
    if (archivo.error() == QFileDevice::ResourceError)
        return *MotivoConocido(ENOSPC);
    return archivo.errorString();
}

// Escribe con QSaveFile: un archivo aparte que reemplaza al de ruta al final, solo si todo se
// escribió.
bool EscribirAparte(const QString& ruta, QByteArrayView texto, QString& porque) {
    QSaveFile archivo(ruta);
    // Sin el búfer de Qt: al confirmar, Qt 6.4 vacía su búfer sin mirar si pudo, y renombra un
    // archivo a medias sobre el anterior. Así cada escritura llega al disco en el momento, y su
    // falla se ve aquí.
    errno = 0;
    if (!archivo.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        porque = PorqueDeQt(errno, archivo);
        return false;
    }
    for (qsizetype escritos = 0; escritos < texto.size();) {
        errno = 0;
        const qint64 ahora = archivo.write(texto.data() + escritos, texto.size() - escritos);
        if (ahora <= 0) {
            porque = PorqueDeQt(errno, archivo);
            archivo.cancelWriting();
            return false;
        }
        escritos += static_cast<qsizetype>(ahora);
    }
    errno = 0;
    if (!archivo.flush() || !archivo.commit()) {
        porque = PorqueDeQt(errno, archivo);
        return false;
    }
    return true;
}

// Pone origen en lugar de destino de una vez, aunque destino exista.
bool Reemplazar(const QString& origen, const QString& destino) {
#ifdef Q_OS_WIN
    if (MoveFileExW(reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(origen).utf16()),
                    reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(destino).utf16()),
                    MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return true;
    errno = GetLastError() == ERROR_ACCESS_DENIED ? EACCES : EIO;
    return false;
#else
    return rename(QFile::encodeName(origen).constData(), QFile::encodeName(destino).constData()) ==
           0;
#endif
}

} // namespace

QString MotivoDelSistema(int error) {
    return MotivoConocido(error).value_or(QStringLiteral("error %1 del sistema").arg(error));
}

std::optional<QByteArray> LeerArchivoRegular(const QString& ruta, qint64 maximo, QString& porque) {
    if (ruta.isEmpty()) {
        porque = QStringLiteral("falta el nombre del archivo");
        return std::nullopt;
    }
    const Descriptor archivo(Abrir(ruta));
    if (archivo.Numero() < 0) {
        const int error = errno;
#ifdef Q_OS_WIN
        // Windows no abre una carpeta como archivo, y dice que no hay permiso.
        if (error == EACCES && QFileInfo(ruta).isDir()) {
            porque = QStringLiteral("es una carpeta, no un archivo");
            return std::nullopt;
        }
#endif
        porque = MotivoDelSistema(error);
        return std::nullopt;
    }
    if (const QString tipo = NoRegular(archivo.Numero()); !tipo.isEmpty()) {
        porque = QStringLiteral("es %1, no un archivo").arg(tipo);
        return std::nullopt;
    }
    QByteArray texto;
    constexpr qint64 Trozo = 64 * 1024;
    while (texto.size() <= maximo) {
        const qsizetype antes = texto.size();
        texto.resize(antes + static_cast<qsizetype>(std::min(Trozo, maximo + 1 - antes)));
        const long long leidos = Leer(archivo.Numero(), texto.data() + antes, texto.size() - antes);
        if (leidos < 0) {
            porque = MotivoDelSistema(errno);
            return std::nullopt;
        }
        texto.resize(antes + static_cast<qsizetype>(leidos));
        if (leidos == 0)
            break;
    }
    return texto;
}

bool GuardarArchivo(const QString& ruta, QByteArrayView texto, QString& porque) {
    if (EscribirAparte(ruta, texto, porque))
        return true;
    // QSaveFile le da al archivo aparte el nombre del final y ".XXXXXX": un nombre al borde
    // del largo máximo no le deja sitio. Entonces se escribe aparte con un nombre corto, en la
    // misma carpeta, y ese se pone en lugar del final, también de una vez.
    const QFileInfo final(ruta);
    const QString destino = final.exists() ? final.canonicalFilePath() : final.absoluteFilePath();
    const QFileInfo resuelto(destino);
    if (LargoDelNombre(resuelto.fileName()) + LargoDelSufijoTemporal <=
        LargoMaximoDeNombre(resuelto.absolutePath()))
        return false;
    const QString corto =
        resuelto.absolutePath() +
        QStringLiteral("/.dalverin-%1.tmp").arg(QRandomGenerator::global()->generate(), 0, 36);
    if (!EscribirAparte(corto, texto, porque))
        return false;
    if (resuelto.exists())
        QFile::setPermissions(corto, resuelto.permissions());
    if (!Reemplazar(corto, destino)) {
        porque = MotivoDelSistema(errno);
        QFile::remove(corto);
        return false;
    }
    return true;
}
