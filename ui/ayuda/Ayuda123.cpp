/*
 * Builds a fixed-size help menu from a table of buttons, each tied to an action that Pulsar turns
 * into showing a text window or hiding the menu itself. The text windows come from
 * Ventanas::Mostrar, so pressing a button again brings the existing window to the front instead of
 * creating a second one.
 */
#include "Ayuda123.h"

#include "TablasDeVentanas.h"
#include "VentanasDeTexto.h"

#include <QPushButton>

using namespace TablaAyuda123;

Ayuda123::Ayuda123()
    : VentanaSecundaria({Ventanas::TituloCon(Titulo), Cliente, Ventanas::Marco::Fijo,
                         Ventanas::Barra::SinBoton, Ventanas::Icono::DeLaAplicacion}) {
    setObjectName(QString::fromUtf8(TablaAyuda123::Nombre));
    QPushButton* anterior = nullptr;
    for (const TablaAyuda123::Boton& b : Botones) {
        auto* boton = new QPushButton(QString::fromUtf8(b.Control.Leyenda), this);
        boton->setObjectName(QString::fromUtf8(b.Control.Nombre));
        boton->setGeometry(Ventanas::EnPixeles(b.Control.Lugar));
        connect(boton, &QPushButton::clicked, this,
                [this, accion = b.AlPulsar] { Pulsar(accion); });
        // Chaining each button after the previous one makes Tab follow the order of the table; the
        // first button has no predecessor and takes the focus.
        if (anterior != nullptr)
            setTabOrder(anterior, boton);
        else
            boton->setFocus();
        anterior = boton;
    }
}

void Ayuda123::Pulsar(Accion accion) {
    switch (accion) {
    case Accion::Significado:
        return Significado_Click();
    case Accion::Formulas:
        return Formulas_Click();
    case Accion::Codigo:
        return Código_Click();
    case Accion::Salir:
        return Salir_Click();
    }
}

void Ayuda123::Significado_Click() { Ventanas::Mostrar<AyudaSignificado>(); }
void Ayuda123::Formulas_Click() { Ventanas::Mostrar<AyudaFormulas>(); }
void Ayuda123::Código_Click() { Ventanas::Mostrar<Form2>(); }
void Ayuda123::Salir_Click() { hide(); }
