/*
 * Turns text into the fields of an Eleccion and back, and builds the phrases and lists of accepted
 * values. An Elegir function looks its text up in a catalogue table or parses it as a number, and
 * writes to eleccion only once the value has passed, so a failed call returns its message with the
 * choice untouched and nullopt means success. The Valores and Lista functions read the same tables
 * that the lookups search, so a new row reaches both the error messages and the lists. The
 * Escribir functions go the other way, from the stored choice to its text. OpcionesDeEleccion in
 * the header binds these functions by pointer for seven of the choices; the stacking and the
 * induction stay outside it.
 */
#include "Eleccion.h"

#include "Utf8.h"

#include <vector>

namespace {

// "a, b, c o d".
std::string Enumerar(const std::vector<std::string_view>& valores) {
    // The separator goes before every value but the first, and the last one gets " o " instead of
    // a comma: two values give "1 o 2", a single value stands alone, and an empty list gives an
    // empty string.
    std::string frase;
    for (std::size_t k = 0; k < valores.size(); ++k) {
        if (k > 0)
            frase += k + 1 == valores.size() ? " o " : ", ";
        frase += valores[k];
    }
    return frase;
}

// Works for any table whose rows have a Nombre member, and keeps the table's order. The views
// don't own their characters, so they are good only as long as the text the rows point to.
template <typename Fila, std::size_t N>
std::vector<std::string_view> Nombres(const std::array<Fila, N>& tabla) {
    std::vector<std::string_view> nombres;
    for (const Fila& fila : tabla)
        nombres.push_back(fila.Nombre);
    return nombres;
}

// Una temperatura que el usuario da o que sale de una tabla, tal cual: "40", "-12.5". Se vuelve
// a leer como el mismo valor, y el ambiente de un archivo se guarda otra vez sin cambio.
std::string Grados(double valor, const Formato& formato) {
    return Real64ATextoExacto(valor, formato);
}

} // namespace

std::vector<std::string_view> ListaDeChapas() {
    // The two words that are not catalogue rows go first, so a list shown to the user starts with
    // auto.
    std::vector<std::string_view> valores{ChapaAutomatica, ChapaAMedida};
    for (const std::string_view nombre : Nombres(Chapas))
        valores.push_back(nombre);
    return valores;
}
std::vector<std::string_view> ListaDeAceros() { return Nombres(Aceros); }
std::vector<std::string_view> ListaDeClases() { return Nombres(Clases); }
std::vector<std::string_view> ListaDeAlambres() { return Nombres(SistemasDeAlambre); }
std::vector<std::string_view> ListaDeEsmaltes() { return Nombres(Esmaltes); }
std::vector<std::string_view> ListaDeAislamientos() { return Nombres(Aislamientos); }

// The format goes unused in the phrases made of names, but the parameter has to stay:
// OpcionDeEleccion::Valores is a single pointer type, and the ambient temperature does need the
// decimal separator.
std::string ValoresDeChapa(const Formato&) { return Enumerar(ListaDeChapas()); }
std::string ValoresDeAcero(const Formato&) { return Enumerar(ListaDeAceros()); }
std::string ValoresDeClase(const Formato&) { return Enumerar(ListaDeClases()); }
std::string ValoresDeAmbiente(const Formato& formato) {
    return "de " + Grados(AmbienteMinimo, formato) + " a " + Grados(AmbienteMaximo, formato) +
           " °C";
}
std::string ValoresDeAlambre(const Formato&) { return Enumerar(ListaDeAlambres()); }
std::string ValoresDeEsmalte(const Formato&) { return Enumerar(ListaDeEsmaltes()); }
std::string ValoresDeAislamiento(const Formato&) { return Enumerar(ListaDeAislamientos()); }

std::optional<std::string> ElegirChapa(std::string_view texto, const Formato& formato,
                                       Eleccion& eleccion) {
    // The reserved words are tested before the catalogue, so a sheet with either name could never
    // be chosen.
    if (MismoNombreSinMayusculas(texto, ChapaAutomatica)) {
        eleccion.modo = ModoDeChapa::Automatica;
    } else if (MismoNombreSinMayusculas(texto, ChapaAMedida)) {
        eleccion.modo = ModoDeChapa::AMedida;
    } else if (const FilaChapa* chapa = BuscarFila(Chapas, texto)) {
        // The mode and the row change together. The other two branches leave chapa as it was, so
        // its content means something only while modo is DelCatalogo.
        eleccion.modo = ModoDeChapa::DelCatalogo;
        eleccion.chapa = *chapa;
    } else {
        return "La chapa " + ValorCitado(texto) + " no existe: elija " + ValoresDeChapa(formato) +
               ".";
    }
    return std::nullopt;
}

std::optional<std::string> ElegirAcero(std::string_view texto, const Formato& formato,
                                       Eleccion& eleccion) {
    const FilaAcero* acero = BuscarFila(Aceros, texto);
    if (acero == nullptr)
        return "El acero " + ValorCitado(texto) + " no existe: elija " + ValoresDeAcero(formato) +
               ".";
    // The whole row is copied, not its name or a pointer, so whoever uses the choice has the row's
    // data without another search.
    eleccion.acero = *acero;
    return std::nullopt;
}

std::optional<std::string> ElegirClase(std::string_view texto, const Formato& formato,
                                       Eleccion& eleccion) {
    const FilaClase* clase = BuscarFila(Clases, texto);
    if (clase == nullptr)
        return "La clase de aislamiento " + ValorCitado(texto) + " no existe: elija " +
               ValoresDeClase(formato) + ".";
    eleccion.clase = *clase;
    return std::nullopt;
}

std::optional<std::string> ElegirAmbiente(std::string_view texto, const Formato& formato,
                                          Eleccion& eleccion) {
    // The optional is tested for having a value, not for being nonzero, so 0 °C is accepted.
    const std::optional<double> grados = TextoAReal64(texto, formato);
    if (!grados)
        return "La temperatura ambiente " + ValorCitado(texto) +
               " no es un número: escriba los °C, " + ValoresDeAmbiente(formato) + ", con \"" +
               formato.Separador() + "\" como separador decimal.";
    // Written as a negated "inside the range" so that a NaN, which fails both comparisons, is
    // rejected too. Both ends are valid: -40 and 80 pass, 80.5 does not.
    if (!(*grados >= AmbienteMinimo && *grados <= AmbienteMaximo))
        return "La temperatura ambiente " + ValorCitado(texto) + " está fuera de rango: elija " +
               ValoresDeAmbiente(formato) + ".";
    eleccion.ambiente = *grados;
    return std::nullopt;
}

std::optional<std::string> ElegirAlambre(std::string_view texto, const Formato& formato,
                                         Eleccion& eleccion) {
    const NombreDeAlambre* alambre = BuscarFila(SistemasDeAlambre, texto);
    if (alambre == nullptr)
        return "El alambre " + ValorCitado(texto) + " no existe: elija " +
               ValoresDeAlambre(formato) + ".";
    // Only the enum value is kept here, so EscribirAlambre has to search the table again to
    // recover the name.
    eleccion.alambre = alambre->Sistema;
    return std::nullopt;
}

std::optional<std::string> ElegirEsmalte(std::string_view texto, const Formato& formato,
                                         Eleccion& eleccion) {
    const FilaEsmalte* esmalte = BuscarFila(Esmaltes, texto);
    if (esmalte == nullptr)
        return "El grado de esmalte " + ValorCitado(texto) + " no existe: elija " +
               ValoresDeEsmalte(formato) + ".";
    eleccion.esmalte = *esmalte;
    return std::nullopt;
}

std::optional<std::string> ElegirAislamiento(std::string_view texto, const Formato& formato,
                                             Eleccion& eleccion) {
    const FilaAislamiento* aislamiento = BuscarFila(Aislamientos, texto);
    if (aislamiento == nullptr)
        return "El aislamiento " + ValorCitado(texto) + " no existe: elija " +
               ValoresDeAislamiento(formato) + ".";
    eleccion.aislamiento = *aislamiento;
    return std::nullopt;
}

std::string EscribirChapa(const Eleccion& e, const Formato&) {
    // Without a default, a compiler that warns about unhandled enum values can point out a new
    // mode here. Automatica leaves the switch and shares the final return.
    switch (e.modo) {
    case ModoDeChapa::AMedida:
        return std::string(ChapaAMedida);
    case ModoDeChapa::DelCatalogo:
        return std::string(e.chapa.Nombre);
    case ModoDeChapa::Automatica:
        break;
    }
    return std::string(ChapaAutomatica);
}
std::string EscribirAcero(const Eleccion& e, const Formato&) { return std::string(e.acero.Nombre); }
std::string EscribirClase(const Eleccion& e, const Formato&) { return std::string(e.clase.Nombre); }
std::string EscribirAmbiente(const Eleccion& e, const Formato& formato) {
    return Grados(e.ambiente, formato);
}
std::string EscribirAlambre(const Eleccion& e, const Formato&) {
    for (const NombreDeAlambre& n : SistemasDeAlambre)
        if (n.Sistema == e.alambre)
            return std::string(n.Nombre);
    // Reached only if the stored system has no row in SistemasDeAlambre; a new system needs its
    // row there to be written as text.
    return {};
}
std::string EscribirEsmalte(const Eleccion& e, const Formato&) {
    return std::string(e.esmalte.Nombre);
}
std::string EscribirAislamiento(const Eleccion& e, const Formato&) {
    return std::string(e.aislamiento.Nombre);
}

std::string ValoresDeApilado(const Formato&) { return Enumerar(Nombres(Apilados)); }

std::optional<std::string> ElegirApilado(std::string_view texto, const Formato& formato,
                                         Eleccion& eleccion) {
    const FilaApilado* apilado = BuscarFila(Apilados, texto);
    if (apilado == nullptr)
        return "El apilado " + ValorCitado(texto) + " no existe: elija " +
               ValoresDeApilado(formato) + ".";
    // Stores the row's Tipo alone; EscribirApilado gets the name back through FilaDe.
    eleccion.apilado = apilado->Tipo;
    return std::nullopt;
}

std::optional<std::string> ElegirInduccion(std::string_view texto, const Formato& formato,
                                           Eleccion& eleccion) {
    const std::optional<double> B = TextoAReal64(texto, formato);
    if (!B)
        return "La inducción " + ValorCitado(texto) + " no es un número: escriba los T, con \"" +
               formato.Separador() + "\" como separador decimal.";
    // The check receives both the parsed number and the text as typed. Returning its message here,
    // before the assignment, is what keeps the previous B when the value is refused.
    if (auto problema = ProblemaDeLaInduccion(*B, texto, formato))
        return problema;
    eleccion.B = *B;
    return std::nullopt;
}

std::string EscribirApilado(const Eleccion& e, const Formato&) {
    return std::string(FilaDe(e.apilado).Nombre);
}
