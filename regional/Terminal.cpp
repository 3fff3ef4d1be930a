#include "Terminal.h"

#include <QByteArray>

#include <algorithm>
#include <cerrno>

#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>

namespace {

// La manija de Windows detrás del FILE, o nullptr si el proceso arrancó sin ella: la biblioteca
// de C marca así (con -2) la salida que no tiene adónde ir, y escribir en ella no falla.
HANDLE ManijaDe(std::FILE* destino) {
    const int descriptor = _fileno(destino);
    if (descriptor < 0)
        return nullptr;
    const auto manija = reinterpret_cast<HANDLE>(_get_osfhandle(descriptor));
    return manija == INVALID_HANDLE_VALUE || manija == reinterpret_cast<HANDLE>(-2) ? nullptr
                                                                                    : manija;
}

bool EsConsola(HANDLE manija) {
    DWORD modo = 0;
    return GetConsoleMode(manija, &modo) != 0;
}

} // namespace
#endif

bool EscribirEnLaTerminal(std::FILE* destino, const QString& texto) {
#ifdef Q_OS_WIN
    // Como una salida cerrada en Unix: lo escrito no llegaría a ninguna parte.
    const HANDLE manija = ManijaDe(destino);
    if (manija == nullptr) {
        errno = EBADF;
        return false;
    }
    if (EsConsola(manija)) {
        // Lo que stdio tenga en su búfer sale antes, para no cambiar el orden.
        if (std::fflush(destino) != 0)
            return false;
        const auto* resto = reinterpret_cast<const wchar_t*>(texto.utf16());
        auto falta = static_cast<DWORD>(texto.size());
        while (falta > 0) {
            // De a trozos: las consolas viejas rechazan lo que pasa de unos 64 KB. Un trozo no
            // termina en la primera mitad de un par sustituto.
            DWORD trozo = std::min<DWORD>(falta, 8192);
            if (trozo < falta && IS_HIGH_SURROGATE(resto[trozo - 1]))
                --trozo;
            DWORD escritos = 0;
            if (!WriteConsoleW(manija, resto, trozo, &escritos, nullptr) || escritos == 0) {
                errno = EIO;
                return false;
            }
            resto += escritos;
            falta -= escritos;
        }
        return true;
    }
#endif
    const QByteArray bytes = texto.toUtf8();
    const auto n = static_cast<std::size_t>(bytes.size());
    errno = 0;
    return std::fwrite(bytes.constData(), 1, n, destino) == n;
}

bool EscribirBytesEnLaTerminal(std::FILE* destino, std::string_view utf8) {
#ifdef Q_OS_WIN
    const HANDLE manija = ManijaDe(destino);
    if (manija == nullptr) {
        errno = EBADF;
        return false;
    }
    if (EsConsola(manija))
        return EscribirEnLaTerminal(
            destino, QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
#endif
    errno = 0;
    return std::fwrite(utf8.data(), 1, utf8.size(), destino) == utf8.size();
}

bool EsUnaConsola([[maybe_unused]] std::FILE* destino) {
#ifdef Q_OS_WIN
    const HANDLE manija = ManijaDe(destino);
    return manija != nullptr && EsConsola(manija);
#else
    return false;
#endif
}
