#pragma once

// Lo que se dice de un diseño de varios bobinados además de sus renglones (Renglones.h): los
// datos, los títulos de los secundarios, los avisos y los supuestos, y la hoja de texto y el
// JSON que los juntan. La línea de órdenes, las ventanas y la página escriben desde aquí.

#include "Detalle.h"
#include "DisenoDeBobinados.h"
#include "Escritura.h"
#include "Numeros.h"
#include "Renglones.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

// Los datos del diseño, como encabezan su hoja: "Para f = 50 Hz, V1 = 230 V". La hoja impresa
// de la ventana los toma del diseño calculado, no de sus cajas: tras escribir en una lo que no
// se lee, los resultados siguen siendo los del último diseño que se leyó entero.
std::string DatosDeBobinados(const DisenoDeBobinados& diseno, const Formato& formato);
// Y lo pedido a su secundario k (desde 0): "Secundario 2 («Alta»): puente de onda completa con
// condensador, Vcc = 300 V, Icc = 0.1 A".
std::string DatosDelSecundario(const DisenoDeBobinados& diseno, std::size_t k,
                               const Formato& formato);
// Lo que la hoja impresa dice, tras el mensaje del dato que no se lee, cuando sus resultados
// son de un diseño anterior a lo que está en las cajas.
inline constexpr std::string_view ResultadosDelUltimoDiseno =
    "Los resultados son los del último diseño que se leyó entero, no los de lo que ahora está "
    "escrito.";

// El párrafo de los supuestos con que se comprobó, en un solo renglón.
std::string SupuestosDeBobinados(const ResultadoDeBobinados& resultado, const Formato& formato);

// Por qué no se calculó, con los mensajes de la hoja donde los hay; vacío si se calculó.
std::string MensajeDeFalla(FallaDeBobinados falla);

// Los avisos de un diseño calculado: la continua en el núcleo, la chapa, los secundarios sin
// tensión a plena carga o sin compensación y los alambres sin métrico.
std::vector<std::string> AvisosDeBobinados(const ResultadoDeBobinados& resultado,
                                           const Formato& formato);

// La hoja del diseño para personas: los datos, el núcleo, un bloque por secundario y la
// comprobación con su veredicto, sus avisos y sus supuestos. Termina en salto de renglón.
std::string TextoDeBobinados(const DisenoDeBobinados& diseno, const ResultadoDeBobinados& resultado,
                             const Formato& formato);

// Un objeto JSON: nucleo, secundarios, comprobacion y avisos, con los números enteros, sin
// redondear, y null donde no hay cifra. Sangrado, con salto de renglón al final.
std::string JsonDeBobinados(const ResultadoDeBobinados& resultado);
