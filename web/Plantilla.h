#pragma once

// Lo que el generador de la página escribe dentro de otro lenguaje: texto en HTML, cadenas de
// JavaScript o de JSON, y plantillas con huecos {{MARCA}}. Cada texto de las tablas pasa por
// aquí, sea cual sea: un carácter que cierra una comilla, una etiqueta o un <script> no cambia
// lo que la página hace. Sin emscripten ni Qt, para que lo prueben las pruebas de escritorio.

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>

namespace Plantilla {

// Vale para texto y para atributos entre comillas dobles.
inline std::string Html(std::string_view texto) {
    std::string salida;
    salida.reserve(texto.size());
    for (const char c : texto) {
        switch (c) {
        case '&':
            salida += "&amp;";
            break;
        case '<':
            salida += "&lt;";
            break;
        case '>':
            salida += "&gt;";
            break;
        case '"':
            salida += "&quot;";
            break;
        default:
            salida += c;
        }
    }
    return salida;
}

// Una cadena entre comillas dobles que vale lo mismo en JavaScript y en JSON, también dentro
// de <script>: "<" va como \u003c, así que ni "</script" ni "<!--" la cortan, y los fines de
// línea que JavaScript reconoce (también U+2028 y U+2029) van escapados.
inline std::string Cadena(std::string_view texto) {
    constexpr char Hex[] = "0123456789abcdef";
    const auto Escapado = [&](std::string& salida, unsigned codigo) {
        salida += "\\u";
        for (int corrimiento = 12; corrimiento >= 0; corrimiento -= 4)
            salida += Hex[(codigo >> corrimiento) & 0xf];
    };
    std::string salida = "\"";
    for (std::size_t i = 0; i < texto.size(); ++i) {
        const auto c = static_cast<unsigned char>(texto[i]);
        if (c == '"' || c == '\\') {
            salida += '\\';
            salida += static_cast<char>(c);
        } else if (c < 0x20 || c == 0x7f || c == '<' || c == '>' || c == '&') {
            Escapado(salida, c);
        } else if (c == 0xe2 && texto.substr(i + 1, 1) == "\x80" &&
                   (texto.substr(i + 2, 1) == "\xa8" || texto.substr(i + 2, 1) == "\xa9")) {
            Escapado(salida, 0x2028u + (static_cast<unsigned char>(texto[i + 2]) - 0xa8u));
            i += 2;
        } else {
            salida += static_cast<char>(c);
        }
    }
    return salida + "\"";
}

// Las marcas son mayúsculas, cifras y "_": "{{" seguido de otra cosa es texto de la plantilla.
inline bool EsMarca(std::string_view marca) {
    if (marca.empty())
        return false;
    for (const char c : marca)
        if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'))
            return false;
    return true;
}

using Contenidos = std::map<std::string, std::string, std::less<>>;

struct Rellenada {
    std::string texto;
    std::string error; // vacío si cada marca tuvo su contenido y cada contenido su marca
};

// Llena los huecos {{MARCA}} de la plantilla en una sola pasada: lo puesto no se vuelve a
// leer, así que un contenido que trae "{{...}}" queda tal cual. Una marca sin contenido, o un
// contenido sin marca, es un error: ni un hueco a la vista ni un contenido perdido.
inline Rellenada Rellenar(std::string_view plantilla, const Contenidos& contenidos) {
    Rellenada r;
    std::set<std::string_view> usadas;
    std::size_t desde = 0;
    for (auto abre = plantilla.find("{{"); abre != std::string_view::npos;
         abre = plantilla.find("{{", desde)) {
        const auto cierra = plantilla.find("}}", abre + 2);
        if (cierra == std::string_view::npos)
            break;
        const std::string_view marca = plantilla.substr(abre + 2, cierra - abre - 2);
        if (!EsMarca(marca)) {
            r.texto.append(plantilla.substr(desde, abre + 2 - desde));
            desde = abre + 2;
            continue;
        }
        const auto contenido = contenidos.find(marca);
        if (contenido == contenidos.end()) {
            r.error = "la plantilla tiene {{" + std::string(marca) + "}} y nada con qué llenarlo";
            return r;
        }
        r.texto.append(plantilla.substr(desde, abre - desde)).append(contenido->second);
        usadas.insert(contenido->first);
        desde = cierra + 2;
    }
    r.texto.append(plantilla.substr(desde));
    for (const auto& [marca, contenido] : contenidos)
        if (!usadas.count(marca)) {
            r.error = "la plantilla no tiene {{" + marca + "}}";
            return r;
        }
    return r;
}

} // namespace Plantilla
