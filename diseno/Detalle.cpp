#include "Detalle.h"

#include "Aviso.h"
#include "Calculo.h"
#include "Catalogos.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Resistividad del cobre recocido a 20 °C, Ω·mm²/m (IACS, IEC 60028).
constexpr double Resistividad20 = 0.017241;
// Coeficiente de temperatura de esa resistividad a 20 °C, por °C (IEC 60028).
constexpr double Alfa20 = 0.00393;
// La temperatura de trabajo del bobinado, la de referencia de IEC 60034 para clase A.
constexpr double Temperatura = 75;
// Densidad del cobre, g/cm³: con la sección en mm² y el largo en m, la masa sale en g.
constexpr double Densidad = 8.89;

Cifra DiametroMetrico(double seccion) {
    for (const double d : DiametrosMetricos) {
        if (std::numbers::pi * d * d / 4 >= seccion)
            return d;
    }
    return std::nullopt;
}

bool Valido(double x) { return std::isfinite(x) && x >= 0; }

// Una cifra que el doble no puede representar no tiene valor: así ni el JSON ni el texto
// reciben un infinito.
void QuitarNoFinitas(Detalle& d) {
    for (const CifraDetalle& c : CifrasDetalle) {
        Cifra& cifra = d.*c.Campo;
        if (cifra && !std::isfinite(*cifra))
            cifra.reset();
    }
}

// Sin std::ranges: la libc++ del emscripten de Debian todavía no trae sus algoritmos.
bool HayFueraDeEscala(const Detalle& d) {
    return std::any_of(CifrasDetalle.begin(), CifrasDetalle.end(), [&](const CifraDetalle& c) {
        return MotivoDe(c, d) == SinValor::Nunca && !(d.*c.Campo);
    });
}

std::size_t PuntosDeCodigo(std::string_view texto) {
    // Sin std::ranges: la biblioteca de C++ del emscripten de Debian no los tiene.
    return static_cast<std::size_t>(std::count_if(texto.begin(), texto.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// Parte el párrafo en renglones de a lo sumo ancho puntos de código.
std::string Partir(std::string_view parrafo, std::size_t ancho) {
    std::string salida, renglon;
    std::size_t largo = 0;
    while (!parrafo.empty()) {
        const auto fin = parrafo.find(' ');
        const std::string_view palabra = parrafo.substr(0, fin);
        parrafo = fin == std::string_view::npos ? std::string_view{} : parrafo.substr(fin + 1);
        const std::size_t n = PuntosDeCodigo(palabra);
        if (largo > 0 && largo + 1 + n > ancho) {
            salida += renglon + '\n';
            renglon.clear();
            largo = 0;
        }
        if (largo > 0) {
            renglon += ' ';
            ++largo;
        }
        renglon += palabra;
        largo += n;
    }
    if (!renglon.empty())
        salida += renglon + '\n';
    return salida;
}

} // namespace

std::optional<Detalle> CalcularDetalle(const DatosDetalle& e) {
    for (const double x : {e.L, e.N1, e.N2, e.SN1, e.SN2, e.I1, e.I2, e.V2, e.S1, e.S2}) {
        if (!Valido(x))
            return std::nullopt;
    }
    // Chapa E-I sin desperdicio: la lengüeta central mide a, cada ventana a/2 por 3a/2, y la
    // pila es cuadrada, de lado a.
    Detalle d;
    const double a = 10 * e.L;
    const double ancho = a / 2;
    const double alto = 3 * a / 2;
    d.a = a;
    d.ventana_ancho = ancho;
    d.ventana_alto = alto;
    d.Wa = ancho * alto;
    const double cobre1 = e.N1 * e.SN1;
    const double cobre2 = e.N2 * e.SN2;
    d.Acu = cobre1 + cobre2;
    d.Ku = *d.Acu / *d.Wa;
    d.cabe = *d.Ku <= FactorDeCobre;

    // Cada bobinado ocupa todo el alto de la ventana; el primario va contra la lengüeta y el
    // secundario encima. La espira media rodea la lengüeta (4a) a mitad del espesor propio.
    const double t1 = cobre1 / (FactorDeCobre * alto);
    const double t2 = cobre2 / (FactorDeCobre * alto);
    d.t1 = t1;
    d.t2 = t2;
    d.MLT1 = 4 * a + std::numbers::pi * t1;
    d.MLT2 = 4 * a + std::numbers::pi * (2 * t1 + t2);
    d.largo1 = e.N1 * *d.MLT1 / 1000;
    d.largo2 = e.N2 * *d.MLT2 / 1000;
    d.R1_20 = Resistividad20 * *d.largo1 / e.SN1;
    d.R2_20 = Resistividad20 * *d.largo2 / e.SN2;
    const double caliente = 1 + Alfa20 * (Temperatura - 20);
    d.R1_75 = *d.R1_20 * caliente;
    d.R2_75 = *d.R2_20 * caliente;
    d.Pcu = e.I1 * e.I1 * *d.R1_75 + e.I2 * e.I2 * *d.R2_75;
    d.masa1 = Densidad * e.SN1 * *d.largo1;
    d.masa2 = Densidad * e.SN2 * *d.largo2;

    // Sin reactancia de dispersión, la caída es la de las resistencias referidas al
    // secundario.
    const double relacion = e.N2 / e.N1;
    d.Req = *d.R2_75 + *d.R1_75 * relacion * relacion;
    const double dV = e.I2 * *d.Req;
    d.dV = dV;
    if (dV < e.V2) {
        d.V2_carga = e.V2 - dV;
        d.regulacion = 100 * dV / (e.V2 - dV);
        d.N2_compensado = e.N2 * (e.V2 + dV) / e.V2;
        d.V2_vacio = e.V2 + dV;
        d.espiras2 = std::ceil(*d.N2_compensado);
    }
    d.espiras1 = std::ceil(e.N1);
    d.d1_metrico = DiametroMetrico(e.S1);
    d.d2_metrico = DiametroMetrico(e.S2);
    QuitarNoFinitas(d);
    return d;
}

std::optional<DatosDetalle> LeerDatosDetalle(const HojaTrafo& hoja, const Formato& formato) {
    // Las secciones normalizadas son textos de TablaAWG, con "." en toda configuración.
    const Formato punto;
    const auto leer = [](const std::string& texto, const Formato& f) {
        return TextoAReal64(texto, f).value_or(std::nan(""));
    };
    const DatosDetalle datos{.L = leer(hoja.Lado, formato),
                             .N1 = leer(hoja.Nºesp1, formato),
                             .N2 = leer(hoja.Nºesp2, formato),
                             .SN1 = leer(hoja.SeccionNormalizada1, punto),
                             .SN2 = leer(hoja.SeccionNormalizada2, punto),
                             .I1 = leer(hoja.Corriente1, formato),
                             .I2 = leer(hoja.Corrientedato, formato),
                             .V2 = leer(hoja.Tension2, formato),
                             .S1 = leer(hoja.Seccion1, formato),
                             .S2 = leer(hoja.Seccion2, formato)};
    for (const double x : {datos.L, datos.N1, datos.N2, datos.SN1, datos.SN2, datos.I1, datos.I2,
                           datos.V2, datos.S1, datos.S2}) {
        if (!std::isfinite(x))
            return std::nullopt;
    }
    return datos;
}

bool HojaCompleta(const HojaTrafo& hoja, const Formato& formato) {
    HojaTrafo rehecha;
    for (const CampoDeHoja campo : CamposDeDatos)
        rehecha.*campo = hoja.*campo;
    AvisoAnotado avisos;
    Calcular(rehecha, avisos, formato);
    return avisos.textos.empty() && rehecha == hoja;
}

std::optional<Detalle> DetalleDeLaHoja(const HojaTrafo& hoja, const Formato& formato) {
    if (!HojaCompleta(hoja, formato))
        return std::nullopt;
    const std::optional<DatosDetalle> datos = LeerDatosDetalle(hoja, formato);
    return datos ? CalcularDetalle(*datos) : std::nullopt;
}

SinValor MotivoDe(const CifraDetalle& cifra, const Detalle& detalle) {
    if (cifra.Motivo == SinValor::CaidaExcesiva && !detalle.dV)
        return SinValor::Nunca;
    return cifra.Motivo;
}

std::string_view MotivoSinValor(SinValor motivo) {
    switch (motivo) {
    case SinValor::CaidaExcesiva:
        return "la caída en los bobinados iguala o supera V2";
    case SinValor::AlambreGrueso:
        return "más de 5 mm: hilos en paralelo o pletina";
    case SinValor::Nunca:
        break;
    }
    return "fuera de escala";
}

std::string VeredictoDetalle(const Detalle& d, const Formato& formato) {
    const CifraDetalle& ku =
        *std::find_if(CifrasDetalle.begin(), CifrasDetalle.end(),
                      [](const CifraDetalle& c) { return c.Campo == &Detalle::Ku; });
    const std::string cobre =
        d.Ku ? " (" + CifraATexto(ku, d, formato) + " % de cobre)" : std::string();
    return (d.cabe ? "El bobinado cabe en la ventana" : "El bobinado no cabe en la ventana") +
           cobre + ".";
}

std::string CifraATexto(const CifraDetalle& cifra, const Detalle& detalle, const Formato& formato) {
    const Cifra& valor = detalle.*cifra.Campo;
    return valor ? EscribirCifra(*valor, cifra.Como, formato) : "—";
}

std::vector<std::string> AvisosDetalle(const Detalle& d) {
    std::vector<std::string> avisos;
    if (!d.cabe)
        avisos.emplace_back("Hace falta un núcleo mayor para que el bobinado entre en la ventana.");
    if (!d.V2_carga && d.dV)
        avisos.emplace_back("La caída en los bobinados iguala o supera V2: el secundario no da "
                            "tensión a plena carga.");
    if (!d.d1_metrico)
        avisos.emplace_back("El primario pide un alambre de más de 5 mm: bobínelo con varios "
                            "hilos en paralelo o con pletina.");
    if (!d.d2_metrico)
        avisos.emplace_back("El secundario pide un alambre de más de 5 mm: bobínelo con varios "
                            "hilos en paralelo o con pletina.");
    if (HayFueraDeEscala(d))
        avisos.emplace_back("Algunas cifras quedan fuera de escala y no se muestran.");
    return avisos;
}

std::string NotaDetalle(const Detalle& d, const Formato& formato) {
    std::string nota = VeredictoDetalle(d, formato);
    for (const std::string& aviso : AvisosDetalle(d))
        nota += '\n' + aviso;
    return nota + "\n\n" + std::string(SupuestosDetalle);
}

std::string TextoDetalle(const Detalle& d, const Formato& formato) {
    std::size_t ancho = 0;
    for (const CifraDetalle& c : CifrasDetalle)
        ancho = std::max(ancho, PuntosDeCodigo(c.Etiqueta));

    std::string texto = std::string(TituloDetalle) + '\n';
    for (const CifraDetalle& c : CifrasDetalle) {
        texto += c.Etiqueta;
        texto.append(ancho - PuntosDeCodigo(c.Etiqueta), ' ');
        texto += " : ";
        texto += CifraATexto(c, d, formato);
        if (!(d.*c.Campo)) {
            texto += " (";
            texto += MotivoSinValor(MotivoDe(c, d));
            texto += ')';
        } else if (!c.Unidad.empty()) {
            texto += ' ';
            texto += c.Unidad;
        }
        texto += '\n';
    }
    texto += '\n' + VeredictoDetalle(d, formato) + '\n';
    for (const std::string& aviso : AvisosDetalle(d))
        texto += aviso + '\n';
    texto += '\n' + Partir(SupuestosDetalle, 80);
    return texto;
}
