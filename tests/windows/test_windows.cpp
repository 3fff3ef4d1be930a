// Lo que en Windows pasa por otro camino que en Linux: el dibujo del autor, que el Qt para
// Windows lee sin complemento de SVG; el correo, que sale por ShellExecuteA hacia el cliente
// de correo del sistema (bajo wine lo recibe winebrowser, que lo pasa al programa de Linux que
// nombra el registro de wine: scripts/windows.sh pone allí uno falso que anota lo que recibe en
// el archivo DALVERIN_CORREO_RECIBIDO); y "dalverin --version" sin consola, que responde en un
// mensaje.

#include "Version.h"
#include "ayuda/AutordelTrafo.h"
#include "ventanas/PruebasVentanas.h"

#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QTest>

#include <windows.h>

namespace {

class VentanaDelAutorEnWindows : public ConVentanas {
protected:
    void SetUp() override {
        ventana = &Ventanas::Mostrar<AutordelTrafo>();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(ventana));
    }
    QWidget* ventana = nullptr;
};

TEST_F(VentanaDelAutorEnWindows, MuestraElDibujo) {
    auto* dibujo = Hijo<QLabel>(ventana, "picIcon");
    ASSERT_NE(dibujo, nullptr);
    EXPECT_EQ(dibujo->pixmap().deviceIndependentSize().toSize(), QSize(86, 69));
    EXPECT_GT(PixelesOscuros(dibujo->pixmap().toImage()), 100);
}

QString LeerSiHay(const QString& archivo) {
    QFile f(archivo);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).trimmed() : QString();
}

TEST_F(VentanaDelAutorEnWindows, CadaEnlaceLlegaAlClienteDeCorreo) {
    const QString recibido = qEnvironmentVariable("DALVERIN_CORREO_RECIBIDO");
    ASSERT_FALSE(recibido.isEmpty()) << "falta DALVERIN_CORREO_RECIBIDO";
    for (const char* nombre : {"Correo1", "Correo2"}) {
        QFile::remove(recibido);
        auto* enlace = Hijo<QLabel>(ventana, nombre);
        ASSERT_NE(enlace, nullptr);
        QTest::mouseClick(enlace, Qt::LeftButton);
        QString leido;
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return !(leido = LeerSiHay(recibido)).isEmpty(); }, 30000))
            << nombre;
        EXPECT_EQ(leido, QStringLiteral("mailto:") + enlace->text()) << nombre;
    }
    EXPECT_TRUE(ventana->isVisible());
}

// Lanzado desde el Explorador, un programa de ventanas no tiene adónde escribir: la versión y la
// ayuda salen en un mensaje del sistema, y el programa termina al aceptarlo.
TEST(VersionSinConsola, SaleEnUnMensajeDelSistema) {
    QProcess dalverin;
    dalverin.setCreateProcessArgumentsModifier([](QProcess::CreateProcessArguments* a) {
        a->startupInfo->dwFlags |= STARTF_USESTDHANDLES;
        a->startupInfo->hStdOutput = nullptr;
    });
    dalverin.start(DALVERIN_PROGRAMA, {"--version"});
    ASSERT_TRUE(dalverin.waitForStarted());
    // El título llega antes que el texto: se espera a los dos. 0xFFFF es el texto estático de
    // todo MessageBox.
    HWND mensaje = nullptr;
    wchar_t texto[200] = {};
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            mensaje = FindWindowW(L"#32770", L"Dalverin");
            return mensaje != nullptr && GetDlgItemTextW(mensaje, 0xFFFF, texto, 200) > 0;
        },
        30000));
    EXPECT_EQ(QString::fromWCharArray(texto), "dalverin " DALVERIN_VERSION);
    if (mensaje != nullptr)
        PostMessageW(mensaje, WM_COMMAND, IDOK, 0);
    ASSERT_TRUE(dalverin.waitForFinished(30000));
    EXPECT_EQ(dalverin.exitCode(), 0);
}

} // namespace
