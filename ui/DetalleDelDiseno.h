#pragma once

#include "Detalle.h"
#include "Numeros.h"
#include "Ventanas.h"

#include <QString>

#include <array>
#include <optional>

class DibujoDelBobinado;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

// La comprobación del diseño de la hoja: las cifras, el dibujo de la ventana de la chapa y la
// nota con el veredicto, los avisos y los supuestos. No lee la hoja: Form1 le da el detalle de
// la hoja tal como quedó tras cada Calcular o Borrar, o nada si la hoja no está completa.
class DetalleDelDiseno : public Ventanas::VentanaSecundaria {
public:
    DetalleDelDiseno();

    // Sin detalle, la ventana pide un diseño completo y no muestra cifras ni dibujo.
    void MostrarDetalle(const std::optional<Detalle>& detalle, const Formato& formato);

    // Lo que Copiar pone en el portapapeles.
    const QString& Texto() const { return texto_; }

private:
    void CrearCifras();
    void CrearDibujo();
    void CrearNota();
    void CrearBotones();
    void OrdenarTabulacion();

    void Copiar_Click();
    void Salir_Click();

    std::array<QLabel*, CifrasDetalle.size()> etiquetas_{};
    std::array<QLineEdit*, CifrasDetalle.size()> cajas_{};
    DibujoDelBobinado* dibujo_ = nullptr;
    QPlainTextEdit* nota_ = nullptr;
    QString texto_;
};
