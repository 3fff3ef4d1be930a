/*
 * Checks the embedded help texts character by character, then the behaviour of the application's
 * windows other than Form1. The text tests read the resources raw, so blanks, tabs and CR LF
 * endings are part of what is compared. A table describes one window per row, and the
 * parameterised tests run once for each row; the remaining tests cover menus, copying, scrolling
 * and maximising in particular windows. Windows come from Ventanas::Mostrar, and the tests hold it
 * to one rule: a window hidden with Salir comes back as the same object with its state, while a
 * closed one is destroyed and built anew.
 */
#include "Aplicacion.h"
#include "DetalleDelDiseno.h"
#include "Form1.h"
#include "PruebasVentanas.h"
#include "ayuda/AutordelTrafo.h"
#include "ayuda/Ayuda123.h"
#include "ayuda/VentanasDeTexto.h"

#include <QAccessible>
#include <QClipboard>
#include <QDesktopServices>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

#include <functional>

namespace {

// Opened without the Text flag, so CR LF reaches the caller untouched. A failed open is recorded
// but does not stop the test: the text comes back empty, and the size checks of the callers then
// fail too.
QString Recurso(const QString& nombre) {
    QFile archivo(":/dalverin/ayuda/" + nombre);
    EXPECT_TRUE(archivo.open(QIODevice::ReadOnly)) << nombre.toStdString();
    return QString::fromUtf8(archivo.readAll());
}

// A text that ends in CR LF leaves an empty piece after the last separator: "a\r\nb\r\n" splits
// into "a", "b" and "", and dropping the last piece leaves the two real lines. split() gives at
// least one piece even for an empty text, so last() is valid.
QStringList Renglones(const QString& texto) {
    QStringList r = texto.split("\r\n");
    EXPECT_TRUE(r.last().isEmpty()) << "el último renglón también termina en CR LF";
    r.removeLast();
    return r;
}

TEST(TextosDeAyuda, SignificadoExacto) {
    const QString texto = Recurso("AyudaSignificado.txt");
    // The size counts UTF-16 units after decoding, not bytes of the file: "²" takes two bytes in
    // UTF-8 but counts as one here.
    EXPECT_EQ(texto.size(), 1910);
    const QStringList r = Renglones(texto);
    // ASSERT and not EXPECT, because the fixed indexes below would run past the end of a shorter
    // list.
    ASSERT_EQ(r.size(), 37);
    // Splitting consumed the CR LF pairs, so a CR or LF still inside a line is a stray one.
    for (const QString& renglon : r)
        EXPECT_FALSE(renglon.contains('\r') || renglon.contains('\n'));
    // The blanks that pad the line on the right are compared as well; an editor that trims line
    // ends would break this.
    EXPECT_EQ(r[0], QString("  f: es la frecuencia dada en Hertz (Hz).-") + QString(77, ' '));
    EXPECT_EQ(r[1], QString(46, ' '));
    // Las secciones de alambre en mm²; la del núcleo, en cm².
    for (const int n : {21, 23, 25, 27}) {
        EXPECT_TRUE(r[n - 1].contains(QString::fromUtf8("mm²"))) << n;
        EXPECT_FALSE(r[n - 1].contains(QString::fromUtf8("cm²"))) << n;
    }
    EXPECT_TRUE(r[12].contains(QString::fromUtf8("cm²")));
    EXPECT_EQ(r[36],
              QString::fromUtf8(" AWG 2 : es el número en A.W.G. del bobinado secundario.-"));
}

TEST(TextosDeAyuda, FormulasExacto) {
    const QString texto = Recurso("AyudaFormulas.txt");
    EXPECT_EQ(texto.size(), 3153);
    // The three tabs are the ones in r[7], r[9] and r[19], compared in full below, so no other
    // line may hold one.
    EXPECT_EQ(texto.count('\t'), 3);
    const QStringList r = Renglones(texto);
    ASSERT_EQ(r.size(), 48);
    EXPECT_EQ(r[19], QString(44, ' ') + "L = (S )\t" + QString(68, ' '));
    EXPECT_EQ(r[24], QString(86, ' ') + "-8 ");
    EXPECT_EQ(r[7], "    Corriente (Amper)\t" + QString(12, ' ') + "Densidad (A/mm2)");
    EXPECT_EQ(r[9], "      0.007 hasta 319" + QString(31, ' ') + "\t3");
    EXPECT_EQ(r[47], " transformador. Saludos...........Chau, chauuu.-");
}

// The listing shown to the user must contain the real source files whole, so changing either of
// them without remaking the listing fails here.
TEST(TextosDeAyuda, ElListadoEsElCodigoDeVerdad) {
    const QString listado = Recurso("Form2.txt");
    EXPECT_TRUE(listado.startsWith("\r\n"));
    // Looks for an LF preceded by something other than CR. An LF as the very first character would
    // escape the pattern, but the check above already requires the text to start with CR LF.
    EXPECT_FALSE(listado.contains(QRegularExpression("[^\r]\n")));
    // The sources are searched for with the line ends they have on disk, so a copy of the listing
    // is brought to LF first; the original keeps its CR LF for the checks that follow.
    QString listadoConLf = listado;
    listadoConLf.replace("\r\n", "\n");
    for (const char* fuente : {"core/Calculo.cpp", "core/TablaAWG.cpp"}) {
        // DALVERIN_FUENTES is a string literal joined to "/" at compile time. The sources are read
        // from that directory at run time, so it must still exist when the test runs.
        QFile archivo(QString(DALVERIN_FUENTES "/") + fuente);
        ASSERT_TRUE(archivo.open(QIODevice::ReadOnly)) << fuente;
        EXPECT_TRUE(listadoConLf.contains(QString::fromUtf8(archivo.readAll()))) << fuente;
    }
    for (const char* manejador : {"Calcular_Click", "Borrar_Click", "Ayuda_Click", "Autor_Click",
                                  "Problemasregistrados_Click", "Salir_Click"})
        EXPECT_TRUE(listado.contains(QString("void Form1::") + manejador + "()")) << manejador;
}

// Cada ventana de la aplicación, salvo Form1, con lo que se espera de ella al crearse.
struct CasoVentana {
    // Serves both as the name by which open windows are counted and as the suffix of the test
    // name, so it must be unique in the table and hold only letters, digits or underscores.
    const char* nombre;
    // A function and not a reference, because the table is built before main, when there is no
    // QApplication yet and no widget can be created.
    std::function<QWidget&()> mostrar;
    QSize cliente; // sin ancho, la ventana toma el de su disposición
    // Compared with its leading blanks; nullptr leaves out the exact comparison of the title.
    const char* titulo;
    // Object name of the control that must have the focus when the window appears.
    const char* foco;
    // Decides two things: whether the minimum and maximum sizes are equal, and whether the screen
    // reader gets the role of dialog or of window.
    bool fija;
    bool conIcono;
    const char* nombreAccesible; // el título sin sus blancos
    const char* textoAccesible;  // el nombre de Text1, si la ventana lo tiene
};

// GoogleTest uses this to print a failing case by its name instead of dumping the bytes of the
// structure.
std::ostream& operator<<(std::ostream& os, const CasoVentana& c) { return os << c.nombre; }

const CasoVentana casosDeVentanas[] = {
    {"Ayuda123", []() -> QWidget& { return Ventanas::Mostrar<Ayuda123>(); }, QSize(217, 109),
     "                 Ayuda", "Formulas", true, true, "Ayuda", nullptr},
    {"AyudaSignificado", []() -> QWidget& { return Ventanas::Mostrar<AyudaSignificado>(); },
     QSize(461, 415), nullptr, "Salir", true, true, "Significado",
     "Significado de los símbolos, texto"},
    {"AyudaFormulas", []() -> QWidget& { return Ventanas::Mostrar<AyudaFormulas>(); },
     QSize(499, 330), nullptr, "Salir", true, true, "Fórmulas", "Fórmulas utilizadas, texto"},
    {"Form2", []() -> QWidget& { return Ventanas::Mostrar<Form2>(); }, QSize(600, 266), nullptr,
     "Salir", false, false, "Código de Programación", "Código de programación, texto"},
    {"Form3", []() -> QWidget& { return Ventanas::Mostrar<Form3>(); }, QSize(312, 250),
     "              Problemas Encontrados", "Text1", true, true, "Problemas Encontrados",
     "Problemas encontrados, texto"},
    {"AutordelTrafo", []() -> QWidget& { return Ventanas::Mostrar<AutordelTrafo>(); },
     QSize(378, 280), "              Versión y Autor de la aplicación", "Salir", true, true,
     "Versión y Autor de la aplicación", nullptr},
    {"DetalleDelDiseno", []() -> QWidget& { return Ventanas::Mostrar<DetalleDelDiseno>(); },
     QSize(-1, DetalleDelDiseno::AltoPorOmision), "Detalle del diseño", "Copiar", false, true,
     "Detalle del diseño", nullptr},
};

class CadaVentana : public ConVentanas, public testing::WithParamInterface<CasoVentana> {};

// Asks for the window twice before looking at anything, so the checks also cover what a repeated
// request might disturb, such as focus or position.
TEST_P(CadaVentana, UnaSolaCentradaSinDuenoYConSuFoco) {
    const CasoVentana& c = GetParam();
    QWidget& primera = c.mostrar();
    QWidget& segunda = c.mostrar();
    EXPECT_EQ(&primera, &segunda);
    EXPECT_EQ(CuantasVentanas(c.nombre), 1);
    EXPECT_EQ(primera.parentWidget(), nullptr);
    // A width of -1 marks a window whose width depends on its layout and fonts: the height is
    // still compared with the fixed value, but the width with its own sizeHint.
    if (c.cliente.width() < 0) {
        EXPECT_EQ(primera.height(), c.cliente.height());
        EXPECT_EQ(primera.width(), primera.sizeHint().width());
    } else {
        EXPECT_EQ(primera.size(), c.cliente);
    }
    if (c.titulo != nullptr) {
        EXPECT_EQ(primera.windowTitle(), QString::fromUtf8(c.titulo));
    }
    EXPECT_TRUE(Centrada(primera));
    EXPECT_EQ(primera.focusWidget(), Hijo(&primera, c.foco));
    // Compares two truth values, so it fails both when a fixed window can be resized and when a
    // resizable one cannot.
    EXPECT_EQ(primera.minimumSize() == primera.maximumSize(), c.fija);
    EXPECT_EQ(!primera.windowIcon().isNull(), c.conIcono);
}

TEST_P(CadaVentana, SalirLaOcultaYElCuadroDeCierreLaDestruye) {
    const CasoVentana& c = GetParam();
    // QPointer turns null when the widget is destroyed, which lets the test observe the
    // destruction without touching a dead object.
    QPointer<QWidget> ventana = &c.mostrar();
    // Moves the window off centre; otherwise keeping its place and being centred again would look
    // the same in the checks below.
    ventana->move(ventana->pos() + QPoint(30, 20));
    const QPoint lugar = ventana->pos();
    QTest::mouseClick(Hijo<QPushButton>(ventana, "Salir"), Qt::LeftButton);
    EXPECT_FALSE(ventana->isVisible());
    EXPECT_EQ(&c.mostrar(), ventana.data());
    EXPECT_EQ(ventana->pos(), lugar);
    ventana->close();
    // close() may return before the widget is destroyed, so the condition is awaited. Only then
    // does the next request have to build a new, centred window.
    ESPERAR_QUE(ventana.isNull());
    QWidget& nueva = c.mostrar();
    EXPECT_TRUE(Centrada(nueva));
}

// Pedir de nuevo una ventana que el usuario minimizó la devuelve a la vista, donde estaba.
TEST_P(CadaVentana, PedirlaDeNuevoLaSacaDeMinimizada) {
    const CasoVentana& c = GetParam();
    QWidget& ventana = c.mostrar();
    const QPoint lugar = ventana.pos();
    ventana.showMinimized();
    // The window system may apply the change of state later; without this wait the request below
    // could come before the window is minimised and prove nothing.
    ESPERAR_QUE(ventana.isMinimized());
    EXPECT_EQ(&c.mostrar(), &ventana);
    EXPECT_FALSE(ventana.isMinimized());
    EXPECT_TRUE(ventana.isVisible());
    EXPECT_EQ(ventana.pos(), lugar);
}

// Para el lector de pantalla, cada ventana es un diálogo (las de marco fijo) o una ventana
// (Form2), nombrada con su título sin blancos, que anuncia al activarse; su texto tiene nombre.
TEST_P(CadaVentana, LosLectoresDePantallaLaAnuncianComoDialogoOVentana) {
    const CasoVentana& c = GetParam();
    QWidget& ventana = c.mostrar();
    // Activation is needed before the active state is checked further down, and it does not happen
    // at once after showing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));
    QAccessibleInterface* interfaz = QAccessible::queryAccessibleInterface(&ventana);
    ASSERT_NE(interfaz, nullptr);
    EXPECT_EQ(interfaz->role(), c.fija ? QAccessible::Dialog : QAccessible::Window);
    EXPECT_EQ(interfaz->text(QAccessible::Name), QString::fromUtf8(c.nombreAccesible));
    EXPECT_TRUE(interfaz->state().active);
    // El título que se ve conserva sus blancos.
    EXPECT_TRUE(ventana.windowTitle().endsWith(QString::fromUtf8(c.nombreAccesible)));
    NombresSinBlancos(interfaz);
    // A null name means that the row has no text to check; Hijo is then not asked for Text1.
    if (c.textoAccesible != nullptr) {
        QAccessibleInterface* texto =
            QAccessible::queryAccessibleInterface(Hijo(&ventana, "Text1"));
        ASSERT_NE(texto, nullptr);
        EXPECT_EQ(texto->text(QAccessible::Name), QString::fromUtf8(c.textoAccesible));
        EXPECT_EQ(texto->role(), QAccessible::EditableText);
    }
}

// Enter y el Enter del teclado numérico pulsan el botón que tiene el foco, cualquiera; en el
// texto no pulsan nada ni cambian el texto.
TEST_P(CadaVentana, EnterPulsaElBotonEnfocado) {
    const CasoVentana& c = GetParam();
    QWidget& ventana = c.mostrar();
    for (QPushButton* boton : ventana.findChildren<QPushButton*>()) {
        for (const auto& [tecla, modificador] : {std::pair{Qt::Key_Return, Qt::NoModifier},
                                                 std::pair{Qt::Key_Enter, Qt::KeypadModifier}}) {
            // The previous round may have hidden the window, as Salir does, and a hidden window
            // would not take the key. Hiding does not destroy it, so the reference and the button
            // stay valid.
            c.mostrar();
            boton->setFocus();
            // A new spy for each key starts from zero, so exactly one click is required from each
            // press and not a total.
            QSignalSpy pulsado(boton, &QPushButton::clicked);
            QTest::keyClick(boton, tecla, modificador);
            EXPECT_EQ(pulsado.count(), 1) << boton->objectName().toStdString() << " " << tecla;
        }
    }
    c.mostrar();
    Hijo(&ventana, "Salir")->setFocus();
    // The key goes to whatever has the focus in the window, not directly to Salir, so this also
    // depends on setFocus having worked.
    QTest::keyClick(ventana.focusWidget(), Qt::Key_Return);
    EXPECT_FALSE(ventana.isVisible());

    // Windows without Text1 give a null pointer and skip this part.
    if (auto* texto = ventana.findChild<QPlainTextEdit*>("Text1")) {
        c.mostrar();
        const QString original = texto->toPlainText();
        texto->setFocus();
        QTest::keyClick(texto, Qt::Key_Return);
        QTest::keyClick(texto, Qt::Key_Enter, Qt::KeypadModifier);
        // If the text let Enter through to a default button such as Salir, the window would be
        // hidden by now.
        EXPECT_TRUE(ventana.isVisible());
        EXPECT_EQ(texto->toPlainText(), original);
    }
}

// The last argument names each case after its window, so a single one can be picked with a filter;
// the names must not repeat.
INSTANTIATE_TEST_SUITE_P(Ventanas, CadaVentana, testing::ValuesIn(casosDeVentanas),
                         [](const auto& info) { return std::string(info.param.nombre); });

class Ayuda : public ConVentanas {};

TEST_F(Ayuda, ElMenuAbreCadaVentanaUnaVezYSeTabulaEnSuOrden) {
    Form1* form = &MostrarVentanaPrincipal(FormatoDelUsuario());
    QTest::mouseClick(Hijo<QPushButton>(form, "Ayuda"), Qt::LeftButton);
    QTest::mouseClick(Hijo<QPushButton>(form, "Ayuda"), Qt::LeftButton);
    QWidget* menu = VentanaLlamada("Ayuda123");
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(Hijo<QPushButton>(menu, "Código")->text(),
              QString::fromUtf8("Código de Programaión"));
    // Each button is pressed twice, and the second press must find the window already open instead
    // of making another.
    for (const auto& [boton, ventana] :
         {std::pair{"Formulas", "AyudaFormulas"}, std::pair{"Significado", "AyudaSignificado"},
          std::pair{"Código", "Form2"}}) {
        QTest::mouseClick(Hijo<QPushButton>(menu, QString::fromUtf8(boton)), Qt::LeftButton);
        QTest::mouseClick(Hijo<QPushButton>(menu, QString::fromUtf8(boton)), Qt::LeftButton);
        EXPECT_EQ(CuantasVentanas(ventana), 1) << ventana;
        EXPECT_TRUE(VentanaLlamada(ventana)->isVisible()) << ventana;
    }
    // Salir oculta solo el menú.
    QTest::mouseClick(Hijo<QPushButton>(menu, "Salir"), Qt::LeftButton);
    EXPECT_FALSE(menu->isVisible());
    for (const char* ventana : {"AyudaFormulas", "AyudaSignificado", "Form2"})
        EXPECT_TRUE(VentanaLlamada(ventana)->isVisible()) << ventana;

    // Follows the focus chain from Formulas and notes five stops for four buttons: the fifth must
    // be Formulas again, which proves that the cycle closes and no other control takes part in it.
    QStringList orden;
    QWidget* w = Hijo(menu, "Formulas");
    for (int k = 0; k < 5; ++k) {
        orden << w->objectName();
        w = w->nextInFocusChain();
        // The chain also includes controls that Tab does not reach, such as labels, so these are
        // passed over.
        while (!(w->focusPolicy() & Qt::TabFocus))
            w = w->nextInFocusChain();
    }
    EXPECT_EQ(orden, QStringList({"Formulas", "Significado", "Salir", QString::fromUtf8("Código"),
                                  "Formulas"}));
    QTest::mouseClick(Hijo<QPushButton>(form, "Problemasregistrados"), Qt::LeftButton);
    EXPECT_TRUE(VentanaLlamada("Form3")->isVisible());
    QTest::mouseClick(Hijo<QPushButton>(form, "Autor"), Qt::LeftButton);
    EXPECT_TRUE(VentanaLlamada("AutordelTrafo")->isVisible());
}

TEST_F(Ayuda, ElTextoSeLeeYSeCopiaPeroNoSeCambia) {
    QWidget& ventana = Ventanas::Mostrar<AyudaFormulas>();
    auto* texto = Hijo<QPlainTextEdit>(&ventana, "Text1");
    const QString original = texto->toPlainText();
    EXPECT_TRUE(texto->textCursor().atStart());
    EXPECT_FALSE(texto->textCursor().hasSelection());
    EXPECT_EQ(texto->viewport()->cursor().shape(), Qt::IBeamCursor);
    EXPECT_EQ(texto->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    texto->setFocus();
    // Gives the paste below something to insert; with an empty clipboard Ctrl+V would change
    // nothing even in an editable text.
    QApplication::clipboard()->setText("pegado");
    QTest::keyClicks(texto, "escrito");
    QTest::keyClick(texto, Qt::Key_Delete);
    QTest::keyClick(texto, Qt::Key_Backspace);
    QTest::keyClick(texto, Qt::Key_V, Qt::ControlModifier);
    // Selects everything first, because cutting without a selection would leave the text intact
    // anyway.
    QTest::keyClick(texto, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(texto, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(texto->toPlainText(), original);
    // Seleccionar con el teclado y copiar sí funciona.
    texto->moveCursor(QTextCursor::Start);
    // Shift and Down twice from the start take in the first two lines with their ends: a line with
    // one blank and "Recordar siempre:". Inside the control the lines end in LF, not in the CR LF
    // of the resource.
    QTest::keyClick(texto, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(texto, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(texto, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), " \nRecordar siempre:\n");
    QTest::keyClick(texto, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(texto, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), original);
    // Y con el ratón: arrastrar selecciona.
    texto->moveCursor(QTextCursor::Start);
    const QPoint desde = texto->cursorRect().center();
    // Two line heights straight down from the first line reach the third, so the drag covers text
    // even though it starts and ends at the same x. The events go to the viewport, which is what
    // receives the mouse in a scrolling control.
    const QPoint hasta = desde + QPoint(0, 2 * texto->fontMetrics().lineSpacing());
    QTest::mousePress(texto->viewport(), Qt::LeftButton, {}, desde);
    QTest::mouseMove(texto->viewport(), hasta);
    QTest::mouseRelease(texto->viewport(), Qt::LeftButton, {}, hasta);
    EXPECT_TRUE(texto->textCursor().hasSelection());
}

TEST_F(Ayuda, EscondidaConSalirConservaElDesplazamientoCerradaVuelveAlPrincipio) {
    QWidget* ventana = &Ventanas::Mostrar<AyudaSignificado>();
    QScrollBar* barra = Hijo<QPlainTextEdit>(ventana, "Text1")->verticalScrollBar();
    // Without something to scroll, half of the range would be 0 and the return to the beginning
    // could not be told from keeping the place.
    ASSERT_GT(barra->maximum(), 0);
    barra->setValue(barra->maximum() / 2);
    const int mitad = barra->value();
    QTest::mouseClick(Hijo<QPushButton>(ventana, "Salir"), Qt::LeftButton);
    Ventanas::Mostrar<AyudaSignificado>();
    // The old pointer to the bar is still good here because Salir only hid the window. After the
    // close below it no longer is, and the bar is looked up again in the new window.
    EXPECT_EQ(barra->value(), mitad);
    QPointer<QWidget> vieja = ventana;
    ventana->close();
    ESPERAR_QUE(vieja.isNull());
    ventana = &Ventanas::Mostrar<AyudaSignificado>();
    EXPECT_EQ(Hijo<QPlainTextEdit>(ventana, "Text1")->verticalScrollBar()->value(), 0);
}

TEST_F(Ayuda, LaNotaDeProblemasSeLeeEnteraSinBarra) {
    QWidget& ventana = Ventanas::Mostrar<Form3>();
    auto* texto = Hijo<QPlainTextEdit>(&ventana, "Text1");
    // With the bar switched off, any line that did not fit would have no visible sign, so the fit
    // is checked both by the range of the bar and by measuring.
    EXPECT_EQ(texto->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(texto->verticalScrollBar()->maximum(), 0);
    const QSizeF documento = texto->document()->documentLayout()->documentSize();
    // documentSize de QPlainTextEdit cuenta renglones; se pasan a píxeles.
    const qreal alto = documento.height() * texto->fontMetrics().lineSpacing() +
                       2 * texto->document()->documentMargin();
    // The margin counts twice, above and below: ten lines of 15 pixels with a margin of 4 would
    // need 158.
    EXPECT_LE(alto, texto->viewport()->height());
    const QString nota = Recurso("Form3.txt");
    // simplified() turns line breaks and runs of blanks into single blanks, so a phrase is found
    // even if the note splits it between two lines.
    for (const char* tema : {"separador decimal", "miles", "400 VA", "319 A",
                             "La sección dada esta fuera de la sección", "cálculo anterior"})
        EXPECT_TRUE(nota.simplified().contains(QString::fromUtf8(tema))) << tema;
}

TEST_F(Ayuda, Form2MaximizadaNoMueveSusControles) {
    QWidget& ventana = Ventanas::Mostrar<Form2>();
    // Both rectangles are copied before maximising; they are in window coordinates, so moving the
    // window itself does not alter them.
    const QRect texto = Hijo(&ventana, "Text1")->geometry();
    const QRect salir = Hijo(&ventana, "Salir")->geometry();
    ventana.showMaximized();
    ESPERAR_QUE(ventana.isMaximized());
    EXPECT_EQ(Hijo(&ventana, "Text1")->geometry(), texto);
    EXPECT_EQ(Hijo(&ventana, "Salir")->geometry(), salir);
    EXPECT_TRUE(ventana.windowFlags() & Qt::WindowMaximizeButtonHint);
}

} // namespace
