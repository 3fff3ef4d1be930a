#pragma once

#include "Aviso.h"
#include "Detalle.h"
#include "HojaTrafo.h"
#include "Numeros.h"
#include "TablaForm1.h"

#include <QString>
#include <QWidget>

#include <array>
#include <optional>
#include <utility>
#include <vector>

class Anunciador;
class QAction;
class QLineEdit;
class QPushButton;

// La ventana principal: las diecinueve cajas de la hoja, sus etiquetas y seis botones. No
// calcula ni comprueba nada: entrega su hoja y su Aviso al cálculo y muestra lo que quede.
class Form1 : public QWidget {
public:
    // El formato regional con que se leen y escriben los números de las cajas.
    explicit Form1(Formato formato);

    // Muestra Varios bobinados; la primera vez, con los cuatro datos de la hoja. Con un archivo,
    // lo abre en ella (preguntando antes si hay cambios sin guardar).
    void AbrirVariosBobinados(const QString& archivo = {});

protected:
    void closeEvent(QCloseEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    void contextMenuEvent(QContextMenuEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    // Muestra los avisos del cálculo, con todo lo escrito hasta entonces ya a la vista.
    class AvisoEnPantalla : public Aviso {
    public:
        explicit AvisoEnPantalla(Form1& ventana) : ventana_(ventana) {}
        void Mostrar(std::string_view texto) override;

    private:
        Form1& ventana_;
    };

    // La hoja tal como la ve el usuario: cajas y visibilidad de Borrar.
    void MostrarHoja();

    using Enfocables = std::vector<std::pair<int, QWidget*>>; // tabulación, control

    void CrearBotones(Enfocables& enfocables);
    void CrearCajas(Enfocables& enfocables);
    void CrearEtiquetas();
    void OrdenarTabulacion(Enfocables enfocables);
    void CrearAccesoAlDetalle();
    void Pulsar(TablaForm1::Accion accion);
    void LeerCajas();
    bool HojaCompleta() const;
    void TrasCambiarLaHoja();
    void AbrirDetalle();

    void Calcular_Click();
    void Borrar_Click();
    void Ayuda_Click();
    void Autor_Click();
    void Problemasregistrados_Click();
    void Salir_Click();

    const Formato formato_;
    HojaTrafo hoja_;
    AvisoEnPantalla aviso_{*this};
    std::array<QLineEdit*, CamposHoja.size()> cajas_{}; // en el orden de CamposHoja
    QPushButton* borrar_ = nullptr;
    QAction* detalle_ = nullptr; // el menú contextual y su atajo
    QAction* varios_ = nullptr;  // lo mismo, para Varios bobinados
    Anunciador* anunciador_ = nullptr;
};
