#include "Detalle.h"

#include "Aviso.h"
#include "Calculo.h"

#include <cmath>

namespace {

bool Valido(double x) { return std::isfinite(x) && x >= 0; }

// Las primeras etapas con la geometría de una chapa: hasta ahí se sabe si la pila es corta y
// si el bobinado cabe, que bastan para descartarla.
Detalle Ajustar(const DatosDetalle& e, const Eleccion& eleccion, const Geometria& geometria) {
    Detalle d;
    d.eleccion = eleccion;
    static_cast<Geometria&>(d) = geometria;
    static_cast<Alambres&>(d) = ElegirAlambres(e, eleccion.alambre);
    static_cast<Ajuste&>(d) = CalcularAjuste(e, d, d);
    return d;
}

// Las demás: el cobre, con el N2 compensado, el hierro y el calor.
void Completar(const DatosDetalle& e, Detalle& d) {
    static_cast<Cobre&>(d) = CalcularCobre(e, d, d);
    static_cast<Hierro&>(d) = CalcularHierro(e, d, d.eleccion.acero);
    static_cast<Calor&>(d) = CalcularCalor(e, d, d, d, d.eleccion.clase, d.eleccion.ambiente);
}

// Las etapas, en orden, con la geometría de una chapa.
Detalle Comprobar(const DatosDetalle& e, const Eleccion& eleccion, const Geometria& geometria) {
    Detalle d = Ajustar(e, eleccion, geometria);
    Completar(e, d);
    return d;
}

// La primera chapa del catálogo que sirve o, si ninguna, por qué: si alguna tiene la pila
// corta, si en alguna de esas cabe el bobinado.
struct Busqueda {
    std::optional<Detalle> primera;
    Servicio por_que_ninguna = Servicio::PilaLarga;
};

Busqueda BuscarEnElCatalogo(const DatosDetalle& e, const Eleccion& eleccion) {
    Busqueda busqueda;
    for (const FilaChapa& chapa : Chapas) {
        // Una chapa de pila larga o en la que no cabe el bobinado no sirve, caliente lo que
        // caliente: el resto de las etapas solo se hace en las que pueden servir.
        Detalle d = Ajustar(e, eleccion, GeometriaDeChapa(chapa, e));
        Servicio servicio = ServicioDe(d);
        if (servicio != Servicio::PilaLarga && servicio != Servicio::NoCabe) {
            Completar(e, d);
            servicio = ServicioDe(d);
        }
        if (servicio == Servicio::Sirve) {
            busqueda.primera = std::move(d);
            busqueda.por_que_ninguna = Servicio::Sirve;
            return busqueda;
        }
        if (servicio == Servicio::Caliente)
            busqueda.por_que_ninguna = Servicio::Caliente;
        else if (servicio == Servicio::NoCabe && busqueda.por_que_ninguna == Servicio::PilaLarga)
            busqueda.por_que_ninguna = Servicio::NoCabe;
    }
    return busqueda;
}

} // namespace

Servicio ServicioDe(const Detalle& d) { return ServicioDe(d, d, d); }

std::optional<Detalle> CalcularDetalle(const DatosDetalle& e, const Eleccion& eleccion) {
    for (const double x :
         {e.L, e.N1, e.N2, e.SN1, e.SN2, e.I1, e.I2, e.V2, e.S1, e.S2, e.S, e.V1, e.f, e.P}) {
        if (!Valido(x))
            return std::nullopt;
    }
    switch (eleccion.modo) {
    case ModoDeChapa::AMedida:
        return Comprobar(e, eleccion, GeometriaAMedida(e));
    case ModoDeChapa::DelCatalogo: {
        Detalle d = Comprobar(e, eleccion, GeometriaDeChapa(eleccion.chapa, e));
        if (ServicioDe(d) != Servicio::Sirve) {
            const Busqueda otra = BuscarEnElCatalogo(e, eleccion);
            if (otra.primera)
                d.chapa_sugerida = otra.primera->chapa;
            d.por_que_ninguna_sirve = otra.por_que_ninguna;
        }
        return d;
    }
    case ModoDeChapa::Automatica:
        break;
    }
    Busqueda busqueda = BuscarEnElCatalogo(e, eleccion);
    if (busqueda.primera)
        return std::move(busqueda.primera);
    Detalle d = Comprobar(e, eleccion, GeometriaAMedida(e));
    d.por_que_ninguna_sirve = busqueda.por_que_ninguna;
    return d;
}

std::optional<DatosDetalle> LeerDatosDetalle(const HojaTrafo& hoja, const Formato& formato) {
    // Las secciones normalizadas son textos de TablaAWG, con "." en toda configuración.
    const Formato punto;
    const auto leer = [](const std::string& texto, const Formato& f) {
        return TextoAReal64(texto, f).value_or(std::nan(""));
    };
    const DatosDetalle datos{.L = leer(hoja.Lado, formato),
                             .N1 = leer(hoja.Nºesp1, formato),
                             .N2 = leer(hoja.Nºesp2, formato),
                             .SN1 = leer(hoja.SeccionNormalizada1, punto),
                             .SN2 = leer(hoja.SeccionNormalizada2, punto),
                             .I1 = leer(hoja.Corriente1, formato),
                             .I2 = leer(hoja.Corrientedato, formato),
                             .V2 = leer(hoja.Tension2, formato),
                             .S1 = leer(hoja.Seccion1, formato),
                             .S2 = leer(hoja.Seccion2, formato),
                             .S = leer(hoja.Seccion, formato),
                             .V1 = leer(hoja.Tension1, formato),
                             .f = leer(hoja.Frecuencia, formato),
                             .P = leer(hoja.Potencia, formato)};
    for (const double x : {datos.L, datos.N1, datos.N2, datos.SN1, datos.SN2, datos.I1, datos.I2,
                           datos.V2, datos.S1, datos.S2, datos.S, datos.V1, datos.f, datos.P}) {
        if (!std::isfinite(x))
            return std::nullopt;
    }
    return datos;
}

bool HojaCompleta(const HojaTrafo& hoja, const Formato& formato) {
    HojaTrafo rehecha;
    for (const CampoDeHoja campo : CamposDeDatos)
        rehecha.*campo = hoja.*campo;
    AvisoAnotado avisos;
    Calcular(rehecha, avisos, formato);
    return avisos.textos.empty() && rehecha == hoja;
}

std::optional<Detalle> DetalleDeLaHoja(const HojaTrafo& hoja, const Formato& formato,
                                       const Eleccion& eleccion) {
    if (!HojaCompleta(hoja, formato))
        return std::nullopt;
    const std::optional<DatosDetalle> datos = LeerDatosDetalle(hoja, formato);
    return datos ? CalcularDetalle(*datos, eleccion) : std::nullopt;
}
