#pragma once

// La comprobación de la hoja: el diseño de DisenoDeBobinados.h con un solo secundario alterno, de
// la V2 y la I2 de la hoja, y lo que el usuario elige (Eleccion). Dice con qué chapa y qué pila se
// arma, si el bobinado cabe en la ventana, cuánto cobre y cuánto hierro lleva, cuánto pierde y
// calienta y qué tensión da el secundario a plena carga. DetalleDeLaHoja lee la hoja y TextoDetalle
// escribe, aparte, y las cuatro ediciones los comparten. Sus cifras, por su nombre de siempre (t1,
// R2_75), son las del primario, el bobinado 0, y las del secundario, el bobinado 1; sus renglones
// están en TextosDeResultados.h, y su lista, en Renglones.h.

#include "DisenoDeBobinados.h"
#include "Eleccion.h"
#include "Escritura.h"
#include "Etapas.h"
#include "HojaTrafo.h"
#include "Numeros.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// La comprobación de una hoja es un diseño de un secundario alterno.
using Detalle = ResultadoDeBobinados;

// El diseño que la hoja pide: sus cuatro datos y un secundario alterno.
DisenoDeBobinados DisenoDeLaHoja(double f, double V1, double V2, double I2,
                                 const Eleccion& eleccion = {});

// El núcleo de ese diseño tal como la hoja ya lo escribió: sus cifras leídas de sus textos,
// las mismas que CalcularBobinados da con las fórmulas de la hoja (una prueba lo comprueba en
// cada límite de la tabla). Nada si alguna no es un número finito y no negativo, o si una
// sección normalizada no es una fila de la tabla. Así la comprobación no vuelve a escribir lo
// que la hoja ya escribió.
std::optional<NucleoDeBobinados> NucleoDeLaHoja(const HojaTrafo& hoja, const Formato& formato,
                                                SistemaDeAlambre sistema);

// La comprobación de una hoja calculada sin avisos: el diseño de un secundario alterno con el
// núcleo de la hoja, por sus etapas; nada si la hoja no se deja leer.
std::optional<Detalle> ComprobarLaHoja(const HojaTrafo& hoja, const Formato& formato,
                                       const Eleccion& eleccion = {});

// La hoja está completa si rehacer en silencio el cálculo con sus cuatro datos da, sin ningún
// aviso, la misma hoja. Un cálculo que se detuvo en un mensaje puede dejar cifras de dos
// cálculos mezcladas, y tras Borrar no queda nada.
bool HojaCompleta(const HojaTrafo& hoja, const Formato& formato);

// La comprobación de una hoja completa, o nada: lo que muestran la ventana y la página.
std::optional<Detalle> DetalleDeLaHoja(const HojaTrafo& hoja, const Formato& formato,
                                       const Eleccion& eleccion = {});

// Si la chapa de la comprobación sirve, o por qué no.
Servicio ServicioDe(const Detalle& detalle);

// Las cifras de un bobinado de la comprobación: el primario, 0, o el secundario, 1; sin valor
// si el diseño no tiene ese bobinado.
Cifra DelNucleo(const Detalle& d, std::size_t bobinado, Cifra BobinadoDelNucleo::*cifra);
Cifra DelAlambre(const Detalle& d, std::size_t bobinado, Cifra AlambreDeBobinado::*cifra);
Cifra DelCobre(const Detalle& d, std::size_t bobinado, Cifra CobreDeBobinado::*cifra);
Cifra DelConstruido(const Detalle& d, std::size_t bobinado, Cifra BobinadoConstruido::*cifra);
// Las de la salida del secundario.
Cifra DeLaSalida(const Detalle& d, Cifra SalidaDeSecundario::*cifra);
// Cómo terminó la compensación de su caída.
Compensacion CompensacionDe(const Detalle& d);

// Los textos que acompañan la comprobación en todas las ediciones.
inline constexpr std::string_view TituloDetalle = "Detalle del diseño";
inline constexpr std::string_view MensajeSinDetalle = "Calcule primero un diseño completo.";
// El primero de los supuestos, el que no depende de ninguna constante ni elección.
inline constexpr std::string_view SupuestosDetalle =
    "Los bobinados van en capas sobre un carrete en la lengüeta central, el primario por dentro y "
    "los secundarios encima, en su orden.";

// La chapa y su pila, si el bobinado cabe en el carrete y con cuánto de sobra o de más, cómo se
// aísla y cuánto calienta frente al límite medio de su clase: "Chapa EI-84 con pila de 23 mm:
// ocupa 9,437 de 11,99 mm del carrete y cabe, con 2,554 mm libres; aislamiento reforzado. Llega
// a 59,74 °C de media con 40 °C de ambiente, dentro del límite medio de la clase A (100 °C;
// 105 °C en el punto más caliente)." Cada cifra, como la escribe su fila.
std::string VeredictoDetalle(const Detalle& detalle, const Formato& formato);

// Los avisos de este diseño: qué chapa sirve si la comprobada no, por qué faltan cifras, y
// qué hacer.
std::vector<std::string> AvisosDetalle(const Detalle& detalle, const Formato& formato = {});
// Los de la chapa, los primeros de esos: cuál sirve si la comprobada no, y si la pila es
// larga, el bobinado no cabe o calienta de más.
std::vector<std::string> AvisosDeLaChapa(const Detalle& detalle, const Formato& formato = {});

// Que ese bobinado ("primario", "secundario 2") pide un alambre más grueso que el mayor
// métrico; si se pidió el métrico, también que sus cifras quedan con el AWG.
std::string AvisoDeAlambreGrueso(std::string_view bobinado, bool sinMetrico,
                                 const Formato& formato);

// Lo que la comprobación supone, con las constantes y las elecciones de este detalle.
std::string TextoDeSupuestos(const Detalle& detalle, const Formato& formato);

// La nota de la ventana: el veredicto, los avisos y, tras un renglón en blanco, los
// supuestos. Sin salto de renglón al final.
std::string NotaDetalle(const Detalle& detalle, const Formato& formato);

// Los cuatro datos de la comprobación, como los muestra la hoja: "Para f = 50 Hz, V1 = 220 V,
// V2 = 12 V, I2 = 2 A". La ventana y la página lo ponen en su primer renglón porque, tras
// editar una caja sin calcular, siguen mostrando la comprobación del último cálculo completo.
std::string DatosDeLaComprobacion(const HojaTrafo& hoja);

// El bloque que dalverin-calc --detalle escribe tras la hoja y que "Copiar" pone en el
// portapapeles: las cifras por etapas, con etiquetas alineadas y unidad, el veredicto, los
// avisos y los supuestos. Termina en salto de renglón.
std::string TextoDetalle(const Detalle& detalle, const Formato& formato);

// Lo que "Copiar" pone en el portapapeles en la ventana y en la página: los datos, un renglón
// en blanco y TextoDetalle, que sin la hoja delante no diría de qué diseño es.
std::string TextoParaCopiar(const HojaTrafo& hoja, const Detalle& detalle, const Formato& formato);
