#include "Form1.h"

#include "Boton.h"
#include "Calculo.h"
#include "Mensaje.h"
#include "Salirdeltrafo.h"
#include "Ventanas.h"
#include "ayuda/AutordelTrafo.h"
#include "ayuda/Ayuda123.h"
#include "ayuda/VentanasDeTexto.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <limits>
#include <vector>

namespace {

enum class Tipo { Boton, Caja, Etiqueta };

// Un control de la ventana; medidas en twips. Las cajas nombran la etiqueta de su símbolo,
// cuya ayuda las describe para los lectores de pantalla.
struct Control {
    Tipo tipo;
    const char* nombre;
    const char* texto; // leyenda de botones y etiquetas; etiqueta del símbolo de una caja
    int x, y, ancho, alto;
    int tabulacion; // solo botones y cajas: las etiquetas no toman el foco
    bool centrada = false;
    bool ajustada = false; // la etiqueta toma el tamaño de su texto
    const char* ayuda = nullptr;
};

constexpr Tipo B = Tipo::Boton;
constexpr Tipo C = Tipo::Caja;
constexpr Tipo E = Tipo::Etiqueta;

// Las secciones de alambre van en mm²: S1 = I1 / D, con D en A/mm².
// clang-format off
const Control Controles[] = {
    {B, "Calcular", "Calcular", 3120, 840, 975, 375, 5, false, false,
     "Calcula los parámetros del transformador.-"},
    {B, "Ayuda", "Ayuda", 7920, 120, 855, 375, 46, false, false, "Muestra la ayuda.-"},
    {B, "Salir", "Salir", 7920, 3240, 855, 375, 47, false, false, "Se sale de la aplicación.-"},
    {B, "Borrar", "Borrar", 6840, 3240, 855, 375, 48, false, false,
     "Borra todos los cálculos hechos para uno nuevo.-"},
    {B, "Autor", "Versión y Autor ", 7440, 600, 1335, 375, 49, false, false,
     "Muestra la versión y autor de la aplicación.-"},
    {B, "Problemasregistrados", "Problemas Encontrados", 7440, 1080, 1335, 495, 60},

    {C, "Frecuencia", "f", 480, 240, 855, 315, 1},
    {C, "Tension1", "V1", 2520, 240, 975, 285, 2},
    {C, "Tension2", "V2", 4440, 240, 975, 285, 3},
    {C, "Corriente2", "I2_0", 6240, 240, 975, 285, 4},
    {C, "Potencia", "P", 480, 1440, 975, 285, 6},
    {C, "Seccion", "S", 2520, 1440, 1215, 285, 7},
    {C, "Lado", "L", 4920, 1440, 1335, 285, 8},
    {C, "Nºesp1", "N1", 480, 1920, 975, 285, 9},
    {C, "Corriente1", "I1", 2520, 1920, 1215, 285, 10},
    {C, "Seccion1", "S1", 4920, 1920, 1335, 285, 11},
    {C, "SeccionNormalizada1", "SN1", 7320, 1920, 975, 285, 12},
    {C, "Nºesp2", "N2", 480, 2400, 975, 285, 13},
    {C, "Corrientedato", "I2_1", 2520, 2400, 1215, 285, 14},
    {C, "Seccion2", "S2", 4920, 2400, 1335, 285, 15},
    {C, "SeccionNormalizada2", "SN2", 7320, 2400, 975, 285, 16},
    {C, "DText1", "D1", 2520, 2880, 1215, 285, 50},
    {C, "DText2", "D2", 2520, 3360, 1215, 285, 51},
    {C, "AWG1Text", "AWG1", 4920, 2880, 1335, 285, 52},
    {C, "AWG2Text", "AWG2", 4920, 3360, 1335, 285, 53},

    {E, "f", "f :", 240, 240, 165, 555, 0, true, true, "f: es la frecuencia dada en Hertz (Hz).-"},
    {E, "Label22", "Hz", 1440, 240, 225, 195, 0, false, true},
    {E, "V1", "V1 :", 2160, 240, 285, 195, 0, true, true,
     "V1: es la tensión dada en el bobinado primario en  Voltios (V).-"},
    {E, "Label2", "V", 3600, 240, 255, 255, 0, false, false},
    {E, "V2", "V2 :", 4080, 240, 315, 195, 0, true, true,
     "V2: es la tensión dada en el bobinado secundario en Voltios (V).-"},
    {E, "Label4", "V", 5520, 240, 105, 195, 0, false, true},
    {E, "I2_0", "I2 :", 6000, 240, 225, 195, 0, true, true,
     "I2: es la corriente que circula en el bobinado  secundario en Amper (A).-"},
    {E, "I", "A", 7320, 240, 105, 195, 0, false, true},
    {E, "P", "P :", 120, 1440, 225, 195, 0, true, true,
     "P: es la potencia consumida dada en Watts (W).-"},
    {E, "VA", "VA", 1560, 1440, 225, 195, 0, false, true},
    {E, "S", "S :", 2160, 1440, 195, 195, 0, false, true,
     "S: es la sección transversal  del núcleo del transformador dada en cm² (cm²).-"},
    {E, "Label8", "cm²", 3840, 1440, 255, 195, 0, false, true},
    {E, "L", "L :", 4680, 1440, 195, 195, 0, true, true,
     "L: es el lado de la sección transversal  del núcleo del transformador  en cm (cm).-"},
    {E, "Label3", "cm", 6360, 1440, 210, 195, 0, false, true},
    {E, "N1", "N1 :", 120, 1920, 300, 195, 0, false, true,
     "N1: es el número de espiras del bobinado primario.-"},
    {E, "Label10", "Nº esp", 1560, 1920, 480, 195, 0, false, true},
    {E, "I1", "I1 :", 2160, 1920, 225, 195, 0, false, true,
     "I1: es la corriente que circula en el bobinado primario en Amper (A).-"},
    {E, "Label17", "A", 3840, 1920, 135, 195, 0, false, true},
    {E, "S1", "S1 :", 4560, 1920, 285, 195, 0, false, true,
     "S1: es la sección transversal  del bobinado primario  en mm² (mm²).-"},
    {E, "Label19", "mm²", 6360, 1920, 255, 195, 0, false, true},
    {E, "SN1", "SN1 :", 6855, 1920, 405, 195, 0, false, true,
     "SN1: es la sección transversal  normalizada del bobinado primario  en mm² (mm²).-"},
    {E, "Label1", "mm²", 8400, 1920, 255, 255, 0, false, false},
    {E, "N2", "N2 :", 120, 2400, 300, 195, 0, false, true,
     "N2: es el número de espiras del bobinado secundario.-"},
    {E, "Label12", "Nº esp", 1560, 2400, 480, 195, 0, false, true},
    {E, "I2_1", "I2 :", 2160, 2400, 255, 255, 0, false, false,
     "I2: es la corriente que circula en el bobinado  secundario en Amper (A).-"},
    {E, "Label18", "A", 3840, 2400, 135, 195, 0, false, true},
    {E, "S2", "S2 :", 4560, 2400, 285, 195, 0, false, true,
     "S2: es la sección transversal  del bobinado secundario  en mm² (mm²).-"},
    {E, "Label20", "mm²", 6360, 2400, 255, 195, 0, false, true},
    {E, "SN2", "SN2 :", 6840, 2400, 405, 195, 0, false, true,
     "SN2: es la sección transversal  normalizada del bobinado secundario en mm²(mm²).-"},
    {E, "Label7", "mm²", 8400, 2400, 255, 255, 0, false, false},
    {E, "D1", "D1 :", 2160, 2880, 300, 195, 0, false, true,
     "D1 : es el diámetro del alambre del bobinado primario en mm.-"},
    {E, "Label5", "mm", 3840, 2880, 240, 195, 0, false, true},
    {E, "AWG1", "AWG 1 :", 4260, 2880, 615, 195, 0, false, true,
     "AWG 1 : es el número en A.W.G.del bobinado primario.-"},
    {E, "D2", "D2 :", 2160, 3360, 300, 195, 0, false, true,
     "D2 : es el diámetro del alambre del bobinado secundario en mm.-"},
    {E, "Label6", "mm", 3840, 3360, 240, 195, 0, false, true},
    {E, "AWG2", "AWG 2 :", 4260, 3360, 615, 195, 0, false, true,
     "AWG 2 : es el número en A.W.G. del bobinado secundario.-"},
};
// clang-format on

QString Q(std::string_view texto) {
    return QString::fromUtf8(texto.data(), static_cast<qsizetype>(texto.size()));
}

} // namespace

Form1::Form1() {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Dalverin-Versión 1.00"));
    setWindowIcon(Ventanas::IconoDeLaAplicacion());
    resize(Ventanas::Px(9000), Ventanas::Px(3900));
    CrearControles();
    OrdenarTabulacion();
    DescribirParaLectoresDePantalla();
    ConectarBotones();
    MostrarHoja();
    cajas_.front()->setFocus();
}

void Form1::CrearControles() {
    for (const Control& c : Controles) {
        QWidget* w = nullptr;
        switch (c.tipo) {
        case Tipo::Boton:
            w = new Boton(QString::fromUtf8(c.texto), this);
            break;
        case Tipo::Caja: {
            auto* caja = new QLineEdit(this);
            caja->setMaxLength(std::numeric_limits<int>::max());
            w = caja;
            break;
        }
        case Tipo::Etiqueta: {
            auto* etiqueta = new QLabel(QString::fromUtf8(c.texto), this);
            etiqueta->setAlignment(Qt::AlignTop | (c.centrada ? Qt::AlignHCenter : Qt::AlignLeft));
            w = etiqueta;
            break;
        }
        }
        w->setObjectName(QString::fromUtf8(c.nombre));
        w->setGeometry(Ventanas::Rect(c.x, c.y, c.ancho, c.alto));
        if (c.ajustada)
            w->adjustSize();
        else if (c.tipo == Tipo::Etiqueta && w->sizeHint().width() > w->width())
            // Medidas pensadas para otra letra: una unidad cortada ("mn" por "mm²") no se lee.
            w->resize(w->sizeHint().width(), w->height());
        if (c.ayuda != nullptr)
            w->setToolTip(QString::fromUtf8(c.ayuda));
    }
    for (std::size_t k = 0; k < CamposHoja.size(); ++k)
        cajas_[k] = findChild<QLineEdit*>(Q(CamposHoja[k].Nombre));
    borrar_ = findChild<QPushButton*>(QStringLiteral("Borrar"));
}

void Form1::OrdenarTabulacion() {
    std::vector<const Control*> enfocables;
    for (const Control& c : Controles)
        if (c.tipo != Tipo::Etiqueta)
            enfocables.push_back(&c);
    std::sort(enfocables.begin(), enfocables.end(),
              [](const Control* a, const Control* b) { return a->tabulacion < b->tabulacion; });
    QWidget* anterior = nullptr;
    for (const Control* c : enfocables) {
        QWidget* actual = findChild<QWidget*>(QString::fromUtf8(c->nombre));
        if (anterior != nullptr)
            setTabOrder(anterior, actual);
        anterior = actual;
    }
}

void Form1::DescribirParaLectoresDePantalla() {
    for (const Control& c : Controles) {
        QWidget* w = findChild<QWidget*>(QString::fromUtf8(c.nombre));
        if (c.tipo == Tipo::Boton) {
            w->setAccessibleDescription(w->toolTip());
        } else if (c.tipo == Tipo::Caja) {
            const CampoHoja& campo = *BuscarCampo(c.nombre);
            QString nombre = Q(campo.Simbolo);
            if (!campo.Unidad.empty())
                nombre += QStringLiteral(" (") + Q(campo.Unidad) + QStringLiteral(")");
            w->setAccessibleName(nombre);
            w->setAccessibleDescription(findChild<QLabel*>(QString::fromUtf8(c.texto))->toolTip());
        }
    }
}

void Form1::ConectarBotones() {
    const std::pair<const char*, void (Form1::*)()> manejadores[] = {
        {"Calcular", &Form1::Calcular_Click},
        {"Borrar", &Form1::Borrar_Click},
        {"Ayuda", &Form1::Ayuda_Click},
        {"Autor", &Form1::Autor_Click},
        {"Problemasregistrados", &Form1::Problemasregistrados_Click},
        {"Salir", &Form1::Salir_Click},
    };
    for (const auto& [nombre, manejador] : manejadores)
        connect(findChild<QPushButton*>(QString::fromUtf8(nombre)), &QPushButton::clicked, this,
                manejador);
}

void Form1::LeerCajas() {
    for (std::size_t k = 0; k < CamposHoja.size(); ++k)
        hoja_.*CamposHoja[k].Campo = cajas_[k]->text().toStdString();
}

void Form1::MostrarHoja() {
    for (std::size_t k = 0; k < CamposHoja.size(); ++k) {
        const QString texto = Q(hoja_.*CamposHoja[k].Campo);
        // Solo se toca lo que cambia, para no mover el cursor de una caja que no se escribió.
        if (cajas_[k]->text() != texto)
            cajas_[k]->setText(texto);
    }
    borrar_->setVisible(hoja_.BorrarVisible);
}

void Form1::AvisoEnPantalla::Mostrar(std::string_view texto) {
    ventana_.MostrarHoja();
    MostrarMensaje(&ventana_, Q(texto));
}

void Form1::closeEvent(QCloseEvent* evento) {
    // El cuadro de cierre termina la aplicación sin preguntar y se lleva las demás ventanas.
    evento->accept();
    Ventanas::TerminarAplicacion();
}

// Manejadores de los botones. El listado de Form2 empieza en esta línea: se arma al
// construir a partir de este archivo.

void Form1::Calcular_Click() {
    LeerCajas();
    Calcular(hoja_, aviso_);
    MostrarHoja();
}

void Form1::Borrar_Click() {
    hoja_ = HojaTrafo{};
    MostrarHoja();
}

void Form1::Ayuda_Click() { Ventanas::Mostrar<Ayuda123>(); }

void Form1::Autor_Click() { Ventanas::Mostrar<AutordelTrafo>(); }

void Form1::Problemasregistrados_Click() { Ventanas::Mostrar<Form3>(); }

void Form1::Salir_Click() { Ventanas::Mostrar<Salirdeltrafo>(); }
