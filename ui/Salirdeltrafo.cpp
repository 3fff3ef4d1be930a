#include "Salirdeltrafo.h"

#include <QLabel>
#include <QPushButton>

using Ventanas::EnPixeles;

Salirdeltrafo::Salirdeltrafo()
    : VentanaSecundaria({QStringLiteral("            Salir"), TamanoTwips{2595, 1155},
                         Ventanas::Marco::Fijo, Ventanas::Barra::ConBoton,
                         Ventanas::Icono::DeLaAplicacion}) {
    setObjectName(QStringLiteral("Salirdeltrafo"));

    auto* pregunta = new QLabel(QStringLiteral("¿Deseas salir de la aplicación?"), this);
    pregunta->setObjectName(QStringLiteral("Label1"));
    pregunta->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    pregunta->setGeometry(EnPixeles(RectTwips{120, 120, 2205, 195}));
    pregunta->adjustSize();

    auto* si = new QPushButton(QStringLiteral("Si"), this);
    si->setObjectName(QStringLiteral("Si"));
    si->setGeometry(EnPixeles(RectTwips{240, 480, 800, 400}));
    auto* no = new QPushButton(QStringLiteral("No"), this);
    no->setObjectName(QStringLiteral("No"));
    no->setGeometry(EnPixeles(RectTwips{1560, 480, 800, 400}));
    setTabOrder(si, no);
    si->setFocus();

    connect(si, &QPushButton::clicked, this, &Salirdeltrafo::Si_Click);
    connect(no, &QPushButton::clicked, this, &Salirdeltrafo::No_Click);
}

void Salirdeltrafo::Si_Click() { Ventanas::TerminarAplicacion(); }

void Salirdeltrafo::No_Click() { hide(); }
