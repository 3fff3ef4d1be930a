/*
 * Each check takes a number, plus the text the user typed where the message must quote it, and
 * returns either nothing or a finished Spanish sentence saying why the value is refused. Most of
 * them judge one value against fixed limits, while the stack is measured against the tongue and
 * the free space against the window width, so those two references must be sound first.
 * ProblemaDelPrimario then joins turns, voltage, frequency and core in one induction test, without
 * repeating the single checks on diameter, whole turns or test voltage. No state is kept between
 * calls.
 */
#include "NucleoPropio.h"

#include "Escritura.h"
#include "Numeros.h"
#include "Utf8.h"

#include <cmath>

namespace {

std::string Numero(double valor, const Formato& formato) {
    return Real64ATextoExacto(valor, formato);
}

// Una medida en mm entre MedidaMinima y maxima; que no sea finita es pasarse.
std::optional<std::string> ProblemaDeMedida(std::string_view que, double valor, double maxima,
                                            std::string_view escrito, std::string_view porDebajo,
                                            std::string_view porEncima) {
    // Both limits are accepted, so 2 mm passes and 1.9 mm does not. NaN is not less than anything,
    // so it gets past this test and is caught by the negated comparison below; writing that one as
    // valor > maxima would let NaN through.
    if (valor < MedidaMinima)
        return std::string(que) + " " + ValorCitado(escrito) + " mide menos de " +
               Numero(MedidaMinima, Formato{}) + " mm" + std::string(porDebajo) + ".";
    if (!(valor <= maxima))
        return std::string(que) + " " + ValorCitado(escrito) + " mide más de " +
               Numero(maxima, Formato{}) + " mm" + std::string(porEncima) + ".";
    return std::nullopt;
}

} // namespace

Geometria GeometriaDe(const NucleoPropio& n) {
    // The values are matched by position, so this order has to follow the order of the fields in
    // Geometria.
    return {n.chapa.Nombre, n.chapa.a_mm, n.chapa.ancho_mm, n.chapa.alto_mm, n.pila};
}

double EspirasDelPrimario(const PrimarioConservado& p, double V1) {
    // With 20 test turns giving 5.5 V and V1 at 220 V, the primary has 220 · 20 / 5.5 = 800 turns.
    // The result is not rounded and may be fractional. The test voltage is a divisor, so zero
    // gives no finite count; ProblemaDelPrimario refuses that through its range test.
    return p.prueba ? V1 * p.prueba->espiras / p.prueba->voltios : p.espiras;
}

std::optional<std::string> ProblemaDeLaLengueta(double a, std::string_view escrito) {
    return ProblemaDeMedida("La lengüeta", a, LenguetaMaxima, escrito, "",
                            ": no es la de un transformador pequeño");
}

std::optional<std::string> ProblemaDelAnchoDeVentana(double ancho, std::string_view escrito) {
    return ProblemaDeMedida("El ancho de la ventana", ancho, VentanaMaxima, escrito,
                            ": no entra ningún bobinado", "");
}

std::optional<std::string> ProblemaDelAltoDeVentana(double alto, std::string_view escrito) {
    return ProblemaDeMedida("El alto de la ventana", alto, VentanaMaxima, escrito,
                            ": no entra ningún bobinado", "");
}

std::optional<std::string> ProblemaDeLaPila(double pila, double a, std::string_view escrito,
                                            const Formato& formato) {
    // The ceiling moves with the tongue: a tongue of 20 mm admits a stack of up to 80 mm,
    // inclusive. That is why the message gives the limit both in tongues and in millimetres.
    const double maxima = PilaMaximaDelNucleoEnLenguetas * a;
    if (pila < MedidaMinima)
        return "La pila " + ValorCitado(escrito) + " mide menos de " +
               Numero(MedidaMinima, formato) + " mm.";
    if (!(pila <= maxima))
        return "La pila " + ValorCitado(escrito) + " pasa de " +
               Numero(PilaMaximaDelNucleoEnLenguetas, formato) + " lengüetas (" +
               Numero(maxima, formato) + " mm): las espiras rodearían casi solo la pila.";
    return std::nullopt;
}

std::optional<std::string> ProblemaDeLaInduccion(double B, std::string_view escrito,
                                                 const Formato& formato) {
    // The test asks for the good range instead of the bad one, so NaN fails it and falls through
    // to the message.
    if (B >= InduccionMinima && B <= InduccionMaxima)
        return std::nullopt;
    return "La inducción " + ValorCitado(escrito) + " está fuera de rango: elija de " +
           Numero(InduccionMinima, formato) + " a " + Numero(InduccionMaxima, formato) + " T.";
}

std::optional<std::string> ProblemaDeLasEspiras(double espiras, std::string_view escrito) {
    // The range goes first because infinity equals its own floor and would pass for a whole
    // number. After it, 850.5 is in range and is stopped by the floor comparison.
    if (!(espiras >= 1 && espiras <= EspirasMaximasDelPrimario))
        return "Las espiras " + ValorCitado(escrito) + " están fuera de rango: de 1 a " +
               Numero(EspirasMaximasDelPrimario, Formato{}) + ".";
    if (espiras != std::floor(espiras))
        return "Las espiras " + ValorCitado(escrito) + " no son un número entero.";
    return std::nullopt;
}

std::optional<std::string> ProblemaDeLosVoltios(double voltios, std::string_view escrito) {
    // EspirasDelPrimario divides by this voltage, so it must be above zero; isfinite also keeps
    // out infinity, which would turn the count into zero.
    if (voltios > 0 && std::isfinite(voltios))
        return std::nullopt;
    return "La tensión de la prueba " + ValorCitado(escrito) + " debe ser mayor que 0 V.";
}

std::optional<std::string> ProblemaDelDiametro(double d, std::string_view escrito,
                                               const Formato& formato) {
    // The limits are the ends of the table, which therefore has to stay sorted from thinnest to
    // thickest. A diameter between two entries is accepted, since only the ends are compared.
    const double menor = DiametrosMetricos.front();
    const double mayor = DiametrosMetricos.back();
    if (d >= menor && d <= mayor)
        return std::nullopt;
    return "El diámetro " + ValorCitado(escrito) + " está fuera de rango: el del cobre va de " +
           Numero(menor, formato) + " a " + Numero(mayor, formato) + " mm.";
}

std::optional<std::string> ProblemaDelLibre(double libre, double ancho, std::string_view escrito,
                                            const Formato& formato) {
    // Zero is valid, and so is a free space equal to the whole window width. NaN passes this line
    // and is refused by the next comparison.
    if (libre < 0)
        return "El espacio libre " + ValorCitado(escrito) + " es negativo.";
    if (!(libre <= ancho))
        return "El espacio libre " + ValorCitado(escrito) + " pasa del ancho de la ventana, " +
               Numero(ancho, formato) + " mm.";
    return std::nullopt;
}

std::optional<std::string> ProblemaDelPrimario(const PrimarioConservado& p, const NucleoPropio& n,
                                               double f, double V1, const Formato& formato) {
    // There is no typed text at this point, so the message quotes the number itself, formatted. An
    // absent free space is simply skipped.
    if (p.libre)
        if (auto problema =
                ProblemaDelLibre(*p.libre, n.chapa.ancho_mm, Numero(*p.libre, formato), formato))
            return problema;
    const double N1 = EspirasDelPrimario(p, V1);
    // Only a count derived from a test is checked here, because its two inputs can each be valid
    // and still give an absurd ratio: 1 turn for 100 V at V1 = 50 V gives half a turn. Counted
    // turns have their own check in ProblemaDeLasEspiras.
    if (p.prueba && !(N1 >= 1 && N1 <= EspirasMaximasDelPrimario))
        return "La prueba da " + EscribirCifra(N1, Escritura::Cifras4, formato) +
               " espiras al primario, y un primario " + "lleva de 1 a " +
               Numero(EspirasMaximasDelPrimario, formato) + ": revise la prueba.";
    const double B = InduccionCon(V1, f, N1, n.chapa.a_mm, n.pila);
    // An infinite or NaN induction gets its own sentence without the figure, as there would be no
    // usable number to print. It must precede the next test, which would also catch it and would
    // write it out.
    if (!(B <= InduccionDeSaturacion) && !std::isfinite(B))
        return "Con " + EscribirCifra(N1, Escritura::Cifras4, formato) +
               " espiras, el núcleo pasaría de los " + Numero(InduccionDeSaturacion, formato) +
               " T en que satura el acero: revise los datos.";
    // Exactly 2 T is still accepted. This applies to counted turns as well as tested ones, and the
    // ending of the message names whichever the user has to look at again.
    if (!(B <= InduccionDeSaturacion))
        return "Con " + EscribirCifra(N1, Escritura::Cifras4, formato) + " espiras a " +
               Numero(V1, formato) + " V y " + Numero(f, formato) + " Hz, el núcleo llegaría a " +
               EscribirCifra(B, Escritura::Cifras4, formato) + " T, más de los " +
               Numero(InduccionDeSaturacion, formato) + " T en que satura el acero: revise " +
               (p.prueba ? "la prueba." : "las espiras.");
    return std::nullopt;
}

std::optional<std::string> ProblemaDeLaChapa(std::string_view nombre) {
    if (BuscarFila(Chapas, nombre) != nullptr)
        return std::nullopt;
    std::string validas;
    for (const FilaChapa& c : Chapas) {
        // The separator is written before each name except the first, giving "A, B o C". The last
        // row is recognised by its name, so names must not repeat in the catalogue.
        if (!validas.empty())
            validas += c.Nombre == Chapas.back().Nombre ? " o " : ", ";
        validas += c.Nombre;
    }
    return "La chapa " + ValorCitado(nombre) + " no es del catálogo: elija " + validas + ".";
}
