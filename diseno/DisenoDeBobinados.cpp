#include "DisenoDeBobinados.h"

#include "Calculo.h"
#include "Escritura.h"
#include "TablaAWG.h"
#include "Utf8.h"

#include <fmt/compile.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

double V(const Cifra& c) { return c.value_or(NaN); }
Cifra Finita(double x) { return std::isfinite(x) ? Cifra(x) : std::nullopt; }

bool Positivo(double x) { return std::isfinite(x) && x > 0; }

// Una cifra como la escribe la hoja, en 32 bits, y leída de su texto: la que ve el usuario, y
// la que la comprobación de la hoja lee. Todo separador da las mismas cifras.
double ComoLaEscribe(double valor) { return Escrito32(Estrechar(valor)); }
// La misma, como la hoja la lee para la fórmula siguiente.
float ComoLaLee(double valor) { return Estrechar(ComoLaEscribe(valor)); }

// El alambre de la corriente i con la densidad de la hoja: su sección escrita como la hoja la
// escribe, y de ese texto la fila de la tabla, como BuscarCalibre.
AlambreDeBobinado AlambreDe(float i, Densidad densidad, SistemaDeAlambre sistema) {
    // Más allá de la corriente de la tabla de densidades la hoja no calcula; aquí, la mayor.
    if (densidad == Densidad::Ninguna)
        densidad = Densidad::Tres;
    const double S = SeccionDeAlambreEscrita(i, densidad);
    const FilaAWG* fila = FilaQueCubre(Estrechar(S));
    return ElegirAlambre(Finita(S), fila ? Cifra(fila->Cota) : std::nullopt,
                         fila ? fila->AWG : std::string_view(), fila ? fila->D : std::string_view(),
                         sistema);
}

// La hoja, con la frecuencia, V1 y la tensión y la corriente de cada bobinado (de cada mitad)
// como los datos de su secundario: lo que sus reglas no calculan, con el primero de sus
// avisos, tampoco se calcula aquí. La hoja calcula en 32 bits, y un dato que ahí es infinito
// o cero, o que da una cifra infinita, no es un transformador: en dobles daría espiras de
// 1e-296 o una chapa de 0 mm. Cada dato entra en 32 bits como la hoja lo leería de su forma
// exacta más corta, que en 64 bits lee igual: un número positivo, que pasa sus reglas del texto.
FallaDeBobinados FallaDeLaHoja(double f, double V1, double tension, double corriente) {
    // Uno que no es finito no tiene forma que la hoja lea como número.
    if (!(Positivo(f) && Positivo(V1) && Positivo(tension) && Positivo(corriente)))
        return FallaDeBobinados::DatoInvalido;
    const std::optional<CausaDeAviso> causa = PrimerAvisoDeLaHoja(
        {LeidoEn32(f), LeidoEn32(V1), LeidoEn32(tension), LeidoEn32(corriente)});
    if (!causa)
        return FallaDeBobinados::Ninguna;
    switch (*causa) {
    case CausaDeAviso::FueraDeRango:
        return FallaDeBobinados::FueraDeRango;
    case CausaDeAviso::PotenciaExcedida:
        return FallaDeBobinados::PotenciaExcedida;
    case CausaDeAviso::FueraDeTabla:
        return FallaDeBobinados::FueraDeTabla;
    case CausaDeAviso::CajasVacias:
    case CausaDeAviso::NoNumerico:
    case CausaDeAviso::CajasNulas:
        break;
    }
    // Los datos son números positivos: la hoja no tiene otro aviso para ellos.
    return FallaDeBobinados::DatoInvalido;
}

// Sobre un núcleo propio, las espiras salen de él y no de la sección de la hoja: las del
// primario, de la inducción elegida o del primario que se conserva, y las de cada secundario,
// de los voltios por espira. La sección es la del núcleo; los alambres, los de la hoja.
void EspirasDelNucleo(const Eleccion& e, NucleoDeBobinados& n) {
    const FilaChapa& chapa = e.nucleo->chapa;
    const double N1 = e.primario ? EspirasDelPrimario(*e.primario, n.V1)
                                 : EspirasCon(n.V1, n.f, e.B, chapa.a_mm, e.nucleo->pila);
    // cm²: la lengüeta por la pila, en mm².
    n.S = Finita(chapa.a_mm * e.nucleo->pila / 100);
    n.L = Finita(std::sqrt(V(n.S)));
    n.bobinados.front().N = Finita(N1);
    for (std::size_t k = 1; k < n.bobinados.size(); ++k)
        n.bobinados[k].N = Finita(V(n.bobinados[k].V) * N1 / n.V1);
}

// El núcleo y cada bobinado. Los datos entran en 32 bits como la hoja los lee de su forma exacta
// más corta (la que guarda el archivo), y cada cifra sale
// de las fórmulas de la hoja desde el texto de la anterior: con un secundario alterno, las
// mismas cifras, espiras y calibres que la hoja.
FallaDeBobinados CalcularNucleo(const DisenoDeBobinados& d, ResultadoDeBobinados& r) {
    NucleoDeBobinados& n = r.nucleo;
    n.V1 = d.V1;
    n.f = d.f;
    const float f = LeidoEn32(d.f);
    const float V1 = LeidoEn32(d.V1);
    double P = 0;
    std::vector<float> tensiones;
    std::vector<float> corrientes;
    std::vector<std::pair<double, double>> datos; // de cada bobinado, V e I sin estrechar
    n.bobinados.emplace_back();                   // el primario, cuando se sepa P
    for (const Secundario& pedido : d.secundarios) {
        const FilaTipoDeSecundario& tipo = FilaDe(pedido.tipo);
        BobinadoDelNucleo s;
        s.m = tipo.Mitades;
        s.rectificado = tipo.Rectificado;
        s.diodos = tipo.DiodosEnConduccion;
        const double tension =
            tipo.Rectificado
                ? (pedido.tension + tipo.DiodosEnConduccion * CaidaDelDiodo) / std::numbers::sqrt2
                : pedido.tension;
        datos.emplace_back(tension, pedido.corriente * tipo.FactorDeCorriente);
        const float i = LeidoEn32(datos.back().second);
        tensiones.push_back(LeidoEn32(tension));
        corrientes.push_back(i);
        s.V = Finita(tension);
        s.I = Finita(ComoLaEscribe(i));
        // Como en la hoja, el producto exacto de dos valores de 32 bits.
        const double VA = s.m * (static_cast<double>(tensiones.back()) * i);
        s.VA = Finita(VA);
        P += VA;
        r.continua_en_el_nucleo =
            r.continua_en_el_nucleo || pedido.tipo == TipoDeSecundario::MediaOnda;
        n.bobinados.push_back(std::move(s));
    }
    n.P = Finita(ComoLaEscribe(P));
    if (PotenciaExcedida(P))
        return FallaDeBobinados::PotenciaExcedida;
    for (const auto& [tension, corriente] : datos)
        if (const FallaDeBobinados falla = FallaDeLaHoja(d.f, d.V1, tension, corriente);
            falla != FallaDeBobinados::Ninguna)
            return falla;
    n.S = Finita(ComoLaEscribe(SeccionDelNucleo(P)));
    const double S = ComoLaLee(SeccionDelNucleo(P));
    n.L = Finita(ComoLaEscribe(LadoDelNucleo(S)));

    BobinadoDelNucleo& primario = n.bobinados.front();
    primario.V = Finita(d.V1);
    primario.I = Finita(ComoLaEscribe(CorrienteDelPrimario(P, V1)));
    primario.VA = n.P;
    primario.N = Finita(ComoLaEscribe(EspirasPara(V1, f, S)));
    // La hoja elige la densidad de los dos bobinados por la corriente del secundario; con
    // varios, la del primario sale del de más corriente, y la de cada secundario, de la suya.
    const float mayor = *std::max_element(corrientes.begin(), corrientes.end());
    primario.alambre = AlambreDe(ComoLaLee(CorrienteDelPrimario(P, V1)), ElegirDensidad(mayor),
                                 d.eleccion.alambre);
    bool enTabla = primario.alambre.SN.has_value();
    for (std::size_t k = 0; k < d.secundarios.size(); ++k) {
        BobinadoDelNucleo& s = n.bobinados[k + 1];
        s.N = Finita(ComoLaEscribe(EspirasPara(tensiones[k], f, S)));
        s.alambre = AlambreDe(corrientes[k], ElegirDensidad(corrientes[k]), d.eleccion.alambre);
        enTabla = enTabla && s.alambre.SN.has_value();
    }
    return enTabla ? FallaDeBobinados::Ninguna : FallaDeBobinados::FueraDeTabla;
}

// Las primeras etapas con la geometría de una chapa: hasta ahí se sabe si la pila es corta y
// si la construcción cabe, que bastan para descartarla. Con la pila larga no se bobina.
Comprobacion Ajustar(const NucleoDeBobinados& n, const Eleccion& eleccion, const Geometria& g) {
    Comprobacion c;
    c.eleccion = eleccion;
    c.geometria = g;
    c.construccion = CalcularConstruccion(n, g, eleccion.esmalte, eleccion.aislamiento);
    c.ajuste = CalcularAjuste(n, g, c.construccion);
    return c;
}

// Las demás: el cobre con la caída de cada secundario, el hierro y el calor.
void Completar(const NucleoDeBobinados& n, Comprobacion& c) {
    c.cobre = CalcularCobre(n, c.geometria, c.construccion);
    c.hierro = CalcularHierro(n, c.geometria, c.construccion, c.eleccion.acero);
    const double N1 = V(c.construccion.bobinados.front().espiras);
    c.vacio = CalcularVacio(c.geometria, c.hierro, c.eleccion.acero, c.eleccion.apilado, n.V1, N1);
    c.induccion_alta = InduccionAltaDe(c.geometria, c.hierro, c.vacio, c.eleccion.acero,
                                       c.eleccion.apilado, n.V1, n.f);
    // La de vacío, casi toda magnetizante, va en cuadratura con la de carga.
    c.I1_carga = Finita(std::hypot(V(c.construccion.I1_carga), V(c.vacio.I0)));
    c.calor = CalcularCalor(c.geometria, c.ajuste, c.cobre, c.hierro, V(n.P), c.eleccion.clase,
                            c.eleccion.ambiente);
}

Comprobacion ComprobarCon(const NucleoDeBobinados& n, const Eleccion& eleccion,
                          const Geometria& g) {
    Comprobacion c = Ajustar(n, eleccion, g);
    Completar(n, c);
    return c;
}

// La primera chapa del catálogo que sirve o, si ninguna, por qué: si alguna tiene la pila
// corta, si en alguna de esas cabe el bobinado.
struct Busqueda {
    std::optional<Comprobacion> primera;
    Servicio por_que_ninguna = Servicio::PilaLarga;
};

Busqueda BuscarEnElCatalogo(const NucleoDeBobinados& n, const Eleccion& eleccion) {
    Busqueda busqueda;
    for (const FilaChapa& chapa : Chapas) {
        // Una chapa de pila larga o en la que no cabe el bobinado no sirve, caliente lo que
        // caliente: el resto de las etapas solo se hace en las que pueden servir.
        const Geometria g = GeometriaDeChapa(chapa, V(n.S));
        if (ServicioDe(g, {}, {}) == Servicio::PilaLarga)
            continue;
        if (!PuedeCaber(n, g, eleccion.esmalte, eleccion.aislamiento)) {
            if (busqueda.por_que_ninguna == Servicio::PilaLarga)
                busqueda.por_que_ninguna = Servicio::NoCabe;
            continue;
        }
        Comprobacion c = Ajustar(n, eleccion, g);
        Servicio servicio = ServicioDe(c);
        if (servicio != Servicio::PilaLarga && servicio != Servicio::NoCabe) {
            Completar(n, c);
            servicio = ServicioDe(c);
        }
        if (servicio == Servicio::Sirve) {
            busqueda.primera = std::move(c);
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

// Lo que el núcleo propio da: cada prueba rehace el diseño con las corrientes de todos los
// secundarios por el factor, con su alambre elegido otra vez.
std::optional<CargaMaxima> CargaMaximaDe(const DisenoDeBobinados& d) {
    DisenoDeBobinados otro = d;
    return BuscarCargaMaxima([&](double factor) {
        for (std::size_t k = 0; k < d.secundarios.size(); ++k)
            otro.secundarios[k].corriente = d.secundarios[k].corriente * factor;
        ResultadoDeBobinados r;
        // Lo que la hoja ya no calcula (más potencia, o un alambre más allá de su tabla) es el
        // límite de la hoja, no del núcleo.
        if (CalcularNucleo(otro, r) != FallaDeBobinados::Ninguna)
            return LimiteDeCarga::Potencia;
        EspirasDelNucleo(otro.eleccion, r.nucleo);
        switch (ServicioDe(Comprobar(r.nucleo, otro.eleccion))) {
        case Servicio::NoCabe:
        case Servicio::PilaLarga:
            return LimiteDeCarga::Ventana;
        case Servicio::Caliente:
            return LimiteDeCarga::Temperatura;
        case Servicio::Sirve:
            break;
        }
        return LimiteDeCarga::Ninguno;
    });
}

} // namespace

std::optional<std::string> ProblemaDelNombre(std::string_view nombre) {
    if (PuntosDeCodigo(nombre) > LargoMaximoDelNombre)
        return fmt::format(FMT_COMPILE("pasa de {} caracteres"), LargoMaximoDelNombre);
    std::size_t posicion = 0;
    for (std::size_t i = 0; i < nombre.size();) {
        const auto c = LeerCaracterUtf8(nombre, i);
        if (!c)
            return "no es texto UTF-8";
        ++posicion;
        if (EsDeControl(c->punto))
            return fmt::format(FMT_COMPILE("tiene un carácter de control ({}) en la posición {}"),
                               NombreDelCaracter(c->punto), posicion);
        if (CambiaLaDireccion(c->punto))
            return fmt::format(
                FMT_COMPILE("tiene un carácter que cambia la dirección del texto ({}) en la "
                            "posición {}"),
                NombreDelCaracter(c->punto), posicion);
        i += c->largo;
    }
    return std::nullopt;
}

const FilaTipoDeSecundario& FilaDe(TipoDeSecundario tipo) {
    for (const FilaTipoDeSecundario& fila : TiposDeSecundario)
        if (fila.Tipo == tipo)
            return fila;
    return TiposDeSecundario.front();
}

Servicio ServicioDe(const Comprobacion& c) {
    const Servicio servicio = ServicioDe(c.geometria, c.ajuste, c.calor);
    // Un núcleo propio es el que hay: su pila, aunque larga, ya se comprobó al darlo.
    if (servicio != Servicio::PilaLarga || !c.eleccion.nucleo)
        return servicio;
    if (!c.ajuste.cabe)
        return Servicio::NoCabe;
    return c.calor.dentro_de_clase ? Servicio::Sirve : Servicio::Caliente;
}

Comprobacion Comprobar(const NucleoDeBobinados& n, const Eleccion& eleccion) {
    if (eleccion.nucleo)
        return ComprobarCon(n, eleccion, GeometriaDe(*eleccion.nucleo));
    switch (eleccion.modo) {
    case ModoDeChapa::AMedida:
        return ComprobarCon(n, eleccion, GeometriaAMedida(V(n.L)));
    case ModoDeChapa::DelCatalogo: {
        Comprobacion c = ComprobarCon(n, eleccion, GeometriaDeChapa(eleccion.chapa, V(n.S)));
        if (ServicioDe(c) != Servicio::Sirve) {
            const Busqueda otra = BuscarEnElCatalogo(n, eleccion);
            if (otra.primera)
                c.chapa_sugerida = otra.primera->geometria.chapa;
            c.por_que_ninguna_sirve = otra.por_que_ninguna;
        }
        return c;
    }
    case ModoDeChapa::Automatica:
        break;
    }
    Busqueda busqueda = BuscarEnElCatalogo(n, eleccion);
    if (busqueda.primera)
        return std::move(*busqueda.primera);
    Comprobacion c = ComprobarCon(n, eleccion, GeometriaAMedida(V(n.L)));
    c.por_que_ninguna_sirve = busqueda.por_que_ninguna;
    return c;
}

ResultadoDeBobinados CalcularBobinados(const DisenoDeBobinados& d) {
    ResultadoDeBobinados r;
    r.diseno = d;
    r.comprobacion.eleccion = d.eleccion;
    if (d.secundarios.empty() || d.secundarios.size() > SecundariosMaximos) {
        r.falla = FallaDeBobinados::SinSecundarios;
        return r;
    }
    bool validos = Positivo(d.f) && Positivo(d.V1);
    for (const Secundario& s : d.secundarios)
        validos = validos && Positivo(s.tension) && Positivo(s.corriente);
    if (!validos) {
        r.falla = FallaDeBobinados::DatoInvalido;
        return r;
    }
    r.falla = CalcularNucleo(d, r);
    if (r.falla != FallaDeBobinados::Ninguna)
        return r;
    ComprobarDiseno(r);
    return r;
}

void ComprobarDiseno(ResultadoDeBobinados& r) {
    const Eleccion& e = r.diseno.eleccion;
    if (e.nucleo)
        EspirasDelNucleo(e, r.nucleo);
    r.comprobacion = Comprobar(r.nucleo, e);
    if (e.nucleo)
        r.carga_maxima = CargaMaximaDe(r.diseno);
}

const Secundario& PedidoDe(const ResultadoDeBobinados& r, std::size_t k) {
    return r.diseno.secundarios.at(k);
}

const BobinadoDelNucleo& NucleoDe(const ResultadoDeBobinados& r, std::size_t k) {
    return r.nucleo.bobinados.at(k + 1);
}

const CobreDeBobinado& CobreDe(const ResultadoDeBobinados& r, std::size_t k) {
    return r.comprobacion.cobre.bobinados.at(k + 1);
}

double TensionACargaCon(const ResultadoDeBobinados& r, std::size_t k, double espiras) {
    return TensionACargaCon(r.nucleo, r.comprobacion.geometria, r.comprobacion.construccion, k + 1,
                            espiras);
}
