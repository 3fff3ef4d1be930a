#pragma once

// Lo que el usuario elige para comprobar su diseño, además de la hoja: la chapa, el acero, la
// clase de aislamiento, la temperatura ambiente, el sistema de alambre, el grado del esmalte y
// cómo se aísla el primario de los secundarios. Cada elección se lee
// de un texto; si no sirve, la lectura devuelve el porqué en castellano, con los valores que
// sirven, y quien la pidió solo tiene que mostrarlo.

#include "Catalogos.h"
#include "Etapas.h"
#include "NucleoPropio.h"
#include "Numeros.h"
#include "Vacio.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class ModoDeChapa {
    Automatica,  // la primera del catálogo que sirve
    AMedida,     // la que supone la hoja
    DelCatalogo, // la que se nombra
};

inline constexpr std::string_view ChapaAutomatica = "auto";

// La temperatura ambiente que se admite, °C.
inline constexpr double AmbienteMinimo = -40;
inline constexpr double AmbienteMaximo = 80;

struct NombreDeAlambre {
    std::string_view Nombre;
    SistemaDeAlambre Sistema;
};
inline constexpr std::array<NombreDeAlambre, 2> SistemasDeAlambre{{
    {"awg", SistemaDeAlambre::Awg},
    {"metrico", SistemaDeAlambre::Metrico},
}};

inline constexpr FilaAcero AceroPorOmision = *BuscarFila(Aceros, "desconocido");
inline constexpr FilaClase ClasePorOmision = *BuscarFila(Clases, "A");
inline constexpr FilaEsmalte EsmaltePorOmision = *BuscarFila(Esmaltes, "1");
inline constexpr FilaAislamiento AislamientoPorOmision = *BuscarFila(Aislamientos, "reforzado");

struct Eleccion {
    ModoDeChapa modo = ModoDeChapa::Automatica;
    FilaChapa chapa{}; // con ModoDeChapa::DelCatalogo
    FilaAcero acero = AceroPorOmision;
    FilaClase clase = ClasePorOmision;
    double ambiente = 40; // °C
    SistemaDeAlambre alambre = SistemaDeAlambre::Awg;
    FilaEsmalte esmalte = EsmaltePorOmision;
    FilaAislamiento aislamiento = AislamientoPorOmision;
    // El núcleo propio, si se da: su chapa y su pila, en vez de las que se eligen por la
    // sección de la hoja. Con él, la chapa elegida queda en ModoDeChapa::Automatica.
    std::optional<NucleoPropio> nucleo;
    double B = InduccionPorOmision; // T, con un núcleo propio sin primario conservado
    Apilado apilado = Apilado::Intercalado;
    std::optional<PrimarioConservado> primario; // solo con un núcleo propio

    bool operator==(const Eleccion&) const = default;
};

// Cada una lee el texto de una elección y la pone en eleccion. Si el texto no sirve, deja la
// elección como estaba y devuelve el mensaje. Los nombres no distinguen mayúsculas; la
// temperatura se lee con el separador del formato.
std::optional<std::string> ElegirChapa(std::string_view texto, const Formato& formato,
                                       Eleccion& eleccion);
std::optional<std::string> ElegirAcero(std::string_view texto, const Formato& formato,
                                       Eleccion& eleccion);
std::optional<std::string> ElegirClase(std::string_view texto, const Formato& formato,
                                       Eleccion& eleccion);
std::optional<std::string> ElegirAmbiente(std::string_view texto, const Formato& formato,
                                          Eleccion& eleccion);
std::optional<std::string> ElegirAlambre(std::string_view texto, const Formato& formato,
                                         Eleccion& eleccion);
std::optional<std::string> ElegirEsmalte(std::string_view texto, const Formato& formato,
                                         Eleccion& eleccion);
std::optional<std::string> ElegirAislamiento(std::string_view texto, const Formato& formato,
                                             Eleccion& eleccion);

// Las elecciones por su nombre, para quien las ofrece (la línea de órdenes): cómo se
// lee cada una, qué valores admite y cómo se escribe la que hay; la de omisión es la de
// Eleccion{}.
struct OpcionDeEleccion {
    std::string_view Nombre;
    std::string_view Etiqueta; // la de la ventana y la página
    std::string_view Descripcion;
    std::optional<std::string> (*Elegir)(std::string_view texto, const Formato& formato,
                                         Eleccion& eleccion);
    // Los valores que sirven, en una frase: "A, E, B, F o H".
    std::string (*Valores)(const Formato& formato);
    // El texto que, leído, da la elección que hay.
    std::string (*Escribir)(const Eleccion& eleccion, const Formato& formato);
    // Los valores, si se elige de una lista, en el orden de sus catálogos; nullptr si se
    // escribe (la temperatura).
    std::vector<std::string_view> (*Lista)();
};

std::string ValoresDeChapa(const Formato& formato);
std::string ValoresDeAcero(const Formato& formato);
std::string ValoresDeClase(const Formato& formato);
std::string ValoresDeAmbiente(const Formato& formato);
std::string ValoresDeAlambre(const Formato& formato);
std::string ValoresDeEsmalte(const Formato& formato);
std::string ValoresDeAislamiento(const Formato& formato);

std::vector<std::string_view> ListaDeChapas();
std::vector<std::string_view> ListaDeAceros();
std::vector<std::string_view> ListaDeClases();
std::vector<std::string_view> ListaDeAlambres();
std::vector<std::string_view> ListaDeEsmaltes();
std::vector<std::string_view> ListaDeAislamientos();

std::string EscribirChapa(const Eleccion& eleccion, const Formato& formato);
std::string EscribirAcero(const Eleccion& eleccion, const Formato& formato);
std::string EscribirClase(const Eleccion& eleccion, const Formato& formato);
std::string EscribirAmbiente(const Eleccion& eleccion, const Formato& formato);
std::string EscribirAlambre(const Eleccion& eleccion, const Formato& formato);
std::string EscribirEsmalte(const Eleccion& eleccion, const Formato& formato);
std::string EscribirAislamiento(const Eleccion& eleccion, const Formato& formato);

inline constexpr std::array<OpcionDeEleccion, 7> OpcionesDeEleccion{{
    {"chapa", "Chapa",
     "La chapa E-I: auto (la primera del catálogo que sirve), medida (la que supone la hoja) o "
     "una del catálogo",
     &ElegirChapa, &ValoresDeChapa, &EscribirChapa, &ListaDeChapas},
    {"acero", "Acero", "El grado del acero de la chapa", &ElegirAcero, &ValoresDeAcero,
     &EscribirAcero, &ListaDeAceros},
    {"clase", "Clase", "La clase de aislamiento", &ElegirClase, &ValoresDeClase, &EscribirClase,
     &ListaDeClases},
    {"ambiente", "Ambiente (°C)", "La temperatura ambiente, °C", &ElegirAmbiente,
     &ValoresDeAmbiente, &EscribirAmbiente, nullptr},
    {"alambre", "Alambre",
     "El alambre con que se cuentan las cifras del cobre: awg (el de la hoja) o metrico (IEC "
     "60317)",
     &ElegirAlambre, &ValoresDeAlambre, &EscribirAlambre, &ListaDeAlambres},
    {"esmalte", "Esmalte", "El grado del esmalte del alambre (IEC 60317): 1 o 2, el más grueso",
     &ElegirEsmalte, &ValoresDeEsmalte, &EscribirEsmalte, &ListaDeEsmaltes},
    {"aislamiento", "Aislamiento",
     "Entre el primario y los secundarios: reforzado (de seguridad, en una cámara), basico (en una "
     "cámara) o dividido (un carrete de dos cámaras)",
     &ElegirAislamiento, &ValoresDeAislamiento, &EscribirAislamiento, &ListaDeAislamientos},
}};

// Las del núcleo propio, que no están entre las cinco de la comprobación: el apilado por su
// nombre, la inducción por su número con el separador del formato.
std::optional<std::string> ElegirApilado(std::string_view texto, const Formato& formato,
                                         Eleccion& eleccion);
std::optional<std::string> ElegirInduccion(std::string_view texto, const Formato& formato,
                                           Eleccion& eleccion);
std::string ValoresDeApilado(const Formato& formato);
std::string EscribirApilado(const Eleccion& eleccion, const Formato& formato);
