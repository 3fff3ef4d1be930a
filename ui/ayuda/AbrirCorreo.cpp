#include "AbrirCorreo.h"

#include <QWidget>

#if defined(Q_OS_WIN)
#include "CorreoWindows.h"
#else
#include <QDesktopServices>
#include <QUrl>
#endif

void AbrirCorreo(QWidget& dueno, const QString& direccion) {
    const QString destino = QStringLiteral("mailto:") + direccion;
#if defined(Q_OS_WIN)
    // En Windows, toLocal8Bit da la página de códigos ANSI, la que espera ShellExecuteA.
    AbrirConElShell(reinterpret_cast<void*>(dueno.winId()), destino.toLocal8Bit().constData());
#else
    Q_UNUSED(dueno);
    QDesktopServices::openUrl(QUrl(destino));
#endif
}
