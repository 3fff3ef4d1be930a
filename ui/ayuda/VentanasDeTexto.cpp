#include "VentanasDeTexto.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>

using Ventanas::Barra;
using Ventanas::EnPixeles;
using Ventanas::Icono;
using Ventanas::Marco;
using Primero = FormaDeTexto::Primero;
using Puntero = FormaDeTexto::Puntero;
using BarraDelTexto = FormaDeTexto::Barra;

namespace {

QString TextoDelRecurso(const char* recurso) {
    QFile archivo(QString::fromUtf8(recurso));
    archivo.open(QIODevice::ReadOnly);
    return QString::fromUtf8(archivo.readAll());
}

QString Blancos(int n) { return QString(n, QLatin1Char(' ')); }

} // namespace

VentanaDeTexto::VentanaDeTexto(const FormaDeTexto& forma) : VentanaSecundaria(forma.Ventana) {
    auto* texto = new QPlainTextEdit(this);
    texto->setObjectName(QStringLiteral("Text1"));
    texto->setGeometry(EnPixeles(forma.Texto));
    texto->setReadOnly(true);
    texto->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    texto->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    texto->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    texto->setVerticalScrollBarPolicy(forma.BarraDelTexto == BarraDelTexto::Vertical
                                          ? Qt::ScrollBarAlwaysOn
                                          : Qt::ScrollBarAlwaysOff);
    if (forma.PunteroSobreTexto == Puntero::DeTexto)
        texto->viewport()->setCursor(Qt::IBeamCursor);
    texto->setPlainText(TextoDelRecurso(forma.Recurso));
    texto->moveCursor(QTextCursor::Start);

    auto* salir = new QPushButton(QStringLiteral("Salir"), this);
    salir->setObjectName(QStringLiteral("Salir"));
    salir->setGeometry(EnPixeles(forma.Salir));
    connect(salir, &QPushButton::clicked, this, &VentanaDeTexto::Salir_Click);

    QWidget* primero = forma.Enfocado == Primero::Texto ? static_cast<QWidget*>(texto) : salir;
    QWidget* segundo = forma.Enfocado == Primero::Texto ? static_cast<QWidget*>(salir) : texto;
    setTabOrder(primero, segundo);
    primero->setFocus();
}

void VentanaDeTexto::Salir_Click() { hide(); }

AyudaSignificado::AyudaSignificado()
    : VentanaDeTexto({.Ventana = {Blancos(43) + QStringLiteral("Significado"),
                                  {6915, 6225},
                                  Marco::Fijo,
                                  Barra::SinBoton,
                                  Icono::DeLaAplicacion},
                      .Texto = {120, 120, 6615, 5535},
                      .BarraDelTexto = BarraDelTexto::Vertical,
                      .Salir = {6000, 5760, 735, 375},
                      .Enfocado = Primero::Salir,
                      .PunteroSobreTexto = Puntero::Flecha,
                      .Recurso = ":/dalverin/ayuda/AyudaSignificado.txt"}) {
    setObjectName(QStringLiteral("AyudaSignificado"));
}

AyudaFormulas::AyudaFormulas()
    : VentanaDeTexto({.Ventana = {Blancos(50) + QStringLiteral("Fórmulas"),
                                  {7485, 4950},
                                  Marco::Fijo,
                                  Barra::SinBoton,
                                  Icono::DeLaAplicacion},
                      .Texto = {240, 240, 6975, 4095},
                      .BarraDelTexto = BarraDelTexto::Vertical,
                      .Salir = {6480, 4440, 735, 375},
                      .Enfocado = Primero::Salir,
                      .PunteroSobreTexto = Puntero::DeTexto,
                      .Recurso = ":/dalverin/ayuda/AyudaFormulas.txt"}) {
    setObjectName(QStringLiteral("AyudaFormulas"));
}

Form2::Form2()
    : VentanaDeTexto({.Ventana = {Blancos(49) + QStringLiteral("Código de Programación"),
                                  {9000, 3990},
                                  Marco::Redimensionable,
                                  Barra::ConBoton,
                                  Icono::Ninguno},
                      .Texto = {120, 120, 8655, 3135},
                      .BarraDelTexto = BarraDelTexto::Vertical,
                      .Salir = {8040, 3480, 735, 375},
                      .Enfocado = Primero::Salir,
                      .PunteroSobreTexto = Puntero::Flecha,
                      .Recurso = ":/dalverin/ayuda/Form2.txt"}) {
    setObjectName(QStringLiteral("Form2"));
}

Form3::Form3()
    : VentanaDeTexto({.Ventana = {Blancos(14) + QStringLiteral("Problemas Encontrados"),
                                  {4680, 3750},
                                  Marco::Fijo,
                                  Barra::SinBoton,
                                  Icono::DeLaAplicacion},
                      .Texto = {120, 120, 4335, 3015},
                      .BarraDelTexto = BarraDelTexto::Ninguna,
                      .Salir = {3600, 3240, 855, 375},
                      .Enfocado = Primero::Texto,
                      .PunteroSobreTexto = Puntero::Flecha,
                      .Recurso = ":/dalverin/ayuda/Form3.txt"}) {
    setObjectName(QStringLiteral("Form3"));
}
