#pragma once

#include <optional>
#include <string>
#include <string_view>

// Cómo se escriben los números para el usuario: hoy, solo el separador decimal de su
// configuración regional. El programa lo lee una vez al arrancar y lo pasa a cada
// conversión; el núcleo no guarda ninguno.
class Formato {
public:
    Formato() = default; // separador "."

    // nullopt si el texto no puede servir de separador (vacío, o con cifras, signos, 'e' o
    // blancos).
    static std::optional<Formato> ConSeparador(std::string_view separador);

    const std::string& Separador() const { return separador_; }

    bool operator==(const Formato&) const = default;

private:
    std::string separador_ = ".";
};

// Lectura: blancos al principio y al final no cuentan; lo demás debe ser un signo opcional,
// cifras con a lo sumo un separador decimal y al menos una cifra, y un exponente opcional
// (E o e, signo opcional, cifras). Cualquier otro texto no es un número. El valor es el
// redondeo correcto del texto; fuera de rango da ±infinito o ±0.
std::optional<float> TextoAReal32(std::string_view texto, const Formato& formato);
std::optional<double> TextoAReal64(std::string_view texto, const Formato& formato);

// Escritura en forma general, como "%.7G" y "%.15G" en la configuración "C", con el
// separador del formato; el cero, también el negativo, se escribe "0".
std::string Real32ATexto(float valor, const Formato& formato);
std::string Real64ATexto(double valor, const Formato& formato);

// El texto más corto que vuelve a leerse, con el mismo separador, como el mismo valor: el de
// un número que el usuario guarda y vuelve a abrir. Con exponente, como "1.7976931348623157E+308";
// el cero, también el negativo, "0". Un valor que no es finito no se lee: nunca llega aquí.
std::string Real64ATextoExacto(double valor, const Formato& formato);

// Con el punto, como "%.*f" y "%.*e" en la configuración "C", con 0 a DecimalesMaximos
// decimales: las cifras de la escala fija y las de exponente de diseno/. Se escriben aquí y no
// allá para que el WebAssembly de la página lleve una sola copia de la escritura de {fmt},
// compilada como la de Calcular.
inline constexpr int DecimalesMaximos = 20;
std::string RealConDecimales(double valor, int decimales);
std::string RealConExponente(double valor, int decimales);

// El número que vuelve de escribir ese valor como Real32ATexto o Real64ATexto y leerlo con
// TextoAReal64: la cifra que el usuario ve, sin armar el texto. NaN si no es finito.
double Escrito32(float valor);
double Escrito64(double valor);

// El valor de 32 bits que TextoAReal32 lee del texto de Real64ATextoExacto, sin armarlo: el de
// Estrechar, salvo para un valor justo entre dos de 32 bits, cuyo texto más corto puede caer a
// un lado del empate. NaN si no es finito.
float LeidoEn32(double valor);

// Estrechamiento de 64 a 32 bits al valor más cercano (empate a par), también fuera del
// rango de 32 bits, donde da ±infinito en vez de comportamiento indefinido.
float Estrechar(double valor);
