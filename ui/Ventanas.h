#pragma once

#include "Twips.h"

#include <QFont>
#include <QIcon>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

#include <optional>

class QComboBox;
class QKeyEvent;

struct TituloDeVentana;

// Lo común a todas las ventanas del programa: cada una existe a lo sumo una vez, se crea al
// mostrarse por primera vez, centrada, sin dueño y no modal; su propio botón la oculta y la
// conserva; su cuadro de cierre la destruye, y la próxima vez se crea de nuevo.
namespace Ventanas {

constexpr QRect EnPixeles(RectTwips r) {
    return QRect(TwipsAPixeles(r.x), TwipsAPixeles(r.y), TwipsAPixeles(r.ancho),
                 TwipsAPixeles(r.alto));
}
constexpr QSize EnPixeles(TamanoTwips t) {
    return QSize(TwipsAPixeles(t.ancho), TwipsAPixeles(t.alto));
}

enum class Marco { Redimensionable, Fijo };
enum class Barra { ConBoton, SinBoton };
enum class Icono { DeLaAplicacion, Ninguno };

struct Forma {
    QString Titulo;
    TamanoTwips Cliente;
    Marco MarcoVentana;
    Barra BarraDeTareas;
    Icono IconoVentana;
};

// El título tal como se ve: sus blancos del principio y después el texto.
QString TituloCon(const TituloDeVentana& titulo);

// El icono de la aplicación, en sus tamaños de 16, 32 y 48 píxeles. Se arma una vez, al arrancar
// (PrepararAplicacion), y lo toman todas las ventanas.
QIcon IconoDeLaAplicacion();

// La letra para la que se dibujaron las ventanas en twips: una sin serifa de 8 puntos, más
// estrecha que DejaVu Sans, la que Linux da por omisión. Cada ventana la fija sobre sí misma,
// con familia, tamaño y estilo explícitos, para que ni la letra del escritorio ni la que un
// tema da a una clase de control lleguen a sus controles. Quien necesita letra más grande la
// obtiene de la escala de la pantalla, que Qt aplica a la ventana entera.
QFont LetraDeLasVentanas();

// Pone el área cliente en el centro de la pantalla disponible.
void Centrar(QWidget& ventana);

// Dónde abrir una ventana junto a la principal, en marcos (la esquina de arriba a la izquierda
// de cada marco) dentro de lo disponible de la pantalla. A un lado de la principal si entra; si
// no, y la principal se puede correr, las dos juntas, centradas, o cada una contra un borde si
// no entran juntas; si no, contra el borde más lejos de la principal. Nunca pasa el borde de
// la pantalla: la ventana, con su marco, no es más grande que lo disponible.
struct LugarJunto {
    QPoint ventana;
    std::optional<QPoint> principal; // adónde correr la principal, si hace falta
};
LugarJunto LugarJuntoA(const QRect& principal, const QSize& ventana, const QRect& disponible,
                       bool principalSeCorre);

// Achica la ventana para que entre con su marco en la pantalla y la pone junto a la principal,
// según LugarJuntoA: la principal se corre solo si sigue donde el programa la abrió, en el
// centro; si el usuario la movió, queda donde él la puso.
void ColocarJuntoA(QWidget& ventana, QWidget& principal);

// Enter y el Enter del teclado numérico pulsan el botón que tiene el foco, como en Windows y
// en los escritorios GTK; fuera de un botón no hacen nada. Cada ventana llama a esto desde su
// keyPressEvent, adonde llega la tecla que el botón no usó. Devuelve si pulsó un botón.
bool PulsarBotonConEnter(QWidget& ventana, QKeyEvent* evento);

// Lo que oye quien usa un lector de pantalla. Un QWidget de nivel superior le llega como un
// relleno, y al activarse no se anuncia su título: cada ventana del programa se presenta como
// ventana (Form1 y Form2, que se agrandan y tienen botón en la barra) o como diálogo (las de
// marco fijo), con el título sin los blancos del principio. Se instala una vez, con la primera
// ventana.
void PresentarALosLectores();

// Los blancos con que algunas leyendas se corren en pantalla no se leen: los botones y las
// etiquetas de la ventana que los tienen toman como nombre accesible la leyenda sin ellos.
void NombresSinBlancos(QWidget& ventana);

// Lo elegido en una lista, como su descripción accesible, que cambia con cada elección. Orca
// no lee el valor de una lista de Qt al llegar a ella (la lista no tiene interfaz de
// selección), pero sí su descripción. Al cambiarlo tampoco dice nada: descarta el cambio de
// nombre por redundante, y el de la descripción le llega sin el texto; lo cambiado lo dice
// el anuncio de cada ventana. La descripción no es lo elegido solo: Orca calla una descripción
// que está dentro de la etiqueta, y la clase «A» está en «Clase».
void DecirLoElegido(QComboBox& lista);
QString DescripcionDeLoElegido(const QString& elegido);

// Base de las ventanas secundarias: aplica su forma y, si no lleva botón en la barra de
// tareas, lo impide en cada muestra (el gestor de ventanas olvida la marca al ocultarla).
class VentanaSecundaria : public QWidget {
public:
    explicit VentanaSecundaria(const Forma& forma);

    // Antes de terminar la aplicación: una ventana con algo sin guardar pregunta, y puede
    // pedir que no se termine.
    virtual bool PuedeTerminar() { return true; }

protected:
    void showEvent(QShowEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;

private:
    Barra barra_;
    bool nombrada_ = false; // sus controles ya tienen nombres sin blancos
};

// La única instancia de T: nula mientras no se haya mostrado, o después de cerrarla.
template <typename T> QPointer<T>& Instancia() {
    static QPointer<T> instancia;
    return instancia;
}

// La instancia de T si existe, visible u oculta; nunca la crea.
template <typename T> T* Existente() { return Instancia<T>().data(); }

// Muestra la única instancia de T, creándola centrada si no existe (y después, si es una
// ventana propia que va en otro lugar, colocada por colocar); si ya se ve, la trae al frente,
// también si estaba minimizada.
template <typename T, typename Colocar> T& Mostrar(Colocar&& colocar) {
    QPointer<T>& instancia = Instancia<T>();
    if (instancia.isNull()) {
        instancia = new T;
        Centrar(*instancia);
        colocar(*instancia);
    }
    instancia->setWindowState(instancia->windowState() & ~Qt::WindowMinimized);
    instancia->show();
    instancia->raise();
    instancia->activateWindow();
    return *instancia;
}
template <typename T> T& Mostrar() {
    return Mostrar<T>([](T&) {});
}

// Cierra todas las ventanas, visibles u ocultas, y termina el bucle de eventos, salvo que
// alguna con algo sin guardar pida seguir (PuedeTerminar): entonces no toca nada y devuelve
// false.
bool TerminarAplicacion();

// Destruye las ventanas que queden, una vez terminado el bucle de eventos.
void DestruirTodas();

} // namespace Ventanas
