#pragma once

#include <QtGlobal>

#ifdef Q_OS_LINUX
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <string>

// Un tmpfs chico montado en una carpeta y lleno, para este hilo solo: se monta en un espacio de
// montajes propio y privado, que no llega al del sistema; al terminar se desmonta y el hilo
// vuelve al espacio y a la carpeta de trabajo de antes.
class TmpfsLleno {
public:
    static constexpr qint64 Pagina = 4096;

    TmpfsLleno() = default;
    TmpfsLleno(const TmpfsLleno&) = delete;
    TmpfsLleno& operator=(const TmpfsLleno&) = delete;
    ~TmpfsLleno() {
        if (!montado_.isEmpty())
            umount2(montado_.constData(), MNT_DETACH);
        if (espacio_ >= 0 && setns(espacio_, CLONE_NEWNS) == 0 && trabajo_ >= 0) {
            EXPECT_EQ(fchdir(trabajo_), 0);
        }
        for (const int d : {espacio_, trabajo_})
            if (d >= 0)
                close(d);
    }

    // Monta y deja escrito el archivo con ese texto, y lleno todo salvo paginasLibres páginas;
    // el porqué si no se pudo.
    std::optional<std::string> Montar(const QString& carpeta, const QString& archivo,
                                      const QByteArray& texto, int paginasLibres = 0) {
        const auto fallo = [](const char* que) {
            return std::string(que) + ": " + std::strerror(errno);
        };
        espacio_ = open("/proc/self/ns/mnt", O_RDONLY | O_CLOEXEC);
        trabajo_ = open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (espacio_ < 0 || trabajo_ < 0)
            return fallo("no se puede volver al espacio de montajes de antes");
        if (unshare(CLONE_NEWNS) != 0)
            return fallo("montar un tmpfs pide root o CAP_SYS_ADMIN, y unshare falla");
        if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            return fallo("no se puede hacer privado el espacio de montajes");
        const QByteArray donde = QFile::encodeName(carpeta);
        // Una página para el archivo, y las libres; el relleno las ocupa y suelta las libres.
        const QByteArray tamano = "size=" + QByteArray::number(4 * (1 + paginasLibres)) + "k";
        if (mount("tmpfs", donde.constData(), "tmpfs", MS_NOSUID | MS_NODEV, tamano.constData()) !=
            0)
            return fallo("no se puede montar un tmpfs");
        montado_ = donde;
        // Las carpetas de un tmpfs no ocupan páginas.
        if (!QDir().mkpath(QFileInfo(archivo).absolutePath()))
            return "no se puede hacer la carpeta del archivo en el tmpfs";
        QFile escrito(archivo);
        if (!escrito.open(QIODevice::WriteOnly | QIODevice::Unbuffered) ||
            escrito.write(texto) != texto.size())
            return "no entra el archivo en el tmpfs: " + escrito.errorString().toStdString();
        // Lo que quede libre, ocupado: la próxima escritura que pida una página más que las
        // libres falla.
        QFile relleno(carpeta + QStringLiteral("/relleno"));
        if (!relleno.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return "no se puede llenar el tmpfs: " + relleno.errorString().toStdString();
        while (relleno.write(QByteArray(64, 'x')) == 64) {
        }
        if (relleno.size() < paginasLibres * Pagina ||
            !relleno.resize(relleno.size() - paginasLibres * Pagina))
            return "no se pueden dejar libres las páginas pedidas en el tmpfs";
        return std::nullopt;
    }

private:
    int espacio_ = -1;
    int trabajo_ = -1;
    QByteArray montado_;
};
#endif
