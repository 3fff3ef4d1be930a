#pragma once

#include "Detalle.h"
#include "Numeros.h"
#include "Ventanas.h"

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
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

    // Pone la ventana junto a la principal, para que no la tape: a su derecha si entra en la
    // pantalla, si no a su izquierda; si no entra de ningún lado, la deja como está.
    void ColocarJuntoA(const QWidget& principal);

    // El área cliente de una ventana de ese tamaño junto al marco de la principal, dentro de lo
    // disponible de la pantalla, si entra; el marco de la ventana se supone como el de la
    // principal.
    static std::optional<QPoint> LugarJuntoA(const QRect& marcoPrincipal, const QMargins& marco,
                                             const QSize& cliente, const QRect& disponible);

protected:
    // Escape la cierra como Salir, igual que en cualquier diálogo.
    void keyPressEvent(QKeyEvent* evento) override;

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
