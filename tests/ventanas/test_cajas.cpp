// Las cajas de Form1 con textos que no caben, y lo que de ellas oye quien usa un lector de
// pantalla.
#include "Aplicacion.h"
#include "CajaDeTexto.h"
#include "ConForm1.h"
#include "Form1.h"
#include "Mensajes.h"
#include "PruebasVentanas.h"

#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QClipboard>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QLabel>
#include <QPointer>
#include <QTest>

namespace {

class Cajas : public ConForm1 {
protected:
    // Tapa a la de ConForm1: aquí se mira la caja con su marca.
    CajaDeTexto* Caja(const char* nombre) {
        return Hijo<CajaDeTexto>(form, QString::fromUtf8(nombre));
    }
    void Calcular(const QString& f, const QString& v1, const QString& v2, const QString& i2) {
        Entradas(f, v1, v2, i2);
        Pulsar("Calcular");
    }
};

// Lo que se pinta en el borde derecho de la caja, en la franja de la marca.
QImage BordeDerecho(CajaDeTexto* caja, int ancho) {
    const QImage imagen = caja->grab().toImage();
    return imagen.copy(imagen.width() - ancho - 3, 0, ancho, imagen.height());
}

// I2 = 0.003 da S1 = 6.54545612633228E-05: leído "6.5454561263…", parece 6.5. El exponente
// queda a la vista; el texto, su copia y lo que lee el lector siguen enteros.
TEST_F(Cajas, UnResultadoConExponenteLoMuestraAunqueNoQuepa) {
    Respondedor respondedor(form);
    Calcular("50", "220", "12", "0.003");
    ASSERT_TRUE(respondedor.vistos.empty());
    CajaDeTexto* s1 = Caja("Seccion1");
    const QString entero = "6.54545612633228E-05";
    ASSERT_EQ(s1->text(), entero);
    ASSERT_FALSE(s1->Cabe());
    EXPECT_EQ(s1->ExponenteALaVista(), "E-05");

    // La marca muestra el exponente del texto, y no las cifras que tapa: con otra mantisa se
    // pinta igual, con otro exponente no.
    const QImage conE05 = BordeDerecho(s1, 30);
    s1->setText("9.99999999999999E-05");
    s1->setCursorPosition(0);
    EXPECT_EQ(BordeDerecho(s1, 30), conE05);
    s1->setText("6.54545612633228E+07");
    s1->setCursorPosition(0);
    EXPECT_NE(BordeDerecho(s1, 30), conE05);
    s1->setText(entero);
    s1->setCursorPosition(0);

    QAccessibleInterface* interfaz = QAccessible::queryAccessibleInterface(s1);
    ASSERT_NE(interfaz, nullptr);
    EXPECT_EQ(interfaz->text(QAccessible::Value), entero);
    ASSERT_NE(interfaz->textInterface(), nullptr);
    EXPECT_EQ(interfaz->textInterface()->text(0, static_cast<int>(entero.size())), entero);
    EXPECT_EQ(s1->toolTip(), entero);
    s1->setFocus();
    QTest::keyClick(s1, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(s1->selectedText(), entero);
    QTest::keyClick(s1, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), entero);
}

// El cursor se mueve por todo el número sin quedar nunca tapado por la marca del exponente.
TEST_F(Cajas, ElCursorNoQuedaDebajoDeLaMarca) {
    CajaDeTexto* s1 = Caja("Seccion1");
    const QString entero = "6.54545612633228E-05";
    s1->setFocus();
    s1->setText(entero);
    ASSERT_FALSE(s1->ExponenteALaVista().isEmpty());
    for (int k = 0; k <= entero.size(); ++k) {
        s1->setCursorPosition(k);
        s1->grab(); // QLineEdit decide al pintarse cuánto corre el texto
        const int x = s1->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
        EXPECT_GT(x, 0) << k;
        EXPECT_LT(x, s1->width() - s1->textMargins().right()) << k;
    }
}

struct CasoExponente {
    const char* nombre;
    const char* texto;
    const char* aLaVista; // "" si la marca es solo de puntos, o no hay marca
};

std::ostream& operator<<(std::ostream& os, const CasoExponente& c) { return os << c.nombre; }

class ExponenteALaVista : public Cajas, public testing::WithParamInterface<CasoExponente> {};

TEST_P(ExponenteALaVista, SoloEnUnNumeroConExponenteQueNoCabe) {
    const CasoExponente& c = GetParam();
    CajaDeTexto* caja = Caja("Seccion1");
    caja->setText(QString::fromUtf8(c.texto));
    caja->setCursorPosition(0);
    EXPECT_EQ(caja->ExponenteALaVista(), QString::fromUtf8(c.aLaVista));
    EXPECT_EQ(caja->text(), QString::fromUtf8(c.texto));
}

INSTANTIATE_TEST_SUITE_P(
    Cajas, ExponenteALaVista,
    testing::Values(CasoExponente{"calculado", "6.54545612633228E-05", "E-05"},
                    CasoExponente{"con_coma_y_signo", "-1,23456789012345678e+120", "e+120"},
                    CasoExponente{"sin_signo_ni_separador", "12345678901234567890E5", "E5"},
                    CasoExponente{"que_cabe", "6.5E-05", ""},
                    CasoExponente{"largo_sin_exponente", "0.00199999995529652123", ""},
                    CasoExponente{"palabra_terminada_en_e5", "abcdefghijklmnopqrstuvwxyzE5", ""},
                    CasoExponente{"dos_separadores", "1.2.3456789012345678901E-05", ""},
                    CasoExponente{"sin_cifras_en_la_mantisa", "+.........................E-05", ""},
                    CasoExponente{"exponente_de_mas_cifras", "1.23456789012345678E-123456", ""},
                    CasoExponente{"sin_cifras_en_el_exponente", "1.23456789012345678901234E-", ""}),
    [](const auto& info) { return std::string(info.param.nombre); });

QString Megabyte() {
    QString texto;
    texto.reserve(1 << 20);
    while (texto.size() < (1 << 20))
        texto += QStringLiteral("0123456789");
    texto.resize(1 << 20);
    return texto;
}

// La ayuda emergente de un texto largo da su principio y marca que sigue; el texto entero
// queda en la caja. Un par sustituto no se parte.
TEST_F(Cajas, LaAyudaDeUnTextoEnormeSeCortaLegible) {
    CajaDeTexto* caja = Caja("Potencia");
    const QString megabyte = Megabyte();
    caja->setText(megabyte);
    const QString ayuda = caja->toolTip();
    EXPECT_EQ(ayuda.size(), CajaDeTexto::LargoDeLaAyuda + 1);
    EXPECT_EQ(ayuda.chopped(1), megabyte.left(CajaDeTexto::LargoDeLaAyuda));
    EXPECT_TRUE(ayuda.endsWith(QChar(0x2026)));
    EXPECT_EQ(caja->text(), megabyte);

    // La ayuda que se ve cabe en la pantalla.
    QHelpEvent pedido(QEvent::ToolTip, caja->rect().center(), caja->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(caja, &pedido);
    QWidget* globo = nullptr;
    ESPERAR_QUE([&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->inherits("QTipLabel") && w->isVisible())
                globo = w;
        return globo != nullptr;
    }());
    EXPECT_LE(globo->width(), caja->screen()->availableGeometry().width());
    EXPECT_LT(globo->width(), 1000);

    const QString cara = QString::fromUtf8("\xF0\x9F\x98\x80"); // fuera del plano básico
    const QString conPares = QString(CajaDeTexto::LargoDeLaAyuda - 1, QLatin1Char('a')) +
                             cara.repeated(CajaDeTexto::LargoDeLaAyuda);
    caja->setText(conPares);
    EXPECT_TRUE(caja->toolTip().isValidUtf16());
    EXPECT_EQ(caja->toolTip(), conPares.left(CajaDeTexto::LargoDeLaAyuda - 1) + QChar(0x2026));

    // Lo que cabe en la ayuda va entero y sin marca, aunque no quepa en la caja.
    const QString justo = megabyte.left(CajaDeTexto::LargoDeLaAyuda);
    caja->setText(justo);
    EXPECT_EQ(caja->toolTip(), justo);
}

// Orca nombra cada caja por la etiqueta que la señala (la relación "etiquetada por"), y no por
// el nombre de la caja: lo que dice la etiqueta debe ser el símbolo, dato o resultado, y la
// unidad.
TEST_F(Cajas, CadaCajaSeOyePorSuEtiquetaConPapelYUnidad) {
    const std::pair<const char*, const char*> esperados[] = {
        {"Frecuencia", "f, dato (Hz)"},         {"Corriente2", "I2, dato (A)"},
        {"Corrientedato", "I2, resultado (A)"}, {"Potencia", "P, resultado (VA)"},
        {"Seccion1", "S1, resultado (mm²)"},    {"AWG2Text", "AWG 2, resultado"},
    };
    for (const auto& [nombre, oido] : esperados) {
        QAccessibleInterface* caja = QAccessible::queryAccessibleInterface(Caja(nombre));
        ASSERT_NE(caja, nullptr) << nombre;
        const auto etiquetas = caja->relations(QAccessible::Label);
        ASSERT_EQ(etiquetas.size(), 1) << nombre;
        EXPECT_EQ(etiquetas[0].first->text(QAccessible::Name), QString::fromUtf8(oido)) << nombre;
    }
    // Todas las cajas: la etiqueta dice lo mismo que la caja, y ninguna suena como otra.
    std::map<QString, QString> cajaDe;
    for (QLineEdit* c : form->findChildren<QLineEdit*>()) {
        QAccessibleInterface* caja = QAccessible::queryAccessibleInterface(c);
        for (const auto& [etiqueta, relacion] : caja->relations(QAccessible::Label)) {
            const QString oido = etiqueta->text(QAccessible::Name);
            EXPECT_EQ(oido, caja->text(QAccessible::Name)) << c->objectName().toStdString();
            const auto [otra, nueva] = cajaDe.emplace(oido, c->objectName());
            EXPECT_TRUE(nueva) << c->objectName().toStdString() << " suena como "
                               << otra->second.toStdString();
        }
    }
    EXPECT_EQ(cajaDe.size(), 19u);
    // En pantalla, las etiquetas siguen como estaban.
    EXPECT_EQ(Hijo<QLabel>(form, "I2_1")->text(), "I2 :");
}

// Cuenta las veces que aparece un control y anota el nombre accesible que tenía cada vez: al
// aparecer, Qt avisa al lector de pantalla (ObjectShow), y Orca lee entonces la notificación.
class Apariciones : public QObject {
public:
    explicit Apariciones(QWidget* control) : control_(control) {
        control->installEventFilter(this);
    }
    ~Apariciones() override {
        if (control_ != nullptr)
            control_->removeEventFilter(this);
    }
    QStringList nombres;

protected:
    bool eventFilter(QObject* objeto, QEvent* suceso) override {
        if (objeto == control_ && suceso->type() == QEvent::Show)
            nombres << QAccessible::queryAccessibleInterface(control_)->text(QAccessible::Name);
        return false;
    }

private:
    QPointer<QWidget> control_;
};

// Tras Calcular, el lector de pantalla anuncia lo que se lleva al taller, como la región viva
// de la página; sin resultados no anuncia nada.
TEST_F(Cajas, CalcularAnunciaPotenciaEspirasYCalibres) {
    QWidget* notificacion = nullptr;
    for (QWidget* w : form->findChildren<QWidget*>())
        if (QAccessible::queryAccessibleInterface(w)->role() == QAccessible::Notification) {
            EXPECT_EQ(notificacion, nullptr) << "hay dos notificaciones";
            notificacion = w;
        }
    ASSERT_NE(notificacion, nullptr);
    EXPECT_FALSE(notificacion->isVisible());
    EXPECT_EQ(notificacion->focusPolicy(), Qt::NoFocus);
    Apariciones apariciones(notificacion);

    const QString anuncio = QString::fromUtf8(
        "P: 24 VA, N1: 1613.63 Nº esp, N2: 88.01616 Nº esp, AWG 1: 31, AWG 2: 18.");
    Respondedor respondedor(form);
    Calcular("50", "220", "12", "2");
    EXPECT_EQ(apariciones.nombres, QStringList{anuncio});
    EXPECT_TRUE(notificacion->isVisible());
    // El mismo resultado otra vez también se oye.
    QTest::mouseClick(Hijo<QPushButton>(form, "Calcular"), Qt::LeftButton);
    EXPECT_EQ(apariciones.nombres, QStringList({anuncio, anuncio}));

    // Un cálculo rechazado deja a la vista los resultados anteriores, pero no los anuncia de
    // nuevo: el lector ya oyó el mensaje.
    Teclear("Tension2", "300");
    QTest::mouseClick(Hijo<QPushButton>(form, "Calcular"), Qt::LeftButton);
    ASSERT_EQ(respondedor.vistos.size(), 1u);
    EXPECT_EQ(respondedor.vistos[0].texto, QString::fromUtf8(MensajePotenciaExcedida.data()));
    EXPECT_EQ(apariciones.nombres.size(), 2);
    EXPECT_FALSE(notificacion->isVisible());
    respondedor.vistos.clear();

    // Borrar lo retira; un cálculo que se detiene antes de escribir nada no anuncia.
    QTest::mouseClick(Hijo<QPushButton>(form, "Borrar"), Qt::LeftButton);
    EXPECT_FALSE(notificacion->isVisible());
    Teclear("Tension1", "");
    QTest::mouseClick(Hijo<QPushButton>(form, "Calcular"), Qt::LeftButton);
    ASSERT_EQ(respondedor.vistos.size(), 1u);
    EXPECT_EQ(respondedor.vistos[0].texto, QString::fromUtf8(MensajeCajasVacias.data()));
    EXPECT_EQ(apariciones.nombres.size(), 2);
    EXPECT_FALSE(notificacion->isVisible());
}

} // namespace
