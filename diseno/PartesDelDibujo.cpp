#include "PartesDelDibujo.h"

#include "Escritura.h"

#include <algorithm>
#include <cmath>

namespace {

// Con el mínimo de todos, los bobinados todavía dejan hueco libre: lo que cabe no desborda.
static_assert((SecundariosMaximos + 1) * EspesorMinimoPorCiento < 100);

bool Positiva(const Cifra& c) { return EsMedida(c) && *c > 0; }

// Qué parte del ancho de la ventana toma cada bobinado, el primario y los secundarios en su
// orden: el espesor útil del carrete se dibuja en el ancho de la ventana, y entre todos toman
// lo ocupado, en proporción a sus espesores. Nada si falta alguno, o si no hay construcción.
std::optional<std::vector<double>> Fracciones(const ResultadoDeBobinados& r) {
    const Ajuste& d = r.comprobacion.ajuste;
    if (r.falla != FallaDeBobinados::Ninguna || !EsMedida(d.ocupado) || !Positiva(d.Wb) ||
        !d.libre)
        return std::nullopt;
    double suma = 0;
    for (const CobreDeBobinado& c : r.comprobacion.cobre.bobinados) {
        if (!EsMedida(c.t))
            return std::nullopt;
        suma += *c.t;
    }
    const double pedido = *d.ocupado / *d.Wb;
    std::vector<double> f;
    for (const CobreDeBobinado& c : r.comprobacion.cobre.bobinados)
        f.push_back(suma > 0 ? pedido * *c.t / suma : 0);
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

// Lo que el bobinado sobresale, en anchos de ventana: lo que pasa del espesor útil del carrete.
// Que no cabe lo dice la comprobación; apenas sobre el límite, lo de más sigue siendo positivo
// aunque el cociente redondee a 1.
double DesbordeEnVentanas(const Ajuste& d) {
    return d.cabe ? 0 : std::max(0.0, -*d.libre / *d.Wb);
}

} // namespace

std::string_view NombreDelTipo(TipoDeParte tipo) {
    for (const FilaTipoDeParte& fila : TiposDeParte)
        if (fila.Tipo == tipo)
            return fila.Nombre;
    return {};
}

const ParteDelDibujo* PartesDelDibujo::Primera(TipoDeParte tipo) const {
    for (const ParteDelDibujo& p : partes)
        if (p.tipo == tipo)
            return &p;
    return nullptr;
}

bool PartesDelDibujo::Desborda() const {
    const ParteDelDibujo* desborde = Primera(TipoDeParte::Desborde);
    return desborde != nullptr && desborde->lugar.ancho > 0;
}

bool PartesDelDibujo::Cortado() const {
    return std::any_of(partes.begin(), partes.end(),
                       [](const ParteDelDibujo& p) { return p.cortado; });
}

bool EsMedida(const Cifra& c) { return c.has_value() && std::isfinite(*c) && *c >= 0; }

std::optional<PartesDelDibujo> CalcularPartesDelDibujo(const ResultadoDeBobinados& resultado) {
    const Geometria& g = resultado.comprobacion.geometria;
    const Ajuste& d = resultado.comprobacion.ajuste;
    const std::optional<std::vector<double>> aEscala = Fracciones(resultado);
    if (!aEscala || !Positiva(g.a) || !Positiva(g.ventana_ancho) || !Positiva(g.ventana_alto))
        return std::nullopt;
    bool agrandada = false;
    const std::vector<double> fracciones = ConMinimo(*aEscala, agrandada);
    // La media lengüeta, las culatas y la pierna exterior miden a/2.
    const double media = *g.a / 2;
    const double ancho = *g.ventana_ancho;
    const double alto = *g.ventana_alto;
    const double desborde = DesbordeEnVentanas(d) * ancho;
    const double visto = std::min(desborde, DesbordeMaximoEnVentanas * ancho);
    // Una franja de la ventana, de todo su alto, que empieza a desde mm de la lengüeta.
    const auto franja = [&](double desde, double espesor) {
        return Rectangulo{media + desde, media, espesor, alto};
    };

    PartesDelDibujo p;
    p.ancho = media + ancho + std::max(media, visto);
    p.alto = media + alto + media;
    p.aEscala = !agrandada;
    p.partes.push_back({TipoDeParte::Hierro, 0, {0, 0, media + ancho + media, p.alto}, false});
    p.partes.push_back({TipoDeParte::Lengueta, 0, {0, 0, media, p.alto}, false});
    p.partes.push_back({TipoDeParte::Ventana, 0, franja(0, ancho), false});
    // Los bobinados se cortan en el borde de la ventana: lo que sigue es el desborde.
    double x = 0;
    for (std::size_t k = 0; k < fracciones.size(); ++k) {
        const double desde = std::min(x, ancho);
        x += fracciones[k] * ancho;
        const double hasta = std::min(x, ancho);
        p.partes.push_back({TipoDeParte::Bobinado, k, franja(desde, hasta - desde), false});
    }
    if (d.cabe)
        p.partes.push_back(
            {TipoDeParte::Libre, 0, franja(std::min(x, ancho), ancho - std::min(x, ancho)), false});
    else
        p.partes.push_back({TipoDeParte::Desborde, 0, franja(ancho, visto), desborde > visto});
    return p;
}

std::optional<EnLaZona> Encajar(const PartesDelDibujo& partes, const Rectangulo& zona) {
    if (!(zona.ancho > 0) || !(zona.alto > 0) || !(partes.ancho > 0) || !(partes.alto > 0))
        return std::nullopt;
    EnLaZona e;
    e.escala = std::min(zona.ancho / partes.ancho, zona.alto / partes.alto);
    e.x0 = zona.x + (zona.ancho - partes.ancho * e.escala) / 2;
    e.y0 = zona.y + (zona.alto - partes.alto * e.escala) / 2;
    return e;
}

std::string NombreDeCapa(const ResultadoDeBobinados& resultado, std::size_t secundario) {
    const std::string& nombre = PedidoDe(resultado, secundario).nombre;
    if (!nombre.empty())
        return nombre;
    return "Secundario " + std::to_string(secundario + 1);
}

std::string LeyendaDelBobinado(const ResultadoDeBobinados& resultado, std::size_t bobinado,
                               NombresDelDibujo nombres) {
    if (nombres == NombresDelDibujo::DeLaHoja)
        return std::string(bobinado == 0 ? LeyendaPrimario : LeyendaSecundario);
    return bobinado == 0 ? std::string("Primario") : NombreDeCapa(resultado, bobinado - 1);
}

std::string_view LeyendaDelHueco(const PartesDelDibujo& partes) {
    if (!partes.Desborda())
        return LeyendaLibre;
    return partes.Cortado() ? LeyendaNoCabeCortado : LeyendaNoCabe;
}

std::string DescripcionDelDibujo(const ResultadoDeBobinados& resultado, const Formato& formato,
                                 NombresDelDibujo nombres) {
    const std::optional<PartesDelDibujo> partes = CalcularPartesDelDibujo(resultado);
    if (!partes)
        return std::string(SinDibujo);
    const Geometria& g = resultado.comprobacion.geometria;
    const Ajuste& d = resultado.comprobacion.ajuste;
    const std::vector<CobreDeBobinado>& cobre = resultado.comprobacion.cobre.bobinados;
    const double ancho = *g.ventana_ancho;
    std::string texto = "Ventana de " + Milimetros(ancho, formato) + " de ancho por " +
                        Milimetros(*g.ventana_alto, formato) +
                        " de alto, junto a la lengüeta central. Contra la lengüeta, el primario: " +
                        Milimetros(*cobre.front().t, formato);
    for (std::size_t k = 1; k < cobre.size(); ++k) {
        texto += k == 1 ? "; sobre él, " : "; encima, ";
        texto += nombres == NombresDelDibujo::DeLaHoja ? std::string("el secundario")
                                                       : NombreDeCapa(resultado, k - 1);
        texto += ": ";
        texto += Milimetros(*cobre[k].t, formato);
    }
    texto += ". ";
    if (d.cabe)
        texto += "Quedan libres " + Milimetros(*d.libre, formato) + " del carrete.";
    else
        texto += "El bobinado no cabe: sobresale " + Milimetros(-*d.libre, formato) +
                 " del carrete, dibujado en rojo.";
    if (!partes->aEscala)
        texto += " No está a escala: ningún bobinado se dibuja más angosto que el " +
                 std::to_string(EspesorMinimoPorCiento) + " % del ancho de la ventana.";
    return texto;
}
