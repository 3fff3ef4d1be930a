// Lo que se carga al arrancar: solo lo que muestra Form1. El icono viene en PNG, que QtGui lee
// sin complementos; el dibujo de la ventana del autor se lee con el complemento de SVG, recién
// cuando esa ventana se abre.

#include "Aplicacion.h"
#include "Form1.h"
#include "Mensaje.h"
#include "PruebasVentanas.h"
#include "ayuda/AutordelTrafo.h"

#include <QFile>
#include <QLabel>
#include <QTest>

namespace {

// Las bibliotecas compartidas que el proceso tiene cargadas.
QString Mapas() {
    QFile mapas(QStringLiteral("/proc/self/maps"));
    EXPECT_TRUE(mapas.open(QIODevice::ReadOnly));
    return QString::fromLocal8Bit(mapas.readAll());
}

const char* const SoloParaOtrasVentanas[] = {"libQt6Svg", "/imageformats/", "/iconengines/"};

class Carga : public ConVentanas {};

TEST_F(Carga, Form1NoCargaNadaQueNoMuestre) {
    for (const char* trozo : SoloParaOtrasVentanas)
        if (Mapas().contains(trozo))
            GTEST_SKIP() << "otra prueba de este proceso ya cargó " << trozo
                         << "; ctest corre cada prueba en su propio proceso";
    Form1& form = MostrarVentanaPrincipal(FormatoDelUsuario());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.grab();
    // El icono, en cada tamaño que pida el escritorio.
    for (const int lado : {16, 32, 48})
        EXPECT_FALSE(form.windowIcon().pixmap(lado).isNull()) << lado;
    const QString cargadas = Mapas();
    for (const char* trozo : SoloParaOtrasVentanas)
        EXPECT_FALSE(cargadas.contains(trozo)) << trozo;

    // La ventana del autor sí necesita el complemento de SVG para su dibujo.
    QWidget& autor = Ventanas::Mostrar<AutordelTrafo>();
    EXPECT_TRUE(Mapas().contains("/imageformats/libqsvg"));
    const QPixmap dibujo = Hijo<QLabel>(&autor, "picIcon")->pixmap();
    ASSERT_FALSE(dibujo.isNull());
    // Trazo negro sobre blanco: hay píxeles oscuros, no solo el fondo.
    EXPECT_GT(PixelesOscuros(dibujo.toImage()), 100);
}

// El botón de los mensajes, tal como lo traduce Qt.
QString Aceptar() { return QCoreApplication::translate("QPlatformTheme", "OK"); }

// La traducción de Qt al castellano no hace falta para la primera pintura: llega justo
// después, antes de que el usuario pueda pedir nada, y así sus mensajes dicen "Aceptar".
TEST_F(Carga, LaTraduccionLlegaJustoTrasLaPrimeraPintura) {
    EXPECT_EQ(AceptarAlArrancar(), "OK") << "el arranque no carga la traducción";
    if (Aceptar() != "OK")
        GTEST_SKIP() << "otra prueba de este proceso ya cargó la traducción";
    Form1& form = MostrarVentanaPrincipal(FormatoDelUsuario());
    struct AlPintar : QObject {
        QString boton;
        bool eventFilter(QObject*, QEvent* evento) override {
            if (evento->type() == QEvent::Paint && boton.isEmpty())
                boton = Aceptar();
            return false;
        }
    } alPintar;
    form.installEventFilter(&alPintar);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    ESPERAR_QUE(!alPintar.boton.isEmpty());
    EXPECT_EQ(alPintar.boton, "OK");
    QCoreApplication::processEvents();
    EXPECT_EQ(Aceptar(), "Aceptar");
}

// Un mensaje que llegara antes que la traducción la carga él mismo.
TEST_F(Carga, UnMensajeSinVentanaPintadaTambienDiceAceptar) {
    if (Aceptar() != "OK")
        GTEST_SKIP() << "otra prueba de este proceso ya cargó la traducción";
    QString boton;
    QTimer::singleShot(0, [&] {
        auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(caja, nullptr);
        boton = caja->buttons().front()->text();
        caja->buttons().front()->click();
    });
    MostrarMensaje(nullptr, "prueba");
    EXPECT_EQ(boton, "Aceptar");
}

} // namespace
