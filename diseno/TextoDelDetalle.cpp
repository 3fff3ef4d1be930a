// Lo que la comprobación dice con palabras: cada cifra como la lee quien bobina, el
// veredicto, los avisos, los supuestos y el bloque entero. Aquí no se calcula ninguna cifra;
// las constantes que un texto nombra se escriben desde su valor.

#include "Detalle.h"
#include "Renglones.h"
#include "TextoDelNucleo.h"

#include "HojaDeBobinado.h"

#include <algorithm>

namespace {

// Las etiquetas que nombran una temperatura la toman de su constante: si cambia una, la
// compilación se detiene hasta que cambie la otra.
constexpr const CifraDetalle& FilaDe(std::string_view nombre) { return FilaDelDetalle(nombre); }

// Checks at compile time that a label ends in the given whole number of degrees. For 75 and a
// label ending in "a 75 °C", the unit is removed, then 5 and 7 are matched from the right, and
// what is left must end in a space.
constexpr bool TerminaEnGrados(std::string_view etiqueta, double grados) {
    const auto entero = static_cast<long>(grados);
    constexpr std::string_view unidad = " °C";
    // A value such as 75.5 is refused because its whole part differs from it. Zero and negatives
    // are refused because the loop below would compare no digit for 0 and would get negative
    // remainders below it.
    if (entero != grados || entero <= 0 || !etiqueta.ends_with(unidad))
        return false;
    etiqueta.remove_suffix(unidad.size());
    for (long n = entero; n > 0; n /= 10) {
        if (etiqueta.empty() || etiqueta.back() != static_cast<char>('0' + n % 10))
            return false;
        etiqueta.remove_suffix(1);
    }
    // Without the space, a label that says 175 °C would pass for 75.
    return etiqueta.ends_with(' ');
}

static_assert(TerminaEnGrados(FilaDe("R1_20").Etiqueta, TemperaturaDeLaResistividad));
static_assert(TerminaEnGrados(FilaDe("R2_20").Etiqueta, TemperaturaDeLaResistividad));
static_assert(TerminaEnGrados(FilaDe("R1_75").Etiqueta, TemperaturaDelCobre));
static_assert(TerminaEnGrados(FilaDe("R2_75").Etiqueta, TemperaturaDelCobre));
static_assert(TerminaEnGrados(FilaDe("Pcu").Etiqueta, TemperaturaDelCobre));

// Sin std::ranges: la libc++ del emscripten de Debian todavía no trae sus algoritmos.
bool HayFueraDeEscala(const Detalle& d) {
    // Counts only missing figures with no better explanation. One whose reason is the drop, the
    // compensation or the thick wire is left out, so the general out-of-scale notice does not
    // appear on its account.
    return std::any_of(CifrasDetalle.begin(), CifrasDetalle.end(), [&](const CifraDetalle& c) {
        return MotivoDe(c, d) == SinValor::Nunca && !c.Valor(d);
    });
}

// Una constante tal cual, la forma más corta que la escribe: "0,96", "450".
std::string Constante(double valor, const Formato& formato) { return Real64ATexto(valor, formato); }

// "límite medio de la clase A (100 °C; 105 °C en el punto más caliente)".
std::string LaClase(const Detalle& d, const Formato& formato) {
    const FilaClase& clase = d.comprobacion.eleccion.clase;
    return "límite medio de la clase " + std::string(clase.Nombre) + " (" +
           Constante(clase.limite_medio_C, formato) + " °C; " + Constante(clase.limite_C, formato) +
           " °C en el punto más caliente)";
}

// El valor de una cifra del detalle con su unidad, como en su fila.
std::string ConUnidad(std::string_view nombre, const Detalle& d, const Formato& formato) {
    // A figure without a value comes out as a dash followed by its unit, so a sentence that needs
    // a real number must test for it first, as the verdict does with a, b and T_bobinado.
    const CifraDetalle& fila = FilaDe(nombre);
    return CifraATexto(fila, d, formato) + ' ' + std::string(fila.Unidad);
}

std::string PilaMaxima(const Formato& formato) {
    return Constante(PilaMaximaEnLenguetas, formato) + " lengüetas";
}

// Por qué ninguna chapa del catálogo sirve.
std::string PorQueNinguna(const Detalle& d, const Formato& formato) {
    // Sirve gives an empty text, which would leave the sentence of AvisosDeLaChapa unfinished;
    // that is why it asks for the reason only after ruling Sirve out.
    switch (d.comprobacion.por_que_ninguna_sirve) {
    case Servicio::PilaLarga:
        return "en todas, la pila pasaría de " + PilaMaxima(formato);
    case Servicio::NoCabe:
        return "en ninguna con la pila hasta " + PilaMaxima(formato) + " cabe el bobinado";
    case Servicio::Caliente:
        return "en las que cabe el bobinado, pasa del " + LaClase(d, formato);

    case Servicio::Sirve:
        break;
    }
    return {};
}

} // namespace

// The name goes after "El ", so it must come in lower case and be masculine. The limit quoted is
// the last entry of the metric diameters, so the sentence follows that table if it grows.
std::string AvisoDeAlambreGrueso(std::string_view bobinado, bool sinMetrico,
                                 const Formato& formato) {
    std::string aviso = "El " + std::string(bobinado) + " pide un alambre de más de " +
                        Milimetros(DiametrosMetricos.back(), formato) +
                        ": bobínelo con varios hilos en paralelo o con pletina.";
    if (sinMetrico)
        aviso += " Sus cifras de cobre usan el AWG de la hoja.";
    return aviso;
}

// Adjusts the reason in the row of a figure to what happened in this design. It does not look at
// whether the figure has a value, so the answer means something only for one that lacks it. The
// order matters: a compensation that does not converge wins over a missing drop.
SinValor MotivoDe(const CifraDetalle& cifra, const Detalle& detalle) {
    // Sin espiras a bobinar no hay caída con que juzgar las de la hoja.
    if (cifra.Motivo == SinValor::CaidaExcesiva &&
        CompensacionDe(detalle) == Compensacion::NoConverge)
        return SinValor::SinCompensacion;
    // Without a figure for the drop itself, nobody can say that it equals or exceeds V2; the
    // figure is then reported as out of scale.
    if (cifra.Motivo == SinValor::CaidaExcesiva && !DeLaSalida(detalle, &SalidaDeSecundario::dV))
        return SinValor::Nunca;
    // The opposite case: the row blames the compensation, but it did not fail to converge, so the
    // figure is missing for being out of scale.
    if (cifra.Motivo == SinValor::SinCompensacion &&
        CompensacionDe(detalle) != Compensacion::NoConverge)
        return SinValor::Nunca;
    return cifra.Motivo;
}

std::string MotivoSinValor(SinValor motivo) {
    switch (motivo) {
    case SinValor::CaidaExcesiva:
        return "la caída en los bobinados iguala o supera V2";
    case SinValor::CaidaDelSecundario:
        return "la caída en los bobinados iguala o supera su tensión";
    case SinValor::SinCompensacion:
        return "la compensación de la caída no converge";
    case SinValor::AlambreGrueso:
        // There is no format parameter here, so the diameter is written with the default one
        // whatever the caller uses for the other figures.
        return "más de " + Milimetros(DiametrosMetricos.back(), Formato{}) +
               ": hilos en paralelo o pletina";
    // Nunca shares the closing text: a figure that should not lack a value and does is out of
    // scale.
    case SinValor::Nunca:
        break;
    }
    return "fuera de escala";
}

std::string CifraATexto(const CifraDetalle& cifra, const Detalle& detalle, const Formato& formato) {
    const Cifra valor = cifra.Valor(detalle);
    return valor ? EscribirCifra(*valor, cifra.Como, formato) : "—";
}

std::string RasgoATexto(const RasgoDetalle& rasgo, const Detalle& detalle) {
    // Texto decides which of the two functions is used. A trait without Texto must bring SiNo,
    // because it is called without a test.
    if (rasgo.Texto != nullptr)
        return std::string(rasgo.Texto(detalle));
    return std::string(rasgo.SiNo(detalle) ? TextoSi : TextoNo);
}

namespace {

// La chapa, si cabe y cuánto calienta.
std::string VeredictoDeLaChapa(const Detalle& d, const Formato& formato) {
    std::string veredicto;
    // The custom lamination names its tongue and stack only when both have a value, while a
    // catalogue one is known by its name and adds just the stack.
    if (d.comprobacion.geometria.chapa == ChapaAMedida) {
        veredicto = "Chapa a medida";
        if (d.comprobacion.geometria.a && d.comprobacion.geometria.b)
            veredicto += ", con lengüeta de " + ConUnidad("a", d, formato) + " y pila de " +
                         ConUnidad("b", d, formato);
    } else {
        veredicto = "Chapa " + std::string(d.comprobacion.geometria.chapa);
        if (d.comprobacion.geometria.b)
            veredicto += " con pila de " + ConUnidad("b", d, formato);
    }
    const Ajuste& a = d.comprobacion.ajuste;
    // Both figures are needed to say how much is taken and how much is left. If either is missing,
    // the sentence only says that the winding does not fit.
    if (a.ocupado && a.libre) {
        veredicto += ": ocupa " + CifraATexto(FilaDe("ocupado"), d, formato) + " de " +
                     ConUnidad("Wb", d, formato) + " del carrete";
        // libre goes below zero when the winding does not fit, so its sign is changed to give the
        // excess: -2 mm is written as 2 mm too many.
        if (!a.cabe)
            veredicto += " y no cabe: " + Milimetros(-*a.libre, formato) + " de más";
        else
            veredicto += std::string(a.ajustado ? " y cabe justo" : " y cabe") + ", con " +
                         Milimetros(*a.libre, formato) + " libres";
    } else {
        veredicto += ": el bobinado no cabe";
    }
    veredicto += "; aislamiento " + std::string(d.comprobacion.eleccion.aislamiento.Descripcion);
    // Without a temperature there is nothing to compare with the class, so the sentence ends here
    // and dentro_de_clase is not read.
    if (!d.comprobacion.calor.T_bobinado)
        return veredicto + "; su temperatura queda fuera de escala.";
    veredicto += ". Llega a " + ConUnidad("T_bobinado", d, formato) + " de media con " +
                 Constante(d.comprobacion.eleccion.ambiente, formato) + " °C de ambiente, ";
    veredicto += d.comprobacion.calor.dentro_de_clase ? "dentro del " : "por encima del ";
    return veredicto + LaClase(d, formato) + ".";
}

} // namespace

std::string VeredictoDetalle(const Detalle& d, const Formato& formato) {
    std::string veredicto = VeredictoDeLaChapa(d, formato);
    // The load sentence needs both the limit and the power of the core, since the figure is their
    // product: a factor of 0.8 on a P of 100 gives 80. If either is missing, the verdict stays
    // with the lamination.
    if (d.carga_maxima && d.nucleo.P)
        veredicto +=
            ' ' +
            LoQueDaElNucleo(d.carga_maxima->factor * *d.nucleo.P, d.carga_maxima->limita, formato) +
            '.';
    return veredicto;
}

// Notices that depend on the core and its lamination, not on how many secondaries there are.
// AvisosDetalle and AvisosDeBobinados both start from them and add their own, so a notice added
// here reaches both outputs.
std::vector<std::string> AvisosDeLaChapa(const Detalle& d, const Formato& formato) {
    std::vector<std::string> avisos;
    if (const std::optional<InduccionAlta>& alta = d.comprobacion.induccion_alta)
        avisos.push_back(AvisoDeInduccionAlta(*alta, d.comprobacion.eleccion.acero, formato));
    // The sentence about going on with the custom lamination is added only in automatic mode,
    // where the program makes the choice.
    if (d.comprobacion.por_que_ninguna_sirve != Servicio::Sirve) {
        std::string aviso = "Ninguna chapa del catálogo sirve: " + PorQueNinguna(d, formato) + ".";
        if (d.comprobacion.eleccion.modo == ModoDeChapa::Automatica)
            aviso += " La comprobación sigue con la chapa a medida.";
        avisos.push_back(std::move(aviso));
    }
    if (!d.comprobacion.chapa_sugerida.empty())
        avisos.push_back("La menor chapa del catálogo que sirve es la " +
                         std::string(d.comprobacion.chapa_sugerida) + ".");
    // Both a and b are required because the sentence quotes the stack and the limit in
    // millimetres, which is a multiplied by the maximum number of tongues: with a = 20 mm and a
    // limit of 2 tongues it would say 40 mm.
    if (d.comprobacion.geometria.chapa != ChapaAMedida && ServicioDe(d) == Servicio::PilaLarga &&
        d.comprobacion.geometria.a && d.comprobacion.geometria.b)
        avisos.push_back(
            "La pila de " + ConUnidad("b", d, formato) + " pasa de " + PilaMaxima(formato) + " (" +
            Milimetros(PilaMaximaEnLenguetas * *d.comprobacion.geometria.a, formato) + ").");
    if (!d.comprobacion.ajuste.cabe)
        avisos.emplace_back("Hace falta un núcleo mayor para que el bobinado entre en la ventana.");
    // The temperature is tested first so that a missing one is not announced as too hot.
    if (d.comprobacion.calor.T_bobinado && !d.comprobacion.calor.dentro_de_clase)
        avisos.push_back("El bobinado pasa del " + LaClase(d, formato) +
                         ": hace falta un núcleo mayor, un acero que pierda menos o una clase "
                         "más alta.");
    return avisos;
}

std::vector<std::string> AvisosDetalle(const Detalle& d, const Formato& formato) {
    std::vector<std::string> avisos = AvisosDeLaChapa(d, formato);
    // A missing loaded voltage is blamed on the drop only when the drop has a value; otherwise the
    // out-of-scale notice is left to cover it.
    if (!DeLaSalida(d, &SalidaDeSecundario::V_carga) && DeLaSalida(d, &SalidaDeSecundario::dV))
        avisos.emplace_back("La caída en los bobinados iguala o supera V2: el secundario no da "
                            "tensión a plena carga.");
    if (CompensacionDe(d) == Compensacion::NoConverge)
        avisos.push_back("La compensación de la caída no converge en " +
                         std::to_string(RondasDeCompensacion) +
                         " rondas: la caída crece con las espiras del secundario casi tanto como "
                         "la tensión, o más. Hace falta alambre más grueso o un núcleo mayor.");
    // Winding 0 is the primary and any other is called simply the secondary, which is enough for a
    // sheet with one. Designs with several name each of them in AvisosDeBobinados.
    for (std::size_t k = 0; k < d.nucleo.bobinados.size(); ++k) {
        const AlambreDeBobinado& alambre = d.nucleo.bobinados[k].alambre;
        if (!alambre.d_metrico)
            avisos.push_back(AvisoDeAlambreGrueso(k == 0 ? "primario" : "secundario",
                                                  alambre.sin_metrico, formato));
    }
    if (HayFueraDeEscala(d))
        avisos.emplace_back("Algunas cifras quedan fuera de escala y no se muestran.");
    return avisos;
}

// Builds one long line from the choices of this design: lamination, mode, wire and steel change
// the sentences. The constants are written from their values, so changing one also changes the
// text, but a change in a formula has to be carried here by hand.
std::string TextoDeSupuestos(const Detalle& d, const Formato& formato) {
    std::string texto(SupuestosDetalle);
    if (d.comprobacion.geometria.chapa == ChapaAMedida)
        texto += " La chapa a medida es una E-I sin desperdicio, con la lengüeta igual al lado del "
                 "núcleo, la ventana de " +
                 Constante(AnchoAMedidaEnLenguetas, formato) + " por " +
                 Constante(AltoAMedidaEnLenguetas, formato) +
                 " lengüetas y la pila igual a la lengüeta.";
    else
        texto += " La chapa del catálogo lleva la pila en milímetros enteros, la menor que da la "
                 "sección del núcleo.";
    if (d.comprobacion.eleccion.modo == ModoDeChapa::Automatica)
        texto += " La elección automática toma la primera chapa del catálogo, de menor a mayor, "
                 "con la pila hasta " +
                 PilaMaxima(formato) +
                 ", el bobinado dentro del carrete y la temperatura dentro de su clase.";
    texto += " Cada capa lleva el " + EscribirCifra(LlenadoDeCapa, Escritura::Fraccion, formato) +
             " % de las espiras que caben; el alambre, sin las puntas. I1, sin la magnetización.";
    // The metric sentence also tells about the exception: where no metric diameter is large
    // enough, the copper figures fall back on the AWG of the sheet.
    texto += d.comprobacion.eleccion.alambre == SistemaDeAlambre::Metrico
                 ? " Las cifras del cobre usan el alambre métrico de IEC 60317 que cubre la "
                   "sección calculada, o el AWG de la hoja donde el métrico pasaría de " +
                       Milimetros(DiametrosMetricos.back(), formato) + "."
                 : std::string(" Las cifras del cobre usan el alambre AWG de la hoja.");
    texto += " Las espiras se buscan con el cobre a " + Constante(TemperaturaDelCobre, formato) +
             " °C; las pérdidas, a la temperatura que alcanza.";
    // The loss is explained as a reference value scaled by powers of induction and frequency.
    // Steel name and loss come from the chosen steel; the reference point and the exponents are
    // shared constants.
    texto += " La pérdida en el hierro parte de la máxima garantizada del acero " +
             std::string(d.comprobacion.eleccion.acero.Nombre) + " (" +
             Constante(d.comprobacion.eleccion.acero.perdida_W_kg, formato) + " W/kg a " +
             Constante(InduccionDeReferencia, formato) + " T y " +
             Constante(FrecuenciaDeReferencia, formato) + " Hz), crece con B^" +
             Constante(ExponenteDeInduccion, formato) + " y f^" +
             Constante(ExponenteDeFrecuencia, formato) +
             " y no lleva factor de construcción. El hierro tiene un factor de apilado de " +
             Constante(FactorDeApilado, formato) + " y " + Constante(DensidadDelAcero, formato) +
             " g/cm³.";
    texto += " El calentamiento es el medio de la regla de la superficie, " +
             Constante(CoeficienteDeCalentamiento, formato) + "·(W/cm²)^" +
             Constante(ExponenteDeCalentamiento, formato) +
             " K, sobre la caja que encierra chapa y bobinados; el punto más caliente queda más "
             "arriba. No tiene en cuenta la reactancia de dispersión.";
    return texto;
}

// Same verdict, notices and assumptions as TextoDetalle, but without the rows or the winding
// sheet, and with the assumptions left in one line instead of split at 80 columns.
std::string NotaDetalle(const Detalle& d, const Formato& formato) {
    std::string nota = VeredictoDetalle(d, formato);
    for (const std::string& aviso : AvisosDetalle(d, formato))
        nota += '\n' + aviso;
    return nota + "\n\n" + TextoDeSupuestos(d, formato);
}

std::string TextoDetalle(const Detalle& d, const Formato& formato) {
    std::string texto = std::string(TituloDetalle) + '\n';
    texto += TextoDeRenglones(RenglonesDelDetalle(d), formato);
    texto += '\n' + VeredictoDetalle(d, formato) + '\n';
    for (const std::string& aviso : AvisosDetalle(d, formato))
        texto += aviso + '\n';
    // An empty winding sheet is skipped together with its blank line, so no gap is left before the
    // assumptions.
    if (const std::string hoja = TextoDeLaHojaDeBobinado(d, formato); !hoja.empty())
        texto += '\n' + hoja;
    texto += '\n' + Partir(TextoDeSupuestos(d, formato), 80);
    return texto;
}

std::string DatosDeLaComprobacion(const HojaTrafo& hoja) {
    std::string texto = "Para ";
    // Walks the fields of the sheet in table order and keeps those entered as data. The values are
    // copied as they stand in the sheet, not formatted again.
    for (const CampoHoja& campo : CamposHoja) {
        if (campo.Sale != Origen::Dato)
            continue;
        // "Para " has 5 characters, so a longer text already holds a datum and needs the comma.
        // Changing that opening means changing this number.
        if (texto.size() > 5)
            texto += ", ";
        texto += std::string(campo.Simbolo) + " = " + hoja.*campo.Campo;
        if (!campo.Unidad.empty())
            texto += ' ' + std::string(campo.Unidad);
    }
    return texto;
}

// The heading comes from the sheet and the rest from the detail, and nothing compares them: the
// caller must pass the detail calculated from that same sheet.
std::string TextoParaCopiar(const HojaTrafo& hoja, const Detalle& detalle, const Formato& formato) {
    return DatosDeLaComprobacion(hoja) + "\n\n" + TextoDetalle(detalle, formato);
}
