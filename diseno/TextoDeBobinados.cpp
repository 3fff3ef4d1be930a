/*
 * Turns a design with several windings and its result into words and JSON. Both outputs take their
 * rows from the list that RenglonesDeBobinados builds, so they share content and order; what is
 * added here is what is not a row: the data, the notices, the verdict and the assumptions. A
 * design that was not calculated gives its failure message in place of figures. The text is
 * appended in reading order, while the JSON grows as one compact string that is indented at the
 * end.
 */
#include "TextoDeBobinados.h"

#include "HojaDeBobinado.h"
#include "Json.h"
#include "Mensajes.h"

#include <algorithm>

std::string DatosDeBobinados(const DisenoDeBobinados& d, const Formato& formato) {
    return "Para f = " + Real64ATexto(d.f, formato) + " Hz, V1 = " + Real64ATexto(d.V1, formato) +
           " V";
}

// k must be below the number of secondaries, since nothing checks it here. For a rectified type
// the same two fields are labelled as direct voltage and current, Vcc and Icc. The name counts
// from 1, so k = 0 is written as Secundario 1.
std::string DatosDelSecundario(const DisenoDeBobinados& d, std::size_t k, const Formato& formato) {
    const Secundario& s = d.secundarios[k];
    const FilaTipoDeSecundario& tipo = FilaDe(s.tipo);
    return LlamadoDelSecundario(s, k + 1) + ": " + std::string(tipo.Descripcion) + ", " +
           (tipo.Rectificado ? "Vcc = " : "V = ") + Real64ATexto(s.tension, formato) + " V, " +
           (tipo.Rectificado ? "Icc = " : "I = ") + Real64ATexto(s.corriente, formato) + " A";
}

std::string SupuestosDeBobinados(const ResultadoDeBobinados& r, const Formato& formato) {
    return TextoDeSupuestos(r, formato) + " Cada rectificador lleva diodos de silicio de " +
           Real64ATexto(CaidaDelDiodo, formato) +
           " V y filtro por condensador; su corriente eficaz es la de continua por el factor de "
           "su tipo, y el rizado no se cuenta.";
}

std::string MensajeDeFalla(FallaDeBobinados falla) {
    switch (falla) {
    case FallaDeBobinados::PotenciaExcedida:
        return std::string(MensajePotenciaExcedida);
    case FallaDeBobinados::FueraDeTabla:
        return std::string(MensajeFueraDeTabla);
    case FallaDeBobinados::FueraDeRango:
        return std::string(MensajeFueraDeRango);
    case FallaDeBobinados::DatoInvalido:
        return "La frecuencia, V1 y la tensión y la corriente de cada secundario deben ser "
               "números mayores que 0.";
    case FallaDeBobinados::SinSecundarios:
        return "Un diseño lleva de 1 a " + std::to_string(SecundariosMaximos) + " secundarios.";
    case FallaDeBobinados::Ninguna:
        break;
    }
    return {};
}

std::vector<std::string> AvisosDeBobinados(const ResultadoDeBobinados& r, const Formato& formato) {
    std::vector<std::string> avisos;
    // The failure message goes alone: the rest reads the windings of the result, and front() needs
    // at least one.
    if (r.falla != FallaDeBobinados::Ninguna) {
        avisos.push_back(MensajeDeFalla(r.falla));
        return avisos;
    }
    if (r.continua_en_el_nucleo)
        avisos.emplace_back("Un rectificador de media onda hace circular continua por el "
                            "núcleo y lo satura antes: conviene la chapa siguiente, o un puente.");
    for (std::string& aviso : AvisosDeLaChapa(r, formato))
        avisos.push_back(std::move(aviso));
    const AlambreDeBobinado& alambre1 = r.nucleo.bobinados.front().alambre;
    if (!alambre1.d_metrico)
        avisos.push_back(AvisoDeAlambreGrueso("primario", alambre1.sin_metrico, formato));
    for (std::size_t k = 0; k < r.diseno.secundarios.size(); ++k) {
        const SalidaDeSecundario& s = SalidaDe(r, k);
        const AlambreDeBobinado& alambre = NucleoDe(r, k).alambre;
        std::string llamado = LlamadoDelSecundario(PedidoDe(r, k), k + 1);
        // With dV present and V_carga missing, the drop is known and leaves no voltage. If dV is
        // missing too, this cause cannot be claimed and nothing is said.
        if (!s.V_carga && s.dV)
            avisos.push_back(llamado + ": la caída en los bobinados iguala o supera su tensión, "
                                       "y a plena carga no da nada.");
        if (s.compensacion == Compensacion::NoConverge)
            avisos.push_back(llamado + ": la compensación de la caída no converge en " +
                             std::to_string(RondasDeCompensacion) +
                             " rondas. Hace falta alambre más grueso o un núcleo mayor.");
        if (!alambre.d_metrico) {
            // AvisoDeAlambreGrueso writes "El " before the name, so the capital of "Secundario 2"
            // becomes a small letter. This must stay after the two notices above, which begin with
            // the name.
            llamado[0] = 's';
            avisos.push_back(AvisoDeAlambreGrueso(llamado, alambre.sin_metrico, formato));
        }
    }
    return avisos;
}

std::string TextoDeBobinados(const DisenoDeBobinados& d, const ResultadoDeBobinados& r,
                             const Formato& formato) {
    std::string texto = "Diseño de varios bobinados\n" + DatosDeBobinados(d, formato) + '\n';
    if (r.falla != FallaDeBobinados::Ninguna)
        return texto + '\n' + MensajeDeFalla(r.falla) + '\n';
    texto += TextoDeRenglones(RenglonesDeBobinados(r, formato), formato);
    texto += '\n' + VeredictoDetalle(r, formato) + '\n';
    for (const std::string& aviso : AvisosDeBobinados(r, formato))
        texto += aviso + '\n';
    if (const std::string hoja = TextoDeLaHojaDeBobinado(r, formato); !hoja.empty())
        texto += '\n' + hoja;
    texto += '\n' + Partir(SupuestosDeBobinados(r, formato), 80);
    return texto;
}

namespace {

// Una clave y sus dos puntos, tras la coma si no es la primera del objeto.
void Clave(std::string& s, std::string_view nombre) {
    // The last character tells whether a comma is due: right after an opening brace the key is the
    // first. The string therefore cannot be empty.
    if (s.back() != '{')
        s += ',';
    AgregarTextoJson(s, nombre);
    s += ':';
}

// Closes the object but does not open it, so the caller can write other members between the brace
// and the rows, as each secondary does with nombre, tipo and m.
void Objeto(std::string& s, const BloqueDeResultados& bloque) {
    for (const RenglonDeResultado& renglon : bloque.renglones)
        AgregarRenglonJson(s, renglon);
    s += '}';
}

} // namespace

// El núcleo es el primer bloque de la lista; la comprobación, el último; los secundarios, los
// de en medio.
std::string JsonDeBobinados(const ResultadoDeBobinados& r) {
    const RenglonesDeResultado lista = RenglonesDeBobinados(r, Formato{});
    std::string s = "{";
    Clave(s, "nucleo");
    if (lista.empty()) {
        s += "null";
    } else {
        s += '{';
        Objeto(s, lista.front());
    }
    Clave(s, "secundarios");
    s += '[';
    for (const BloqueDeResultados& bloque : lista) {
        if (!bloque.secundario)
            continue;
        const std::size_t k = *bloque.secundario;
        const Secundario& pedido = PedidoDe(r, k);
        // Relies on the secondaries arriving in order from 0: k = 0 opens with the brace alone and
        // k = 1 puts the comma first.
        s += k == 0 ? "{" : ",{";
        Clave(s, "nombre");
        AgregarTextoJson(s, pedido.nombre);
        Clave(s, "tipo");
        AgregarTextoJson(s, FilaDe(pedido.tipo).Nombre);
        Clave(s, "m");
        AgregarNumeroJson(s, NucleoDe(r, k).m);
        Objeto(s, bloque);
    }
    s += ']';
    Clave(s, "comprobacion");
    if (lista.empty()) {
        s += "null";
    } else {
        // Objeto does not serve here: it would close the brace before the bobbin figures, the
        // verdict and the winding list.
        s += '{';
        for (const RenglonDeResultado& renglon : lista.back().renglones)
            AgregarRenglonJson(s, renglon);
        AgregarCarreteJson(s, r);
        Clave(s, "veredicto");
        AgregarTextoJson(s, VeredictoDetalle(r, Formato{}));
        AgregarBobinadosJson(s, r);
        s += '}';
    }
    Clave(s, "avisos");
    s += '[';
    // This also runs when nothing was calculated; the failure message is then the single entry of
    // the list.
    const std::vector<std::string> avisos = AvisosDeBobinados(r, Formato{});
    for (std::size_t k = 0; k < avisos.size(); ++k) {
        if (k > 0)
            s += ',';
        AgregarTextoJson(s, avisos[k]);
    }
    s += "]}";
    return JsonSangrado(s);
}
