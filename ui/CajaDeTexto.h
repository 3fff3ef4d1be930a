#pragma once

#include <QLineEdit>

// Caja de una sola línea que no deja leer mal un texto más ancho que ella: "1,796622E+33"
// cortado en "1,796622E+" parece otro número. Donde el texto sigue más allá de un borde, la
// caja pinta allí una marca, que no es parte del texto; a un número con exponente se le corta
// la mantisa y el exponente queda a la vista en la marca ("6.545456…E-05"). Mientras no cabe,
// su ayuda emergente y su descripción accesible dan el texto. Si cabe, es una QLineEdit como
// cualquiera.
class CajaDeTexto : public QLineEdit {
public:
    // La descripción accesible de la caja, la que tiene mientras el texto cabe.
    CajaDeTexto(const QString& descripcion, QWidget* padre);

    // Cuántos caracteres del texto da como mucho la ayuda emergente: un texto pegado de un
    // megabyte haría una ventana más ancha que cualquier pantalla.
    static constexpr qsizetype LargoDeLaAyuda = 100;

    // El texto entero se ve de una vez en la caja.
    bool Cabe() const;

    // Hacia qué lado sigue el texto fuera de la vista.
    struct Cortes {
        bool izquierda = false;
        bool derecha = false;
    };
    Cortes Cortado() const;

    // El exponente que la marca de la derecha deja a la vista ("E-05"), o vacío si la marca
    // es solo de puntos: el texto no es un número con exponente, o cabe entero.
    QString ExponenteALaVista() const;

protected:
    void paintEvent(QPaintEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    void changeEvent(QEvent* evento) override;

private:
    QRect RenglonEntero() const; // donde QLineEdit dibujaría el texto sin la marca del exponente
    QRect Renglon() const;       // donde lo dibuja
    int AnchoAntesDelCursor() const;
    void Medir();
    void Acomodar();
    void Describir();

    const QString descripcion_;
    // Medir un texto largo cuesta: se mide una vez por cambio de texto o de letra, y no en cada
    // parpadeo del cursor.
    int anchoDelTexto_ = 1;
    QString exponente_;
    int anchoDeLaMarca_ = 0; // la del exponente, con sus puntos
    mutable int cursorMedido_ = -1;
    mutable int anchoAntesDelCursor_ = 0;
};
