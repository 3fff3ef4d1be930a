// El enlace entre la página y el núcleo: una sola llamada, dalverin_calcular. Entran la hoja
// y el separador decimal; salen, en JSON, los diecinueve textos, BorrarVisible, los avisos en
// orden y, por cada aviso, la hoja tal como estaba al darlo. La página no calcula nada: solo
// muestra lo que sale de aquí.

#include "Aviso.h"
#include "Calculo.h"
#include "HojaTrafo.h"
#include "Numeros.h"

#include <emscripten.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Cada aviso con la hoja de ese momento: en el escritorio lo escrito antes de un mensaje ya
// se ve detrás de él, y la página lo muestra igual sin que el cálculo se detenga a esperarla.
class AvisoConHoja : public Aviso {
public:
    explicit AvisoConHoja(const HojaTrafo& hoja) : hoja_(hoja) {}
    void Mostrar(std::string_view texto) override { avisos.push_back({std::string(texto), hoja_}); }

    struct Anotado {
        std::string texto;
        HojaTrafo hoja;
    };
    std::vector<Anotado> avisos;

private:
    const HojaTrafo& hoja_;
};

// Los trechos sin nada que escapar se copian de una vez: esta escritura pesa en el tiempo
// de cada cálculo tanto como el cálculo mismo.
void AgregarCadena(std::string& json, std::string_view texto) {
    constexpr char cifras[] = "0123456789abcdef";
    json += '"';
    std::size_t desde = 0;
    for (std::size_t k = 0; k < texto.size(); ++k) {
        const auto u = static_cast<unsigned char>(texto[k]);
        if (u >= 0x20 && u != '"' && u != '\\')
            continue;
        json.append(texto.substr(desde, k - desde));
        desde = k + 1;
        if (u >= 0x20) {
            json += '\\';
            json += texto[k];
        } else {
            // Un texto pegado en una caja puede traer cualquier control, también un NUL.
            json += "\\u00";
            json += cifras[u >> 4];
            json += cifras[u & 0xf];
        }
    }
    json.append(texto.substr(desde));
    json += '"';
}

void AgregarHoja(std::string& json, const HojaTrafo& hoja) {
    json += '{';
    for (const CampoHoja& c : CamposHoja) {
        AgregarCadena(json, c.Nombre);
        json += ':';
        AgregarCadena(json, hoja.*c.Campo);
        json += ',';
    }
    json += hoja.BorrarVisible ? "\"BorrarVisible\":true}" : "\"BorrarVisible\":false}";
}

struct Respuesta {
    const char* datos;
    std::uint32_t longitud;
};

} // namespace

// Entra la hoja entera, no solo sus cuatro datos: un cálculo que se detiene en una
// comprobación deja los demás campos, y Borrar, como estaban, igual que en el escritorio.
// Los diecinueve textos en el orden de CamposHoja y después el separador decimal van seguidos
// en UTF-8, cada uno con su longitud en longitudes[], porque una caja puede contener un NUL
// y no debe cortarse ahí. La respuesta vive hasta la próxima llamada; la página la lee
// enseguida, en el mismo hilo.
extern "C" EMSCRIPTEN_KEEPALIVE const Respuesta*
dalverin_calcular(const char* textos, const std::uint32_t* longitudes, bool borrarVisible) {
    static std::string json;
    static Respuesta respuesta;

    HojaTrafo hoja;
    const char* p = textos;
    for (std::size_t k = 0; k < CamposHoja.size(); ++k) {
        hoja.*CamposHoja[k].Campo = std::string_view(p, longitudes[k]);
        p += longitudes[k];
    }
    hoja.BorrarVisible = borrarVisible;
    // Un separador que no sirva deja el punto, como en el escritorio con un locale roto.
    const Formato formato =
        Formato::ConSeparador(std::string_view(p, longitudes[CamposHoja.size()]))
            .value_or(Formato{});

    AvisoConHoja aviso(hoja);
    Calcular(hoja, aviso, formato);

    json.clear();
    json += "{\"hoja\":";
    AgregarHoja(json, hoja);
    json += ",\"avisos\":[";
    for (std::size_t k = 0; k < aviso.avisos.size(); ++k) {
        if (k > 0)
            json += ',';
        AgregarCadena(json, aviso.avisos[k].texto);
    }
    json += "],\"hojasAlAvisar\":[";
    for (std::size_t k = 0; k < aviso.avisos.size(); ++k) {
        if (k > 0)
            json += ',';
        AgregarHoja(json, aviso.avisos[k].hoja);
    }
    json += "]}";
    respuesta = {json.data(), static_cast<std::uint32_t>(json.size())};
    return &respuesta;
}
