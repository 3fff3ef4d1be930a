#pragma once

#include "Detalle.h"
#include "Eleccion.h"
#include "HojaTrafo.h"
#include "Numeros.h"
#include "Ventanas.h"

#include <QSize>
#include <QString>

#include <array>
#include <optional>
#include <vector>

class Anunciador;
class DibujoDelBobinado;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QScrollArea;

// La comprobación del diseño de la hoja: las cinco elecciones, las cifras por etapas, el dibujo
// de la ventana de la chapa y la nota con el veredicto, los avisos y los supuestos. Form1 le da
// la hoja tal como quedó tras cada Calcular o Borrar; la ventana la comprueba con lo elegido, y
// de nuevo cada vez que cambia una elección. Lo elegido se recuerda entre una ejecución y otra.
class DetalleDelDiseno : public Ventanas::VentanaSecundaria {
public:
    DetalleDelDiseno();

    // Sin hoja completa, la ventana pide un diseño completo y no muestra cifras ni dibujo.
    void MostrarHoja(const HojaTrafo& hoja, const Formato& formato);

    const Eleccion& Elegida() const { return eleccion_; }

    // Lo que Copiar pone en el portapapeles.
    const QString& Texto() const { return texto_; }

    // El alto con que se abre, en píxeles lógicos: con su marco y la barra de tareas entra en
    // una pantalla de 768 píxeles a escala 1,25; lo que no entra se desplaza.
    static constexpr int AltoPorOmision = 540;

    // Dónde se guarda cada elección en las preferencias del programa.
    static QString ClaveDeEleccion(const OpcionDeEleccion& opcion);

    QSize sizeHint() const override;

protected:
    // Escape la cierra como Salir, igual que en cualquier diálogo.
    void keyPressEvent(QKeyEvent* evento) override;

private:
    void LeerPreferencias();
    QWidget* CrearElecciones();
    void CrearCifras();
    void CrearDibujo();
    void CrearNota();
    QLayout* CrearBotones();
    void Disponer(QWidget* elecciones, QLayout* botones);
    void OrdenarTabulacion();

    void Elegir(std::size_t opcion, const QString& texto);
    // Con un cambio del usuario, lo anuncia con el veredicto que resulta.
    void Recalcular(const QString& cambio = {});
    void Mostrar();
    // Los pasos de la hoja de bobinado de ese detalle, en su grupo.
    void MostrarPasos(const Detalle& detalle);
    void AjustarAncho();

    void Copiar_Click();
    void Salir_Click();

    // Por elección, en el orden de OpcionesDeEleccion: una lista, o una caja donde se escribe.
    std::array<QComboBox*, OpcionesDeEleccion.size()> listas_{};
    std::array<QLineEdit*, OpcionesDeEleccion.size()> escritas_{};
    QLabel* mensaje_ = nullptr;     // por qué no sirve lo escrito
    QLabel* sinRecordar_ = nullptr; // por qué lo elegido no se recordará
    QLabel* datos_ = nullptr;
    QScrollArea* recorrido_ = nullptr; // toda la ventana, si no entra en la pantalla
    QScrollArea* cifras_ = nullptr;
    // Una caja por renglón de la comprobación, en el orden de la lista, que es como se leen.
    std::vector<QLineEdit*> cajas_;
    DibujoDelBobinado* dibujo_ = nullptr;
    QPlainTextEdit* nota_ = nullptr;
    QGroupBox* hojaDeBobinado_ = nullptr; // un renglón por paso, que Mostrar rehace
    std::vector<QLabel*> pasos_;
    Anunciador* anunciador_ = nullptr;

    Eleccion eleccion_;
    std::optional<HojaTrafo> hoja_;
    Formato formato_;
    std::optional<Detalle> detalle_;
    QString texto_;
};
