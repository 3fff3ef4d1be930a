// El enlace entre la página y el núcleo: dalverin_calcular y dalverin_detalle, de la hoja, y
// dalverin_dato_de_bobinados y dalverin_bobinados, de la ventana de varios bobinados. Entran la
// hoja y el separador decimal; del cálculo salen los diecinueve textos, BorrarVisible, los
// avisos en orden y, por cada aviso, la hoja tal como estaba al darlo; de la comprobación, sus
// textos y las partes de su dibujo. Un diseño de varios bobinados entra como el texto de su
// archivo, la misma forma en la página, en su dirección y en el disco. La página no calcula
// nada: solo muestra lo que sale de aquí.

#include "Enlace.h"

#include "ArchivoDeDiseno.h"
#include "Aviso.h"
#include "Calculo.h"
#include "DatoDeBobinados.h"
#include "Detalle.h"
#include "DisenoDeBobinados.h"
#include "Eleccion.h"
#include "HojaDeBobinado.h"
#include "HojaTrafo.h"
#include "Mensajes.h"
#include "Numeros.h"
#include "PartesDelDibujo.h"
#include "Renglones.h"
#include "TextoDeBobinados.h"

#include <emscripten.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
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

// El dibujo de un diseño en la zona, como lo dice Enlace.h. Con el punto, como los lee un
// atributo de SVG. No con std::to_string: trae el printf de coma flotante, que solo él
// duplicaría el peso del WebAssembly.
void AgregarDibujo(std::string& salida, const ResultadoDeBobinados& resultado,
                   const Rectangulo& zona, NombresDelDibujo nombres, const Formato& formato) {
    AgregarPieza(salida, DescripcionDelDibujo(resultado, formato, nombres));
    const std::optional<PartesDelDibujo> partes = CalcularPartesDelDibujo(resultado);
    const std::optional<EnLaZona> enLaZona = partes ? Encajar(*partes, zona) : std::nullopt;
    AgregarPieza(salida, enLaZona ? "1" : "0");
    if (!enLaZona)
        return;
    AgregarPieza(salida, partes->aEscala ? "1" : "0");
    AgregarPieza(salida, std::to_string(partes->partes.size()));
    for (const ParteDelDibujo& parte : partes->partes) {
        AgregarPieza(salida, NombreDelTipo(parte.tipo));
        AgregarPieza(salida, std::to_string(parte.bobinado));
        const Rectangulo r = (*enLaZona)(parte.lugar);
        for (const double x : {r.x, r.y, r.ancho, r.alto})
            AgregarPieza(salida, Real64ATexto(x, Formato{}));
        AgregarPieza(salida, parte.cortado ? "1" : "0");
    }
    for (std::size_t k = 0; k < resultado.comprobacion.cobre.bobinados.size(); ++k)
        AgregarPieza(salida, LeyendaDelBobinado(resultado, k, nombres));
    AgregarPieza(salida, LeyendaDelHueco(*partes));
}

// La hoja de bobinado, como lo dice Enlace.h: sus renglones.
void AgregarHojaDeBobinado(std::string& salida, const ResultadoDeBobinados& resultado,
                           const Formato& formato) {
    const std::string texto = TextoDeLaHojaDeBobinado(resultado, formato);
    std::vector<std::string_view> renglones;
    for (std::size_t desde = 0, fin; (fin = texto.find('\n', desde)) != std::string::npos;
         desde = fin + 1)
        renglones.push_back(std::string_view(texto).substr(desde, fin - desde));
    AgregarPieza(salida, std::to_string(renglones.size()));
    for (const std::string_view renglon : renglones)
        AgregarPieza(salida, renglon);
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
// el escritorio: solo la de una hoja completa. Entra como en dalverin_calcular, más las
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
    for (const BloqueDeResultados& bloque : RenglonesDelDetalle(*detalle))
        for (const RenglonDeResultado& renglon : bloque.renglones) {
            AgregarPieza(salida, ValorConUnidad(renglon, formato));
            AgregarPieza(salida, MotivoDelRenglon(renglon));
        }
    // El veredicto y los avisos van en la nota, que es lo que la página muestra de ellos.
    AgregarPieza(salida, NotaDetalle(*detalle, formato));
    AgregarPieza(salida, TextoDetalle(*detalle, formato));
    AgregarPieza(salida, TextoParaCopiar(hoja, *detalle, formato));
    AgregarHojaDeBobinado(salida, *detalle, formato);
    AgregarDibujo(salida, *detalle, {0, 0, zonaAncho, zonaAlto}, NombresDelDibujo::DeLaHoja,
                  formato);
    return Responder(salida);
}

namespace {

// Los textos seguidos, cada uno con su longitud: el k-ésimo.
std::string_view Texto(const char* textos, const std::uint32_t* longitudes, std::size_t k) {
    const char* p = textos;
    for (std::size_t j = 0; j < k; ++j)
        p += longitudes[j];
    return {p, longitudes[k]};
}

Formato FormatoDe(std::string_view separador) {
    return Formato::ConSeparador(separador).value_or(Formato{});
}

} // namespace

// Un dato de la ventana de varios bobinados, tal como se teclea: entran el texto y el
// separador. Vuelven el número con el punto, como va en el archivo y de modo que se lea como el
// mismo valor (vacío si no es un número finito), y el mensaje de por qué no sirve como
// tensión, corriente o frecuencia (vacío si sirve), el mismo que da la ventana del escritorio.
// La temperatura ambiente, que puede no ser mayor que 0, la juzga el lector del archivo.
extern "C" EMSCRIPTEN_KEEPALIVE const Enlace::Respuesta*
dalverin_dato_de_bobinados(const char* textos, const std::uint32_t* longitudes) {
    static std::string salida;
    salida.clear();
    const std::string_view texto = Texto(textos, longitudes, 0);
    const Formato formato = FormatoDe(Texto(textos, longitudes, 1));
    const LecturaDeDato dato = LeerDatoDeBobinados(texto, formato);
    const std::optional<double> numero = TextoAReal64(texto, formato);
    AgregarPieza(salida, numero && std::isfinite(*numero) ? Real64ATextoExacto(*numero, Formato{})
                                                          : std::string());
    AgregarPieza(salida, dato.error);
    return Responder(salida);
}

// Un diseño de varios bobinados: entran el texto de su archivo y el separador. Vuelve "0" y
// el mensaje del lector si no se lee; si se lee, "1", el archivo como lo escribe el escritor,
// los datos escritos con el separador (f, V1, la cantidad de secundarios y de cada uno su
// nombre, tipo, tensión y corriente, y las elecciones), el mensaje de la falla y el
// texto de dalverin-calc --diseno. Sin falla siguen cómo se llama cada secundario y la lista de
// renglones (Renglones.h): la cantidad de bloques y, de cada uno, su título, la cantidad de
// renglones y, de cada renglón, su clave, su etiqueta, su valor sin unidad y con ella; el
// veredicto, la cantidad de avisos y cada uno, los supuestos, la hoja de bobinado y el dibujo en
// la zona de
// Enlace::AnchoDeBobinados por Enlace::AltoDeBobinados, como lo dice Enlace.h.
extern "C" EMSCRIPTEN_KEEPALIVE const Enlace::Respuesta*
dalverin_bobinados(const char* textos, const std::uint32_t* longitudes) {
    static std::string salida;
    salida.clear();
    const Formato formato = FormatoDe(Texto(textos, longitudes, 1));
    const LecturaDeDiseno lectura = LeerDiseno(Texto(textos, longitudes, 0));
    if (!lectura.diseno) {
        AgregarPieza(salida, "0");
        AgregarPieza(salida, lectura.error);
        return Responder(salida);
    }
    const DisenoDeBobinados& d = *lectura.diseno;
    AgregarPieza(salida, "1");
    AgregarPieza(salida, EscribirDiseno(d));
    // En las cajas, cada número de modo que se lea como el mismo: abrir y guardar no lo cambia.
    AgregarPieza(salida, Real64ATextoExacto(d.f, formato));
    AgregarPieza(salida, Real64ATextoExacto(d.V1, formato));
    AgregarPieza(salida, std::to_string(d.secundarios.size()));
    for (const Secundario& s : d.secundarios) {
        AgregarPieza(salida, s.nombre);
        AgregarPieza(salida, FilaDe(s.tipo).Nombre);
        AgregarPieza(salida, Real64ATextoExacto(s.tension, formato));
        AgregarPieza(salida, Real64ATextoExacto(s.corriente, formato));
    }
    for (const OpcionDeEleccion& opcion : OpcionesDeEleccion)
        AgregarPieza(salida, opcion.Escribir(d.eleccion, formato));
    const ResultadoDeBobinados r = CalcularBobinados(d);
    AgregarPieza(salida, MensajeDeFalla(r.falla));
    AgregarPieza(salida, TextoDeBobinados(d, r, formato));
    if (r.falla != FallaDeBobinados::Ninguna)
        return Responder(salida);
    for (std::size_t k = 0; k < d.secundarios.size(); ++k)
        AgregarPieza(salida, LlamadoDelSecundario(PedidoDe(r, k), k + 1));
    const RenglonesDeResultado lista = RenglonesDeBobinados(r, formato);
    AgregarPieza(salida, std::to_string(lista.size()));
    for (const BloqueDeResultados& bloque : lista) {
        AgregarPieza(salida, bloque.titulo);
        AgregarPieza(salida, std::to_string(bloque.renglones.size()));
        for (const RenglonDeResultado& renglon : bloque.renglones) {
            AgregarPieza(salida, renglon.clave);
            AgregarPieza(salida, renglon.etiqueta);
            AgregarPieza(salida, ValorATexto(renglon, formato));
            AgregarPieza(salida, ValorConUnidad(renglon, formato));
        }
    }
    AgregarPieza(salida, VeredictoDetalle(r, formato));
    const std::vector<std::string> avisos = AvisosDeBobinados(r, formato);
    AgregarPieza(salida, std::to_string(avisos.size()));
    for (const std::string& aviso : avisos)
        AgregarPieza(salida, aviso);
    AgregarPieza(salida, SupuestosDeBobinados(r, formato));
    AgregarHojaDeBobinado(salida, r, formato);
    AgregarDibujo(salida, r, {0, 0, Enlace::AnchoDeBobinados, Enlace::AltoDeBobinados},
                  NombresDelDibujo::DelDiseno, formato);
    return Responder(salida);
}
