#include "Aplicacion.h"
#include "CajaDeTexto.h"
#include "ConForm1.h"
#include "Form1.h"
#include "Mensajes.h"
#include "Numeros.h"
#include "PruebasVentanas.h"
#include "Version.h"

#include <QAccessible>
#include <QFontMetricsF>
#include <QLabel>
#include <QTest>

namespace {

const QString vacias = QString::fromUtf8(MensajeCajasVacias.data());
const QString nulas = QString::fromUtf8(MensajeCajasNulas.data());
const QString potencia = QString::fromUtf8(MensajePotenciaExcedida.data());
const QString fueraDeTabla = QString::fromUtf8(MensajeFueraDeTabla.data());
const QString fueraDeRango = QString::fromUtf8(MensajeFueraDeRango.data());

using VentanaPrincipal = ConForm1;

TEST_F(VentanaPrincipal, ArrancaVaciaCentradaYConElFocoEnLaFrecuencia) {
    EXPECT_EQ(form->windowTitle(), QString::fromUtf8("Dalverin-Versión " DALVERIN_VERSION));
    EXPECT_EQ(form->size(), QSize(600, 260));
    EXPECT_TRUE(Centrada(*form));
    const auto cajas = form->findChildren<QLineEdit*>();
    EXPECT_EQ(cajas.size(), 19);
    for (const QLineEdit* c : cajas)
        EXPECT_TRUE(c->text().isEmpty()) << c->objectName().toStdString();
    EXPECT_FALSE(Boton("Borrar")->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), Caja("Frecuencia"));
    const QList<QSize> lados = form->windowIcon().availableSizes();
    for (const QSize lado : {QSize(16, 16), QSize(32, 32), QSize(48, 48)})
        EXPECT_TRUE(lados.contains(lado)) << lado.width();
    // Form1 es la única ventana al arrancar.
    int visibles = 0;
    for (const QWidget* w : QApplication::topLevelWidgets())
        visibles += w->isVisible() ? 1 : 0;
    EXPECT_EQ(visibles, 1);
}

TEST_F(VentanaPrincipal, SesentaYUnControlesConSuNombreLugarYAyuda) {
    EXPECT_EQ(form->findChildren<QPushButton*>().size(), 6);
    EXPECT_EQ(form->findChildren<QLabel*>().size(), 36);
    EXPECT_EQ(Caja("Frecuencia")->geometry(), QRect(32, 16, 57, 21));
    EXPECT_EQ(Caja("Nºesp1")->geometry(), QRect(32, 128, 65, 19));
    EXPECT_EQ(Boton("Problemasregistrados")->geometry(), QRect(496, 72, 89, 33));
    EXPECT_EQ(Boton("Autor")->text(), QString::fromUtf8("Versión y Autor "));
    EXPECT_TRUE(Boton("Problemasregistrados")->toolTip().isEmpty());
    // Las dos etiquetas I2 llevan la misma ayuda.
    EXPECT_EQ(Hijo<QLabel>(form, "I2_0")->toolTip(), Hijo<QLabel>(form, "I2_1")->toolTip());
    // Etiqueta ajustada: toma el tamaño de su texto; sin ajustar: conserva el suyo.
    QLabel* hz = Hijo<QLabel>(form, "Label22");
    EXPECT_EQ(hz->size(), hz->sizeHint());
    EXPECT_EQ(Hijo<QLabel>(form, "Label2")->size(), QSize(17, 17));
    // Las secciones de alambre van en mm²; la del núcleo, en cm².
    for (const char* unidad : {"Label19", "Label1", "Label20", "Label7"})
        EXPECT_EQ(Hijo<QLabel>(form, unidad)->text(), QString::fromUtf8("mm²")) << unidad;
    EXPECT_EQ(Hijo<QLabel>(form, "Label8")->text(), QString::fromUtf8("cm²"));
    EXPECT_EQ(
        Hijo<QLabel>(form, "S1")->toolTip(),
        QString::fromUtf8("S1: es la sección transversal  del bobinado primario  en mm² (mm²).-"));
}

// Una etiqueta de tamaño fijo conserva el suyo mientras su texto quepa en la letra de la
// ventana; si no cabe ("mm²" en 17 píxeles), crece a lo ancho lo justo para leerse entera.
TEST_F(VentanaPrincipal, LasEtiquetasFijasCrecenSoloSiSuTextoNoCabe) {
    int crecidas = 0;
    for (const TablaForm1::Etiqueta& e : TablaForm1::Etiquetas) {
        if (e.Tamano != TablaForm1::Medida::Fija)
            continue;
        QLabel* etiqueta = Hijo<QLabel>(form, e.Nombre);
        const QSize dibujada = Ventanas::EnPixeles(e.Lugar).size();
        const int texto = etiqueta->fontMetrics().horizontalAdvance(etiqueta->text());
        EXPECT_EQ(etiqueta->height(), dibujada.height()) << e.Nombre;
        if (texto <= dibujada.width()) {
            EXPECT_EQ(etiqueta->width(), dibujada.width()) << e.Nombre;
        } else {
            EXPECT_EQ(etiqueta->width(), etiqueta->sizeHint().width()) << e.Nombre;
            ++crecidas;
        }
    }
    // En Liberation Sans de 8 puntos, "I2 :" y "V" caben; las dos "mm²" no.
    EXPECT_EQ(crecidas, 2);
}

// Lo que el lector de pantalla lee de un control: su interfaz de accesibilidad.
QString Lee(QWidget* control, QAccessible::Text que) {
    QAccessibleInterface* interfaz = QAccessible::queryAccessibleInterface(control);
    EXPECT_NE(interfaz, nullptr) << control->objectName().toStdString();
    return interfaz != nullptr ? interfaz->text(que) : QString();
}

TEST_F(VentanaPrincipal, LectoresDePantallaConocenCadaCajaYBoton) {
    // I2 es a la vez dato y resultado: cada caja se anuncia como lo que es.
    const std::pair<const char*, const char*> nombres[] = {
        {"Frecuencia", "f, dato (Hz)"},         {"Corriente2", "I2, dato (A)"},
        {"Corrientedato", "I2, resultado (A)"}, {"Seccion1", "S1, resultado (mm²)"},
        {"AWG2Text", "AWG 2, resultado"},
    };
    for (const auto& [caja, nombre] : nombres)
        EXPECT_EQ(Lee(Caja(caja), QAccessible::Name), QString::fromUtf8(nombre)) << caja;
    EXPECT_EQ(Lee(Caja("Nºesp2"), QAccessible::Description),
              QString::fromUtf8("N2: es el número de espiras del bobinado secundario.-"));
    // Cada caja con su descripción, distinta de la de las demás: las dos I2 también.
    std::map<QString, QString> cajaDe;
    for (QLineEdit* c : form->findChildren<QLineEdit*>()) {
        const QString descripcion = Lee(c, QAccessible::Description);
        EXPECT_FALSE(descripcion.isEmpty()) << c->objectName().toStdString();
        const auto [otra, nueva] = cajaDe.emplace(descripcion, c->objectName());
        EXPECT_TRUE(nueva) << c->objectName().toStdString() << " se describe igual que "
                           << otra->second.toStdString();
    }
    EXPECT_TRUE(Lee(Caja("Corrientedato"), QAccessible::Description).contains("copia del dato"));
    // Cada botón, también Problemasregistrados, que no tiene ayuda emergente.
    for (QPushButton* b : form->findChildren<QPushButton*>())
        EXPECT_FALSE(Lee(b, QAccessible::Description).isEmpty()) << b->objectName().toStdString();
    EXPECT_EQ(Lee(Boton("Calcular"), QAccessible::Description),
              QString::fromUtf8("Calcula los parámetros del transformador.-"));
}

// El lector anuncia el título de una ventana al activarse solo si la ventana se presenta como
// tal; un QWidget sin más llega como relleno.
TEST_F(VentanaPrincipal, SePresentaComoVentanaConSuTitulo) {
    QAccessibleInterface* ventana = QAccessible::queryAccessibleInterface(form);
    ASSERT_NE(ventana, nullptr);
    EXPECT_EQ(ventana->role(), QAccessible::Window);
    EXPECT_EQ(ventana->text(QAccessible::Name),
              QString::fromUtf8("Dalverin-Versión " DALVERIN_VERSION));
    EXPECT_TRUE(ventana->state().active);
    // "Versión y Autor " se lee sin su blanco final, aunque en el botón quede.
    EXPECT_EQ(Lee(Boton("Autor"), QAccessible::Name), QString::fromUtf8("Versión y Autor"));
    EXPECT_EQ(Boton("Autor")->text(), QString::fromUtf8("Versión y Autor "));
    NombresSinBlancos(ventana);
    // Los controles siguen siendo lo que eran.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(Caja("Frecuencia"))->role(),
              QAccessible::EditableText);
}

// Lo que escribe el programa se ve desde su primer carácter, y no desde el final: un número
// largo leído por su cola parece otro. Lo que escribió el usuario queda con el cursor donde
// él lo dejó.
TEST_F(VentanaPrincipal, LosResultadosSeVenDesdeSuPrimerCaracter) {
    Respondedor respondedor(form);
    Entradas("50", "220", "12", "0.005");
    Caja("Tension1")->setCursorPosition(1);
    Pulsar("Calcular");
    ASSERT_TRUE(respondedor.vistos.empty());
    ASSERT_EQ(Caja("Seccion2")->text(), "0.00199999995529652");
    for (const CampoHoja& campo : CamposHoja) {
        if (campo.Sale == Origen::Dato)
            continue;
        QLineEdit* caja = Caja(campo.Nombre.data());
        ASSERT_FALSE(caja->text().isEmpty()) << campo.Nombre;
        EXPECT_EQ(caja->cursorPosition(), 0) << campo.Nombre;
        // Lo que se pinta: con el texto corrido hacia su final, el principio queda a la
        // izquierda de la caja y el cursor en 0 fuera de ella.
        caja->grab();
        const int x = caja->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
        EXPECT_GE(x, 0) << campo.Nombre;
        EXPECT_LT(x, caja->fontMetrics().averageCharWidth()) << campo.Nombre;
    }
    EXPECT_EQ(Caja("Tension1")->cursorPosition(), 1);
    EXPECT_EQ(Caja("Corriente2")->cursorPosition(), 5);

    // Un cálculo que se detiene en una comprobación no toca lo que el usuario escribió.
    Teclear("Seccion2", "escrito a mano");
    Caja("Seccion2")->setCursorPosition(8);
    Teclear("Tension1", "");
    Pulsar("Calcular");
    ASSERT_EQ(respondedor.vistos.size(), 1u);
    EXPECT_EQ(Caja("Seccion2")->cursorPosition(), 8);
}

// Un resultado más ancho que su caja no debe leerse como otro número: "1,796622E+33" cortado
// en "1,796622E+". Se prueba con un texto que justo cabe y con uno de un carácter más, según
// QLineEdit mismo: un texto que cabe no se corre cuando el cursor va a su final.
TEST_F(VentanaPrincipal, UnTextoQueNoCabeSeMarcaYSeDaEntero) {
    auto* caja = static_cast<CajaDeTexto*>(Caja("Nºesp1"));
    // Una QLineEdit común, igual a la caja, con la que comparar lo que se pinta.
    QLineEdit comun(form);
    comun.setGeometry(caja->geometry());
    const auto poner = [&](const QString& texto, int cursor) {
        for (QLineEdit* e : {static_cast<QLineEdit*>(caja), &comun}) {
            e->setText(texto);
            e->setCursorPosition(cursor);
        }
    };
    const auto cursorX = [&] {
        caja->grab(); // QLineEdit decide cuánto corre el texto al pintarse
        return caja->inputMethodQuery(Qt::ImCursorRectangle).toRect().x();
    };
    const auto cabeSegunQt = [&](const QString& texto) {
        poner(texto, 0);
        const int alPrincipio = cursorX();
        poner(texto, static_cast<int>(texto.size()));
        return cursorX() - alPrincipio ==
               qRound(QFontMetricsF(caja->font()).horizontalAdvance(texto));
    };
    QString justo = "1";
    while (cabeSegunQt(justo + "8"))
        justo += "8";
    const QString largo = justo + "8";
    ASSERT_GE(justo.size(), 8);
    Boton("Calcular")->setFocus(); // sin el cursor que parpadea

    const QString descripcion =
        QString::fromUtf8("N1: es el número de espiras del bobinado primario.-");
    const auto descripcionLeida = [&] {
        return QAccessible::queryAccessibleInterface(caja)->text(QAccessible::Description);
    };
    // Un texto que cabe: nada cambia, ni lo que se pinta.
    poner(justo, 0);
    EXPECT_TRUE(caja->Cabe());
    EXPECT_TRUE(caja->toolTip().isEmpty());
    EXPECT_EQ(descripcionLeida(), descripcion);
    EXPECT_EQ(caja->grab().toImage(), comun.grab().toImage());

    // Uno de más: la marca a la derecha, donde el texto sigue; lo demás se pinta igual.
    poner(largo, 0);
    EXPECT_FALSE(caja->Cabe());
    EXPECT_EQ(caja->toolTip(), largo);
    EXPECT_TRUE(descripcionLeida().contains(largo));
    EXPECT_TRUE(descripcionLeida().endsWith(descripcion));
    EXPECT_EQ(caja->text(), largo);
    const auto mitades = [](const QImage& imagen) {
        const int mitad = imagen.width() / 2;
        return std::pair{imagen.copy(0, 0, mitad, imagen.height()),
                         imagen.copy(mitad, 0, imagen.width() - mitad, imagen.height())};
    };
    auto [izquierda, derecha] = mitades(caja->grab().toImage());
    auto [izquierdaComun, derechaComun] = mitades(comun.grab().toImage());
    EXPECT_EQ(izquierda, izquierdaComun);
    EXPECT_NE(derecha, derechaComun);

    // Con el cursor al final se ve la cola: la marca pasa a la izquierda.
    poner(largo, static_cast<int>(largo.size()));
    std::tie(izquierda, derecha) = mitades(caja->grab().toImage());
    std::tie(izquierdaComun, derechaComun) = mitades(comun.grab().toImage());
    EXPECT_NE(izquierda, izquierdaComun);
    EXPECT_EQ(derecha, derechaComun);

    // Y al volver a caber, todo como antes.
    poner(justo, 0);
    EXPECT_TRUE(caja->toolTip().isEmpty());
    EXPECT_EQ(descripcionLeida(), descripcion);
}

TEST_F(VentanaPrincipal, EjemploTipicoTecleadoYCalculado) {
    Respondedor respondedor(form);
    Entradas("50", "220", "12", "2");
    Pulsar("Calcular");
    EXPECT_TRUE(respondedor.vistos.empty());
    const std::pair<const char*, const char*> esperados[] = {{"Frecuencia", "50"},
                                                             {"Tension1", "220"},
                                                             {"Tension2", "12"},
                                                             {"Corriente2", "2"},
                                                             {"Potencia", "24"},
                                                             {"Seccion", "6.197209"},
                                                             {"Lado", "2.489419"},
                                                             {"Nºesp1", "1613.63"},
                                                             {"Corriente1", "0.1090909"},
                                                             {"Seccion1", "0.03636364"},
                                                             {"SeccionNormalizada1", "0.04"},
                                                             {"Nºesp2", "88.01616"},
                                                             {"Corrientedato", "2"},
                                                             {"Seccion2", "0.6666667"},
                                                             {"SeccionNormalizada2", "0.82"},
                                                             {"DText1", "0.2268"},
                                                             {"DText2", "1.024"},
                                                             {"AWG1Text", "31"},
                                                             {"AWG2Text", "18"}};
    for (const auto& [caja, texto] : esperados)
        EXPECT_EQ(Caja(caja)->text(), QString::fromUtf8(texto)) << caja;
    EXPECT_TRUE(Boton("Borrar")->isVisible());
}

TEST_F(VentanaPrincipal, CadaMensajeEnSuCajaConLoEscritoYaALaVista) {
    // Potencia de 320 VA con V2 = 1: las fórmulas se escriben, las secciones se vacían y
    // llegan los tres avisos; en el primero ya se ven P, S y Borrar.
    Respondedor respondedor(form);
    Entradas("50", "220", "1", "320");
    Pulsar("Calcular");
    ASSERT_EQ(respondedor.vistos.size(), 3u);
    for (const MensajeVisto& m : respondedor.vistos) {
        EXPECT_TRUE(m.borrarVisible);
        EXPECT_EQ(m.cajas.at("Potencia"), "320");
        EXPECT_EQ(m.cajas.at("Seccion"), "22.62901");
        EXPECT_EQ(m.cajas.at("Seccion1"), "");
    }
}

struct CasoMensaje {
    const char* nombre;
    const char *f, *v1, *v2, *i2;
    QStringList textos;
};

std::ostream& operator<<(std::ostream& os, const CasoMensaje& c) { return os << c.nombre; }

class MensajesDelCalculo : public VentanaPrincipal,
                           public testing::WithParamInterface<CasoMensaje> {};

// Cada mensaje del cálculo llega en una caja de verdad: título Dalverin, sin icono, un solo
// botón Aceptar y modal para toda la aplicación.
TEST_P(MensajesDelCalculo, EnUnaCajaConUnSoloBoton) {
    const CasoMensaje& c = GetParam();
    Respondedor respondedor(form);
    Entradas(c.f, c.v1, c.v2, c.i2);
    Pulsar("Calcular");
    QStringList textos;
    for (const MensajeVisto& m : respondedor.vistos) {
        textos << m.texto;
        EXPECT_EQ(m.titulo, "Dalverin");
        EXPECT_EQ(m.icono, QMessageBox::NoIcon);
        EXPECT_EQ(m.botones, 1);
        EXPECT_EQ(m.textoDelBoton, "Aceptar");
        EXPECT_TRUE(m.modalParaLaAplicacion);
    }
    EXPECT_EQ(textos, c.textos);
}

INSTANTIATE_TEST_SUITE_P(
    Ventana, MensajesDelCalculo,
    testing::Values(
        CasoMensaje{"vacia", "50", "", "12", "2", {vacias}},
        CasoMensaje{"no_numerica",
                    "50",
                    "220",
                    "doce",
                    "2",
                    {QString::fromUtf8(MensajeNoNumerico(".").c_str())}},
        CasoMensaje{"nula", "0", "220", "12", "2", {nulas}},
        CasoMensaje{"potencia", "50", "220", "20", "20.5", {potencia}},
        CasoMensaje{"fuera_de_rango", "1e-40", "220", "12", "2", {fueraDeRango}},
        CasoMensaje{"negativas", "50", "220", "-12", "-2", {fueraDeRango}},
        CasoMensaje{
            "tres_avisos", "50", "220", "1", "320", {potencia, fueraDeTabla, fueraDeTabla}}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(VentanaPrincipal, ElPrimarioAvisaAntesDeQueSeEscribaElSecundario) {
    Respondedor respondedor(form);
    // I1 = 400 A: S1 pasa de la última fila de la tabla; S2 = 1/3 cae en ella.
    Entradas("50", "1", "400", "1");
    Pulsar("Calcular");
    ASSERT_EQ(respondedor.vistos.size(), 1u);
    const MensajeVisto& m = respondedor.vistos[0];
    EXPECT_EQ(m.texto, fueraDeTabla);
    EXPECT_EQ(m.cajas.at("Seccion1"), "133.3333");
    EXPECT_EQ(m.cajas.at("SeccionNormalizada2"), "");
    EXPECT_EQ(Caja("SeccionNormalizada2")->text(), "0.41");
}

TEST_F(VentanaPrincipal, CajasNulasMuestranBorrarSoloTrasElMensaje) {
    Respondedor respondedor(form);
    Entradas("50", "0", "12", "2");
    Pulsar("Calcular");
    ASSERT_EQ(respondedor.vistos.size(), 1u);
    EXPECT_EQ(respondedor.vistos[0].texto, nulas);
    EXPECT_FALSE(respondedor.vistos[0].borrarVisible);
    EXPECT_TRUE(Boton("Borrar")->isVisible());
    EXPECT_TRUE(Caja("Seccion")->text().isEmpty());
}

// La potencia excedida y un dato negativo detienen el cálculo sin tocar nada: ni lo escrito a
// mano ni Borrar, que sigue oculto.
TEST_F(VentanaPrincipal, PotenciaExcedidaONegativaNoCambiaNadaNiMuestraBorrar) {
    const std::pair<const char*, QString> casos[] = {{"20.5", potencia}, {"-2", fueraDeRango}};
    for (const auto& [i2, mensaje] : casos) {
        Respondedor respondedor(form);
        Entradas("50", "220", "20", i2);
        Teclear("Lado", "a mano");
        Pulsar("Calcular");
        ASSERT_EQ(respondedor.vistos.size(), 1u) << i2;
        EXPECT_EQ(respondedor.vistos[0].texto, mensaje) << i2;
        EXPECT_FALSE(Boton("Borrar")->isVisible()) << i2;
        EXPECT_EQ(Caja("Lado")->text(), "a mano") << i2;
        EXPECT_TRUE(Caja("Potencia")->text().isEmpty()) << i2;
    }
}

TEST_F(VentanaPrincipal, BorrarVaciaTodoYLuegoCalcularPideLasCajas) {
    Respondedor respondedor(form);
    Entradas("50", "220", "12", "2");
    Pulsar("Calcular");
    ASSERT_TRUE(Boton("Borrar")->isVisible());
    Pulsar("Borrar");
    for (const QLineEdit* c : form->findChildren<QLineEdit*>())
        EXPECT_TRUE(c->text().isEmpty()) << c->objectName().toStdString();
    EXPECT_FALSE(Boton("Borrar")->isVisible());
    Pulsar("Calcular");
    ASSERT_EQ(respondedor.vistos.size(), 1u);
    EXPECT_EQ(respondedor.vistos[0].texto, vacias);
    EXPECT_FALSE(Boton("Borrar")->isVisible());
}

TEST_F(VentanaPrincipal, UnaCajaVaciaTrasUnCalculoDejaLosResultados) {
    Respondedor respondedor(form);
    Entradas("50", "220", "12", "2");
    Pulsar("Calcular");
    Teclear("Tension1", "");
    Teclear("AWG1Text", "escrito");
    Pulsar("Calcular");
    ASSERT_EQ(respondedor.vistos.size(), 1u);
    EXPECT_EQ(respondedor.vistos[0].texto, vacias);
    EXPECT_EQ(Caja("Seccion")->text(), "6.197209");
    EXPECT_EQ(Caja("AWG1Text")->text(), "escrito");
    EXPECT_TRUE(Boton("Borrar")->isVisible());
}

TEST_F(VentanaPrincipal, EnterYEscapeNoPulsanNingunBoton) {
    Respondedor respondedor(form);
    Entradas("50", "220", "12", "2");
    QTest::keyClick(Caja("Corriente2"), Qt::Key_Return);
    QTest::keyClick(Caja("Corriente2"), Qt::Key_Escape);
    EXPECT_TRUE(Caja("Potencia")->text().isEmpty());
    EXPECT_EQ(CuantasVentanas("Salirdeltrafo"), 0);
    EXPECT_TRUE(respondedor.vistos.empty());
}

// Con el foco en un botón, Enter lo pulsa como un clic; en una caja, no pulsa nada (arriba).
TEST_F(VentanaPrincipal, EnterPulsaElBotonEnfocado) {
    Respondedor respondedor(form);
    Entradas("50", "220", "12", "2");
    QTest::keyClick(Caja("Corriente2"), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), Boton("Calcular"));
    QTest::keyClick(Boton("Calcular"), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(Caja("Potencia")->text(), "24");
    EXPECT_TRUE(respondedor.vistos.empty());
    // Mantener Enter apretado pulsa el botón una sola vez, y no da un mensaje tras otro.
    Teclear("Tension1", "");
    Boton("Calcular")->setFocus();
    for (const bool repetida : {false, true, true}) {
        QKeyEvent tecla(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r", repetida);
        QApplication::sendEvent(Boton("Calcular"), &tecla);
    }
    ASSERT_EQ(respondedor.vistos.size(), 1u);
    EXPECT_EQ(respondedor.vistos[0].texto, vacias);
    Boton("Ayuda")->setFocus();
    QTest::keyClick(Boton("Ayuda"), Qt::Key_Return);
    EXPECT_EQ(CuantasVentanas("Ayuda123"), 1);
}

TEST_F(VentanaPrincipal, OrdenDeTabulacionConYSinBorrar) {
    const QStringList sinBorrar{"Frecuencia", "Tension1",      "Tension2", "Corriente2",
                                "Calcular",   "Potencia",      "Seccion",  "Lado",
                                "Nºesp1",     "Corriente1",    "Seccion1", "SeccionNormalizada1",
                                "Nºesp2",     "Corrientedato", "Seccion2", "SeccionNormalizada2",
                                "Ayuda",      "Salir",         "Autor",    "DText1",
                                "DText2",     "AWG1Text",      "AWG2Text", "Problemasregistrados",
                                "Frecuencia"};
    const auto recorrer = [&] {
        Caja("Frecuencia")->setFocus();
        QStringList visto{QApplication::focusWidget()->objectName()};
        for (int k = 1; k < sinBorrar.size() + 1; ++k) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visto << QApplication::focusWidget()->objectName();
        }
        return visto;
    };
    QStringList esperado = sinBorrar;
    esperado << "Tension1";
    EXPECT_EQ(recorrer(), esperado);

    Respondedor respondedor(form);
    Entradas("50", "220", "12", "2");
    Pulsar("Calcular");
    esperado.insert(esperado.indexOf("Salir") + 1, "Borrar");
    esperado.removeLast();
    EXPECT_EQ(recorrer(), esperado);
}

TEST_F(VentanaPrincipal, LaComaDelUsuarioSeLeeYSeEscribe) {
    delete form;
    form = &MostrarVentanaPrincipal(Formato::ConSeparador(",").value());
    Respondedor respondedor(form);
    Entradas("50", "220", "12", "0,005");
    Pulsar("Calcular");
    EXPECT_TRUE(respondedor.vistos.empty());
    EXPECT_EQ(Caja("Seccion2")->text(), "0,00199999995529652");
    EXPECT_EQ(Caja("SeccionNormalizada2")->text(), "0.002");
}

} // namespace
