/*
 * Turns the JSON text of a saved winding design into a DisenoDeBobinados and back. LeerDiseno
 * checks size, JSON, format name and version first, then reads the mains values, the secondaries,
 * the elections and finally the user's own core with its primary, because those last steps use
 * what the earlier ones stored. One LectorDeDiseno goes through the whole reading and carries the
 * first error message, so a helper reports failure with an empty or false result and LeerDiseno
 * returns that message. EscribirDiseno writes the same keys that the reader expects, choosing
 * between alternatives by the same rules. Numbers use the point whatever the user's regional
 * settings, through AgregarNumeroJson or a default Formato.
 */
#include "ArchivoDeDiseno.h"

#include "Escritura.h"
#include "Json.h"
#include "Utf8.h"

#include <fmt/compile.h>

#include <cmath>

namespace {

// Dónde está un campo, para el mensaje: "«f»" o "«Vcc» del secundario 2".
std::string Lugar(std::string_view campo, std::size_t secundario) {
    std::string lugar = "«";
    lugar += campo;
    lugar += "»";
    // Secondaries count from 1, so 0 is free to mean a field of the root object, which needs no
    // further place in the message.
    if (secundario > 0)
        lugar += fmt::format(FMT_COMPILE(" del secundario {}"), secundario);
    return lugar;
}

// Un número del archivo, como lo escribe el archivo: con fmt::format, {fmt} escribiría el
// doble también hacia un std::string, y el WebAssembly llevaría esa escritura dos veces.
std::string ComoEnElArchivo(double valor) {
    std::string texto;
    AgregarNumeroJson(texto, valor);
    return texto;
}

// Cada lectura deja el error en error_ y devuelve nullopt; la primera falla manda.
class LectorDeDiseno {
public:
    // Empty means that nothing has failed yet. Callers test it after reading an optional field,
    // where an empty result alone does not tell an absent field from one of the wrong type.
    std::string error;

    // Checks presence and not type: a field that is there with the wrong type comes back non-null,
    // and the caller has to convert it. The pointer refers into the parsed JSON, which must
    // outlive it.
    const ValorDeJson* Requerido(const ObjetoDeJson& o, std::string_view campo, std::size_t sec) {
        const ValorDeJson* v = Miembro(o, campo);
        if (v == nullptr)
            Fallar("Falta el campo " + Lugar(campo, sec) + ".");
        return v;
    }

    // Three failures get their own message: the field is missing, it is not a number, or it is not
    // above 0. Missing is reported by Requerido, so this method just passes the empty result on.
    std::optional<double> Positivo(const ObjetoDeJson& o, std::string_view campo, std::size_t sec) {
        const ValorDeJson* v = Requerido(o, campo, sec);
        if (v == nullptr)
            return std::nullopt;
        const double* x = v->Numero();
        if (x == nullptr) {
            Fallar("El campo " + Lugar(campo, sec) + " no es un número.");
            return std::nullopt;
        }
        // Written as a negated comparison so that a NaN would be refused too; with "*x <= 0" it
        // would pass.
        if (!(*x > 0)) {
            Fallar("El campo " + Lugar(campo, sec) + " debe ser mayor que 0.");
            return std::nullopt;
        }
        return *x;
    }

    // For optional texts: null without an error means the field is absent, null with an error
    // means it is there but is not a text. A caller that needs the field calls Requerido first, as
    // LeerSecundario does for «tipo».
    const std::string* Texto(const ObjetoDeJson& o, std::string_view campo, std::size_t sec) {
        const ValorDeJson* v = Miembro(o, campo);
        if (v == nullptr)
            return nullptr;
        const std::string* t = v->Texto();
        if (t == nullptr)
            Fallar("El campo " + Lugar(campo, sec) + " no es un texto.");
        return t;
    }

    void Fallar(std::string mensaje) {
        // Keeping the first message lets callers report a failure that a deeper call has already
        // described more precisely, without overwriting it.
        if (error.empty())
            error = std::move(mensaje);
    }

    // Un número de un objeto del diseño (el núcleo, el primario), donde dice de quién es:
    // "«pila» del núcleo". nullopt si falta, sin error si no se requería.
    std::optional<double> Numero(const ObjetoDeJson& o, std::string_view campo, std::string_view de,
                                 bool requerido) {
        // Same quoting as Lugar, but the owner is a phrase instead of a secondary's number; with
        // an empty phrase the field belongs to the root object, as with «B».
        std::string lugar = "«";
        lugar += campo;
        lugar += "»";
        if (!de.empty()) {
            lugar += ' ';
            lugar += de;
        }
        const ValorDeJson* v = Miembro(o, campo);
        if (v == nullptr) {
            // An absent optional field leaves the error empty, while one of the wrong type sets it
            // below even when it is optional. That is why LeerPrimario and LeerElNucleo look at
            // the error after reading optional numbers.
            if (requerido)
                Fallar("Falta el campo " + lugar + ".");
            return std::nullopt;
        }
        const double* x = v->Numero();
        if (x == nullptr) {
            Fallar("El campo " + lugar + " no es un número.");
            return std::nullopt;
        }
        return *x;
    }

    // Falla con el porqué de un valor, tras el nombre de su campo.
    bool Comprobar(std::string_view campo, std::string_view de,
                   std::optional<std::string> problema) {
        // The check functions return the problem, not success, so an empty optional is the good
        // case. The result here is turned round: true lets the caller go on.
        if (!problema)
            return true;
        // El mensaje sigue tras los dos puntos: su primera letra, en minúscula. Se arma de a
        // partes: con las sumas de cadenas en línea, el GCC 12 de mingw ve un memcpy imposible
        // y lo da por error.
        std::string texto = "El campo «";
        texto += campo;
        texto += "»";
        if (!de.empty()) {
            texto += ' ';
            texto += de;
        }
        texto += ": ";
        const std::size_t inicio = texto.size();
        texto += *problema;
        // The size test covers an empty problem text. The range covers just ASCII capitals: an
        // accented capital takes several bytes in UTF-8, none of them between A and Z, and stays
        // as it is instead of being broken.
        if (texto.size() > inicio && texto[inicio] >= 'A' && texto[inicio] <= 'Z')
            texto[inicio] = static_cast<char>(texto[inicio] - 'A' + 'a');
        Fallar(texto);
        return false;
    }
};

// Reads the name, then the type, then the two magnitudes, since the type decides which keys hold
// them. The number counts from 1 and serves the messages alone.
std::optional<Secundario> LeerSecundario(LectorDeDiseno& l, const ValorDeJson& valor,
                                         std::size_t numero) {
    const ObjetoDeJson* o = valor.Objeto();
    if (o == nullptr) {
        l.Fallar(fmt::format(FMT_COMPILE("El secundario {} no es un objeto."), numero));
        return std::nullopt;
    }
    Secundario s;
    // The name is optional: without it the secondary keeps the default of its struct.
    // ProblemaDelNombre gives the end of a sentence, so the message is built here and not with
    // Comprobar.
    if (const std::string* nombre = l.Texto(*o, "nombre", numero)) {
        if (const auto problema = ProblemaDelNombre(*nombre)) {
            l.Fallar("El campo " + Lugar("nombre", numero) + " " + *problema + ".");
            return std::nullopt;
        }
        s.nombre = *nombre;
    }
    // Texto returns null both for an absent name, which is fine, and for one that is not a text,
    // which is not; the error tells them apart.
    if (!l.error.empty())
        return std::nullopt;
    // Texto says nothing about an absent field, so this call is what produces the message for a
    // missing type.
    if (l.Requerido(*o, "tipo", numero) == nullptr)
        return std::nullopt;
    const std::string* tipo = l.Texto(*o, "tipo", numero);
    if (tipo == nullptr)
        return std::nullopt;
    const FilaTipoDeSecundario* fila = nullptr;
    std::string validos;
    // The loop does not stop at the match because it also gathers the valid names for the message.
    // With three names A, B and C the text grows to "A, B o C": the last one is joined with " o ",
    // the earlier ones with a comma.
    for (const FilaTipoDeSecundario& f : TiposDeSecundario) {
        if (f.Nombre == *tipo)
            fila = &f;
        if (!validos.empty())
            validos += f.Nombre == TiposDeSecundario.back().Nombre ? " o " : ", ";
        validos += f.Nombre;
    }
    if (fila == nullptr) {
        l.Fallar("El campo " + Lugar("tipo", numero) + " dice " + ValorCitado(*tipo) +
                 ", que no es ningún tipo; los tipos son " + validos + ".");
        return std::nullopt;
    }
    s.tipo = fila->Tipo;
    // A rectified type is read from «Vcc» and «Icc», the others from «V» and «I». A rectified
    // secondary 2 that brings «V» instead fails with "Falta el campo «Vcc» del secundario 2.";
    // EscribirDiseno picks the keys by the same flag.
    const auto tension = l.Positivo(*o, fila->Rectificado ? "Vcc" : "V", numero);
    if (!tension)
        return std::nullopt;
    const auto corriente = l.Positivo(*o, fila->Rectificado ? "Icc" : "I", numero);
    if (!corriente)
        return std::nullopt;
    s.tension = *tension;
    s.corriente = *corriente;
    return s;
}

// El ambiente y el grado del esmalte se escriben como números; el grado también se lee de un
// texto, "1" o "2".
bool EsNumerica(const OpcionDeEleccion& opcion) {
    return opcion.Nombre == "ambiente" || opcion.Nombre == "esmalte";
}

// Una elección por su texto, como la da la línea de órdenes; el ambiente es un número.
bool LeerElecciones(LectorDeDiseno& l, const ObjetoDeJson& o, Eleccion& eleccion) {
    // The loop follows the table of options, not the file, so the order of the keys in the file
    // does not matter, an absent one keeps its default, and an option added to the table is read
    // without touching this code.
    for (const OpcionDeEleccion& opcion : OpcionesDeEleccion) {
        const ValorDeJson* v = Miembro(o, opcion.Nombre);
        if (v == nullptr)
            continue;
        std::string texto;
        // A number is accepted for the numeric options and turned into text, because Elegir takes
        // text. A text is accepted for the rest and also for «esmalte», but not for «ambiente». So
        // «esmalte» may be 1 or "1", while "40" in quotes for «ambiente» is refused as not being a
        // number.
        if (const double* x = v->Numero(); x != nullptr && EsNumerica(opcion)) {
            texto = ComoEnElArchivo(*x);
        } else if (const std::string* t = v->Texto(); t != nullptr && opcion.Nombre != "ambiente") {
            texto = *t;
        } else {
            l.Fallar("El campo " + Lugar(opcion.Nombre, 0) +
                     (EsNumerica(opcion) ? " no es un número." : " no es un texto."));
            return false;
        }
        // Elegir stores the choice in the election and returns a problem if the text does not
        // suit. The default Formato makes it read numbers with the point, which is how
        // ComoEnElArchivo writes them.
        if (!l.Comprobar(opcion.Nombre, "", opcion.Elegir(texto, Formato{}, eleccion)))
            return false;
    }
    return true;
}

// Owner phrases for Numero and Comprobar: with the first, the field «pila» is named "«pila» del
// núcleo".
constexpr std::string_view DelNucleo = "del núcleo";
constexpr std::string_view DelPrimario = "del primario";

// A core is given either by the name of its lamination or by three measures, never by both.
// Whichever way is taken, the lamination must be complete before the stack is checked.
std::optional<NucleoPropio> LeerNucleo(LectorDeDiseno& l, const ValorDeJson& valor) {
    const ObjetoDeJson* o = valor.Objeto();
    if (o == nullptr) {
        l.Fallar("El campo «nucleo» no es un objeto.");
        return std::nullopt;
    }
    NucleoPropio n;
    // One measure is enough to count as a measured core, so mixing «chapa» with a lone «a» is
    // already refused. Without «chapa», the measured branch names the first measure that is
    // missing.
    const bool medido = Miembro(*o, "a") != nullptr || Miembro(*o, "ventana_ancho") != nullptr ||
                        Miembro(*o, "ventana_alto") != nullptr;
    if (Miembro(*o, "chapa") != nullptr) {
        if (medido) {
            l.Fallar("El núcleo lleva «chapa» o sus medidas («a», «ventana_ancho» y "
                     "«ventana_alto»), no las dos cosas.");
            return std::nullopt;
        }
        const std::string* chapa = Miembro(*o, "chapa")->Texto();
        if (chapa == nullptr) {
            l.Fallar("El campo «chapa» del núcleo no es un texto.");
            return std::nullopt;
        }
        if (!l.Comprobar("chapa", DelNucleo, ProblemaDeLaChapa(*chapa)))
            return std::nullopt;
        // The row is copied into the core. It is dereferenced without a test, so ProblemaDeLaChapa
        // must go first and refuse the names that BuscarFila does not find in Chapas.
        n.chapa = *BuscarFila(Chapas, *chapa);
    } else {
        // This reserved name marks a core given by its measures; EscribirDiseno looks at it to
        // write «a» and the window instead of «chapa».
        n.chapa.Nombre = NucleoMedido;
        const auto a = l.Numero(*o, "a", DelNucleo, true);
        if (!a || !l.Comprobar("a", DelNucleo, ProblemaDeLaLengueta(*a, ComoEnElArchivo(*a))))
            return std::nullopt;
        const auto ancho = l.Numero(*o, "ventana_ancho", DelNucleo, true);
        if (!ancho || !l.Comprobar("ventana_ancho", DelNucleo,
                                   ProblemaDelAnchoDeVentana(*ancho, ComoEnElArchivo(*ancho))))
            return std::nullopt;
        const auto alto = l.Numero(*o, "ventana_alto", DelNucleo, true);
        if (!alto || !l.Comprobar("ventana_alto", DelNucleo,
                                  ProblemaDelAltoDeVentana(*alto, ComoEnElArchivo(*alto))))
            return std::nullopt;
        n.chapa.a_mm = *a;
        n.chapa.ancho_mm = *ancho;
        n.chapa.alto_mm = *alto;
    }
    // Last on purpose: the limits of the stack are checked against a_mm, which comes from the
    // table row or from «a» depending on the branch above.
    const auto pila = l.Numero(*o, "pila", DelNucleo, true);
    if (!pila ||
        !l.Comprobar("pila", DelNucleo,
                     ProblemaDeLaPila(*pila, n.chapa.a_mm, ComoEnElArchivo(*pila), Formato{})))
        return std::nullopt;
    n.pila = *pila;
    return n;
}

// Needs the core already read, plus the frequency and the mains voltage, because the primary is
// checked against them. It takes two exclusive choices: counted turns or a test, and wire diameter
// or free space.
std::optional<PrimarioConservado> LeerPrimario(LectorDeDiseno& l, const ValorDeJson& valor,
                                               const NucleoPropio& nucleo, double f, double V1) {
    const ObjetoDeJson* o = valor.Objeto();
    if (o == nullptr) {
        l.Fallar("El campo «primario» no es un objeto.");
        return std::nullopt;
    }
    PrimarioConservado p;
    const bool contadas = Miembro(*o, "espiras") != nullptr;
    const bool prueba =
        Miembro(*o, "prueba_espiras") != nullptr || Miembro(*o, "prueba_voltios") != nullptr;
    // Equal flags cover both mistakes at once: true and true means both ways were given, false and
    // false means neither. One half of a test is enough to set its flag, so a lone
    // «prueba_voltios» gets past this point and then fails for lack of «prueba_espiras».
    if (contadas == prueba) {
        l.Fallar(contadas ? "El primario lleva «espiras» o una prueba («prueba_espiras» y "
                            "«prueba_voltios»), no las dos cosas."
                          : "Falta el campo «espiras» del primario, o «prueba_espiras» y "
                            "«prueba_voltios».");
        return std::nullopt;
    }
    // Shared by the counted turns and the turns of the test, which follow the same limits; the key
    // is passed in so that the message names the right field.
    const auto espiras = [&](std::string_view campo) -> std::optional<double> {
        const auto n = l.Numero(*o, campo, DelPrimario, true);
        if (!n || !l.Comprobar(campo, DelPrimario, ProblemaDeLasEspiras(*n, ComoEnElArchivo(*n))))
            return std::nullopt;
        return n;
    };
    if (contadas) {
        const auto n = espiras("espiras");
        if (!n)
            return std::nullopt;
        p.espiras = *n;
    } else {
        const auto n = espiras("prueba_espiras");
        if (!n)
            return std::nullopt;
        const auto v = l.Numero(*o, "prueba_voltios", DelPrimario, true);
        if (!v || !l.Comprobar("prueba_voltios", DelPrimario,
                               ProblemaDeLosVoltios(*v, ComoEnElArchivo(*v))))
            return std::nullopt;
        p.prueba = PruebaDeEspiras{*n, *v};
    }
    const auto d = l.Numero(*o, "d", DelPrimario, false);
    const auto libre = l.Numero(*o, "libre", DelPrimario, false);
    // Both fields are optional for Numero, so a wrong type shows in the error alone. Without this
    // test, a «d» written as text would go on as if it were absent.
    if (!l.error.empty())
        return std::nullopt;
    if (d && libre) {
        l.Fallar("El primario lleva el diámetro «d» de su alambre o, si no se sabe, el espacio "
                 "«libre» que deja en el carrete, no las dos cosas.");
        return std::nullopt;
    }
    if (!d && !libre) {
        l.Fallar("Falta el campo «d» del primario, el diámetro de su cobre en mm, o, si no se "
                 "sabe, «libre», el espesor en mm que queda libre en el carrete sobre él.");
        return std::nullopt;
    }
    if (d && !l.Comprobar("d", DelPrimario, ProblemaDelDiametro(*d, ComoEnElArchivo(*d), {})))
        return std::nullopt;
    if (libre && !l.Comprobar("libre", DelPrimario,
                              ProblemaDelLibre(*libre, nucleo.chapa.ancho_mm,
                                               ComoEnElArchivo(*libre), Formato{})))
        return std::nullopt;
    p.d = d;
    p.libre = libre;
    // The check of the primary as a whole comes after its fields, when the turns or the test and
    // the diameter or free space are already stored in p.
    if (!l.Comprobar("primario", "", ProblemaDelPrimario(p, nucleo, f, V1, Formato{})))
        return std::nullopt;
    return p;
}

// El núcleo propio, la inducción, el apilado y el primario conservado, que dependen unos de
// otros: la inducción es la de un núcleo propio, salvo que la dé su primario.
bool LeerElNucleo(LectorDeDiseno& l, const ObjetoDeJson& o, const DisenoDeBobinados& d,
                  Eleccion& eleccion) {
    // Read before looking for «nucleo» because it is valid in a design without one.
    if (const ValorDeJson* v = Miembro(o, "apilado")) {
        const std::string* t = v->Texto();
        if (t == nullptr) {
            l.Fallar("El campo «apilado» no es un texto.");
            return false;
        }
        if (!l.Comprobar("apilado", "", ElegirApilado(*t, Formato{}, eleccion)))
            return false;
    }
    const ValorDeJson* nucleo = Miembro(o, "nucleo");
    const ValorDeJson* primario = Miembro(o, "primario");
    const auto B = l.Numero(o, "B", "", false);
    if (!l.error.empty())
        return false;
    // Without its own core the design is finished here, but a stray «primario» or «B» is reported
    // instead of being ignored, so the user does not believe it was applied. If both are there,
    // the message names «primario».
    if (nucleo == nullptr) {
        if (primario != nullptr || B) {
            l.Fallar(std::string(primario != nullptr ? "El campo «primario»" : "El campo «B»") +
                     " va con «nucleo»: sin un núcleo propio, las espiras son las de la hoja.");
            return false;
        }
        return true;
    }
    eleccion.nucleo = LeerNucleo(l, *nucleo);
    if (!eleccion.nucleo)
        return false;
    // The mode was set by LeerElecciones from the root «chapa», so that function has to run before
    // this one. An automatic mode is accepted beside «nucleo» because it does not contradict the
    // core's lamination.
    if (eleccion.modo != ModoDeChapa::Automatica) {
        l.Fallar("El campo «chapa» dice " + ValorCitado(EscribirChapa(eleccion, Formato{})) +
                 ", y la chapa de un diseño con «nucleo» es la del núcleo: quite «chapa» o "
                 "póngale «auto».");
        return false;
    }
    // With a kept primary the induction follows from its turns, so a «B» in the file would be a
    // second source for the same value.
    if (primario != nullptr) {
        if (B) {
            l.Fallar("El campo «B» no va con «primario»: la inducción sale de sus espiras.");
            return false;
        }
        eleccion.primario = LeerPrimario(l, *primario, *eleccion.nucleo, d.f, d.V1);
        return eleccion.primario.has_value();
    }
    // Without «B» the election keeps the induction it already had.
    if (B) {
        if (!l.Comprobar("B", "", ProblemaDeLaInduccion(*B, ComoEnElArchivo(*B), Formato{})))
            return false;
        eleccion.B = *B;
    }
    return true;
}

} // namespace

// Returns the design with an empty message, or no design and the reason. Nothing half read gets
// out: d is local and is handed over at the end alone.
LecturaDeDiseno LeerDiseno(std::string_view texto) {
    if (texto.size() > TamanoMaximoDeArchivo)
        return {std::nullopt,
                fmt::format(FMT_COMPILE("El archivo pasa de {} bytes: no es un diseño."),
                            TamanoMaximoDeArchivo)};
    // Owns the tree that the pointers below refer to, so it has to live until the end of the
    // function.
    LecturaDeJson json = LeerJson(texto);
    if (!json.valor)
        return {std::nullopt, std::move(json.error)};
    const ObjetoDeJson* raiz = json.valor->Objeto();
    if (raiz == nullptr)
        return {std::nullopt, "El archivo no es un diseño: su JSON no es un objeto."};

    LectorDeDiseno l;
    // Absent, not a text or a different text give the same answer here, so the more specific error
    // that Texto may have left is not used.
    const std::string* formato = l.Texto(*raiz, "formato", 0);
    if (formato == nullptr || *formato != FormatoDeArchivo)
        return {std::nullopt, "El archivo no es un diseño: su campo «formato» no dice «" +
                                  std::string(FormatoDeArchivo) + "»."};
    const ValorDeJson* version = Miembro(*raiz, "version");
    if (version == nullptr || version->Numero() == nullptr)
        return {std::nullopt, "Falta el campo «version», o no es un número."};
    // The version must be equal: an older file is refused just like a newer one.
    if (*version->Numero() != VersionDeArchivo)
        return {std::nullopt,
                fmt::format(
                    FMT_COMPILE("El diseño es de la versión {} del formato, y este programa lee "
                                "la {}."),
                    ComoEnElArchivo(*version->Numero()), VersionDeArchivo)};

    DisenoDeBobinados d;
    const auto f = l.Positivo(*raiz, "f", 0);
    // If «f» fails, «V1» is not read and stays empty, so the single test below covers both and the
    // message is that of «f».
    const auto V1 = f ? l.Positivo(*raiz, "V1", 0) : std::nullopt;
    if (!V1)
        return {std::nullopt, std::move(l.error)};
    d.f = *f;
    d.V1 = *V1;

    const ValorDeJson* secundarios = l.Requerido(*raiz, "secundarios", 0);
    if (secundarios == nullptr)
        return {std::nullopt, std::move(l.error)};
    const ListaDeJson* lista = secundarios->Lista();
    if (lista == nullptr)
        return {std::nullopt, "El campo «secundarios» no es una lista."};
    if (lista->empty() || lista->size() > SecundariosMaximos)
        return {std::nullopt,
                fmt::format(
                    FMT_COMPILE("El campo «secundarios» tiene {}, y un diseño lleva de 1 a {}."),
                    lista->size(), SecundariosMaximos)};
    for (std::size_t k = 0; k < lista->size(); ++k) {
        // The index is passed plus one because messages count secondaries from 1, and 0 means the
        // root object in Lugar.
        auto s = LeerSecundario(l, (*lista)[k], k + 1);
        if (!s)
            return {std::nullopt, std::move(l.error)};
        d.secundarios.push_back(std::move(*s));
    }
    // The order matters and && keeps it: LeerElNucleo needs the mode left by LeerElecciones, and
    // takes f and V1 from d. The election it fills is the one inside that same d.
    if (!LeerElecciones(l, *raiz, d.eleccion) || !LeerElNucleo(l, *raiz, d, d.eleccion))
        return {std::nullopt, std::move(l.error)};
    return {std::move(d), {}};
}

// Writes the keys in a fixed order, with the texts escaped through AgregarTextoJson. A key added
// here has to be read by LeerDiseno as well, or its value is lost when the file is opened again.
std::string EscribirDiseno(const DisenoDeBobinados& d) {
    std::string s = "{\n  \"formato\": ";
    AgregarTextoJson(s, FormatoDeArchivo);
    s += ",\n  \"version\": ";
    AgregarNumeroJson(s, VersionDeArchivo);
    s += ",\n  \"f\": ";
    AgregarNumeroJson(s, d.f);
    s += ",\n  \"V1\": ";
    AgregarNumeroJson(s, d.V1);
    s += ",\n  \"secundarios\": [";
    for (std::size_t k = 0; k < d.secundarios.size(); ++k) {
        const Secundario& sec = d.secundarios[k];
        const FilaTipoDeSecundario& tipo = FilaDe(sec.tipo);
        // The comma goes before an element and not after it, since JSON does not allow one after
        // the last.
        s += k == 0 ? "\n    {\"nombre\": " : ",\n    {\"nombre\": ";
        AgregarTextoJson(s, sec.nombre);
        s += ", \"tipo\": ";
        AgregarTextoJson(s, tipo.Nombre);
        s += tipo.Rectificado ? ", \"Vcc\": " : ", \"V\": ";
        AgregarNumeroJson(s, sec.tension);
        s += tipo.Rectificado ? ", \"Icc\": " : ", \"I\": ";
        AgregarNumeroJson(s, sec.corriente);
        s += '}';
    }
    s += "\n  ]";
    // Goes through the same table as LeerElecciones, so both sides agree on the names of the
    // options.
    for (const OpcionDeEleccion& opcion : OpcionesDeEleccion) {
        s += ",\n  ";
        AgregarTextoJson(s, opcion.Nombre);
        s += ": ";
        // The two options of EsNumerica go without quotes. «ambiente» is written from its field,
        // and «esmalte» puts its text in as it is, so that text must be a valid JSON number by
        // itself.
        if (opcion.Nombre == "ambiente")
            AgregarNumeroJson(s, d.eleccion.ambiente);
        else if (opcion.Nombre == "esmalte")
            s += opcion.Escribir(d.eleccion, Formato{});
        else
            AgregarTextoJson(s, opcion.Escribir(d.eleccion, Formato{}));
    }
    s += ",\n  \"apilado\": ";
    AgregarTextoJson(s, EscribirApilado(d.eleccion, Formato{}));
    // «primario» and «B» are inside this block because LeerElNucleo refuses them without «nucleo».
    if (const std::optional<NucleoPropio>& n = d.eleccion.nucleo) {
        // Starts with a comma, so it serves for the second field onwards; the first one of each
        // object is written by hand.
        const auto numero = [&s](std::string_view campo, double valor) {
            s += ", ";
            AgregarTextoJson(s, campo);
            s += ": ";
            AgregarNumeroJson(s, valor);
        };
        s += ",\n  \"nucleo\": {";
        // Names the lamination or gives its measures, not both, which LeerNucleo would refuse.
        if (n->chapa.Nombre == NucleoMedido) {
            s += "\"a\": ";
            AgregarNumeroJson(s, n->chapa.a_mm);
            numero("ventana_ancho", n->chapa.ancho_mm);
            numero("ventana_alto", n->chapa.alto_mm);
        } else {
            s += "\"chapa\": ";
            AgregarTextoJson(s, n->chapa.Nombre);
        }
        numero("pila", n->pila);
        s += '}';
        if (const std::optional<PrimarioConservado>& p = d.eleccion.primario) {
            s += ",\n  \"primario\": {";
            // The test comes before the counted turns: when there is one, it is what gets written,
            // and the turns field is left out because LeerPrimario does not accept both.
            if (p->prueba) {
                s += "\"prueba_espiras\": ";
                AgregarNumeroJson(s, p->prueba->espiras);
                numero("prueba_voltios", p->prueba->voltios);
            } else {
                s += "\"espiras\": ";
                AgregarNumeroJson(s, p->espiras);
            }
            if (p->d)
                numero("d", *p->d);
            if (p->libre)
                numero("libre", *p->libre);
            s += '}';
        } else {
            // Written just when there is no kept primary, since the reader refuses the two
            // together.
            s += ",\n  \"B\": ";
            AgregarNumeroJson(s, d.eleccion.B);
        }
    }
    s += "\n}\n";
    return s;
}

// The file name is optional: a design without one gives "El diseño tiene cambios sin guardar.
// ¿Guardarlos?", and with a name it goes after "El diseño", separated by a space.
std::string PreguntaAlDescartar(std::string_view archivo) {
    std::string pregunta = "El diseño";
    if (!archivo.empty()) {
        pregunta += ' ';
        pregunta += archivo;
    }
    return pregunta + " tiene cambios sin guardar. ¿Guardarlos?";
}
