#pragma once

// El archivo de un diseño de varios bobinados: un documento JSON con versión, el mismo en el
// escritorio, en la línea de órdenes y en la página. Los números van como números de JSON,
// con ".", en cualquier idioma. Quien lee ignora los campos que no conoce, para que un
// archivo de una versión futura que solo agrega campos se siga abriendo.
//
//   {"formato": "dalverin-diseno", "version": 1, "f": 50, "V1": 230,
//    "secundarios": [{"nombre": "Alta", "tipo": "puente", "Vcc": 300, "Icc": 0.1}, ...],
//    "chapa": "auto", "acero": "desconocido", "clase": "A", "ambiente": 40,
//    "alambre": "awg", "esmalte": 1, "aislamiento": "reforzado", "apilado": "intercalado"}
//
// Las elecciones son optativas: la que falta es la de omisión, y un archivo de antes de que
// existiera una se lee igual.
//
// Sobre un núcleo propio, del catálogo o medido, con la inducción a que se lo bobina:
//   "nucleo": {"chapa": "EI-66", "pila": 30}, "B": 1.2
//   "nucleo": {"a": 22, "ventana_ancho": 11, "ventana_alto": 33, "pila": 30}
// o rebobinado con el primario que tiene, por sus espiras o por una prueba, y el diámetro de
// su cobre o, si no se sabe, el espesor libre que deja en el carrete:
//   "primario": {"espiras": 1450, "d": 0.25}
//   "primario": {"prueba_espiras": 10, "prueba_voltios": 1.52, "libre": 6}

#include "DisenoDeBobinados.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

inline constexpr std::string_view FormatoDeArchivo = "dalverin-diseno";
inline constexpr int VersionDeArchivo = 1;
inline constexpr std::string_view ExtensionDeArchivo = ".dalverin";
inline constexpr std::string_view TipoMimeDeArchivo = "application/x-dalverin-diseno+json";
// Un diseño ocupa unos cientos de bytes: uno de más de esto no es un diseño.
inline constexpr std::size_t TamanoMaximoDeArchivo = 1024 * 1024;

struct LecturaDeDiseno {
    std::optional<DisenoDeBobinados> diseno;
    std::string error; // en castellano, nombra el campo y el porqué; vacío si se leyó
};

LecturaDeDiseno LeerDiseno(std::string_view texto);

// El documento, sangrado, con un salto de renglón al final.
std::string EscribirDiseno(const DisenoDeBobinados& diseno);

// Antes de cerrar o reemplazar un diseño con cambios sin guardar, el escritorio y la página
// preguntan lo mismo, con las mismas respuestas: la primera es la que se da con Enter, y
// cerrar la pregunta es la última. archivo es el nombre del archivo del diseño, sin carpeta,
// o vacío si nunca se guardó ni se abrió de uno.
std::string PreguntaAlDescartar(std::string_view archivo);
inline constexpr std::string_view RespuestaGuardar = "Guardar";
inline constexpr std::string_view RespuestaNoGuardar = "No guardar";
inline constexpr std::string_view RespuestaCancelar = "Cancelar";
