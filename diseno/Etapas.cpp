#include "Etapas.h"

#include "Numeros.h"
#include "Rectificador.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <tuple>
#include <utility>

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// Una cifra de una etapa anterior, como número: sin valor, NaN, que contagia a las que salen
// de ella.
double V(const Cifra& c) { return c.value_or(NaN); }

// La cifra que una etapa entrega: sin valor si el doble no la representa.
Cifra Finita(double x) { return std::isfinite(x) ? Cifra(x) : std::nullopt; }

// El contorno de la chapa E-I, mm: dos ventanas, la lengüeta y dos piernas de a/2 a lo ancho;
// la ventana y dos culatas de a/2 a lo alto.
double AnchoExterior(const Geometria& g) { return 2 * V(g.a) + 2 * V(g.ventana_ancho); }
double AltoExterior(const Geometria& g) { return V(g.ventana_alto) + V(g.a); }

// La resistencia de ese largo de alambre, m, de esa sección, mm², a esa temperatura.
double Resistencia(double largo, double seccion, double T) {
    return Resistividad20 * (1 + Alfa20 * (T - TemperaturaDeLaResistividad)) * largo / seccion;
}

double DiametroExterior(double d, const FilaEsmalte& e) {
    return d <= DiametroDeCambioDeEsmalte ? d + e.k * std::pow(d, e.p) : e.c * d + e.s;
}

double PapelPara(double d) {
    for (const FilaPapel& fila : Papeles)
        if (d < fila.hasta_mm)
            return fila.papel_mm;
    return Papeles.back().papel_mm;
}

// Un bobinado de ese diámetro exterior y ese papel, por capas de a lo sumo p espiras.
struct Capas {
    double D, papel, p;

    double Numero(double espiras) const { return std::ceil(espiras / p); }
    double Espesor(double espiras) const {
        const double c = Numero(espiras);
        return c * D + (c - 1) * papel;
    }
    // Cada capa, sus espiras por su vuelta media 2(a + b) + 2π·x, con x la distancia de su
    // centro a la lengüeta; la primera empieza a "desde". En m.
    double Largo(double espiras, double desde, double vuelta) const {
        const double c = Numero(espiras);
        const double paso = D + papel;
        const double x0 = desde + D / 2;
        const double llenas = c - 1;
        const double resto = espiras - llenas * p;
        const double mm = p * llenas * (vuelta + 2 * std::numbers::pi * x0) +
                          p * 2 * std::numbers::pi * paso * llenas * (llenas - 1) / 2 +
                          resto * (vuelta + 2 * std::numbers::pi * (x0 + llenas * paso));
        return mm / 1000;
    }
};

// La construcción mientras se buscan las espiras: cada bobinado con sus capas, y las cuentas
// que se rehacen cuando cambian las espiras de alguno.
class Bobinadora {
public:
    Bobinadora(const NucleoDeBobinados& n, const Geometria& g, const FilaEsmalte& esmalte,
               const FilaAislamiento& aislamiento)
        : n_(n), esmalte_(esmalte), aislamiento_(aislamiento), vuelta_(2 * (V(g.a) + V(g.b))) {
        const double W = V(g.ventana_ancho);
        const double H = V(g.ventana_alto);
        Wb_ = W - (CarreteAnchoFijo + CarreteAnchoPorMm * W);
        Hb_ = H - (CarreteAltoFijo + CarreteAltoPorMm * H);
        e0_ = (W - Wb_) / 2;
        const double largoDeCamara =
            aislamiento.dos_camaras ? (Hb_ - PestanaCentral) / 2 : Hb_ - 2 * aislamiento.margen_mm;
        const std::size_t total = n.bobinados.size();
        capas_.reserve(total);
        espiras_.assign(total, 0);
        desde_.assign(total, 0);
        for (std::size_t k = 0; k < total; ++k) {
            const AlambreDeBobinado& alambre = n.bobinados[k].alambre;
            const double d = V(alambre.d);
            const double D = DiametroExterior(d, esmalte);
            const double p = std::floor(LlenadoDeCapa * largoDeCamara / D);
            capas_.push_back({D, PapelPara(d), p});
            bobinable_ = bobinable_ && p >= 1 && std::isfinite(D) && std::isfinite(vuelta_) &&
                         alambre.seccion > 0;
        }
        // El primario, contra la lengüeta: sus espiras y su resistencia no cambian.
        espiras_[0] = std::ceil(V(n.bobinados[0].N));
        r1_ = Resistencia(capas_[0].Largo(espiras_[0], e0_, vuelta_), Seccion(0),
                          TemperaturaDelCobre);
    }

    bool Bobinable() const { return bobinable_; }

    // Las espiras de una construcción ya hecha.
    void Tomar(const Construccion& c) {
        for (std::size_t k = 0; k < Total() && k < c.bobinados.size(); ++k)
            espiras_[k] = V(c.bobinados[k].espiras);
        Apilar();
    }
    std::size_t Total() const { return capas_.size(); }
    const BobinadoDelNucleo& Bobinado(std::size_t k) const { return n_.bobinados[k]; }
    double Seccion(std::size_t k) const { return Bobinado(k).alambre.seccion; }
    int Camara(std::size_t k) const { return k > 0 && aislamiento_.dos_camaras ? 1 : 0; }
    double Espiras(std::size_t k) const { return espiras_[k]; }
    double N1() const { return espiras_[0]; }
    double R1() const { return r1_; }

    // La cinta que cubre el bobinado k: la del aislamiento tras el primario en una cámara,
    // la de entre secundarios, o la exterior tras el último de su cámara.
    std::pair<int, double> Cinta(std::size_t k) const {
        const bool ultimo = k + 1 == Total() || Camara(k + 1) != Camara(k);
        if (ultimo)
            return {CapasDeCintaExterior, CintaExterior};
        if (k == 0)
            return {aislamiento_.capas_de_cinta, aislamiento_.cinta_mm};
        return {CapasEntreSecundarios, CintaEntreSecundarios};
    }

    // Cada bobinado empieza donde termina el de abajo en su cámara, con su cinta.
    void Apilar() {
        double x[2] = {e0_, e0_};
        for (std::size_t k = 0; k < Total(); ++k) {
            double& arriba = x[Camara(k)];
            desde_[k] = arriba;
            const auto [capas, cinta] = Cinta(k);
            arriba += capas_[k].Espesor(espiras_[k]) + capas * cinta;
        }
    }

    // La corriente del primario a plena carga: cada secundario por su relación de espiras. Las
    // m mitades de uno de toma central conducen por turno, y su eficaz suma √m veces la de una.
    double CorrienteDelPrimario(std::size_t cambiado, double espiras) const {
        double I1 = 0;
        for (std::size_t k = 1; k < Total(); ++k) {
            const BobinadoDelNucleo& s = Bobinado(k);
            const double n = k == cambiado ? espiras : espiras_[k] / s.m;
            I1 += std::sqrt(static_cast<double>(s.m)) * n * V(s.I) / N1();
        }
        return I1;
    }
    double I1() const { return CorrienteDelPrimario(0, 0); }

    double R(std::size_t k, double espiras, double T) const {
        return Resistencia(capas_[k].Largo(espiras, desde_[k], vuelta_), Seccion(k), T);
    }

    // La tensión de cada mitad del secundario k a plena carga con n espiras por mitad.
    double TensionACarga(std::size_t k, double n) const {
        const BobinadoDelNucleo& s = Bobinado(k);
        const double e = (n_.V1 - CorrienteDelPrimario(k, n) * R1()) / N1();
        return n * e - V(s.I) * R(k, s.m * n, TemperaturaDelCobre) / s.m;
    }

    // Las menos espiras por mitad, desde las que tiene, con que el secundario k da su tensión;
    // nada si ninguna la da. La tensión a plena carga, n·e − I·R(n), crece cada vez menos con
    // n (la corriente del primario y la vuelta media crecen con las espiras), así que las que
    // la dan son un tramo: se encierra su comienzo, saltando al doble cada vez, y se lo halla
    // partiendo por la mitad. De a una espira, un diseño de millones de ellas no terminaba.
    std::optional<double> Buscar(std::size_t k) const {
        const BobinadoDelNucleo& s = Bobinado(k);
        const double V0 = V(s.V);
        const double desde = espiras_[k] / s.m;
        const double Vdesde = TensionACarga(k, desde);
        if (!std::isfinite(Vdesde))
            return std::nullopt;
        if (Vdesde >= V0)
            return desde;
        const double porEspira = Vdesde / desde;
        if (!(porEspira > 0))
            return std::nullopt;
        // Con la tensión por espira de las que tiene, que solo puede bajar, hacen falta al
        // menos éstas: por debajo, ninguna da la tensión.
        double no = std::max(desde, std::ceil(V0 / porEspira) - 1);
        double Vno = no == desde ? Vdesde : TensionACarga(k, no);
        if (Vno >= V0) {
            no = desde;
            Vno = Vdesde;
        }
        double paso = 1, si = 0, antes = no;
        for (;;) {
            const double n = no + paso;
            if (n > EspirasMaximas)
                return std::nullopt;
            const double Vn = TensionACarga(k, n);
            if (!std::isfinite(Vn))
                return std::nullopt;
            if (Vn >= V0) {
                si = n;
                break;
            }
            if (!(Vn > Vno)) {
                // Ya no crece: la cumbre quedó entre antes y n. Si no llega, ninguna llega.
                const std::optional<double> cumbre = Cumbre(k, antes, n);
                if (!cumbre || TensionACarga(k, *cumbre) < V0)
                    return std::nullopt;
                si = *cumbre;
                no = antes;
                break;
            }
            antes = no;
            no = n;
            Vno = Vn;
            paso *= 2;
        }
        while (si - no > 1) {
            const double medio = std::floor((no + si) / 2);
            (TensionACarga(k, medio) >= V0 ? si : no) = medio;
        }
        return si;
    }

    // Las espiras entre a y b con que el secundario k da más tensión, partiendo en tercios:
    // la tensión sube hasta una cumbre y luego baja.
    std::optional<double> Cumbre(std::size_t k, double a, double b) const {
        while (b - a > 2) {
            const double m1 = std::floor(a + (b - a) / 3), m2 = std::ceil(b - (b - a) / 3);
            const double V1 = TensionACarga(k, m1), V2 = TensionACarga(k, m2);
            if (!std::isfinite(V1) || !std::isfinite(V2))
                return std::nullopt;
            (V1 < V2 ? a : b) = V1 < V2 ? m1 : m2;
        }
        double mejor = a;
        for (double n = a + 1; n <= b; ++n)
            if (TensionACarga(k, n) > TensionACarga(k, mejor))
                mejor = n;
        return mejor;
    }

    // Las espiras de las que parte la búsqueda: por debajo de las de la hoja ninguna da su
    // tensión, porque ya en vacío dan menos.
    void Desde() {
        for (std::size_t k = 1; k < Total(); ++k) {
            const BobinadoDelNucleo& s = Bobinado(k);
            espiras_[k] = s.m * std::max(1.0, std::floor(V(s.N)));
        }
        Apilar();
    }

    // La cámara más llena con las espiras que hay.
    double Ocupado() const {
        double x[2] = {0, 0};
        for (std::size_t k = 0; k < Total(); ++k) {
            const auto [capas, cinta] = Cinta(k);
            x[Camara(k)] += capas_[k].Espesor(espiras_[k]) + capas * cinta;
        }
        return std::max(x[0], x[1]);
    }
    double Wb() const { return Wb_; }

    // Las rondas sobre todos los secundarios hasta que ninguno cambia. Las espiras solo
    // crecen: otra espira en uno sube la corriente del primario y baja la tensión de todos.
    Compensacion BuscarEspiras() {
        Desde();
        for (int ronda = 0; ronda < RondasDeCompensacion; ++ronda) {
            bool cambio = false;
            for (std::size_t k = 1; k < Total(); ++k) {
                const std::optional<double> n = Buscar(k);
                if (!n)
                    return Compensacion::NoConverge;
                const double espiras = Bobinado(k).m * *n;
                if (espiras != espiras_[k]) {
                    espiras_[k] = espiras;
                    cambio = true;
                    Apilar();
                }
            }
            if (!cambio)
                return Compensacion::Converge;
        }
        return Compensacion::NoConverge;
    }

    Construccion Resultado(Compensacion compensacion) const {
        Construccion c;
        c.esmalte = esmalte_;
        c.aislamiento = aislamiento_;
        c.Wb = Finita(Wb_);
        c.Hb = Finita(Hb_);
        c.e0 = Finita(e0_);
        c.compensacion = compensacion;
        c.bobinados.reserve(Total());
        const bool hechas = compensacion == Compensacion::Converge;
        c.ocupado_por_camara.assign(aislamiento_.dos_camaras ? 2 : 1, 0);
        for (std::size_t k = 0; k < Total(); ++k) {
            const Capas& capas = capas_[k];
            BobinadoConstruido b;
            b.d = Bobinado(k).alambre.d;
            b.d_exterior = Finita(capas.D);
            b.papel = Finita(capas.papel);
            b.margen = aislamiento_.margen_mm;
            b.camara = Camara(k);
            b.largo_util = Finita(capas.p * capas.D / LlenadoDeCapa);
            b.espiras_por_capa = Finita(capas.p);
            std::tie(b.capas_de_cinta, b.cinta) = Cinta(k);
            if (hechas || k == 0) {
                const double N = espiras_[k];
                b.espiras = Finita(N);
                b.capas = Finita(capas.Numero(N));
                b.espiras_ultima_capa = Finita(N - (capas.Numero(N) - 1) * capas.p);
                b.espesor = Finita(capas.Espesor(N));
                b.desde = Finita(desde_[k]);
                b.largo = Finita(capas.Largo(N, desde_[k], vuelta_));
                c.ocupado_por_camara[b.camara] += capas.Espesor(N) + b.capas_de_cinta * b.cinta;
            }
            c.bobinados.push_back(b);
        }
        if (hechas)
            c.I1_carga = Finita(I1());
        else
            c.ocupado_por_camara.clear();
        return c;
    }

private:
    const NucleoDeBobinados& n_;
    FilaEsmalte esmalte_;
    FilaAislamiento aislamiento_;
    double vuelta_;
    double Wb_ = NaN, Hb_ = NaN, e0_ = NaN;
    std::vector<Capas> capas_;
    std::vector<double> espiras_; // de todo el bobinado
    std::vector<double> desde_;
    double r1_ = NaN;
    bool bobinable_ = true;
};

// Las dos espiras enteras por mitad entre las que el secundario da justo su tensión, y la
// fracción por interpolación entre ellas.
double EspirasSinRedondear(const Bobinadora& b, std::size_t k, double n) {
    const double V0 = V(b.Bobinado(k).V);
    const double arriba = b.TensionACarga(k, n);
    const double abajo = b.TensionACarga(k, n - 1);
    return n - (arriba - V0) / (arriba - abajo);
}

SalidaDeSecundario SalidaDe(const Bobinadora& b, const Construccion& c, std::size_t k,
                            const NucleoDeBobinados& n) {
    const BobinadoDelNucleo& s = b.Bobinado(k);
    // La continua de un rectificado es el pico de la alterna menos sus diodos.
    const auto continua = [&](double carga) -> Cifra {
        if (!s.rectificado)
            return std::nullopt;
        return Finita(std::numbers::sqrt2 * carga - s.diodos * CaidaDelDiodo);
    };
    SalidaDeSecundario r;
    r.compensacion = c.compensacion;
    if (c.compensacion != Compensacion::Converge)
        return r;
    const double porMitad = b.Espiras(k) / s.m;
    const double relacion = porMitad / b.N1();
    r.Req = Finita(b.R(k, b.Espiras(k), TemperaturaDelCobre) / s.m + b.R1() * relacion * relacion);
    const double vacio = porMitad * n.V1 / b.N1();
    const double carga = b.TensionACarga(k, porMitad);
    r.dV = Finita(vacio - carga);
    r.regulacion = Finita(100 * (vacio - carga) / carga);
    r.V_vacio_espiras = Finita(vacio);
    r.V_carga_espiras = Finita(carga);
    r.Vcc_carga_espiras = continua(carga);
    // Las de la hoja, con los demás bobinados como se bobinan.
    const double hoja = b.TensionACarga(k, V(s.N));
    if (hoja > 0) {
        r.V_carga = Finita(hoja);
        r.Vcc_carga = continua(hoja);
    }
    const double sinRedondear = EspirasSinRedondear(b, k, porMitad);
    r.N_compensado = Finita(sinRedondear);
    r.V_vacio = Finita(sinRedondear * n.V1 / b.N1());
    return r;
}

} // namespace

Cifra DiametroMetrico(double seccion) {
    for (const double d : DiametrosMetricos) {
        if (std::numbers::pi * d * d / 4 >= seccion)
            return d;
    }
    return std::nullopt;
}

AlambreDeBobinado ElegirAlambre(Cifra S, Cifra SN, std::string_view AWG, std::string_view D,
                                SistemaDeAlambre sistema) {
    AlambreDeBobinado w;
    w.S = S;
    w.SN = SN;
    w.AWG = AWG;
    w.d_metrico = DiametroMetrico(V(S));
    w.seccion = V(SN);
    // Los diámetros de la tabla se escriben con ".".
    w.d = TextoAReal64(D, Formato{});
    if (sistema == SistemaDeAlambre::Metrico) {
        if (w.d_metrico) {
            w.seccion = std::numbers::pi * *w.d_metrico * *w.d_metrico / 4;
            w.d = w.d_metrico;
        } else {
            w.sin_metrico = true;
        }
    }
    return w;
}

Servicio ServicioDe(const Geometria& g, const Ajuste& ajuste, const Calor& calor) {
    if (!(g.a && g.b && *g.b <= PilaMaximaEnLenguetas * *g.a))
        return Servicio::PilaLarga;
    if (!ajuste.cabe)
        return Servicio::NoCabe;
    if (!calor.dentro_de_clase)
        return Servicio::Caliente;
    return Servicio::Sirve;
}

Geometria GeometriaAMedida(double L) {
    const double a = 10 * L;
    return {ChapaAMedida, Finita(a), Finita(a * AnchoAMedidaEnLenguetas),
            Finita(a * AltoAMedidaEnLenguetas), Finita(a)};
}

Geometria GeometriaDeChapa(const FilaChapa& chapa, double S) {
    // S en cm², a en mm: la pila que da 100·S mm² de sección.
    const double b = std::ceil(100 * S / chapa.a_mm);
    return {chapa.Nombre, Finita(chapa.a_mm), Finita(chapa.ancho_mm), Finita(chapa.alto_mm),
            Finita(b)};
}

Construccion CalcularConstruccion(const NucleoDeBobinados& n, const Geometria& g,
                                  const FilaEsmalte& esmalte, const FilaAislamiento& aislamiento) {
    Bobinadora b(n, g, esmalte, aislamiento);
    if (!b.Bobinable())
        return b.Resultado(Compensacion::FueraDeEscala);
    return b.Resultado(b.BuscarEspiras());
}

bool PuedeCaber(const NucleoDeBobinados& n, const Geometria& g, const FilaEsmalte& esmalte,
                const FilaAislamiento& aislamiento) {
    Bobinadora b(n, g, esmalte, aislamiento);
    if (!b.Bobinable())
        return false;
    b.Desde();
    return b.Ocupado() <= b.Wb();
}

Toma TomaCentral(const BobinadoConstruido& b) {
    const double mitad = V(b.espiras) / 2;
    const double p = V(b.espiras_por_capa);
    const double capa = std::ceil(mitad / p);
    return {capa, mitad - (capa - 1) * p};
}

Ajuste CalcularAjuste(const NucleoDeBobinados& n, const Geometria& g, const Construccion& c) {
    const double Wa = V(g.ventana_ancho) * V(g.ventana_alto);
    double Acu = 0;
    for (std::size_t k = 0; k < n.bobinados.size() && k < c.bobinados.size(); ++k)
        Acu += V(c.bobinados[k].espiras) * n.bobinados[k].alambre.seccion;
    double ocupado = c.ocupado_por_camara.empty() ? NaN : 0;
    for (const double camara : c.ocupado_por_camara)
        ocupado = std::max(ocupado, camara);
    const double Wb = V(c.Wb);
    Ajuste r;
    r.Wa = Finita(Wa);
    r.Acu = Finita(Acu);
    r.Ku = Finita(Acu / Wa);
    r.Wb = c.Wb;
    r.Hb = c.Hb;
    r.ocupado = Finita(ocupado);
    r.libre = Finita(Wb - ocupado);
    r.cabe = r.ocupado && r.libre && ocupado <= Wb;
    r.ajustado = r.cabe && ocupado > FraccionAjustada * Wb;
    return r;
}

Cobre CalcularCobre(const NucleoDeBobinados& n, const Geometria& g, const Construccion& c) {
    Bobinadora b(n, g, c.esmalte, c.aislamiento);
    b.Tomar(c);
    Cobre r;
    r.bobinados.reserve(n.bobinados.size());
    const double I1 = V(c.I1_carga);
    double Pcu = 0;
    for (std::size_t k = 0; k < n.bobinados.size(); ++k) {
        const BobinadoDelNucleo& bobinado = n.bobinados[k];
        const BobinadoConstruido& construido = c.bobinados.at(k);
        const double N = V(construido.espiras);
        const double largo = V(construido.largo);
        const double seccion = bobinado.alambre.seccion;
        CobreDeBobinado cobre;
        cobre.t = construido.espesor;
        cobre.MLT = Finita(1000 * largo / N);
        cobre.largo = construido.largo;
        cobre.R_20 = Finita(Resistencia(largo, seccion, TemperaturaDeLaResistividad));
        const double R = Resistencia(largo, seccion, TemperaturaDelCobre);
        cobre.R_75 = Finita(R);
        cobre.masa = Finita(DensidadDelCobre * seccion * largo);
        cobre.espiras = construido.espiras;
        // Cada mitad lleva I con la resistencia de su mitad: m·I²·(R/m).
        const double I = k == 0 ? I1 : V(bobinado.I);
        Pcu += I * I * R;
        if (k > 0)
            cobre.salida = SalidaDe(b, c, k, n);
        r.bobinados.push_back(std::move(cobre));
    }
    r.Pcu = Finita(Pcu);
    return r;
}

double TensionACargaCon(const NucleoDeBobinados& n, const Geometria& g, const Construccion& c,
                        std::size_t k, double espiras) {
    Bobinadora b(n, g, c.esmalte, c.aislamiento);
    b.Tomar(c);
    return b.TensionACarga(k, espiras);
}

Hierro CalcularHierro(const NucleoDeBobinados& n, const Geometria& g, const Construccion& c,
                      const FilaAcero& acero) {
    const double a = V(g.a);
    const double b = V(g.b);
    // La chapa menos sus dos ventanas, por la pila; g/cm³ = 1e-6 kg/mm³.
    const double area =
        AnchoExterior(g) * AltoExterior(g) - 2 * V(g.ventana_ancho) * V(g.ventana_alto);
    const double masa = DensidadDelAcero * 1e-6 * FactorDeApilado * area * b;
    // Con las espiras del primario que se bobinan.
    const double B = InduccionCon(n.V1, n.f, V(c.bobinados.front().espiras), a, b);
    return {Finita(masa), Finita(B), Finita(PerdidaEnElHierro(acero, B, n.f, masa))};
}

double InduccionCon(double V1, double f, double N, double a, double b) {
    // La sección de hierro, en m².
    return V1 / (FactorDeFaraday * f * N * FactorDeApilado * a * b * 1e-6);
}

double EspirasCon(double V1, double f, double B, double a, double b) {
    return V1 / (FactorDeFaraday * f * B * FactorDeApilado * a * b * 1e-6);
}

double PerdidaEnElHierro(const FilaAcero& acero, double B, double f, double masa) {
    return acero.perdida_W_kg * std::pow(B / InduccionDeReferencia, ExponenteDeInduccion) *
           std::pow(f / FrecuenciaDeReferencia, ExponenteDeFrecuencia) * masa;
}

Calor CalcularCalor(const Geometria& g, const Ajuste& ajuste, const Cobre& cobre,
                    const Hierro& hierro, double P, const FilaClase& clase, double ambiente) {
    // La caja que encierra chapa y bobinados: la chapa de frente, y de fondo la pila con el
    // carrete bobinado que sobresale de ella por los dos lados.
    const double ancho = AnchoExterior(g);
    const double alto = AltoExterior(g);
    const double sobresale = (V(g.ventana_ancho) - V(ajuste.Wb)) / 2 + V(ajuste.ocupado);
    const double fondo = V(g.b) + 2 * sobresale;
    const double superficie = 2 * (ancho * alto + ancho * fondo + alto * fondo) / 100;
    // Pcu crece con la resistencia del cobre, y con ella la temperatura: desde la del cobre
    // de las espiras, hasta que no cambia.
    const double Pcu75 = V(cobre.Pcu);
    const auto PcuA = [&](double T) {
        return Pcu75 * (1 + Alfa20 * (T - TemperaturaDeLaResistividad)) /
               (1 + Alfa20 * (TemperaturaDelCobre - TemperaturaDeLaResistividad));
    };
    const auto calentamiento = [&](double T) {
        return CoeficienteDeCalentamiento *
               std::pow((PcuA(T) + V(hierro.Pfe)) / superficie, ExponenteDeCalentamiento);
    };
    double T = TemperaturaDelCobre;
    bool converge = false;
    for (int ronda = 0; ronda < RondasDeCompensacion && std::isfinite(T); ++ronda) {
        const double otra = ambiente + calentamiento(T);
        converge = std::fabs(otra - T) <= ToleranciaDeTemperatura * std::fabs(otra);
        T = otra;
        if (converge)
            break;
    }
    if (!converge)
        T = NaN;
    const double perdidas = PcuA(T) + V(hierro.Pfe);
    Calor r;
    r.Pcu = Finita(PcuA(T));
    r.perdidas = Finita(perdidas);
    r.rendimiento = Finita(100 * P / (P + perdidas));
    r.superficie = Finita(superficie);
    r.dT = Finita(T - ambiente);
    r.T_bobinado = Finita(T);
    r.dentro_de_clase = r.T_bobinado && *r.T_bobinado <= clase.limite_medio_C;
    return r;
}
