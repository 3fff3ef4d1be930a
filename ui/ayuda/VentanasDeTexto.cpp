#include "VentanasDeTexto.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>

using Ventanas::Barra;
using Ventanas::Icono;
using Ventanas::Marco;
using Ventanas::Px;

namespace {

QString TextoDelRecurso(const char* recurso) {
    QFile archivo(QString::fromUtf8(recurso));
    archivo.open(QIODevice::ReadOnly);
    return QString::fromUtf8(archivo.readAll());
}

QString Blancos(int n) { return QString(n, QLatin1Char(' ')); }

QRect EnPixeles(const QRect& twips) {
    return Ventanas::Rect(twips.x(), twips.y(), twips.width(), twips.height());
}

} // namespace

VentanaDeTexto::VentanaDeTexto(const FormaDeTexto& forma) : VentanaSecundaria(forma.Ventana) {
    auto* texto = new QPlainTextEdit(this);
    texto->setObjectName(QStringLiteral("Text1"));
    texto->setGeometry(EnPixeles(forma.Texto));
    texto->setReadOnly(true);
    texto->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    texto->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    texto->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    texto->setVerticalScrollBarPolicy(forma.BarraVertical ? Qt::ScrollBarAlwaysOn
                                                          : Qt::ScrollBarAlwaysOff);
    if (forma.CursorDeTexto)
        texto->viewport()->setCursor(Qt::IBeamCursor);
    texto->setPlainText(TextoDelRecurso(forma.Recurso));
    texto->moveCursor(QTextCursor::Start);

    auto* salir = new QPushButton(QStringLiteral("Salir"), this);
    salir->setObjectName(QStringLiteral("Salir"));
    salir->setGeometry(EnPixeles(forma.Salir));
    connect(salir, &QPushButton::clicked, this, &VentanaDeTexto::Salir_Click);

    QWidget* primero = forma.TextoPrimero ? static_cast<QWidget*>(texto) : salir;
    QWidget* segundo = forma.TextoPrimero ? static_cast<QWidget*>(salir) : texto;
    setTabOrder(primero, segundo);
    primero->setFocus();
}

void VentanaDeTexto::Salir_Click() { hide(); }

AyudaSignificado::AyudaSignificado()
    : VentanaDeTexto({{Blancos(43) + QStringLiteral("Significado"), QSize(Px(6915), Px(6225)),
                       Marco::Fijo, Barra::SinBoton, Icono::DeLaAplicacion},
                      QRect(120, 120, 6615, 5535),
                      true,
                      QRect(6000, 5760, 735, 375),
                      false,
                      false,
                      ":/dalverin/ayuda/AyudaSignificado.txt"}) {
    setObjectName(QStringLiteral("AyudaSignificado"));
}

AyudaFormulas::AyudaFormulas()
    : VentanaDeTexto({{Blancos(50) + QStringLiteral("Fórmulas"), QSize(Px(7485), Px(4950)),
                       Marco::Fijo, Barra::SinBoton, Icono::DeLaAplicacion},
                      QRect(240, 240, 6975, 4095),
                      true,
                      QRect(6480, 4440, 735, 375),
                      false,
                      true,
                      ":/dalverin/ayuda/AyudaFormulas.txt"}) {
    setObjectName(QStringLiteral("AyudaFormulas"));
}

Form2::Form2()
    : VentanaDeTexto(
          {{Blancos(49) + QStringLiteral("Código de Programación"), QSize(Px(9000), Px(3990)),
            Marco::Redimensionable, Barra::ConBoton, Icono::Ninguno},
           QRect(120, 120, 8655, 3135),
           true,
           QRect(8040, 3480, 735, 375),
           false,
           false,
           ":/dalverin/ayuda/Form2.txt"}) {
    setObjectName(QStringLiteral("Form2"));
}

Form3::Form3()
    : VentanaDeTexto(
          {{Blancos(14) + QStringLiteral("Problemas Encontrados"), QSize(Px(4680), Px(3750)),
            Marco::Fijo, Barra::SinBoton, Icono::DeLaAplicacion},
           QRect(120, 120, 4335, 3015),
           false,
           QRect(3600, 3240, 855, 375),
           true,
           false,
           ":/dalverin/ayuda/Form3.txt"}) {
    setObjectName(QStringLiteral("Form3"));
}
