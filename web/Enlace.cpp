// El enlace entre la página y el núcleo: dalverin_calcular y dalverin_detalle. Entran la hoja
// y el separador decimal; del cálculo salen los diecinueve textos, BorrarVisible, los avisos
// en orden y, por cada aviso, la hoja tal como estaba al darlo; de la comprobación, sus
// textos y las partes de su dibujo. La página no calcula nada: solo muestra lo que sale de
// aquí.

#include "Enlace.h"

#include "Aviso.h"
#include "Calculo.h"
#include "Detalle.h"
#include "Eleccion.h"
#include "HojaTrafo.h"
#include "Numeros.h"
#include "PartesDelBobinado.h"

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

// Un texto que el cálculo nunca escribe: un campo que lo conserva no se tocó.
constexpr std::string_view Intacto("\0\1\0", 3);

// BorrarVisible ("1" o "0"), los diecinueve textos en el orden de CamposHoja y cuáles escribió
// el cálculo, según la misma hoja en la corrida marcada.
void AgregarHoja(std::string& salida, const HojaTrafo& hoja, const HojaTrafo& marcada) {
    AgregarPieza(salida, hoja.BorrarVisible ? "1" : "0");
    std::string escritos;
    for (const CampoHoja& c : CamposHoja) {
        AgregarPieza(salida, hoja.*c.Campo);
        escritos += marcada.*c.Campo == Intacto ? '0' : '1';
    }
    AgregarPieza(salida, escritos);
}

// Los diecinueve textos en el orden de CamposHoja y después el separador decimal van seguidos
// en UTF-8, cada uno con su longitud en longitudes[], porque una caja puede contener un NUL
// y no debe cortarse ahí.
HojaTrafo LeerHoja(const char* textos, const std::uint32_t* longitudes, bool borrarVisible,
                   Formato& formato) {
    HojaTrafo hoja;
    const char* p = textos;
    for (std::size_t k = 0; k < CamposHoja.size(); ++k) {
        hoja.*CamposHoja[k].Campo = std::string_view(p, longitudes[k]);
        p += longitudes[k];
    }
    hoja.BorrarVisible = borrarVisible;
    // Un separador que no sirva deja el punto, como en el escritorio con un locale roto.
    formato = Formato::ConSeparador(std::string_view(p, longitudes[Enlace::TextosDeEntrada - 1]))
                  .value_or(Formato{});
    return hoja;
}

// En WebAssembly un puntero mide 32 bits.
const Enlace::Respuesta* Responder(const std::string& salida) {
    static Enlace::Respuesta respuesta;
    static_assert(sizeof(const char*) == sizeof(std::uint32_t));
    respuesta = {static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(salida.data())),
                 static_cast<std::uint32_t>(salida.size())};
    return &respuesta;
}

} // namespace

// Entra la hoja entera, no solo sus cuatro datos: un cálculo que se detiene en una
// comprobación deja los demás campos, y Borrar, como estaban, igual que en el escritorio.
// La respuesta vive hasta la próxima llamada; la página la lee enseguida, en el mismo hilo.
extern "C" EMSCRIPTEN_KEEPALIVE const Enlace::Respuesta*
dalverin_calcular(const char* textos, const std::uint32_t* longitudes, bool borrarVisible) {
    static std::string salida;
    Formato formato;
    HojaTrafo hoja = LeerHoja(textos, longitudes, borrarVisible, formato);

    // La página marca como del cálculo anterior lo que este no escribió. Comparar textos no
    // basta para saberlo: un resultado puede salir igual con otros datos. Una segunda corrida,
    // con los resultados marcados, lo dice: el cálculo nunca lee un resultado que no escribió
    // antes, así que da los mismos avisos, y cada campo que conserva la marca quedó intacto.
    HojaTrafo marcada = hoja;
    for (const CampoHoja& c : CamposHoja)
        if (c.Sale != Origen::Dato)
            marcada.*c.Campo = Intacto;

    AvisoConHoja aviso(hoja);
    Calcular(hoja, aviso, formato);
    AvisoConHoja avisoMarcado(marcada);
    Calcular(marcada, avisoMarcado, formato);

    // La hoja, la cantidad de avisos y cada aviso con la hoja de ese momento.
    salida.clear();
    AgregarHoja(salida, hoja, marcada);
    AgregarPieza(salida, std::to_string(aviso.avisos.size()));
    for (std::size_t k = 0; k < aviso.avisos.size(); ++k) {
        AgregarPieza(salida, aviso.avisos[k].texto);
        AgregarHoja(salida, aviso.avisos[k].hoja,
                    k < avisoMarcado.avisos.size() ? avisoMarcado.avisos[k].hoja : marcada);
    }
    return Responder(salida);
}

// La comprobación de la hoja que la página guarda del último cálculo, con la misma regla que
// el escritorio: solo la de una hoja completa. Entra como en dalverin_calcular, más las cinco
// elecciones y la zona del dibujo. Una elección que no se lee queda como por omisión, y su
// mensaje vuelve para que la página lo muestre.
extern "C" EMSCRIPTEN_KEEPALIVE const Enlace::Respuesta*
dalverin_detalle(const char* textos, const std::uint32_t* longitudes, bool borrarVisible,
                 double zonaAncho, double zonaAlto) {
    static std::string salida;
    Formato formato;
    const HojaTrafo hoja = LeerHoja(textos, longitudes, borrarVisible, formato);
    salida.clear();
    Eleccion eleccion;
    const char* p = textos;
    for (std::size_t k = 0; k < Enlace::TextosDeEntrada; ++k)
        p += longitudes[k];
    for (std::size_t k = 0; k < OpcionesDeEleccion.size(); ++k) {
        const std::uint32_t largo = longitudes[Enlace::TextosDeEntrada + k];
        const std::optional<std::string> mensaje =
            OpcionesDeEleccion[k].Elegir(std::string_view(p, largo), formato, eleccion);
        p += largo;
        AgregarPieza(salida, mensaje.value_or(std::string()));
    }
    for (const OpcionDeEleccion& opcion : OpcionesDeEleccion)
        AgregarPieza(salida, opcion.Escribir(eleccion, formato));
    const std::optional<Detalle> detalle = DetalleDeLaHoja(hoja, formato, eleccion);
    AgregarPieza(salida, detalle ? "1" : "0");
    if (!detalle)
        return Responder(salida);
    AgregarPieza(salida, DatosDeLaComprobacion(hoja));
    for (const CifraDetalle& cifra : CifrasDetalle) {
        const bool tiene = (*detalle.*cifra.Campo).has_value();
        AgregarPieza(salida, CifraATexto(cifra, *detalle, formato));
        AgregarPieza(salida, tiene ? std::string() : MotivoSinValor(MotivoDe(cifra, *detalle)));
    }
    for (const RasgoDetalle& rasgo : RasgosDetalle)
        AgregarPieza(salida, RasgoATexto(rasgo, *detalle));
    // El veredicto y los avisos van en la nota, que es lo que la página muestra de ellos.
    AgregarPieza(salida, NotaDetalle(*detalle, formato));
    AgregarPieza(salida, TextoDetalle(*detalle, formato));
    AgregarPieza(salida, TextoParaCopiar(hoja, *detalle, formato));
    AgregarPieza(salida, DescripcionDelDibujo(*detalle, formato));
    const std::optional<PartesDelBobinado> partes =
        CalcularPartesDelBobinado(*detalle, {0, 0, zonaAncho, zonaAlto});
    AgregarPieza(salida, partes ? "1" : "0");
    if (partes) {
        // Con el punto, como los lee un atributo de SVG. No con std::to_string: trae el printf
        // de coma flotante, que solo él duplicaría el peso del WebAssembly.
        for (const Enlace::ParteDelDibujo& parte : Enlace::PartesDelDibujo) {
            const Rectangulo& r = *partes.*parte.Campo;
            for (const double x : {r.x, r.y, r.ancho, r.alto})
                AgregarPieza(salida, Real64ATexto(x, Formato{}));
        }
        AgregarPieza(salida, partes->desbordeCortado ? "1" : "0");
    }
    return Responder(salida);
}
