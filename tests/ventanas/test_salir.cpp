/*
 * Checks how the program asks before quitting and how it ends, by driving its real windows. Salir
 * on the main window raises the question window, which the tests look up by object name. No hides
 * it, its close box destroys it, and Si ends the program. Tests that reach the end queue their
 * last action with a zero timer and then enter the event loop, whose return code tells a normal
 * end (0) from the time-out (99).
 */
#include "Aplicacion.h"
#include "Form1.h"
#include "PruebasVentanas.h"
#include "Salirdeltrafo.h"

#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTimer>

namespace {

class Salida : public ConVentanas {
protected:
    void SetUp() override { form = &MostrarVentanaPrincipal(FormatoDelUsuario()); }
    QWidget* Pregunta() { return VentanaLlamada("Salirdeltrafo"); }
    void PulsarSalir() { QTest::mouseClick(Hijo<QPushButton>(form, "Salir"), Qt::LeftButton); }

    // El bucle de la aplicación, como en main; si el programa no termina solo en 5 s, termina
    // con 99. La reserva muere con la prueba: un exit() que llegara después dejaría saliendo en
    // el acto todo bucle siguiente, el de cada mensaje incluido, y en Windows las pruebas
    // siguientes corren en este mismo proceso.
    static int CorrerHastaQueTermine() {
        QTimer reserva;
        reserva.setSingleShot(true);
        QObject::connect(&reserva, &QTimer::timeout, [] { QCoreApplication::exit(99); });
        reserva.start(5000);
        return QApplication::exec();
    }

    // Does not own the window; it turns null if Form1 is destroyed.
    QPointer<Form1> form;
};

TEST_F(Salida, LaPreguntaExisteUnaVezYNoTieneDueno) {
    PulsarSalir();
    // The second click comes with the question already open, so a count of 1 shows it was reused.
    PulsarSalir();
    EXPECT_EQ(CuantasVentanas("Salirdeltrafo"), 1);
    QWidget* pregunta = Pregunta();
    ASSERT_NE(pregunta, nullptr);
    EXPECT_TRUE(pregunta->isVisible());
    EXPECT_EQ(pregunta->parentWidget(), nullptr);
    EXPECT_EQ(pregunta->windowTitle(), "            Salir");
    EXPECT_EQ(pregunta->size(), QSize(173, 77));
    // Equal minimum and maximum sizes mean the user cannot resize it.
    EXPECT_EQ(pregunta->minimumSize(), pregunta->maximumSize());
    // The hint joins the minimize and maximize bits, so the result is false only when neither is
    // set.
    EXPECT_FALSE(pregunta->windowFlags() & Qt::WindowMinMaxButtonsHint);
    EXPECT_EQ(pregunta->focusWidget(), Hijo<QPushButton>(pregunta, "Si"));
    EXPECT_EQ(Hijo<QLabel>(pregunta, "Label1")->text(),
              QString::fromUtf8("¿Deseas salir de la aplicación?"));
    EXPECT_FALSE(pregunta->windowIcon().isNull());
}

TEST_F(Salida, NoLaOcultaYLaMismaVuelveComoEstaba) {
    PulsarSalir();
    QWidget* pregunta = Pregunta();
    // Moved off its initial place, so that a window placed afresh on its return would fail the
    // position check below.
    pregunta->move(pregunta->pos() + QPoint(40, 30));
    const QPoint lugar = pregunta->pos();
    Hijo<QPushButton>(pregunta, "No")->setFocus();
    QTest::mouseClick(Hijo<QPushButton>(pregunta, "No"), Qt::LeftButton);
    EXPECT_FALSE(pregunta->isVisible());
    EXPECT_TRUE(form->isVisible());
    PulsarSalir();
    EXPECT_EQ(Pregunta(), pregunta);
    EXPECT_TRUE(pregunta->isVisible());
    EXPECT_EQ(pregunta->pos(), lugar);
}

TEST_F(Salida, ElCuadroDeCierreLaDestruyeYLaSiguienteEsNueva) {
    PulsarSalir();
    // A QPointer, because closing destroys the window: it becomes null then, where a plain pointer
    // would dangle.
    QPointer<QWidget> pregunta = Pregunta();
    pregunta->close();
    ESPERAR_QUE(pregunta.isNull());
    EXPECT_TRUE(form->isVisible());
    PulsarSalir();
    ASSERT_NE(Pregunta(), nullptr);
    EXPECT_TRUE(Pregunta()->isVisible());
}

TEST_F(Salida, ConLaPreguntaAbiertaLaVentanaPrincipalSigueCalculando) {
    PulsarSalir();
    // Created before the click so that it is already in place while Calcular is handled.
    Respondedor respondedor(form);
    QTest::mouseClick(Hijo<QPushButton>(form, "Calcular"), Qt::LeftButton);
    ASSERT_EQ(respondedor.vistos.size(), 1u);
    EXPECT_TRUE(Pregunta()->isVisible());
}

TEST_F(Salida, SiTerminaLaAplicacionConVentanasOcultas) {
    PulsarSalir();
    QTest::mouseClick(Hijo<QPushButton>(Pregunta(), "No"), Qt::LeftButton);
    PulsarSalir();
    QWidget* pregunta = Pregunta();
    // Una segunda pregunta oculta no existe; sí otra ventana oculta cualquiera.
    auto* oculta = new Salirdeltrafo;
    // Tells this never-shown window apart from the question, by name, in the failure text below.
    oculta->setObjectName("oculta");
    // The click has to run inside the loop: Qt ignores an exit requested before exec() starts, and
    // the run would then last until the 99. Capturing by reference works because the locals
    // outlive the loop.
    QTimer::singleShot(
        0, [&] { QTest::mouseClick(Hijo<QPushButton>(pregunta, "Si"), Qt::LeftButton); });
    EXPECT_EQ(CorrerHastaQueTermine(), 0);
    for (const QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
}

// Con el teclado: Tab lleva de Si a No, y Enter pulsa el botón que tiene el foco.
TEST_F(Salida, EnterPulsaNoYElEnterDelTecladoNumericoPulsaSi) {
    PulsarSalir();
    QWidget* pregunta = Pregunta();
    QTest::keyClick(Hijo(pregunta, "Si"), Qt::Key_Tab);
    ASSERT_EQ(pregunta->focusWidget(), Hijo(pregunta, "No"));
    QTest::keyClick(pregunta->focusWidget(), Qt::Key_Return);
    EXPECT_FALSE(pregunta->isVisible());
    EXPECT_TRUE(form->isVisible());

    PulsarSalir();
    Hijo(pregunta, "Si")->setFocus();
    // Qt gives the keypad key its own code, Key_Enter, unlike the Key_Return used above.
    QTimer::singleShot(
        0, [&] { QTest::keyClick(Hijo(pregunta, "Si"), Qt::Key_Enter, Qt::KeypadModifier); });
    EXPECT_EQ(CorrerHastaQueTermine(), 0);
    EXPECT_FALSE(form->isVisible());
}

TEST_F(Salida, ElCuadroDeCierreDeLaPrincipalTerminaSinPreguntar) {
    PulsarSalir();
    // Leaves the question hidden but alive, so the main window closes while another window still
    // exists.
    QTest::mouseClick(Hijo<QPushButton>(Pregunta(), "No"), Qt::LeftButton);
    QTimer::singleShot(0, [&] { form->close(); });
    EXPECT_EQ(CorrerHastaQueTermine(), 0);
    for (const QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
}

} // namespace
