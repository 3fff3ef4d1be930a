#include "AbrirCorreo.h"

#include <QWidget>

#if defined(Q_OS_WIN)
#include <windows.h>

#include <shellapi.h>
#else
#include <QDesktopServices>
#include <QUrl>
#endif

void AbrirCorreo(QWidget& dueno, const QString& direccion) {
    const QString destino = QStringLiteral("mailto:") + direccion;
#if defined(Q_OS_WIN)
    // El texto va en la página de códigos ANSI del sistema, como la espera ShellExecuteA.
    const QByteArray ansi = destino.toLocal8Bit();
    ShellExecuteA(reinterpret_cast<HWND>(dueno.winId()), nullptr, ansi.constData(), nullptr,
                  nullptr, SW_SHOWNORMAL);
#else
    Q_UNUSED(dueno);
    QDesktopServices::openUrl(QUrl(destino));
#endif
}
