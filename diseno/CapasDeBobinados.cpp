#include "CapasDeBobinados.h"

#include "Escritura.h"

#include <algorithm>
#include <cmath>

namespace {

// Con el mínimo de todos, los bobinados todavía dejan hueco libre: lo que cabe no desborda.
static_assert((SecundariosMaximos + 1) * EspesorMinimoPorCiento < 100);

// Los espesores del primario y de cada secundario, o nada si alguno falta.
std::optional<std::vector<double>> Espesores(const ResultadoDeBobinados& r) {
    if (r.falla != FallaDeBobinados::Ninguna)
        return std::nullopt;
    std::vector<double> t;
    for (const CobreDeBobinado& c : r.comprobacion.cobre.bobinados) {
        if (!EsMedida(c.t))
            return std::nullopt;
        t.push_back(*c.t);
    }
    return t;
}

// Qué parte del ancho de la ventana toma cada bobinado: entre todos, Ku/FactorDeCobre.
std::optional<std::vector<double>> Fracciones(const ResultadoDeBobinados& r) {
    const Ajuste& d = r.comprobacion.ajuste;
    const std::optional<std::vector<double>> t = Espesores(r);
    if (!t || !EsMedida(d.Ku))
        return std::nullopt;
    double suma = 0;
    for (const double e : *t)
        suma += e;
    const double pedido = *d.Ku / FactorDeCobre;
    std::vector<double> f;
    for (const double e : *t)
        f.push_back(suma > 0 ? pedido * e / suma : 0);
    return f;
}

// Las fracciones con ninguna menor que el mínimo. Las que quedan por debajo se fijan en el
// mínimo y las otras se achican en proporción para que la suma no cambie; achicadas, alguna más
// puede quedar por debajo, y se fija también. Las fijas solo aumentan, así que termina en tantas
// vueltas como bobinados. Si el mínimo de todas pasa de la suma, todas quedan en el mínimo.
std::vector<double> ConMinimo(const std::vector<double>& f, bool& agrandada) {
    constexpr double minimo = EspesorMinimoPorCiento / 100.0;
    agrandada = std::any_of(f.begin(), f.end(), [](double x) { return x < minimo; });
    // Sin ninguna que agrandar, las mismas: ni un redondeo cambia el dibujo a escala.
    if (!agrandada)
        return f;
    double suma = 0;
    for (const double x : f)
        suma += x;
    std::vector<bool> fija(f.size(), false);
    std::vector<double> g = f;
    for (bool otra = true; otra;) {
        otra = false;
        double libres = 0, resto = suma;
        for (std::size_t k = 0; k < f.size(); ++k) {
            if (fija[k])
                resto -= minimo;
            else
                libres += f[k];
        }
        for (std::size_t k = 0; k < f.size(); ++k) {
            g[k] = fija[k] ? minimo : (libres > 0 ? std::max(resto, 0.0) * f[k] / libres : 0);
            if (!fija[k] && g[k] < minimo) {
                fija[k] = true;
                otra = true;
            }
        }
    }
    return g;
}

} // namespace

std::string NombreDeCapa(const ResultadoDeBobinados& resultado, std::size_t secundario) {
    const std::string& nombre = PedidoDe(resultado, secundario).nombre;
    if (!nombre.empty())
        return nombre;
    return "Secundario " + std::to_string(secundario + 1);
}

std::optional<CapasDeBobinados> CalcularCapasDeBobinados(const ResultadoDeBobinados& resultado,
                                                         const Rectangulo& zona) {
    const Geometria& g = resultado.comprobacion.geometria;
    const Ajuste& d = resultado.comprobacion.ajuste;
    const std::optional<std::vector<double>> aEscala = Fracciones(resultado);
    if (!aEscala)
        return std::nullopt;
    bool agrandada = false;
    const std::vector<double> fracciones = ConMinimo(*aEscala, agrandada);
    const double ancho = EsMedida(g.ventana_ancho) ? *g.ventana_ancho : 0;
    // Que no cabe lo dice la comprobación; el desborde, entonces, es lo que Ku pide de más.
    const double desborde =
        d.cabe ? 0 : std::max(0.0, (*d.Ku - FactorDeCobre) / FactorDeCobre) * ancho;
    const std::optional<MarcoDeLaVentana> m = CalcularMarco(g, desborde, zona);
    if (!m)
        return std::nullopt;

    CapasDeBobinados c;
    c.hierro = m->hierro;
    c.lengueta = m->lengueta;
    c.ventana = m->ventana;
    // Las capas se cortan en el borde de la ventana: lo que sigue es el desborde, en rojo.
    double x = 0;
    for (std::size_t k = 0; k < fracciones.size(); ++k) {
        const double desde = std::min(x, ancho);
        const double hasta = std::min(x + fracciones[k] * ancho, ancho);
        x += fracciones[k] * ancho;
        c.capas.push_back({k == 0 ? std::string("Primario") : NombreDeCapa(resultado, k - 1),
                           m->Franja(desde, hasta - desde)});
    }
    if (d.cabe)
        c.libre = m->Franja(std::min(x, ancho), ancho - std::min(x, ancho));
    else
        c.desborde = m->Franja(ancho, m->desbordeVisto);
    c.desbordeCortado = m->desbordeCortado;
    c.aEscala = !agrandada;
    return c;
}

std::string DescripcionDeLasCapas(const ResultadoDeBobinados& resultado, const Formato& formato) {
    const std::optional<CapasDeBobinados> capas = CalcularCapasDeBobinados(resultado, {0, 0, 1, 1});
    if (!capas)
        return std::string(SinDibujo);
    const Geometria& g = resultado.comprobacion.geometria;
    const Ajuste& d = resultado.comprobacion.ajuste;
    const std::vector<CobreDeBobinado>& cobre = resultado.comprobacion.cobre.bobinados;
    const double ancho = *g.ventana_ancho;
    std::string texto = "Ventana de " + Milimetros(ancho, formato) + " de ancho por " +
                        Milimetros(*g.ventana_alto, formato) +
                        " de alto, junto a la lengüeta central. Contra la lengüeta, el primario: " +
                        Milimetros(*cobre.front().t, formato);
    for (std::size_t k = 0; k < resultado.diseno.secundarios.size(); ++k) {
        texto += k == 0 ? "; sobre él, " : "; encima, ";
        texto += NombreDeCapa(resultado, k);
        texto += ": ";
        texto += Milimetros(*cobre[k + 1].t, formato);
    }
    texto += ". ";
    if (d.cabe) {
        texto += "Quedan libres ";
        texto += Milimetros(capas->libre.ancho / capas->ventana.ancho * ancho, formato);
        texto += ".";
    } else {
        texto += "El bobinado no cabe: sobresale ";
        texto += Milimetros((*d.Ku - FactorDeCobre) / FactorDeCobre * ancho, formato);
        texto += " de la ventana, dibujado en rojo.";
    }
    if (!capas->aEscala)
        texto += " No está a escala: ningún bobinado se dibuja más angosto que el " +
                 std::to_string(EspesorMinimoPorCiento) + " % del ancho de la ventana.";
    return texto;
}
