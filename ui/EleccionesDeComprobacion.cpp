/*
 * Builds a form with one labelled control per check option and keeps the resulting choice in step
 * with it. Control goes two ways: Poner writes a choice into the controls silently, while a user's
 * change goes through Leer, which reads every control back, records any error and then notifies
 * the owner. Both depend on listas_ and escritas_ having exactly one non-null entry per option.
 */
#include "EleccionesDeComprobacion.h"

#include "QtTexto.h"
#include "Ventanas.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

#include <string_view>
#include <vector>

EleccionesDeComprobacion::EleccionesDeComprobacion(const Formato& formato, QWidget* padre)
    : QWidget(padre), formato_(formato) {
    auto* disposicion = new QFormLayout(this);
    disposicion->setContentsMargins(0, 0, 0, 0);
    for (std::size_t k = 0; k < OpcionesDeEleccion.size(); ++k) {
        const OpcionDeEleccion& opcion = OpcionesDeEleccion[k];
        QWidget* caja;
        if (opcion.Lista != nullptr) {
            auto* lista = new QComboBox(this);
            for (const std::string_view valor : opcion.Lista())
                lista->addItem(Q(valor));
            Ventanas::DecirLoElegido(*lista);
            // activated fires only for the user's own selection, as textEdited does for typing, so
            // Poner can fill the controls without setting off Leer.
            connect(lista, &QComboBox::activated, this, [this, k] { Leer(k); });
            listas_[k] = lista;
            caja = lista;
        } else {
            // Sin lista, se escribe: la temperatura. Una caja, no una lista sin nada que abrir.
            auto* escrita = new QLineEdit(this);
            connect(escrita, &QLineEdit::textEdited, this, [this, k] { Leer(k); });
            escritas_[k] = escrita;
            caja = escrita;
        }
        caja->setObjectName(Q(opcion.Nombre));
        caja->setToolTip(Q(opcion.Descripcion));
        caja->setAccessibleName(Q(opcion.Etiqueta));
        auto* etiqueta = new QLabel(Q(opcion.Etiqueta), this);
        etiqueta->setBuddy(caja);
        disposicion->addRow(etiqueta, caja);
    }
    // Must come after the loop, since Poner uses the control of every option.
    Poner(eleccion_);
}

void EleccionesDeComprobacion::Poner(const Eleccion& eleccion) {
    eleccion_ = eleccion;
    error_.clear();
    for (std::size_t k = 0; k < OpcionesDeEleccion.size(); ++k) {
        const QString texto = Q(OpcionesDeEleccion[k].Escribir(eleccion, formato_));
        if (QLineEdit* escrita = escritas_[k]) {
            escrita->setText(texto);
            escrita->setCursorPosition(0);
            continue;
        }
        QComboBox* lista = listas_[k];
        // The match ignores case; a text not in the list gives index -1, which leaves the list
        // with nothing selected.
        lista->setCurrentIndex(lista->findText(texto, Qt::MatchFixedString));
    }
}

QString EleccionesDeComprobacion::Texto(std::size_t k) const {
    return escritas_[k] != nullptr ? escritas_[k]->text() : listas_[k]->currentText();
}

// Se leen las cinco, en orden, sobre la que había: la que no sirve deja su mensaje y, en su
// lugar, la de antes.
void EleccionesDeComprobacion::Leer(std::size_t cambiada) {
    error_.clear();
    Eleccion nueva = eleccion_;
    for (std::size_t k = 0; k < OpcionesDeEleccion.size(); ++k) {
        const std::string texto = Texto(k).toStdString();
        // Elegir runs even after an earlier failure, so later options are still read; only the
        // first message is kept.
        if (const auto mensaje = OpcionesDeEleccion[k].Elegir(texto, formato_, nueva);
            mensaje && error_.isEmpty())
            error_ = Q(*mensaje);
    }
    eleccion_ = nueva;
    ultimoCambio_ =
        Q(OpcionesDeEleccion[cambiada].Etiqueta) + QStringLiteral(": ") + Texto(cambiada).trimmed();
    // Called last, so the owner already finds the new choice, error and last change when it asks.
    if (alCambiar)
        alCambiar();
}
