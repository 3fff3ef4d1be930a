/*
 * Builds read-only text windows through one shared constructor: a table supplies the title,
 * geometry, names and resource file, and each subclass pairs its own table with a frame, taskbar
 * and icon choice. The text is loaded once, during construction, so a window hidden with Salir and
 * shown again doesn't read it a second time.
 */
#include "VentanasDeTexto.h"

#include "TablasDeVentanas.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>

using TablaTextos::Primero;
using TablaTextos::Puntero;
using Ventanas::Barra;
using Ventanas::EnPixeles;
using Ventanas::Icono;
using Ventanas::Marco;

namespace {

// The bytes are decoded as UTF-8. A resource that can't be opened gives an empty string, so the
// window appears with an empty box.
QString TextoDelRecurso(const char* archivo) {
    QFile recurso(QStringLiteral(":/dalverin/ayuda/") + QString::fromUtf8(archivo));
    recurso.open(QIODevice::ReadOnly);
    return QString::fromUtf8(recurso.readAll());
}

} // namespace

VentanaDeTexto::VentanaDeTexto(const TablaTextos::Ventana& tabla, Marco marco, Barra barra,
                               Icono icono)
    : VentanaSecundaria({Ventanas::TituloCon(tabla.Titulo), tabla.Cliente, marco, barra, icono}) {
    setObjectName(QString::fromUtf8(tabla.Nombre));
    auto* texto = new QPlainTextEdit(this);
    texto->setObjectName(QStringLiteral("Text1"));
    texto->setAccessibleName(QString::fromUtf8(tabla.NombreDelTexto));
    texto->setGeometry(EnPixeles(tabla.Texto));
    texto->setReadOnly(true);
    // This has to follow setReadOnly, which replaces the interaction flags with its own.
    texto->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    texto->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    texto->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    texto->setVerticalScrollBarPolicy(tabla.BarraDelTexto == TablaTextos::Barra::Vertical
                                          ? Qt::ScrollBarAlwaysOn
                                          : Qt::ScrollBarAlwaysOff);
    // The cursor goes on the viewport because that child widget is what lies under the pointer
    // over the text.
    if (tabla.PunteroSobreTexto == Puntero::DeTexto)
        texto->viewport()->setCursor(Qt::IBeamCursor);
    texto->setPlainText(TextoDelRecurso(tabla.Archivo));
    texto->moveCursor(QTextCursor::Start);

    auto* salir = new QPushButton(QString::fromUtf8(TablaTextos::LeyendaDeSalir), this);
    salir->setObjectName(QString::fromUtf8(TablaTextos::NombreDeSalir));
    salir->setGeometry(EnPixeles(tabla.Salir));
    connect(salir, &QPushButton::clicked, this, &VentanaDeTexto::Salir_Click);

    // Primero::Texto gives the order Text1, Salir; otherwise it is Salir, Text1. The casts give
    // both branches a common pointer type.
    QWidget* primero = tabla.Enfocado == Primero::Texto ? static_cast<QWidget*>(texto) : salir;
    QWidget* segundo = tabla.Enfocado == Primero::Texto ? static_cast<QWidget*>(salir) : texto;
    setTabOrder(primero, segundo);
    primero->setFocus();
}

void VentanaDeTexto::Salir_Click() { hide(); }

AyudaSignificado::AyudaSignificado()
    : VentanaDeTexto(TablaTextos::AyudaSignificado, Marco::Fijo, Barra::SinBoton,
                     Icono::DeLaAplicacion) {}

AyudaFormulas::AyudaFormulas()
    : VentanaDeTexto(TablaTextos::AyudaFormulas, Marco::Fijo, Barra::SinBoton,
                     Icono::DeLaAplicacion) {}

Form2::Form2()
    : VentanaDeTexto(TablaTextos::Form2, Marco::Redimensionable, Barra::ConBoton, Icono::Ninguno) {}

Form3::Form3()
    : VentanaDeTexto(TablaTextos::Form3, Marco::Fijo, Barra::SinBoton, Icono::DeLaAplicacion) {}
