/*
 * Builds a small fixed window with a question and two buttons from the constants in
 * TablaSalirdeltrafo, and connects each button to its handler. Either answer leaves the window
 * hidden if the application goes on running.
 */
#include "Salirdeltrafo.h"

#include "TablasDeVentanas.h"

#include <QLabel>
#include <QPushButton>

using Ventanas::EnPixeles;
using namespace TablaSalirdeltrafo;

Salirdeltrafo::Salirdeltrafo()
    : VentanaSecundaria({Ventanas::TituloCon(Titulo), Cliente, Ventanas::Marco::Fijo,
                         Ventanas::Barra::ConBoton, Ventanas::Icono::DeLaAplicacion}) {
    setObjectName(QString::fromUtf8(TablaSalirdeltrafo::Nombre));

    auto* pregunta = new QLabel(QString::fromUtf8(Pregunta.Leyenda), this);
    pregunta->setObjectName(QString::fromUtf8(Pregunta.Nombre));
    pregunta->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    pregunta->setGeometry(EnPixeles(Pregunta.Lugar));
    // adjustSize keeps the corner set by setGeometry and replaces the size with the one the text
    // needs, so it has to come second.
    pregunta->adjustSize();

    const auto crear = [this](const ControlFijo& control) {
        auto* boton = new QPushButton(QString::fromUtf8(control.Leyenda), this);
        boton->setObjectName(QString::fromUtf8(control.Nombre));
        boton->setGeometry(EnPixeles(control.Lugar));
        return boton;
    };
    QPushButton* si = crear(Si);
    QPushButton* no = crear(No);
    // Tab order and initial focus both start at Si, so the keyboard reaches it first.
    setTabOrder(si, no);
    si->setFocus();

    connect(si, &QPushButton::clicked, this, &Salirdeltrafo::Si_Click);
    connect(no, &QPushButton::clicked, this, &Salirdeltrafo::No_Click);
}

// Si un diseño sin guardar pide seguir, la pregunta se va como con "No".
void Salirdeltrafo::Si_Click() {
    if (!Ventanas::TerminarAplicacion())
        hide();
}

void Salirdeltrafo::No_Click() { hide(); }
