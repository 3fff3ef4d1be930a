#include "Renglones.h"

#include "Json.h"
#include "TextoDeBobinados.h"

#include <algorithm>

namespace {

RenglonDeResultado DeLaCifra(const CifraDetalle& c, const Detalle& d) {
    const Cifra valor = c.Valor(d);
    return {c.Nombre, c.Etiqueta, c.Unidad,
            valor,    c.Como,     valor ? SinValor::Nunca : MotivoDe(c, d)};
}

RenglonDeResultado DelRasgo(const RasgoDetalle& r, const Detalle& d) {
    if (r.Texto != nullptr)
        return {r.Nombre, r.Etiqueta, {}, r.Texto(d)};
    return {r.Nombre, r.Etiqueta, {}, r.SiNo(d)};
}

// El porqué de una cifra de un secundario sin valor, con las mismas reglas que MotivoDe: la
// caída es excesiva solo si la caída misma tiene valor, y la compensación no converge solo si
// de verdad no convergió.
SinValor MotivoDelSecundario(SinValor motivo, const SalidaDeSecundario& salida) {
    if ((motivo == SinValor::CaidaDelSecundario || motivo == SinValor::CaidaExcesiva) && !salida.dV)
        return SinValor::Nunca;
    if (motivo == SinValor::SinCompensacion && salida.compensacion != Compensacion::NoConverge)
        return SinValor::Nunca;
    return motivo;
}

} // namespace

RenglonesDeResultado RenglonesDelDetalle(const Detalle& d) {
    RenglonesDeResultado lista;
    lista.reserve(EtapasDetalle.size());
    for (const TituloDeEtapa& etapa : EtapasDetalle) {
        BloqueDeResultados& bloque = lista.emplace_back();
        bloque.titulo = etapa.Titulo;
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
    return lista;
}

RenglonesDeResultado FormaDelDetalle() { return RenglonesDelDetalle(Detalle{}); }

RenglonesDeResultado RenglonesDeBobinados(const ResultadoDeBobinados& r, const Formato& formato) {
    RenglonesDeResultado lista;
    if (r.falla != FallaDeBobinados::Ninguna)
        return lista;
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

const RenglonDeResultado* RenglonDe(const BloqueDeResultados& bloque, std::string_view clave) {
    for (const RenglonDeResultado& renglon : bloque.renglones)
        if (renglon.clave == clave)
            return &renglon;
    return nullptr;
}

const Cifra* CifraDelRenglon(const RenglonDeResultado& renglon) {
    return std::get_if<Cifra>(&renglon.valor);
}

bool TieneValor(const RenglonDeResultado& renglon) {
    const Cifra* cifra = CifraDelRenglon(renglon);
    return cifra == nullptr || cifra->has_value();
}

std::string ValorATexto(const RenglonDeResultado& renglon, const Formato& formato) {
    if (const Cifra* cifra = CifraDelRenglon(renglon))
        return *cifra ? EscribirCifra(**cifra, renglon.como, formato) : std::string(SinCifra);
    if (const bool* si = std::get_if<bool>(&renglon.valor))
        return std::string(*si ? TextoSi : TextoNo);
    return std::string(std::get<std::string_view>(renglon.valor));
}

std::string ValorConUnidad(const RenglonDeResultado& renglon, const Formato& formato) {
    std::string texto = ValorATexto(renglon, formato);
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

void AgregarRenglonJson(std::string& destino, const RenglonDeResultado& renglon) {
    if (destino.back() != '{')
        destino += ',';
    AgregarTextoJson(destino, renglon.clave);
    destino += ':';
    if (const Cifra* cifra = CifraDelRenglon(renglon)) {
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
