#include "Ayuda123.h"

#include "VentanasDeTexto.h"

#include <QPushButton>

Ayuda123::Ayuda123()
    : VentanaSecundaria({QStringLiteral("                 Ayuda"), TamanoTwips{3255, 1635},
                         Ventanas::Marco::Fijo, Ventanas::Barra::SinBoton,
                         Ventanas::Icono::DeLaAplicacion}) {
    setObjectName(QStringLiteral("Ayuda123"));
    struct Orden {
        const char* nombre;
        const char* leyenda;
        RectTwips lugar;
        void (Ayuda123::*alPulsar)();
    };
    // En el orden de tabulación.
    const Orden ordenes[] = {
        {"Formulas", "Fórmulas", {1800, 240, 1320, 500}, &Ayuda123::Formulas_Click},
        {"Significado", "Significado", {120, 240, 1320, 500}, &Ayuda123::Significado_Click},
        {"Salir", "Salir", {2280, 960, 855, 500}, &Ayuda123::Salir_Click},
        // "Programaión", sin la c, es la leyenda de siempre: no es una errata que corregir.
        {"Código", "Código de Programaión", {120, 960, 1935, 500}, &Ayuda123::Código_Click},
    };
    QPushButton* anterior = nullptr;
    for (const Orden& o : ordenes) {
        auto* boton = new QPushButton(QString::fromUtf8(o.leyenda), this);
        boton->setObjectName(QString::fromUtf8(o.nombre));
        boton->setGeometry(Ventanas::EnPixeles(o.lugar));
        connect(boton, &QPushButton::clicked, this, o.alPulsar);
        if (anterior != nullptr)
            setTabOrder(anterior, boton);
        else
            boton->setFocus();
        anterior = boton;
    }
}

void Ayuda123::Significado_Click() { Ventanas::Mostrar<AyudaSignificado>(); }
void Ayuda123::Formulas_Click() { Ventanas::Mostrar<AyudaFormulas>(); }
void Ayuda123::Código_Click() { Ventanas::Mostrar<Form2>(); }
void Ayuda123::Salir_Click() { hide(); }
