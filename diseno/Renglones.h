#pragma once

// La lista de renglones de resultado de un diseño, armada una vez aquí con las tablas de
// TextosDeResultados.h: bloques con su título y, en cada uno, renglones con su clave, su
// etiqueta, su unidad, su valor y, si una cifra no tiene valor, por qué. El texto, el JSON y el
// CSV de dalverin-calc, las dos ventanas, la página y las hojas impresas solo la escriben: no
// eligen renglones ni los ordenan.

#include "TextosDeResultados.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// Una cifra (sin valor si no lo tiene), un texto (la chapa, un AWG) o una decisión, sí o no.
using ValorDeRenglon = std::variant<Cifra, std::string_view, bool>;

struct RenglonDeResultado {
    std::string_view clave; // ASCII: la de JSON y CSV, y el nombre del objeto que lo muestra
    std::string_view etiqueta;
    std::string_view unidad; // vacía si no tiene
    ValorDeRenglon valor;
    Escritura como = Escritura::Cifras4;
    SinValor motivo = SinValor::Nunca; // si la cifra no tiene valor; Nunca: fuera de escala
};

struct BloqueDeResultados {
    std::string titulo;
    std::optional<std::size_t> secundario; // el secundario del bloque, desde 0
    std::vector<RenglonDeResultado> renglones;
};

using RenglonesDeResultado = std::vector<BloqueDeResultados>;

// La comprobación de la hoja, por etapas: la chapa encabeza su etapa y las decisiones cierran
// la suya. Todas las comprobaciones dan los mismos bloques y renglones, en el mismo orden;
// solo cambian los valores.
RenglonesDeResultado RenglonesDelDetalle(const Detalle& detalle);
// Lo mismo en una lista que ya se usó: quien escribe muchas seguidas, como el lote, no pide
// memoria en cada una.
void RenglonesDelDetalle(const Detalle& detalle, RenglonesDeResultado& lista);
// Esos bloques y renglones, sin los valores de ningún diseño: con ellos las ventanas y la
// página arman sus cajas antes del primer cálculo.
RenglonesDeResultado FormaDelDetalle();

// El diseño de varios bobinados: el núcleo y el primario, un bloque por secundario y la
// comprobación. Vacía si no se calculó.
RenglonesDeResultado RenglonesDeBobinados(const ResultadoDeBobinados& resultado,
                                          const Formato& formato);

// El renglón de esa clave en el bloque, o nullptr.
const RenglonDeResultado* RenglonDe(const BloqueDeResultados& bloque, std::string_view clave);

// La cifra del renglón, o nullptr si el renglón no es una cifra.
inline const Cifra* CifraDelRenglon(const RenglonDeResultado& renglon) {
    return std::get_if<Cifra>(&renglon.valor);
}
inline bool TieneValor(const RenglonDeResultado& renglon) {
    const Cifra* cifra = CifraDelRenglon(renglon);
    return cifra == nullptr || cifra->has_value();
}

// El valor sin unidad: la cifra como dice su renglón, el texto, o TextoSi o TextoNo; SinCifra
// si no tiene valor.
std::string ValorATexto(const RenglonDeResultado& renglon, const Formato& formato);
// Con la unidad tras un espacio, si tiene valor y unidad; SinCifra si no tiene valor.
std::string ValorConUnidad(const RenglonDeResultado& renglon, const Formato& formato);
// Por qué no tiene valor; vacío si lo tiene.
std::string MotivoDelRenglon(const RenglonDeResultado& renglon);
// Como en el texto para leer: con la unidad, o SinCifra y el porqué entre paréntesis.
std::string ValorConMotivo(const RenglonDeResultado& renglon, const Formato& formato);

// Los renglones "etiqueta : valor", con las etiquetas de toda la lista alineadas, y el título
// de cada bloque tras un renglón en blanco.
std::string TextoDeRenglones(const RenglonesDeResultado& lista, const Formato& formato);

// Un renglón como miembro de un objeto JSON que ya empezó, con la coma si no es el primero: su
// cifra, entera y sin redondear, o null; su texto, entre comillas; su decisión, true o false.
void AgregarRenglonJson(std::string& destino, const RenglonDeResultado& renglon);

// Las columnas de la comprobación en CSV y en el objeto "detalle" de JSON: primero las cifras
// de siempre, después lo que no es cifra y al final las que llegaron con el carrete, cada grupo
// en el orden de la lista. Así las de siempre quedan en el orden en que siempre estuvieron.
template <class Hacer> void PorColumnas(const RenglonesDeResultado& lista, Hacer&& hacer) {
    const auto cifras = [&](bool antes) {
        for (std::size_t e = 0; e < lista.size() && e < CifrasAntesDeLosRasgos.size(); ++e) {
            std::size_t n = 0;
            for (const RenglonDeResultado& renglon : lista[e].renglones)
                if (CifraDelRenglon(renglon) != nullptr &&
                    (n++ < CifrasAntesDeLosRasgos[e]) == antes)
                    hacer(renglon);
        }
    };
    cifras(true);
    for (const BloqueDeResultados& bloque : lista)
        for (const RenglonDeResultado& renglon : bloque.renglones)
            if (CifraDelRenglon(renglon) == nullptr)
                hacer(renglon);
    cifras(false);
}

// Cómo lo llaman los títulos y los avisos: "Secundario 2 («Alta»)", o "Secundario 2" sin
// nombre; numero cuenta desde 1.
std::string LlamadoDelSecundario(const Secundario& s, std::size_t numero);

// El título del bloque de un secundario: su llamado y su tipo; si es rectificado, la continua
// que se le pide, y si tiene dos mitades, de cuáles son sus cifras; k cuenta desde 0.
std::string TituloDelSecundario(const ResultadoDeBobinados& resultado, std::size_t k,
                                const Formato& formato);

// Cómo se llama el bobinado (0, el primario; desde 1, los secundarios) en la hoja de bobinado y
// en la lista "bobinados" del JSON: "Primario", "Secundario" si es el único y no tiene nombre, o
// su nombre.
std::string NombreDelBobinado(const ResultadoDeBobinados& resultado, std::size_t bobinado);

// La lista "bobinados" como miembro de un objeto JSON que ya empezó, con la coma si no es el
// primero: un objeto por bobinado en el orden en que se bobinan, el primario primero, con su
// nombre y las cifras de CifrasDelBobinado, enteras y sin redondear, o null. Vacía si no se
// calculó.
void AgregarBobinadosJson(std::string& destino, const ResultadoDeBobinados& resultado);

// Las cifras de CarreteEnElJsonDeBobinados como miembros de un objeto JSON que ya empezó.
void AgregarCarreteJson(std::string& destino, const ResultadoDeBobinados& resultado);
