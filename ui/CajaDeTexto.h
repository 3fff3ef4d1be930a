#pragma once

#include <QLineEdit>

// Caja de una sola línea que no deja leer mal un texto más ancho que ella: "1,796622E+33"
// cortado en "1,796622E+" parece otro número. Donde el texto sigue más allá de un borde, la
// caja pinta allí una marca, que no es parte del texto; y mientras no cabe, su ayuda emergente
// y su descripción accesible dan el texto entero. Si cabe, es una QLineEdit como cualquiera.
class CajaDeTexto : public QLineEdit {
public:
    // La descripción accesible de la caja, la que tiene mientras el texto cabe.
    CajaDeTexto(const QString& descripcion, QWidget* padre);

    // El texto entero se ve de una vez en la caja.
    bool Cabe() const;

    // Hacia qué lado sigue el texto fuera de la vista.
    struct Cortes {
        bool izquierda = false;
        bool derecha = false;
    };
    Cortes Cortado() const;

protected:
    void paintEvent(QPaintEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    void changeEvent(QEvent* evento) override;

private:
    QRect Renglon() const; // donde QLineEdit dibuja el texto
    int AnchoDelTexto() const;
    void Describir();

    const QString descripcion_;
};
