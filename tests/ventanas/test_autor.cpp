#include "Buzon.h"
#include "DatosDelAutor.h"
#include "PaletaOscura.h"
#include "PruebasVentanas.h"
#include "ayuda/AutordelTrafo.h"

#include <QAccessible>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QUrl>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

const QColor azul(0, 0, 255);
const QColor magenta(255, 0, 255);

class VentanaDelAutor : public ConVentanas {
protected:
    void SetUp() override {
        ventana = &Ventanas::Mostrar<AutordelTrafo>();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(ventana));
    }
    QLabel* Etiqueta(const char* nombre) { return Hijo<QLabel>(ventana, nombre); }
    QColor Color(const char* nombre) {
        return Etiqueta(nombre)->palette().color(QPalette::WindowText);
    }
    // Un movimiento del puntero por la ventana, entregado como lo haría el sistema.
    void MoverA(QPoint punto) { QTest::mouseMove(ventana->windowHandle(), punto); }
    QPoint CentroDe(const char* nombre) { return Etiqueta(nombre)->geometry().center(); }

    QPointer<QWidget> ventana;
};

TEST_F(VentanaDelAutor, TextosColoresYLetras) {
    EXPECT_EQ(Etiqueta("Description")->text(), " Equipo Dalverin ");
    EXPECT_EQ(Etiqueta("Description")->toolTip(), QString::fromUtf8("Ingeniería electrónica"));
    EXPECT_EQ(Etiqueta("Label9")->text(), "2025-2026");
    EXPECT_TRUE(Etiqueta("Correo1")->text().endsWith("@example.org"));
    EXPECT_TRUE(Etiqueta("Correo2")->text().endsWith("@example.org"));
    EXPECT_EQ(Color("Correo1"), azul);
    EXPECT_EQ(Color("Label6"), QColor(255, 0, 0));
    EXPECT_EQ(Color("Label9"), QColor(64, 0, 0));
    EXPECT_EQ(Etiqueta("Title")->font().pointSizeF(), 12.0);
    EXPECT_EQ(Etiqueta("Correo1")->font().pointSizeF(), 9.75);
    EXPECT_EQ(Etiqueta("Title")->pos(), QPoint(40, 8));
    EXPECT_EQ(Etiqueta("picIcon")->size(), QSize(88, 71));
    EXPECT_EQ(Etiqueta("picIcon")->pixmap().size(), QSize(86, 69));
}

TEST_F(VentanaDelAutor, ElPunteroResaltaElEnlaceYElFondoLosApaga) {
    const QPoint hueco = (CentroDe("Correo1") + CentroDe("Correo2")) / 2;
    ASSERT_EQ(ventana->childAt(hueco), nullptr) << "el hueco entre los enlaces es fondo";

    MoverA(CentroDe("Correo1"));
    EXPECT_EQ(Color("Correo1"), magenta);
    EXPECT_EQ(Color("Correo2"), azul);
    MoverA(hueco);
    EXPECT_EQ(Color("Correo1"), azul);
    EXPECT_EQ(Color("Correo2"), azul);
    MoverA(CentroDe("Correo2"));
    EXPECT_EQ(Color("Correo1"), azul);
    EXPECT_EQ(Color("Correo2"), magenta);
    // De un enlace al otro sin pasar por el fondo: quedan los dos resaltados.
    MoverA(CentroDe("Correo1"));
    EXPECT_EQ(Color("Correo1"), magenta);
    EXPECT_EQ(Color("Correo2"), magenta);
    // Otras etiquetas, el dibujo y el botón no cambian nada; la línea cuenta como fondo.
    for (const char* otro : {"Label6", "Title", "picIcon", "Description"}) {
        MoverA(CentroDe(otro));
        EXPECT_EQ(Color("Correo1"), magenta) << otro;
    }
    MoverA(Hijo(ventana, "Salir")->geometry().center());
    EXPECT_EQ(Color("Correo1"), magenta);
    // Oculta y vuelta a mostrar: sigue como quedó.
    QTest::keyClick(ventana, Qt::Key_Escape);
    Ventanas::Mostrar<AutordelTrafo>();
    EXPECT_EQ(Color("Correo1"), magenta);
    MoverA(Hijo(ventana, "Line1")->geometry().center());
    EXPECT_EQ(Color("Correo1"), azul);
    EXPECT_EQ(Color("Correo2"), azul);
}

TEST_F(VentanaDelAutor, UnClicEnUnEnlaceAbreSuDireccion) {
    Buzon buzon;
    MoverA(CentroDe("Correo2"));
    QTest::mouseClick(Etiqueta("Correo2"), Qt::LeftButton);
    QTest::mouseClick(Etiqueta("Correo1"), Qt::LeftButton);
    EXPECT_EQ(buzon.abiertas, QStringList({QString("mailto:") + DatosDelAutor::Correo2,
                                           QString("mailto:") + DatosDelAutor::Correo1}));
    EXPECT_TRUE(ventana->isVisible());
    EXPECT_EQ(Color("Correo2"), magenta);
}

// Un doble clic es un clic y un doble clic: el correo se abre una sola vez, como la primera
// liberación lo pidió. Se prueba con la secuencia que entrega Qt 6 a un control (apretar,
// soltar, apretar, doble clic, soltar) y con la mínima (apretar, soltar, doble clic, soltar).
TEST_F(VentanaDelAutor, UnDobleClicAbreElCorreoUnaSolaVez) {
    Buzon buzon;
    QLabel* enlace = Etiqueta("Correo1");
    const QPoint centro = enlace->rect().center();
    const auto enviar = [&](QEvent::Type tipo) {
        QMouseEvent evento(tipo, centro, enlace->mapToGlobal(centro), Qt::LeftButton,
                           tipo == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                           Qt::NoModifier);
        QApplication::sendEvent(enlace, &evento);
    };
    using E = QEvent;
    const std::vector<std::vector<E::Type>> secuencias = {
        {E::MouseButtonPress, E::MouseButtonRelease, E::MouseButtonPress, E::MouseButtonDblClick,
         E::MouseButtonRelease},
        {E::MouseButtonPress, E::MouseButtonRelease, E::MouseButtonDblClick, E::MouseButtonRelease},
    };
    for (const auto& secuencia : secuencias) {
        buzon.abiertas.clear();
        for (const E::Type tipo : secuencia)
            enviar(tipo);
        EXPECT_EQ(buzon.abiertas, QStringList{QString("mailto:") + DatosDelAutor::Correo1})
            << secuencia.size() << " eventos";
    }
    // Y por el camino de la ventana, donde Qt reconoce él mismo el doble clic.
    buzon.abiertas.clear();
    QTest::mouseDClick(ventana->windowHandle(), Qt::LeftButton, {}, CentroDe("Correo1"));
    QTest::mouseClick(ventana->windowHandle(), Qt::LeftButton, {}, CentroDe("Correo2"));
    EXPECT_EQ(buzon.abiertas, QStringList({QString("mailto:") + DatosDelAutor::Correo1,
                                           QString("mailto:") + DatosDelAutor::Correo2}));
}

TEST_F(VentanaDelAutor, ElDibujoTieneNombreParaElLector) {
    QAccessibleInterface* dibujo = QAccessible::queryAccessibleInterface(Etiqueta("picIcon"));
    ASSERT_NE(dibujo, nullptr);
    EXPECT_FALSE(dibujo->text(QAccessible::Name).isEmpty());
    EXPECT_EQ(dibujo->role(), QAccessible::Graphic);
}

// Donde no hay complemento de SVG (el Qt para Windows) el dibujo sale de sus copias en
// píxeles, que resources/hacer-dibujo.sh rehace. Si el SVG cambia y ellas no, el trazo deja de
// caer en el mismo lugar.
TEST(DibujoEnPixeles, EsElMismoDibujoQueElSvg) {
    for (const int veces : {1, 2}) {
        const QSize tamano = QSize(86, 69) * veces;
        QImageReader lector(QStringLiteral(":/dalverin/autor.svg"), "svg");
        lector.setScaledSize(tamano);
        QImage svg(tamano, QImage::Format_RGB32);
        svg.fill(Qt::white);
        QPainter(&svg).drawImage(0, 0, lector.read());
        const QImage fija(QStringLiteral(":/dalverin/autor-%1x.png").arg(veces));
        ASSERT_EQ(fija.size(), tamano) << veces;
        int distintos = 0;
        for (int y = 0; y < tamano.height(); ++y)
            for (int x = 0; x < tamano.width(); ++x)
                distintos += (svg.pixelColor(x, y).lightness() < 128) !=
                             (fija.pixelColor(x, y).lightness() < 128);
        EXPECT_GT(PixelesOscuros(fija), 50 * veces) << veces;
        EXPECT_LE(distintos, tamano.width() * tamano.height() / 50) << veces;
    }
}

// Quien usa un lector de pantalla oye cada enlace como un vínculo con su dirección y lo abre
// con la acción de pulsar; el enlace no cambia por eso ni entra en la tabulación.
TEST_F(VentanaDelAutor, LosEnlacesSePulsanDesdeElLectorDePantalla) {
    Buzon buzon;
    for (const auto& [nombre, direccion] : {std::pair{"Correo1", DatosDelAutor::Correo1},
                                            std::pair{"Correo2", DatosDelAutor::Correo2}}) {
        QAccessibleInterface* enlace = QAccessible::queryAccessibleInterface(Etiqueta(nombre));
        ASSERT_NE(enlace, nullptr);
        EXPECT_EQ(enlace->role(), QAccessible::Link) << nombre;
        EXPECT_EQ(enlace->text(QAccessible::Name), QString::fromUtf8(direccion));
        QAccessibleActionInterface* acciones = enlace->actionInterface();
        ASSERT_NE(acciones, nullptr) << nombre;
        EXPECT_EQ(acciones->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
        acciones->doAction(QAccessibleActionInterface::pressAction());
        EXPECT_EQ(buzon.abiertas.last(), QString("mailto:") + direccion);
        EXPECT_EQ(Etiqueta(nombre)->focusPolicy(), Qt::NoFocus);
        EXPECT_EQ(Color(nombre), azul);
    }
    EXPECT_EQ(buzon.abiertas.size(), 2);
    EXPECT_TRUE(ventana->isVisible());
    // El nombre del autor se lee sin los blancos que lo separan en pantalla.
    EXPECT_EQ(
        QAccessible::queryAccessibleInterface(Etiqueta("Description"))->text(QAccessible::Name),
        QString::fromUtf8(DatosDelAutor::Nombre).trimmed());
}

// Contraste según WCAG 2: (L1 + 0,05) / (L2 + 0,05), con la luminancia relativa de sRGB.
double Luminancia(const QColor& c) {
    const auto lineal = [](double v) {
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lineal(c.redF()) + 0.7152 * lineal(c.greenF()) + 0.0722 * lineal(c.blueF());
}
double Contraste(const QColor& a, const QColor& b) {
    const double la = Luminancia(a), lb = Luminancia(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// El fondo que se ve en un punto donde no hay ningún control.
QColor FondoPintado(QWidget& ventana) {
    const QPoint fondo(ventana.width() - 2, 2);
    EXPECT_EQ(ventana.childAt(fondo), nullptr);
    return ventana.grab().toImage().pixelColor(fondo * ventana.devicePixelRatioF());
}

TEST_F(ConPaleta, ConUnaPaletaOscuraLosTextosDelAutorSeLeen) {
    Poner("Fusion", PaletaOscura());
    QWidget& ventana = Ventanas::Mostrar<AutordelTrafo>();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ventana));
    const QColor fondo = FondoPintado(ventana);
    EXPECT_EQ(fondo, ventana.palette().color(QPalette::Window));
    for (const QLabel* etiqueta : ventana.findChildren<QLabel*>()) {
        if (etiqueta->text().isEmpty())
            continue;
        const std::string nombre = etiqueta->objectName().toStdString();
        const double contraste = Contraste(etiqueta->palette().color(QPalette::WindowText), fondo);
        // El rojo puro de "e-mail:" no llega a 4,5:1 ni sobre blanco (4:1): se le pide lo que la
        // WCAG pide a los textos grandes.
        const bool rojoPuro = etiqueta->palette().color(QPalette::WindowText) == QColor(255, 0, 0);
        EXPECT_GE(contraste, rojoPuro ? 3.0 : 4.5) << nombre;
    }
}

// El recuadro negro del dibujo sigue negro con cualquier paleta, también si el escritorio
// pasa a oscuro con la ventana abierta: sobre el fondo claro, uno blanco desaparecería.
TEST_F(ConPaleta, ElRecuadroDelDibujoSigueNegro) {
    const auto recuadro = [](QWidget& ventana) {
        auto* dibujo = Hijo<QLabel>(&ventana, "picIcon");
        const QImage imagen = dibujo->grab().toImage();
        std::vector<QColor> colores;
        for (const QPoint p : {QPoint(0, 0), QPoint(imagen.width() - 1, imagen.height() / 2),
                               QPoint(imagen.width() / 2, imagen.height() - 1)})
            colores.push_back(imagen.pixelColor(p));
        return colores;
    };
    const std::vector<QColor> negros(3, QColor(Qt::black));
    Poner("Fusion", PaletaOscura());
    QWidget& ventana = Ventanas::Mostrar<AutordelTrafo>();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ventana));
    EXPECT_EQ(recuadro(ventana), negros);
    QApplication::setPalette(QApplication::style()->standardPalette());
    EXPECT_EQ(recuadro(ventana), negros);
    QApplication::setPalette(PaletaOscura());
    EXPECT_EQ(recuadro(ventana), negros);
}

TEST_F(ConPaleta, ConUnaPaletaClaraElFondoEsElDelEscritorio) {
    QPalette clara = QApplication::style()->standardPalette();
    clara.setColor(QPalette::Window, QColor(230, 235, 220));
    Poner("Fusion", clara);
    QWidget& ventana = Ventanas::Mostrar<AutordelTrafo>();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ventana));
    EXPECT_EQ(FondoPintado(ventana), QColor(230, 235, 220));
    // Si el escritorio pasa a oscuro con la ventana abierta, toma su fondo claro propio; y al
    // volver a claro, otra vez el del escritorio.
    QApplication::setPalette(PaletaOscura());
    EXPECT_GE(FondoPintado(ventana).lightness(), 200);
    QApplication::setPalette(clara);
    EXPECT_EQ(FondoPintado(ventana), QColor(230, 235, 220));
}

TEST_F(VentanaDelAutor, EnterYEscapeLaOcultan) {
    for (const Qt::Key tecla : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        for (const bool conFoco : {true, false}) {
            Ventanas::Mostrar<AutordelTrafo>();
            if (conFoco)
                Hijo(ventana, "Salir")->setFocus();
            else if (QWidget* f = ventana->focusWidget())
                f->clearFocus();
            QTest::keyClick(ventana, tecla);
            EXPECT_FALSE(ventana->isVisible()) << tecla << " con foco " << conFoco;
        }
    }
    EXPECT_FALSE(ventana.isNull());
}

} // namespace
