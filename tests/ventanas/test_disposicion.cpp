// La disposición en twips de cada ventana, con letras y escalas de escritorios de verdad: cada
// leyenda cabe en su control, ningún control se sale del área cliente, ninguna etiqueta pisa
// otro control, y las ventanas conservan su letra de 8 puntos aunque el escritorio use otra.
// Las escalas de pantalla (QT_SCALE_FACTOR) se prueban en corridas aparte: ver
// tests/CMakeLists.txt.

#include "Aplicacion.h"
#include "Boton.h"
#include "DetalleDelDiseno.h"
#include "Form1.h"
#include "PruebasVentanas.h"
#include "Salirdeltrafo.h"
#include "ayuda/AutordelTrafo.h"
#include "ayuda/Ayuda123.h"
#include "ayuda/VentanasDeTexto.h"

#include <QFontInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include <functional>
#include <sstream>
#include <string>
#include <tuple>

namespace {

std::string Texto(const QRect& r) {
    std::ostringstream os;
    os << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
    return os.str();
}

struct VentanaAProbar {
    const char* nombre;
    std::function<QWidget&()> mostrar;
};

const VentanaAProbar ventanasAProbar[] = {
    {"Form1", []() -> QWidget& { return MostrarVentanaPrincipal(FormatoDelUsuario()); }},
    {"Salirdeltrafo", []() -> QWidget& { return Ventanas::Mostrar<Salirdeltrafo>(); }},
    {"Ayuda123", []() -> QWidget& { return Ventanas::Mostrar<Ayuda123>(); }},
    {"AyudaSignificado", []() -> QWidget& { return Ventanas::Mostrar<AyudaSignificado>(); }},
    {"AyudaFormulas", []() -> QWidget& { return Ventanas::Mostrar<AyudaFormulas>(); }},
    {"Form2", []() -> QWidget& { return Ventanas::Mostrar<Form2>(); }},
    {"Form3", []() -> QWidget& { return Ventanas::Mostrar<Form3>(); }},
    {"AutordelTrafo", []() -> QWidget& { return Ventanas::Mostrar<AutordelTrafo>(); }},
    // Con todas sus cifras a la vista.
    {"DetalleDelDiseno",
     []() -> QWidget& {
         auto& ventana = Ventanas::Mostrar<DetalleDelDiseno>();
         ventana.MostrarHoja(HojaDelNucleo("50", "220", "12", "2", FormatoDelUsuario()).value(),
                             FormatoDelUsuario());
         return ventana;
     }},
};

void PrintTo(const VentanaAProbar& v, std::ostream* os) { *os << v.nombre; }

// La letra de la aplicación cuando se crean las ventanas: la que dejó el arranque, o la de un
// escritorio con letra de 13 puntos, puesta como la pone un tema (también por clase de control).
enum class LetraDelEscritorio { DelArranque, DeTrecePuntos };

void PrintTo(LetraDelEscritorio letra, std::ostream* os) {
    *os << (letra == LetraDelEscritorio::DeTrecePuntos ? "13 puntos" : "la del arranque");
}

using Caso = std::tuple<VentanaAProbar, LetraDelEscritorio>;

class Disposicion : public ConVentanas, public testing::WithParamInterface<Caso> {
protected:
    void SetUp() override {
        // La escala pedida tiene que haberse aplicado, o la corrida no prueba esa escala.
        const QString escala = qEnvironmentVariable("QT_SCALE_FACTOR");
        if (!escala.isEmpty()) {
            ASSERT_DOUBLE_EQ(QGuiApplication::primaryScreen()->devicePixelRatio(),
                             escala.toDouble());
        }
        if (std::get<1>(GetParam()) == LetraDelEscritorio::DeTrecePuntos) {
            QFont letra = anterior_;
            letra.setPointSizeF(13);
            QApplication::setFont(letra);
            for (const char* clase : {"QLabel", "QPushButton", "QLineEdit", "QPlainTextEdit"})
                QApplication::setFont(letra, clase);
        }
        ventana_ = &std::get<0>(GetParam()).mostrar();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(ventana_));
    }
    void TearDown() override {
        ConVentanas::TearDown();
        QApplication::setFont(anterior_);
    }

    QList<QWidget*> Controles() const {
        return ventana_->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    }

    const QFont anterior_ = QApplication::font();
    QWidget* ventana_ = nullptr;
};

// El lugar donde el botón escribe su leyenda, como lo calcula el estilo al pintarlo.
QRect ZonaDeLeyenda(const QPushButton& boton) {
    QStyleOptionButton opcion;
    opcion.initFrom(&boton);
    opcion.text = boton.text();
    if (boton.autoDefault())
        opcion.features |= QStyleOptionButton::AutoDefaultButton;
    if (boton.isDefault())
        opcion.features |= QStyleOptionButton::DefaultButton;
    return boton.style()->subElementRect(QStyle::SE_PushButtonContents, &opcion, &boton);
}

TEST_P(Disposicion, CadaLeyendaCabeEnSuControl) {
    for (QWidget* control : Controles()) {
        const std::string nombre = control->objectName().toStdString();
        const QFontMetrics medidas = control->fontMetrics();
        if (auto* etiqueta = qobject_cast<QLabel*>(control);
            etiqueta && !etiqueta->text().isEmpty()) {
            const QRect zona = etiqueta->contentsRect();
            const QStringList renglones = etiqueta->text().split('\n');
            for (const QString& renglon : renglones)
                EXPECT_LE(medidas.horizontalAdvance(renglon), zona.width())
                    << nombre << ": \"" << renglon.toStdString() << "\" no cabe en " << Texto(zona);
            EXPECT_LE((renglones.size() - 1) * medidas.lineSpacing() + medidas.height(),
                      zona.height())
                << nombre << " en " << Texto(zona);
        } else if (auto* boton = qobject_cast<QPushButton*>(control)) {
            // Un Boton parte su leyenda en renglones cuando no cabe en uno, y la escribe donde
            // él dice, sin pisar el marco; los demás, en un renglón donde la pone el estilo.
            const auto* partido = dynamic_cast<Boton*>(boton);
            const QRect zona = partido ? partido->ZonaDeLeyenda() : ZonaDeLeyenda(*boton);
            if (partido) {
                const int marco = boton->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
                EXPECT_TRUE(boton->rect().adjusted(marco, marco, -marco, -marco).contains(zona))
                    << nombre << ": la leyenda en " << Texto(zona) << " pisa el marco de "
                    << Texto(boton->rect());
            }
            const int banderas = Qt::AlignCenter | (partido ? Qt::TextWordWrap : 0);
            const QRect ocupa = medidas.boundingRect(zona, banderas, boton->text());
            EXPECT_LE(ocupa.width(), zona.width())
                << nombre << ": \"" << boton->text().toStdString() << "\" no cabe en "
                << Texto(zona);
            EXPECT_LE(ocupa.height(), zona.height())
                << nombre << ": \"" << boton->text().toStdString() << "\" no cabe en "
                << Texto(zona);
        }
    }
}

TEST_P(Disposicion, NingunControlSeSaleDelAreaCliente) {
    for (const QWidget* control : Controles())
        EXPECT_TRUE(ventana_->rect().contains(control->geometry()))
            << control->objectName().toStdString() << " en " << Texto(control->geometry())
            << " fuera de " << Texto(ventana_->rect());
}

TEST_P(Disposicion, NingunaEtiquetaPisaOtroControl) {
    const QList<QWidget*> controles = Controles();
    for (const QWidget* control : controles) {
        if (qobject_cast<const QLabel*>(control) == nullptr)
            continue;
        for (const QWidget* otro : controles)
            if (otro != control) {
                EXPECT_FALSE(control->geometry().intersects(otro->geometry()))
                    << control->objectName().toStdString() << " en " << Texto(control->geometry())
                    << " pisa a " << otro->objectName().toStdString() << " en "
                    << Texto(otro->geometry());
            }
    }
}

TEST_P(Disposicion, LaVentanaConservaSuLetraDeOchoPuntos) {
    const QFont& suya = ventana_->font();
    EXPECT_EQ(suya.pointSizeF(), 8.0);
    EXPECT_EQ(QFontInfo(suya).family(), "Liberation Sans");
    // Cada control con la letra de la ventana, salvo las etiquetas de la ventana del autor,
    // que llevan la suya.
    for (const QWidget* control : ventana_->findChildren<QWidget*>()) {
        if (!qobject_cast<const QLabel*>(control) && !qobject_cast<const QPushButton*>(control) &&
            !qobject_cast<const QLineEdit*>(control) &&
            !qobject_cast<const QPlainTextEdit*>(control))
            continue;
        const std::string nombre = control->objectName().toStdString();
        EXPECT_EQ(QFontInfo(control->font()).family(), "Liberation Sans") << nombre;
        if (!control->testAttribute(Qt::WA_SetFont)) {
            EXPECT_EQ(control->font().pointSizeF(), 8.0) << nombre;
        }
    }
}

// Los mensajes no tienen disposición fija: se miden solos y siguen la letra del escritorio,
// que el arranque deja como estaba.
TEST(LetraDeLaAplicacion, ElArranqueNoLaCambiaYLaSiguenLosMensajes) {
    EXPECT_EQ(QApplication::font(), LetraAntesDelArranque());
    const QFont anterior = QApplication::font();
    QFont trece = anterior;
    trece.setPointSizeF(13);
    QApplication::setFont(trece);
    Form1* form = &MostrarVentanaPrincipal(FormatoDelUsuario());
    qreal puntos = 0;
    bool cabe = false;
    QTimer::singleShot(0, [&] {
        auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(caja, nullptr);
        const QLabel* texto = caja->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        ASSERT_NE(texto, nullptr);
        puntos = texto->font().pointSizeF();
        // El texto parte renglones: cabe si su alto, a ese ancho, entra en la etiqueta.
        cabe = texto->heightForWidth(texto->width()) <= texto->height();
        caja->button(QMessageBox::Ok)->click();
    });
    QTest::mouseClick(form->findChild<QPushButton*>(QStringLiteral("Calcular")), Qt::LeftButton);
    EXPECT_EQ(puntos, 13.0);
    EXPECT_TRUE(cabe);
    Ventanas::DestruirTodas();
    QApplication::setFont(anterior);
}

std::string NombreDelCaso(const testing::TestParamInfo<Caso>& info) {
    return std::string(std::get<0>(info.param).nombre) +
           (std::get<1>(info.param) == LetraDelEscritorio::DeTrecePuntos ? "_13pt"
                                                                         : "_del_arranque");
}

INSTANTIATE_TEST_SUITE_P(Ventanas, Disposicion,
                         testing::Combine(testing::ValuesIn(ventanasAProbar),
                                          testing::Values(LetraDelEscritorio::DelArranque,
                                                          LetraDelEscritorio::DeTrecePuntos)),
                         NombreDelCaso);

} // namespace
