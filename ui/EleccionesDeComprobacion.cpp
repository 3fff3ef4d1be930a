/*
 * Builds one labelled combo box per entry of OpcionesDeEleccion and keeps the boxes and the
 * current choice in step. Poner writes a choice into the boxes, and Leer reads the boxes back
 * after a user's change and then notifies the owner. Boxes and options share the same index
 * throughout.
 */
#include "EleccionesDeComprobacion.h"

#include "QtTexto.h"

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
        auto* lista = new QComboBox(this);
        lista->setObjectName(Q(opcion.Nombre));
        // Sin lista, se escribe: la temperatura.
        const std::vector<std::string_view> valores =
            opcion.Lista != nullptr ? opcion.Lista() : std::vector<std::string_view>{};
        lista->setEditable(valores.empty());
        for (const std::string_view valor : valores)
            lista->addItem(Q(valor));
        lista->setToolTip(Q(opcion.Descripcion));
        lista->setAccessibleName(Q(opcion.Etiqueta));
        lista->setAccessibleDescription(Q(opcion.Descripcion));
        auto* etiqueta = new QLabel(Q(opcion.Etiqueta), this);
        etiqueta->setBuddy(lista);
        disposicion->addRow(etiqueta, lista);
        // Both signals fire only for user actions, not when the program sets the text or index, so
        // Poner neither triggers a reading nor notifies anyone.
        if (lista->isEditable())
            connect(lista->lineEdit(), &QLineEdit::textEdited, this, [this] { Leer(); });
        else
            connect(lista, &QComboBox::activated, this, [this] { Leer(); });
        listas_[k] = lista;
    }
    Poner(eleccion_);
}

void EleccionesDeComprobacion::Poner(const Eleccion& eleccion) {
    eleccion_ = eleccion;
    error_.clear();
    for (std::size_t k = 0; k < OpcionesDeEleccion.size(); ++k) {
        const QString texto = Q(OpcionesDeEleccion[k].Escribir(eleccion, formato_));
        QComboBox* lista = listas_[k];
        if (lista->isEditable()) {
            lista->setEditText(texto);
            continue;
        }
        // A text that is not in the list gives -1, which leaves the box with nothing selected.
        const int indice = lista->findText(texto, Qt::MatchFixedString);
        lista->setCurrentIndex(indice);
    }
}

// Se leen las cinco, en orden, sobre la que había: la que no sirve deja su mensaje y, en su
// lugar, la de antes.
void EleccionesDeComprobacion::Leer() {
    error_.clear();
    Eleccion nueva = eleccion_;
    for (std::size_t k = 0; k < OpcionesDeEleccion.size(); ++k) {
        const std::string texto = listas_[k]->currentText().toStdString();
        // Only the first message is kept, but the remaining options are still read.
        if (const auto mensaje = OpcionesDeEleccion[k].Elegir(texto, formato_, nueva);
            mensaje && error_.isEmpty())
            error_ = Q(*mensaje);
    }
    eleccion_ = nueva;
    // The choice and the error are already stored, so the callback can query both; it may also be
    // unset.
    if (alCambiar)
        alCambiar();
}
