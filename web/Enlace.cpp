// El enlace entre la página y el núcleo: una sola llamada, dalverin_calcular. Entran la hoja
// y el separador decimal; salen los diecinueve textos, BorrarVisible, los avisos en orden y,
// por cada aviso, la hoja tal como estaba al darlo. La página no calcula nada: solo muestra
// lo que sale de aquí.

#include "Enlace.h"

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

// La respuesta es un solo texto UTF-8 de piezas separadas por NUL, que la página decodifica
// de una vez y corta; es bastante más liviano que JSON, y esta ida y vuelta pesa en el tiempo
// de cada cálculo tanto como el cálculo mismo. Un NUL o un \x01 dentro de un texto (uno pegado
// en una caja puede traer cualquier cosa) se escribe como \x01 seguido de '0' o '1'.
void AgregarPieza(std::string& salida, std::string_view texto) {
    if (texto.find_first_of(std::string_view("\0\1", 2)) == std::string_view::npos) {
        salida.append(texto);
    } else {
        for (const char c : texto) {
            if (c == '\0' || c == '\1') {
                salida += '\1';
                salida += c == '\0' ? '0' : '1';
            } else {
                salida += c;
            }
        }
    }
    salida += '\0';
}

// BorrarVisible ("1" o "0") y los diecinueve textos en el orden de CamposHoja.
void AgregarHoja(std::string& salida, const HojaTrafo& hoja) {
    AgregarPieza(salida, hoja.BorrarVisible ? "1" : "0");
    for (const CampoHoja& c : CamposHoja)
        AgregarPieza(salida, hoja.*c.Campo);
}

} // namespace

// Entra la hoja entera, no solo sus cuatro datos: un cálculo que se detiene en una
// comprobación deja los demás campos, y Borrar, como estaban, igual que en el escritorio.
// Los diecinueve textos en el orden de CamposHoja y después el separador decimal van seguidos
// en UTF-8, cada uno con su longitud en longitudes[], porque una caja puede contener un NUL
// y no debe cortarse ahí. La respuesta vive hasta la próxima llamada; la página la lee
// enseguida, en el mismo hilo.
extern "C" EMSCRIPTEN_KEEPALIVE const Enlace::Respuesta*
dalverin_calcular(const char* textos, const std::uint32_t* longitudes, bool borrarVisible) {
    static std::string salida;
    static Enlace::Respuesta respuesta;

    HojaTrafo hoja;
    const char* p = textos;
    for (std::size_t k = 0; k < CamposHoja.size(); ++k) {
        hoja.*CamposHoja[k].Campo = std::string_view(p, longitudes[k]);
        p += longitudes[k];
    }
    hoja.BorrarVisible = borrarVisible;
    // Un separador que no sirva deja el punto, como en el escritorio con un locale roto.
    const Formato formato =
        Formato::ConSeparador(std::string_view(p, longitudes[Enlace::TextosDeEntrada - 1]))
            .value_or(Formato{});

    AvisoConHoja aviso(hoja);
    Calcular(hoja, aviso, formato);

    // La hoja, la cantidad de avisos y cada aviso con la hoja de ese momento.
    salida.clear();
    AgregarHoja(salida, hoja);
    AgregarPieza(salida, std::to_string(aviso.avisos.size()));
    for (const AvisoConHoja::Anotado& a : aviso.avisos) {
        AgregarPieza(salida, a.texto);
        AgregarHoja(salida, a.hoja);
    }
    // En WebAssembly un puntero mide 32 bits.
    static_assert(sizeof(const char*) == sizeof(std::uint32_t));
    respuesta = {static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(salida.data())),
                 static_cast<std::uint32_t>(salida.size())};
    return &respuesta;
}
