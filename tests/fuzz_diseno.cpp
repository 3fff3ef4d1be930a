// Objetivo de libFuzzer: el archivo de diseño de varios bobinados. Cualquier texto se lee o se
// rechaza con un mensaje que se puede mostrar en una terminal; lo que se lee se calcula sin
// fallar, y escrito y vuelto a leer da el mismo diseño.

#include "ArchivoDeDiseno.h"
#include "Calculo.h"
#include "DisenoDeBobinados.h"
#include "HierroDePrueba.h"
#include "Rectificador.h"
#include "Utf8.h"
#include "Vacio.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <numbers>
#include <string_view>

namespace {

void Exigir(bool condicion, const char* que) {
    if (!condicion) {
        std::fprintf(stderr, "Propiedad violada: %s\n", que);
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano) {
    const std::string_view texto(reinterpret_cast<const char*>(datos), tamano);
    const LecturaDeDiseno lectura = LeerDiseno(texto);
    Exigir(lectura.diseno.has_value() != !lectura.error.empty(),
           "se lee un diseño o se dice por qué no, nunca las dos cosas");
    // Lo que el mensaje cite del archivo, lo cita sin nada que mueva la terminal o desordene
    // el renglón.
    for (std::size_t i = 0; i < lectura.error.size();) {
        const auto caracter = LeerCaracterUtf8(lectura.error, i);
        Exigir(caracter.has_value() && !EsDeControl(caracter->punto) &&
                   !CambiaLaDireccion(caracter->punto),
               "un mensaje es UTF-8 sin caracteres de control ni de dirección");
        i += caracter->largo;
    }
    if (!lectura.diseno)
        return 0;
    const DisenoDeBobinados& d = *lectura.diseno;
    Exigir(!d.secundarios.empty() && d.secundarios.size() <= SecundariosMaximos,
           "de 1 a 8 secundarios");

    // Un núcleo propio leído está dentro de lo que se admite, y su primario, sobre él; la
    // corriente de vacío de ese núcleo tiene cifra hasta el final de la curva del acero, y es
    // la suma en cuadratura de sus dos partes.
    const Eleccion& e = d.eleccion;
    Exigir(e.B >= InduccionMinima && e.B <= InduccionMaxima, "la inducción en su rango");
    Exigir(e.nucleo || !e.primario, "el primario va con un núcleo");
    if (e.nucleo) {
        const FilaChapa& c = e.nucleo->chapa;
        Exigir(e.modo == ModoDeChapa::Automatica, "con un núcleo, la chapa es la suya");
        Exigir(c.a_mm >= MedidaMinima && c.a_mm <= LenguetaMaxima && c.ancho_mm >= MedidaMinima &&
                   c.ancho_mm <= VentanaMaxima && c.alto_mm >= MedidaMinima &&
                   c.alto_mm <= VentanaMaxima,
               "las medidas del núcleo en su rango");
        Exigir(e.nucleo->pila >= MedidaMinima &&
                   e.nucleo->pila <= PilaMaximaDelNucleoEnLenguetas * c.a_mm,
               "la pila en su rango");
        const double N1 = e.primario ? EspirasDelPrimario(*e.primario, d.V1)
                                     : EspirasCon(d.V1, d.f, e.B, c.a_mm, e.nucleo->pila);
        const double B = InduccionCon(d.V1, d.f, N1, c.a_mm, e.nucleo->pila);
        if (e.primario) {
            Exigir(N1 >= 1 && N1 <= EspirasMaximasDelPrimario,
                   "las espiras del primario en su rango");
            Exigir(B <= InduccionDeSaturacion, "el primario no satura el núcleo");
            Exigir(e.primario->d.has_value() != e.primario->libre.has_value(),
                   "el primario da su alambre o el espacio libre");
        }
        const Geometria g = GeometriaDe(*e.nucleo);
        const Hierro h = HierroDe(d.f, d.V1, N1, g, e.acero);
        const Vacio v = CalcularVacio(g, h, e.acero, e.apilado, d.V1, N1);
        if (h.B && h.Pfe && *h.B <= InduccionesDeLaCurva.back() && v.I0) {
            Exigir(*v.I0 >= *v.I_mu && *v.I0 >= *v.I_c && *v.I_mu >= 0 && *v.I_c >= 0,
                   "la corriente de vacío suma sus dos partes");
        }
        Exigir(v.sobre_la_curva == (h.B && *h.B > InduccionesDeLaCurva.back()),
               "sin corriente de vacío solo sobre la curva");
    }

    const LecturaDeDiseno otra = LeerDiseno(EscribirDiseno(d));
    Exigir(otra.diseno.has_value() && *otra.diseno == d, "escrito y leído, el mismo diseño");

    const ResultadoDeBobinados r = CalcularBobinados(d);
    if (r.falla != FallaDeBobinados::Ninguna)
        return 0;
    double suma = 0;
    for (std::size_t k = 0; k < d.secundarios.size(); ++k)
        suma += NucleoDe(r, k).VA.value_or(NAN);
    // La potencia es la que la hoja escribe, a siete cifras de su valor de 32 bits: por debajo
    // del menor normal de 32 bits ese valor tiene menos cifras, y la diferencia llega a medio
    // paso de los subnormales.
    Exigir(std::fabs(suma - *r.nucleo.P) <=
               1e-6 * *r.nucleo.P + std::numeric_limits<float>::denorm_min(),
           "la potencia es la suma");
    Exigir(!PotenciaExcedida(*r.nucleo.P), "a lo sumo la potencia máxima");
    // Una sola decisión de si cabe: la construcción, no Ku, que queda como cifra.
    const auto& c = r.comprobacion.ajuste;
    Exigir(c.cabe == (c.ocupado.has_value() && c.Wb.has_value() && *c.ocupado <= *c.Wb),
           "cabe si lo ocupado entra en el espesor útil del carrete");

    // El régimen de cada rectificado con la tensión de su bobinado y su resistencia en la chapa
    // elegida, y el condensador que se elegiría: cifras finitas o un porqué, nunca las dos; la
    // tensión entre cero y el pico menos los diodos. Y la búsqueda de sus espiras termina.
    for (std::size_t k = 0; k < d.secundarios.size(); ++k) {
        const Secundario& s = d.secundarios[k];
        const FilaTipoDeSecundario& fila = FilaDe(s.tipo);
        const auto& salida = CobreDe(r, k).salida;
        if (!fila.Rectificado || !salida || !salida->Req || !NucleoDe(r, k).V || !NucleoDe(r, k).N)
            continue;
        const Rectificador t{fila.DiodosEnConduccion, s.tipo == TipoDeSecundario::MediaOnda ? 1 : 2,
                             fila.Mitades};
        const std::optional<double> C = CondensadorElegido(t, d.f, s.tension, s.corriente);
        if (!C)
            continue;
        const double E = *NucleoDe(r, k).V, Rs = *salida->Req, N = *NucleoDe(r, k).N;
        const SolucionDelRectificador sol =
            RegimenPermanente({t, d.f, E, Rs, *C, s.tension / s.corriente});
        Exigir(sol.regimen.has_value() == (sol.falla == FallaDelRectificador::Ninguna),
               "un régimen o un porqué");
        if (sol.regimen) {
            const RegimenDelRectificador& g = *sol.regimen;
            const double pico = std::numbers::sqrt2 * E - t.diodos * CaidaDelDiodo;
            for (const double x : {g.Vcc_carga, g.rizado, g.Vcc_minima, g.I_pico, g.I_rms, g.VA})
                Exigir(std::isfinite(x) && x >= 0, "cifras del régimen finitas");
            Exigir(g.Vcc_minima <= g.Vcc_carga * (1 + 1e-12) && g.Vcc_carga <= pico * (1 + 1e-12),
                   "la continua entre su mínimo y el pico menos los diodos");
        }
        const EspirasDelRectificado e =
            EspirasParaVcc({t, d.f, s.tension, s.corriente, C}, E / N,
                           [&](int espiras) { return Rs * (espiras / N) * (espiras / N); });
        Exigir(e.falla != FallaDelRectificador::Ninguna || e.regimen.Vcc_carga >= s.tension,
               "las espiras halladas llegan a Vcc");
    }
    return 0;
}
