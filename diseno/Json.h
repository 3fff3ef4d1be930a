#pragma once

// Lo poco de JSON que necesitan los archivos de diseño, sin Qt, para que la página lea y
// escriba los mismos archivos que el escritorio: un lector estricto de RFC 8259 que nunca
// confía en su entrada (profundidad acotada, UTF-8 válido, números finitos) y las piezas
// con que se escribe.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

struct ValorDeJson;
// Los miembros de un objeto en el orden del documento, en dos vectores paralelos: vector
// admite un tipo aún incompleto, y un par con él no.
struct ObjetoDeJson {
    std::vector<std::string> nombres;
    std::vector<ValorDeJson> valores;
};
using ListaDeJson = std::vector<ValorDeJson>;

struct ValorDeJson {
    std::variant<std::nullptr_t, bool, double, std::string, ListaDeJson, ObjetoDeJson> dato;

    const ObjetoDeJson* Objeto() const { return std::get_if<ObjetoDeJson>(&dato); }
    const ListaDeJson* Lista() const { return std::get_if<ListaDeJson>(&dato); }
    const double* Numero() const { return std::get_if<double>(&dato); }
    const std::string* Texto() const { return std::get_if<std::string>(&dato); }
};

// El miembro de ese nombre, o nullptr.
const ValorDeJson* Miembro(const ObjetoDeJson& objeto, std::string_view nombre);

// Un documento más anidado que esto no es un diseño: se rechaza antes de agotar la pila.
inline constexpr int ProfundidadMaximaJson = 32;

struct LecturaDeJson {
    std::optional<ValorDeJson> valor;
    std::string error; // en castellano, con el renglón y la columna; vacío si se leyó
};

// Lee un documento entero. Un nombre repetido en un objeto es un error: no se sabría cuál
// de los dos quiso decir quien lo escribió.
LecturaDeJson LeerJson(std::string_view texto);

// Por qué esos bytes no son UTF-8 válido, con la posición; nullopt si lo son.
std::optional<std::string> ProblemaDeUtf8(std::string_view bytes);

// Las piezas para escribir: un texto entre comillas, con lo que JSON pide escapar, y un
// número finito en la forma más corta que vuelve a dar el mismo doble, siempre con ".".
void AgregarTextoJson(std::string& destino, std::string_view texto);
void AgregarNumeroJson(std::string& destino, double valor);

// Toda salida JSON para leer en la terminal va con cada valor en su renglón, sangrado de a
// tantos blancos: la de un diseño, la de varios bobinados.
inline constexpr std::size_t SangriaJson = 2;

// El mismo JSON con cada valor en su renglón, sangrado de a SangriaJson blancos; termina en
// salto de renglón. Toma un JSON válido, como el de AgregarTextoJson y AgregarNumeroJson: no
// lo vuelve a leer, solo agrega blancos fuera de las cadenas, así que el orden de las claves
// queda.
std::string JsonSangrado(std::string_view json);
