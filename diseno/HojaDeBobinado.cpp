/*
 * Turns the finished design into the sentences a winder reads, in bench order: bobbin, each
 * winding with its tape, and a closing line on the space used. HojaDeBobinado builds the list of
 * steps and TextoDeLaHojaDeBobinado numbers it as plain text, so both outputs share the same
 * wording. The position k selects the same winding in construccion.bobinados (layers, turns, tape)
 * and in nucleo.bobinados (wire, halves), which is why the two lists must have equal length before
 * a helper indexes them. The helpers only read the result and return text.
 */
#include "HojaDeBobinado.h"

#include "Escritura.h"
#include "PartesDelDibujo.h"
#include "Renglones.h"

namespace {

// A figure without a value is written as 0 here, so the sentence keeps its shape.
std::string Entera(const Cifra& c, const Formato& formato) {
    return EscribirCifra(c.value_or(0), Escritura::Entera, formato);
}

std::string Constante(double valor, const Formato& formato) { return Real64ATexto(valor, formato); }

std::string Capas(int capas, double espesor, const Formato& formato) {
    return std::to_string(capas) + (capas == 1 ? " capa" : " capas") + " de " +
           Constante(espesor, formato) + " mm";
}

// "116 espiras por capa, 14 capas, la última de 106".
std::string EnCapas(const BobinadoConstruido& b, const Formato& formato) {
    std::string texto = Entera(b.espiras_por_capa, formato) + " espiras por capa, " +
                        Entera(b.capas, formato) + (b.capas == 1.0 ? " capa" : " capas");
    // With one layer the last is also the first, and its count would say nothing new. With 116
    // turns per layer, 14 layers and a last one of 106, the winding has 13 × 116 + 106 = 1614
    // turns.
    if (b.capas != 1.0)
        texto += b.espiras_ultima_capa == b.espiras_por_capa
                     ? ", la última también llena"
                     : ", la última de " + Entera(b.espiras_ultima_capa, formato);
    return texto;
}

std::string PasoDelBobinado(const ResultadoDeBobinados& r, std::size_t k, const Formato& formato) {
    const BobinadoConstruido& b = r.comprobacion.construccion.bobinados[k];
    const AlambreDeBobinado& alambre = r.nucleo.bobinados[k].alambre;
    const bool toma = r.nucleo.bobinados[k].m == 2;
    // El mismo nombre que el bobinado lleva en la lista del JSON.
    std::string texto = NombreDelBobinado(r, k);
    texto += ": " + Entera(b.espiras, formato) + " espiras de alambre de " +
             Constante(b.d.value_or(0), formato) + " mm";
    // The gauge is named when it is the wire really wound: AWG was chosen, or metric was requested
    // and none served. Otherwise the diameter above belongs to a metric wire and the gauge would
    // contradict it.
    if (!alambre.AWG.empty() &&
        (r.diseno.eleccion.alambre == SistemaDeAlambre::Awg || alambre.sin_metrico))
        texto += " (AWG " + std::string(alambre.AWG) + ")";
    texto += ", esmalte grado " + std::string(r.comprobacion.eleccion.esmalte.Nombre) + " (" +
             Milimetros(b.d_exterior.value_or(0), formato) + " con esmalte); ";
    // The comparison is true only when margen holds a value, so the dereference in that branch is
    // valid.
    texto += b.margen.value_or(0) > 0
                 ? "márgenes de " + Constante(*b.margen, formato) + " mm a cada lado; "
                 : std::string("sin márgenes; ");
    texto += EnCapas(b, formato);
    if (b.capas != 1.0)
        texto += "; papel de " + Constante(b.papel.value_or(0), formato) + " mm entre capas";
    texto += "; espesor " + Milimetros(b.espesor.value_or(0), formato);
    // b.espiras counts both halves, so the tap goes after half of it: with 212 turns, after turn
    // 106. TomaCentral then gives that point as a layer and a turn within the layer.
    if (toma) {
        const Toma t = TomaCentral(b);
        texto += "; la toma central, tras la espira " +
                 EscribirCifra(b.espiras.value_or(0) / 2, Escritura::Entera, formato) +
                 ": en la capa " + EscribirCifra(t.capa, Escritura::Entera, formato) +
                 ", tras su espira " + EscribirCifra(t.espira, Escritura::Entera, formato);
    }
    // The tap adds a third lead. With 20 m in the layers and three leads of 0.15 m, the length to
    // buy is 20.45 m.
    const int puntas = toma ? 3 : 2;
    const double largo = b.largo.value_or(0);
    texto += ". Alambre: " + EscribirCifra(largo, Escritura::Cifras4, formato) +
             " m en las capas; " + "compre " +
             EscribirCifra(largo + puntas * PuntaDeSalida, Escritura::Cifras4, formato) +
             " m, con " + std::to_string(puntas) + " puntas de " +
             Constante(PuntaDeSalida, formato) + " m.";
    return texto;
}

// La cinta del último bobinado de su cámara es la exterior.
bool CintaExteriorDe(const ResultadoDeBobinados& r, std::size_t k) {
    const BobinadoConstruido& b = r.comprobacion.construccion.bobinados[k];
    // The tape's own figures are not enough: the winding must also be the last of its chamber. The
    // size test goes first because it keeps bobinados[k + 1] from being read past the end.
    return b.capas_de_cinta == CapasDeCintaExterior && b.cinta == CintaExterior &&
           (k + 1 == r.comprobacion.construccion.bobinados.size() ||
            r.comprobacion.construccion.bobinados[k + 1].camara != b.camara);
}

std::string PasoDeLaCinta(const ResultadoDeBobinados& r, std::size_t k, const Formato& formato) {
    const BobinadoConstruido& b = r.comprobacion.construccion.bobinados[k];
    const FilaAislamiento& aislamiento = r.comprobacion.eleccion.aislamiento;
    const std::string capas = Capas(b.capas_de_cinta, b.cinta, formato);
    // This test goes before k == 0: a primary alone in its chamber can carry the outer tape, and
    // would otherwise be described as having the insulation.
    if (CintaExteriorDe(r, k))
        return "Cinta exterior: " + capas + ".";
    if (k == 0)
        return "Aislamiento " + std::string(aislamiento.Descripcion) + ": " + capas +
               " de cinta de poliéster.";
    return "Encima, " + capas + " de cinta de poliéster.";
}

// La cinta entre dos secundarios va en el paso del que cubre: con ocho, la hoja impresa no
// entraba en una carilla con un paso más por cada uno.
bool EntreSecundarios(const ResultadoDeBobinados& r, std::size_t k) {
    return k != 0 && !CintaExteriorDe(r, k);
}

} // namespace

std::vector<PasoDeBobinado> HojaDeBobinado(const ResultadoDeBobinados& r, const Formato& formato) {
    std::vector<PasoDeBobinado> pasos;
    const Comprobacion& c = r.comprobacion;
    // Past this point ocupado and libre are dereferenced without another check, and k indexes both
    // lists of windings. An empty list is how callers learn there is no sheet.
    if (r.falla != FallaDeBobinados::Ninguna || !c.ajuste.ocupado || !c.ajuste.libre ||
        c.construccion.bobinados.size() != r.nucleo.bobinados.size())
        return pasos;
    std::string carrete = "Carrete para ";
    carrete += c.geometria.chapa == ChapaAMedida ? std::string("la chapa a medida")
                                                 : std::string(c.geometria.chapa);
    if (c.geometria.b)
        carrete += ", pila de " + Milimetros(*c.geometria.b, formato);
    carrete += ": largo útil " + Milimetros(c.ajuste.Hb.value_or(0), formato) + ", espesor útil " +
               Milimetros(c.ajuste.Wb.value_or(0), formato);
    if (c.eleccion.aislamiento.dos_camaras)
        carrete += "; dos cámaras con una pestaña de " + Constante(PestanaCentral, formato) +
                   " mm: el primario en la primera, los secundarios en la otra";
    pasos.push_back({TipoDePaso::Carrete, 0, carrete + "."});
    for (std::size_t k = 0; k < c.construccion.bobinados.size(); ++k) {
        pasos.push_back({TipoDePaso::Bobinado, k, PasoDelBobinado(r, k, formato)});
        // pasos.back() is the winding step pushed just above, so the tape sentence joins the
        // winding it covers and no extra numbered step appears.
        if (EntreSecundarios(r, k))
            pasos.back().texto += ' ' + PasoDeLaCinta(r, k, formato);
        else
            pasos.push_back({TipoDePaso::Cinta, k, PasoDeLaCinta(r, k, formato)});
    }
    std::string cierre = "Ocupa " + Milimetros(*c.ajuste.ocupado, formato) + " de " +
                         Milimetros(c.ajuste.Wb.value_or(0), formato) + ": ";
    // libre is Wb minus ocupado, so it is negative when the build does not fit. The sign is
    // flipped for the message: 10 mm available and 10.5 mm occupied give −0.5, told as 0.5 mm too
    // much.
    cierre += c.ajuste.cabe ? std::string(c.ajuste.ajustado ? "cabe justo" : "cabe") + ", con " +
                                  Milimetros(*c.ajuste.libre, formato) + " libres."
                            : "no cabe, " + Milimetros(-*c.ajuste.libre, formato) + " de más.";
    pasos.push_back({TipoDePaso::Cierre, 0, cierre});
    return pasos;
}

std::string TextoDeLaHojaDeBobinado(const ResultadoDeBobinados& r, const Formato& formato) {
    const std::vector<PasoDeBobinado> pasos = HojaDeBobinado(r, formato);
    // Without steps the title is left out too, so the caller can test the text for emptiness.
    if (pasos.empty())
        return {};
    std::string texto = "Hoja de bobinado\n";
    for (std::size_t k = 0; k < pasos.size(); ++k)
        texto += std::to_string(k + 1) + ". " + pasos[k].texto + '\n';
    return texto;
}
