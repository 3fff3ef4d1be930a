#include "PruebasVentanas.h"
#include "ayuda/AutordelTrafo.h"
#include "ayuda/DatosDelAutor.h"

#include <QDesktopServices>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QUrl>
#include <QWindow>

namespace {

// Recibe lo que el programa pide abrir, en vez del cliente de correo.
class Buzon : public QObject {
    Q_OBJECT
public:
    QStringList abiertas;
public slots:
    void Abrir(const QUrl& direccion) { abiertas << direccion.toString(); }
};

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
    QDesktopServices::setUrlHandler("mailto", &buzon, "Abrir");
    MoverA(CentroDe("Correo2"));
    QTest::mouseClick(Etiqueta("Correo2"), Qt::LeftButton);
    QTest::mouseClick(Etiqueta("Correo1"), Qt::LeftButton);
    QDesktopServices::unsetUrlHandler("mailto");
    EXPECT_EQ(buzon.abiertas, QStringList({QString("mailto:") + DatosDelAutor::Correo2,
                                           QString("mailto:") + DatosDelAutor::Correo1}));
    EXPECT_TRUE(ventana->isVisible());
    EXPECT_EQ(Color("Correo2"), magenta);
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

#include "test_autor.moc"
