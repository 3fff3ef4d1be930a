#pragma once

#include <optional>
#include <string>
#include <string_view>

// El separador decimal viene de la configuración regional del usuario, que el programa lee
// una vez al arrancar; mientras nadie lo fije vale ".". Devuelve false, sin cambiar nada, si
// el texto no puede servir de separador (vacío, o con cifras, signos, 'e' o blancos).
bool FijarSeparadorDecimal(std::string_view separador);
const std::string& SeparadorDecimal();

// Lectura: blancos al principio y al final no cuentan; lo demás debe ser un signo opcional,
// cifras con a lo sumo un separador decimal (el vigente) y al menos una cifra, y un
// exponente opcional (E o e, signo opcional, cifras). Cualquier otro texto no es un número.
// El valor es el redondeo correcto del texto; fuera de rango da ±infinito o ±0.
std::optional<float> TextoAReal32(std::string_view texto);
std::optional<double> TextoAReal64(std::string_view texto);

// Escritura en forma general, como "%.7G" y "%.15G" en la configuración "C", con el
// separador vigente; el cero, también el negativo, se escribe "0".
std::string Real32ATexto(float valor);
std::string Real64ATexto(double valor);

// Estrechamiento de 64 a 32 bits al valor más cercano (empate a par), también fuera del
// rango de 32 bits, donde da ±infinito en vez de comportamiento indefinido.
float Estrechar(double valor);
