/*
 * Turns a finished calculation into rows of key, label, unit and value, grouped in titled blocks,
 * and then writes those rows as plain text or JSON. Tables defined elsewhere decide which rows
 * exist and in what order; the code here walks them and calls each entry's accessor on the result.
 * A row whose figure is missing also carries the reason, which the text output shows and the JSON
 * output replaces with null. The JSON functions append to a string the caller has already opened
 * as an object.
 */
#include "Renglones.h"

#include "Json.h"
#include "PartesDelDibujo.h"

#include <algorithm>

namespace {

// MotivoDe is consulted only when the figure is empty; a row with a value carries SinValor::Nunca.
RenglonDeResultado DeLaCifra(const CifraDetalle& c, const Detalle& d) {
    const Cifra valor = c.Valor(d);
    return {c.Nombre, c.Etiqueta, c.Unidad,
            valor,    c.Como,     valor ? SinValor::Nunca : MotivoDe(c, d)};
}

// A trait is either text or yes/no. Texto wins if set; otherwise SiNo is called unchecked, so a
// table entry must have at least one of the two.
RenglonDeResultado DelRasgo(const RasgoDetalle& r, const Detalle& d) {
    if (r.Texto != nullptr)
        return {r.Nombre, r.Etiqueta, {}, r.Texto(d)};
    return {r.Nombre, r.Etiqueta, {}, r.SiNo(d)};
}

// El porqué de una cifra de un secundario sin valor, con las mismas reglas que MotivoDe: la
// caída es excesiva solo si la caída misma tiene valor, y la compensación no converge solo si
// de verdad no convergió.
SinValor MotivoDelSecundario(SinValor motivo, const SalidaDeSecundario& salida) {
    // The table gives one fixed reason per figure, which may not apply to this secondary. For
    // example, CaidaExcesiva with an empty dV becomes Nunca, because no drop was obtained that
    // could be called excessive.
    if ((motivo == SinValor::CaidaDelSecundario || motivo == SinValor::CaidaExcesiva) && !salida.dV)
        return SinValor::Nunca;
    if (motivo == SinValor::SinCompensacion && salida.compensacion != Compensacion::NoConverge)
        return SinValor::Nunca;
    return motivo;
}

} // namespace

// Cuántos renglones tiene la etapa: el lote arma una lista por diseño, y así cada bloque pide
// memoria una sola vez.
constexpr std::size_t RenglonesDeLaEtapa(Etapa etapa) {
    // This must count what the three loops of RenglonesDelDetalle append. The totals agree as long
    // as each trait has exactly one of Texto and SiNo.
    std::size_t n = 0;
    for (const RasgoDetalle& r : RasgosDetalle)
        n += r.De == etapa ? 1 : 0;
    for (const CifraDetalle& c : CifrasDetalle)
        n += c.De == etapa ? 1 : 0;
    return n;
}

// The caller may pass the list of a previous design: resize and clear keep the memory already
// held, so title, secondary and rows are all overwritten or emptied here to let nothing old
// through.
void RenglonesDelDetalle(const Detalle& d, RenglonesDeResultado& lista) {
    lista.resize(EtapasDetalle.size());
    for (std::size_t e = 0; e < EtapasDetalle.size(); ++e) {
        const TituloDeEtapa& etapa = EtapasDetalle[e];
        BloqueDeResultados& bloque = lista[e];
        bloque.titulo = etapa.Titulo;
        bloque.secundario.reset();
        bloque.renglones.clear();
        bloque.renglones.reserve(RenglonesDeLaEtapa(etapa.De));
        // Within a stage the rows go in three passes: text traits, figures, then yes/no traits.
        // Merging the loops would change the order shown.
        for (const RasgoDetalle& r : RasgosDetalle)
            if (r.De == etapa.De && r.Texto != nullptr)
                bloque.renglones.push_back(DelRasgo(r, d));
        for (const CifraDetalle& c : CifrasDetalle)
            if (c.De == etapa.De)
                bloque.renglones.push_back(DeLaCifra(c, d));
        for (const RasgoDetalle& r : RasgosDetalle)
            if (r.De == etapa.De && r.SiNo != nullptr)
                bloque.renglones.push_back(DelRasgo(r, d));
    }
}

RenglonesDeResultado RenglonesDelDetalle(const Detalle& d) {
    RenglonesDeResultado lista;
    RenglonesDelDetalle(d, lista);
    return lista;
}

// Which rows appear depends on the tables and not on the values, so a default Detalle yields the
// same blocks, keys, labels and units as a real one.
RenglonesDeResultado FormaDelDetalle() { return RenglonesDelDetalle(Detalle{}); }

// On failure the list comes back empty. Otherwise it holds the core block, one block per secondary
// in order, and the check block last.
RenglonesDeResultado RenglonesDeBobinados(const ResultadoDeBobinados& r, const Formato& formato) {
    RenglonesDeResultado lista;
    if (r.falla != FallaDeBobinados::Ninguna)
        return lista;
    // The two extra places are the core and check blocks: three secondaries make five blocks, and
    // the list never reallocates while it is filled.
    lista.reserve(r.diseno.secundarios.size() + 2);
    BloqueDeResultados& nucleo = lista.emplace_back();
    nucleo.titulo = TituloDelNucleo;
    for (const CifraDelNucleo& c : CifrasDelNucleo) {
        if (c.Texto != nullptr) {
            nucleo.renglones.push_back({c.Nombre, c.Etiqueta, c.Unidad, c.Texto(r)});
            continue;
        }
        const Cifra valor = c.De(r);
        nucleo.renglones.push_back(
            {c.Nombre, c.Etiqueta, c.Unidad, valor, c.Como, valor ? SinValor::Nunca : c.Motivo});
    }
    for (std::size_t k = 0; k < r.diseno.secundarios.size(); ++k) {
        const bool rectificado = FilaDe(PedidoDe(r, k).tipo).Rectificado;
        const SalidaDeSecundario& salida = SalidaDe(r, k);
        BloqueDeResultados bloque{TituloDelSecundario(r, k, formato), k, {}};
        for (const CifraDelSecundario& c : CifrasDelSecundario) {
            // Blocks of different secondaries can therefore differ in length, so a row is better
            // found by key, with RenglonDe, than by position.
            if (c.SoloRectificado && !rectificado)
                continue;
            if (c.Texto != nullptr) {
                bloque.renglones.push_back({c.Nombre, c.Etiqueta, c.Unidad, c.Texto(r, k)});
                continue;
            }
            const Cifra valor = c.De(r, k);
            bloque.renglones.push_back(
                {c.Nombre, c.Etiqueta, c.Unidad, valor, c.Como,
                 valor ? SinValor::Nunca : MotivoDelSecundario(c.Motivo, salida)});
        }
        lista.push_back(std::move(bloque));
    }
    BloqueDeResultados& comprobacion = lista.emplace_back();
    comprobacion.titulo = TituloDeLaComprobacion;
    // Unlike RenglonesDelDetalle, this block does not filter traits by stage, and its figures come
    // from a list of names looked up in the detail table.
    for (const RasgoDetalle& rasgo : RasgosDetalle)
        if (rasgo.Texto != nullptr)
            comprobacion.renglones.push_back(DelRasgo(rasgo, r));
    for (const std::string_view nombre : CifrasDeLaComprobacionDeBobinados)
        comprobacion.renglones.push_back(DeLaCifra(FilaDelDetalle(nombre), r));
    for (const RasgoDetalle& rasgo : RasgosDetalle)
        if (rasgo.SiNo != nullptr)
            comprobacion.renglones.push_back(DelRasgo(rasgo, r));
    return lista;
}

// Returns null if the key is absent. The pointer refers into the block and stops being valid if
// its rows are reallocated or destroyed.
const RenglonDeResultado* RenglonDe(const BloqueDeResultados& bloque, std::string_view clave) {
    for (const RenglonDeResultado& renglon : bloque.renglones)
        if (renglon.clave == clave)
            return &renglon;
    return nullptr;
}

std::string ValorATexto(const RenglonDeResultado& renglon, const Formato& formato) {
    // The first dereference reaches the optional figure inside the row, the second its number. A
    // row that is neither figure nor yes/no must hold a string_view, or std::get throws.
    if (const Cifra* cifra = CifraDelRenglon(renglon))
        return *cifra ? EscribirCifra(**cifra, renglon.como, formato) : std::string(SinCifra);
    if (const bool* si = std::get_if<bool>(&renglon.valor))
        return std::string(*si ? TextoSi : TextoNo);
    return std::string(std::get<std::string_view>(renglon.valor));
}

std::string ValorConUnidad(const RenglonDeResultado& renglon, const Formato& formato) {
    std::string texto = ValorATexto(renglon, formato);
    // Without this test the placeholder for a missing figure would be followed by a unit.
    if (TieneValor(renglon) && !renglon.unidad.empty())
        texto += ' ' + std::string(renglon.unidad);
    return texto;
}

std::string MotivoDelRenglon(const RenglonDeResultado& renglon) {
    return TieneValor(renglon) ? std::string() : MotivoSinValor(renglon.motivo);
}

std::string ValorConMotivo(const RenglonDeResultado& renglon, const Formato& formato) {
    if (TieneValor(renglon))
        return ValorConUnidad(renglon, formato);
    return std::string(SinCifra) + " (" + MotivoSinValor(renglon.motivo) + ')';
}

std::string TextoDeRenglones(const RenglonesDeResultado& lista, const Formato& formato) {
    // The widest label over all blocks is found first, so the colons line up across the whole
    // text. Being the maximum of the same measure, it keeps the unsigned subtraction below from
    // wrapping: width 12 and a label of 7 give 5 spaces.
    std::size_t ancho = 0;
    for (const BloqueDeResultados& bloque : lista)
        for (const RenglonDeResultado& renglon : bloque.renglones)
            ancho = std::max(ancho, PuntosDeCodigo(renglon.etiqueta));
    std::string texto;
    for (const BloqueDeResultados& bloque : lista) {
        texto += '\n' + bloque.titulo + '\n';
        for (const RenglonDeResultado& renglon : bloque.renglones) {
            texto += renglon.etiqueta;
            texto.append(ancho - PuntosDeCodigo(renglon.etiqueta), ' ');
            texto += " : " + ValorConMotivo(renglon, formato) + '\n';
        }
    }
    return texto;
}

// La clave va tal cual: TextosDeResultados.h comprueba al compilar que ninguna pide escape.
void AgregarRenglonJson(std::string& destino, const RenglonDeResultado& renglon) {
    // The last character tells whether this is the object's first member: after '{' no comma is
    // written. The string must not be empty, since back() would then be undefined.
    if (destino.back() != '{')
        destino += ',';
    destino += '"';
    destino += renglon.clave;
    destino += "\":";
    if (const Cifra* cifra = CifraDelRenglon(renglon)) {
        // A missing figure keeps its key with a null value, so the set of keys does not depend on
        // the results.
        if (*cifra)
            AgregarNumeroJson(destino, **cifra);
        else
            destino += "null";
    } else if (const bool* si = std::get_if<bool>(&renglon.valor)) {
        destino += *si ? "true" : "false";
    } else {
        AgregarTextoJson(destino, std::get<std::string_view>(renglon.valor));
    }
}

const SalidaDeSecundario& SalidaDe(const ResultadoDeBobinados& r, std::size_t k) {
    // One shared default object stands in for a secondary without output, so callers get a
    // reference without testing for it. It is static because the reference outlives the call.
    static const SalidaDeSecundario ninguna;
    const std::optional<SalidaDeSecundario>& salida = CobreDe(r, k).salida;
    return salida ? *salida : ninguna;
}

// The number is the one shown to the user, counted from 1; TituloDelSecundario passes k + 1.
std::string LlamadoDelSecundario(const Secundario& s, std::size_t numero) {
    std::string texto = "Secundario " + std::to_string(numero);
    if (!s.nombre.empty())
        texto += " («" + s.nombre + "»)";
    return texto;
}

std::string TituloDelSecundario(const ResultadoDeBobinados& r, std::size_t k,
                                const Formato& formato) {
    const Secundario& pedido = PedidoDe(r, k);
    const FilaTipoDeSecundario& tipo = FilaDe(pedido.tipo);
    std::string titulo = LlamadoDelSecundario(pedido, k + 1) + ": " + std::string(tipo.Descripcion);
    if (tipo.Rectificado)
        titulo += ", " + Real64ATexto(pedido.tension, formato) + " V y " +
                  Real64ATexto(pedido.corriente, formato) + " A de continua";
    if (NucleoDe(r, k).m > 1)
        titulo += "; dos mitades iguales: la tensión, la corriente, las espiras, las secciones y "
                  "la caída son de cada mitad, y la potencia, la resistencia, el espesor y las "
                  "espiras a bobinar, de las dos";
    return titulo;
}

// Here k counts windings, with the primary at 0, so secondary i is at k = i + 1; in SalidaDe and
// TituloDelSecundario k counts secondaries alone. A single unnamed secondary goes without a
// number.
std::string NombreDelBobinado(const ResultadoDeBobinados& r, std::size_t k) {
    if (k == 0)
        return "Primario";
    if (r.diseno.secundarios.size() == 1 && PedidoDe(r, 0).nombre.empty())
        return "Secundario";
    return NombreDeCapa(r, k - 1);
}

void AgregarBobinadosJson(std::string& destino, const ResultadoDeBobinados& r) {
    if (destino.back() != '{')
        destino += ',';
    destino += "\"bobinados\":[";
    const std::vector<BobinadoConstruido>& bobinados = r.comprobacion.construccion.bobinados;
    // After a failure the key is still written, with an empty array.
    if (r.falla == FallaDeBobinados::Ninguna) {
        for (std::size_t k = 0; k < bobinados.size(); ++k) {
            destino += k == 0 ? "{\"nombre\":" : ",{\"nombre\":";
            // The name goes in first, so AgregarRenglonJson finds a character other than '{' and
            // puts its comma before the first figure.
            AgregarTextoJson(destino, NombreDelBobinado(r, k));
            for (const CifraDelBobinado& c : CifrasDelBobinado)
                AgregarRenglonJson(destino,
                                   {c.Nombre, c.Etiqueta, c.Unidad, bobinados[k].*c.De, c.Como});
            destino += '}';
        }
    }
    destino += ']';
}

// Adds its figures straight into the object the caller has open, without a nested one, and does
// not look at r.falla: figures without a value come out as null.
void AgregarCarreteJson(std::string& destino, const ResultadoDeBobinados& r) {
    for (const std::string_view nombre : CarreteEnElJsonDeBobinados)
        AgregarRenglonJson(destino, DeLaCifra(FilaDelDetalle(nombre), r));
}
