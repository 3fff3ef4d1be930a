#pragma once

#include <QString>
#include <QTimer>
#include <QWidget>

// Lo que un lector de pantalla debe decir sin que el foco se mueva, como la región viva de la
// página. Qt no tiene cómo anunciar un texto: este control, de un píxel sin pintar y sin foco, se
// presenta como una notificación, y cada anuncio la muestra de nuevo con el texto por nombre; Orca
// lee una notificación cuando aparece.
class Anunciador : public QWidget {
public:
    explicit Anunciador(QWidget* ventana);

    // Un texto vacío no se anuncia.
    void Anunciar(const QString& texto);
    // Anuncia tras una pausa, y solo el último texto si llegan varios en ella. Una ventana que
    // cambia decenas de cajas a la vez manda cientos de sucesos, y Orca no atiende a una
    // notificación mientras tiene en cola más de unos cincuenta: la pausa le deja leerlos.
    void AnunciarLuego(const QString& texto);
    // Lo anunciado ya no vale: deja de estar entre lo que el lector puede recorrer.
    void Callar() {
        reloj_.stop();
        pendiente_.clear();
        hide();
    }

private:
    QTimer reloj_;
    QString pendiente_;
};
