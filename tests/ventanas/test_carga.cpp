// Lo que se carga al arrancar: solo lo que muestra Form1. El icono viene en PNG, que QtGui lee
// sin complementos; el dibujo de la ventana del autor se lee con el complemento de SVG, recién
// cuando esa ventana se abre.

#include "Aplicacion.h"
#include "Form1.h"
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

} // namespace
