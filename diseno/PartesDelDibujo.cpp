#include "PartesDelDibujo.h"

#include "Escritura.h"

#include <algorithm>
#include <cmath>

namespace {

// Con el mínimo de todos, los bobinados todavía dejan hueco libre: lo que cabe no desborda.
static_assert((SecundariosMaximos + 1) * EspesorMinimoPorCiento < 100);

bool Positiva(const Cifra& c) { return EsMedida(c) && *c > 0; }

// Lo que el dibujo necesita de cada bobinado construido, o nada si le falta alguna medida.
bool Dibujable(const BobinadoConstruido& b) {
    return EsMedida(b.d_exterior) && EsMedida(b.papel) && EsMedida(b.margen) &&
           Positiva(b.espiras_por_capa) && Positiva(b.capas) && EsMedida(b.espiras_ultima_capa) &&
           EsMedida(b.espesor) && EsMedida(b.desde) && b.capas_de_cinta >= 0 && b.cinta >= 0;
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
    const Construccion& c = resultado.comprobacion.construccion;
    const Ajuste& d = resultado.comprobacion.ajuste;
    if (resultado.falla != FallaDeBobinados::Ninguna || !Positiva(g.a) ||
        !Positiva(g.ventana_ancho) || !Positiva(g.ventana_alto) || !Positiva(d.Wb) ||
        !Positiva(c.Hb) || !EsMedida(c.e0) || !EsMedida(d.ocupado) || !d.libre ||
        c.bobinados.empty() || c.ocupado_por_camara.empty() ||
        !std::all_of(c.bobinados.begin(), c.bobinados.end(), Dibujable))
        return std::nullopt;
    const std::size_t camaras = c.ocupado_por_camara.size();
    // La media lengüeta, las culatas y la pierna exterior miden a/2.
    const double media = *g.a / 2;
    const double ancho = *g.ventana_ancho;
    const double alto = *g.ventana_alto;
    const double Wb = *d.Wb, Hb = *c.Hb, e0 = *c.e0;
    // El largo de cada cámara a lo largo de la lengüeta, y dónde empieza.
    const double largo = camaras == 2 ? (Hb - PestanaCentral) / 2 : Hb;
    const double arriba = media + (alto - Hb) / 2;
    const auto inicio = [&](int camara) { return arriba + camara * (largo + PestanaCentral); };
    // Lo que no cabe se ve hasta el límite; más allá, cada parte se corta.
    const double limite = media + e0 + Wb * (1 + DesbordeMaximoEnVentanas);

    // Cada bobinado toma en el dibujo su fracción de lo que las cintas de su cámara le dejan del
    // espesor útil, con el mínimo; las cintas, su papel y sus capas siguen a escala.
    std::vector<double> escala(c.bobinados.size(), 1.0);
    bool agrandada = false;
    for (std::size_t camara = 0; camara < camaras; ++camara) {
        std::vector<std::size_t> suyos;
        double cintas = 0;
        for (std::size_t k = 0; k < c.bobinados.size(); ++k)
            if (c.bobinados[k].camara == static_cast<int>(camara)) {
                suyos.push_back(k);
                cintas += c.bobinados[k].capas_de_cinta * c.bobinados[k].cinta;
            }
        const double paraBobinados = Wb - cintas;
        if (!(paraBobinados > 0))
            continue;
        std::vector<double> f;
        for (const std::size_t k : suyos)
            f.push_back(*c.bobinados[k].espesor / paraBobinados);
        bool esta = false;
        const std::vector<double> g2 = ConMinimo(f, esta);
        agrandada = agrandada || esta;
        for (std::size_t j = 0; j < suyos.size(); ++j)
            escala[suyos[j]] = f[j] > 0 ? g2[j] / f[j] : 1.0;
    }

    PartesDelDibujo p;
    p.alto = media + alto + media;
    p.aEscala = !agrandada;
    double extremo = media + ancho + media;
    const auto agregar = [&](TipoDeParte tipo, std::size_t k, Rectangulo r) {
        bool cortado = false;
        // Más allá del borde, de un bobinado queda su parte sin ancho, para que cada uno tenga
        // la suya; de lo demás, nada.
        if (r.x + r.ancho > limite) {
            cortado = true;
            r.x = std::min(r.x, limite);
            r.ancho = limite - r.x;
            if (r.ancho <= 0 && tipo != TipoDeParte::Bobinado)
                return;
        }
        extremo = std::max(extremo, r.x + r.ancho);
        p.partes.push_back({tipo, k, r, cortado});
    };
    agregar(TipoDeParte::Hierro, 0, {0, 0, media + ancho + media, p.alto});
    agregar(TipoDeParte::Lengueta, 0, {0, 0, media, p.alto});
    agregar(TipoDeParte::Ventana, 0, {media, media, ancho, alto});
    // El tubo, de todo el alto, y las pestañas hasta el espesor útil; con dos cámaras, la del
    // medio.
    const double pestana = (alto - Hb) / 2;
    agregar(TipoDeParte::Carrete, 0, {media, media, e0, alto});
    agregar(TipoDeParte::Carrete, 0, {media + e0, media, Wb, pestana});
    agregar(TipoDeParte::Carrete, 0, {media + e0, arriba + Hb, Wb, pestana});
    if (camaras == 2)
        agregar(TipoDeParte::Carrete, 0, {media + e0, arriba + largo, Wb, PestanaCentral});

    std::vector<double> x(camaras, media + e0);
    for (std::size_t k = 0; k < c.bobinados.size(); ++k) {
        const BobinadoConstruido& b = c.bobinados[k];
        const double s = escala[k];
        const double y0 = inicio(b.camara);
        const double margen = *b.margen;
        const double espesor = *b.espesor * s;
        double& desde = x[static_cast<std::size_t>(b.camara)];
        agregar(TipoDeParte::Bobinado, k, {desde, y0, espesor, largo});
        if (margen > 0) {
            agregar(TipoDeParte::Margen, k, {desde, y0, espesor, margen});
            agregar(TipoDeParte::Margen, k, {desde, y0 + largo - margen, espesor, margen});
        }
        // Cada capa llena cubre el largo entre los márgenes; la última, la parte de sus espiras.
        // Las capas se cuentan en doble: un bobinado fuera de escala puede tener más de las
        // que cuenta un entero.
        const double total = *b.capas;
        const double entre = largo - 2 * margen;
        const std::size_t dibujadas = total < static_cast<double>(CapasDibujadasMaximas)
                                          ? static_cast<std::size_t>(total)
                                          : CapasDibujadasMaximas;
        for (std::size_t j = 0; j < dibujadas; ++j) {
            const double capa = static_cast<double>(dibujadas) == total || dibujadas < 2
                                    ? static_cast<double>(j)
                                    : std::floor(static_cast<double>(j) * (total - 1) /
                                                 static_cast<double>(dibujadas - 1));
            const bool ultima = capa + 1 == total;
            const double alto_capa =
                ultima ? entre * *b.espiras_ultima_capa / *b.espiras_por_capa : entre;
            agregar(TipoDeParte::Capa, k,
                    {desde + capa * (*b.d_exterior + *b.papel) * s, y0 + margen, *b.d_exterior * s,
                     alto_capa});
        }
        desde += espesor;
        const double cinta = b.capas_de_cinta * b.cinta;
        if (cinta > 0)
            agregar(TipoDeParte::Cinta, k, {desde, y0, cinta, largo});
        desde += cinta;
    }
    // Lo libre y lo que no cabe de cada cámara, desde el espesor útil. De la más llena lo dice
    // el ajuste, lo mismo que si cabe.
    std::size_t llena = 0;
    for (std::size_t camara = 1; camara < camaras; ++camara)
        if (c.ocupado_por_camara[camara] > c.ocupado_por_camara[llena])
            llena = camara;
    for (std::size_t camara = 0; camara < camaras; ++camara) {
        const double y0 = inicio(static_cast<int>(camara));
        const double sobra = camara == llena ? (d.cabe ? 0.0 : std::max(-*d.libre, 0.0))
                                             : std::max(c.ocupado_por_camara[camara] - Wb, 0.0);
        if (d.cabe) {
            const double hasta = std::min(x[camara], media + e0 + Wb);
            agregar(TipoDeParte::Libre, camara, {hasta, y0, media + e0 + Wb - hasta, largo});
        } else if (sobra > 0 || camara == llena) {
            agregar(TipoDeParte::Desborde, camara, {media + e0 + Wb, y0, sobra, largo});
        }
    }
    p.ancho = extremo;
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
    const Construccion& c = resultado.comprobacion.construccion;
    const Ajuste& d = resultado.comprobacion.ajuste;
    const auto mm = [&](double valor) { return Milimetros(valor, formato); };
    const auto entero = [&](double valor) {
        return EscribirCifra(valor, Escritura::Entera, formato);
    };
    std::string texto = "Ventana de " + mm(*g.ventana_ancho) + " de ancho por " +
                        mm(*g.ventana_alto) + " de alto, junto a la lengüeta central. El carrete";
    texto += c.ocupado_por_camara.size() == 2 ? ", de dos cámaras," : "";
    texto += " deja " + mm(*d.Wb) + " de espesor útil y " + mm(*c.Hb) + " de largo útil.";
    for (std::size_t k = 0; k < c.bobinados.size(); ++k) {
        const BobinadoConstruido& b = c.bobinados[k];
        if (k == 0)
            texto += " Sobre el tubo, el primario";
        else if (b.camara != c.bobinados[k - 1].camara)
            texto += " En la otra cámara, ";
        else
            texto += k == 1 ? " Sobre él, " : " Encima, ";
        if (k > 0)
            texto += nombres == NombresDelDibujo::DeLaHoja ? std::string("el secundario")
                                                           : NombreDeCapa(resultado, k - 1);
        const std::string capas = entero(*b.capas);
        texto += ": " + mm(*b.espesor) + " en " + capas + (capas == "1" ? " capa" : " capas");
        if (*b.margen > 0)
            texto += ", con márgenes de " + mm(*b.margen);
        if (b.capas_de_cinta > 0)
            texto += "; cinta de " + mm(b.capas_de_cinta * b.cinta);
        texto += ".";
    }
    texto += " ";
    if (d.cabe)
        texto += "Quedan libres " + mm(*d.libre) + " del carrete.";
    else
        texto +=
            "El bobinado no cabe: sobresale " + mm(-*d.libre) + " del carrete, dibujado en rojo.";
    if (!partes->aEscala)
        texto += " No está a escala: ningún bobinado se dibuja más angosto que el " +
                 std::to_string(EspesorMinimoPorCiento) +
                 " % de lo que el carrete deja para los bobinados.";
    return texto;
}
