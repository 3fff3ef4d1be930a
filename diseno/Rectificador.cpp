#include "Rectificador.h"

#include "Escritura.h"

#include <fmt/compile.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string_view>

// En la fase θ = 2πft, con q = ωC·(Rs‖RL), γ = 1/(ωC·RL) y ρ = RL/(Rs + RL), mientras el pulso
// conduce desde θs (u = θ − θs) la tensión del condensador es
//     v(θ) = vp(θ) + q·J·e^{−u/q},   vp(θ) = ρ·[Vp·(sin θ − q·cos θ)/(1 + q²) − Vd],
// y su corriente de carga i = ωC·(dv/dθ + γ·v) = ωC·ρ·[W(θ) − J·e^{−u/q}], con
//     W(θ) = Vp·[(q + γ)·sin θ + ρ·cos θ]/(1 + q²) − γ·Vd,   J = W(θs),
// porque el pulso empieza sin corriente. Entre pulsos, v cae como e^{−γ·(θ − θe)}. El régimen
// son dos instantes: el pulso termina cuando su corriente vuelve a cero (W(θe) = J·e^{−Δ/q}),
// y la descarga hasta el pulso siguiente, un periodo P después, deja v donde empezó:
//     (Vp·sin θe − Vd)·e^{−γ·(P − Δ)} = Vp·sin θs − Vd.
// En cada semiciclo hay a lo sumo un pulso (la fuente es cóncava y la descarga convexa), la
// corriente de un pulso tiene un solo máximo, y el pulso de régimen empieza antes del pico de
// la fuente: θs está entre asin(Vd/Vp) y π/2, y θe entre θs y π.

namespace {

constexpr double Pi = std::numbers::pi;

// Nodos y pesos de Gauss-Legendre de 16 puntos en [−1, 1], la mitad positiva.
constexpr std::array<double, 8> NodosGL{0.0950125098376374401853193, 0.2816035507792589132304605,
                                        0.4580167776572273863424194, 0.6178762444026437484466718,
                                        0.7554044083550030338951012, 0.8656312023878317438804679,
                                        0.9445750230732325760779884, 0.9894009349916499325961542};
constexpr std::array<double, 8> PesosGL{0.1894506104550684962853967, 0.1826034150449235888667637,
                                        0.1691565193950025381893121, 0.1495959888165767320815017,
                                        0.1246289712555338720524763, 0.0951585116824927848099251,
                                        0.0622535239386478928628438, 0.0271524594117540948517806};

// (1 − e^{−x})/x, que tiende a 1 con x.
double UnoMenosExpSobre(double x) { return x == 0 ? 1 : -std::expm1(-x) / x; }

// Lo que se sabe del comienzo de un pulso en θs.
struct Comienzo {
    double ts, s, c; // θs, sin θs, cos θs
    double J;        // W(θs)
};

// Una fase u después del comienzo: el seno y el coseno, sus diferencias con los del comienzo,
// escritas sin restar cifras parecidas (cerca de θs, y en los pulsos cortos, casi son iguales),
// y e^{−u/q} y e^{−u/q} − 1, cada una de donde sale exacta.
struct Fase {
    double u, s, c, ds, dc, e, e1;
};

struct Modelo {
    double Vp, Vd;    // V
    double P;         // periodo de la tensión rectificada, rad
    double q, g, r;   // q, γ y ρ
    double a, b, k;   // W(θ) = a·sin θ + b·cos θ − k
    double corriente; // ωC·ρ: i = corriente·R(θ)
    double theta_min; // asin(Vd/Vp): antes, la fuente no pasa los diodos

    double dW(const Comienzo& z) const { return a * z.c - b * z.s; }
    Comienzo En(double ts) const {
        const double s = std::sin(ts), c = std::cos(ts);
        return {ts, s, c, a * s + b * c - k};
    }
    Fase En(const Comienzo& z, double t) const {
        const double u = t - z.ts;
        const double s2 = std::sin(u / 2), c2 = std::cos(u / 2);
        const double ds = 2 * s2 * (z.c * c2 - z.s * s2);
        const double dc = -2 * s2 * (z.s * c2 + z.c * s2);
        const double x = u / q;
        double e, e1;
        if (x < 0.5) {
            e1 = std::expm1(-x);
            e = 1 + e1;
        } else {
            e = std::exp(-x);
            e1 = e - 1;
        }
        return {u, z.s + ds, z.c + dc, ds, dc, e, e1};
    }
    // e^{−u/q}/q^potencia, que es cero cuando la exponencial lo es aunque 1/q no quepa.
    double Caida(const Fase& f, int potencia) const {
        double e = f.e;
        for (int j = 0; j < potencia && e != 0; ++j)
            e /= q;
        return e;
    }

    // R(θ) = W(θ) − J·e^{−u/q}: la corriente sobre ωC·ρ.
    double R(const Comienzo& z, const Fase& f) const { return a * f.ds + b * f.dc - z.J * f.e1; }
    double dR(const Comienzo& z, const Fase& f) const {
        return a * f.c - b * f.s + z.J * Caida(f, 1);
    }
    double d2R(const Comienzo& z, const Fase& f) const {
        return -(a * f.s + b * f.c) - z.J * Caida(f, 2);
    }
    double v(const Comienzo& z, const Fase& f) const {
        return r * (Vp * (f.s - q * f.c) / (1 + q * q) - Vd) + q * z.J * f.e;
    }
    // dv/dθ = i/(ωC) − γ·v.
    double dv(const Comienzo& z, const Fase& f) const { return r * R(z, f) - g * v(z, f); }
    double d2v(const Comienzo& z, const Fase& f) const { return r * dR(z, f) - g * dv(z, f); }
};

// La raíz de h en [lo, hi], con h > 0 a su izquierda y h < 0 a su derecha: Newton desde x,
// con bisección cuando Newton sale del intervalo. Termina siempre: el intervalo se achica en
// cada paso que no es de Newton. h(x) da el valor y la derivada.
template <typename H> double RaizEntre(double lo, double hi, double x, H h) {
    if (!(x > lo && x < hi))
        x = (lo + hi) / 2;
    for (int paso = 0; paso < 200; ++paso) {
        const auto [y, dy] = h(x);
        if (y > 0)
            lo = x;
        else if (y < 0)
            hi = x;
        else
            return x;
        const double newton = x - y / dy;
        const bool deNewton = newton >= lo && newton <= hi;
        const double otro = deNewton ? newton : (lo + hi) / 2;
        // Newton converge al cuadrado: tras un paso de 1e-10 radianes el error es del orden
        // de 1e-20.
        const bool listo = (deNewton && std::fabs(otro - x) <= 1e-10) || hi - lo <= 4e-16 * hi;
        x = otro;
        if (listo)
            break;
    }
    return x;
}

struct ValorYDerivada {
    double y, dy;
};

// Los dos instantes del pulso de régimen.
struct Pulso {
    double ts, te;
};

// El fin del pulso que empieza en z: el único cero de su corriente en (θs, π).
double FinDelPulso(const Modelo& m, const Comienzo& z, double desde) {
    if (!(desde > z.ts && desde < Pi))
        desde = std::max(Pi - z.ts, z.ts + (Pi - z.ts) / 2);
    return RaizEntre(z.ts, Pi, desde, [&](double t) {
        const Fase f = m.En(z, t);
        return ValorYDerivada{m.R(z, f), m.dR(z, f)};
    });
}

// Newton sobre los dos instantes a la vez: un paso por cada evaluación, en vez de una búsqueda
// del fin del pulso en cada paso sobre su comienzo. Desde un pulso cercano (el de otras
// espiras, o el de la primera estimación) converge en pocos pasos; si sale de donde puede
// estar el pulso de régimen, o no converge, nullopt. Un pulso que converge ahí es el de
// régimen: en (θs, π) el fin de un pulso es único, y también su comienzo.
std::optional<Pulso> PulsoPorNewton(const Modelo& m, Pulso p) {
    for (int paso = 0; paso < 12; ++paso) {
        const Comienzo z = m.En(p.ts);
        const Fase f = m.En(z, p.te);
        const double resto = m.P - f.u;
        const double D = std::exp(-m.g * resto);
        const double ve = m.Vp * f.s - m.Vd;
        const double G1 = m.R(z, f);
        const double G2 = m.Vp * f.ds + ve * std::expm1(-m.g * resto);
        const double a11 = -(m.dW(z) * f.e + z.J * m.Caida(f, 1)), a12 = m.dR(z, f);
        const double a21 = -m.g * ve * D - m.Vp * z.c, a22 = m.Vp * f.c * D + m.g * ve * D;
        const double det = a11 * a22 - a12 * a21;
        const double dts = (G2 * a12 - G1 * a22) / det;
        const double dte = (G1 * a21 - G2 * a11) / det;
        p.ts += dts;
        p.te += dte;
        if (!(p.ts > m.theta_min && p.ts < Pi / 2 && p.te > p.ts && p.te < Pi))
            return std::nullopt;
        if (std::fabs(dts) <= 1e-10 && std::fabs(dte) <= 1e-10)
            return p;
    }
    return std::nullopt;
}

Pulso PulsoDeRegimen(const Modelo& m, const Pulso& desde) {
    if (const std::optional<Pulso> p = PulsoPorNewton(m, desde))
        return *p;
    double te = desde.te;
    // F(θs) = v al volver, un periodo después, menos v al empezar: positiva en asin(Vd/Vp),
    // donde el pulso empieza con el condensador descargado, y negativa en π/2, donde empieza
    // en el pico de la fuente y no puede volver más arriba.
    const auto F = [&](double ts) {
        const Comienzo z = m.En(ts);
        te = FinDelPulso(m, z, te);
        const Fase f = m.En(z, te);
        const double ve = m.Vp * f.s - m.Vd;
        const double resto = m.P - f.u;
        const double D = std::exp(-m.g * resto);
        // dθe/dθs, de derivar W(θe) = J·e^{−Δ/q}.
        const double dte = (m.dW(z) * f.e + z.J * m.Caida(f, 1)) / m.dR(z, f);
        return ValorYDerivada{m.Vp * f.ds + ve * std::expm1(-m.g * resto),
                              m.Vp * f.c * dte * D - m.g * ve * D * (1 - dte) - m.Vp * z.c};
    };
    const double ts = RaizEntre(m.theta_min, Pi / 2, desde.ts, F);
    te = FinDelPulso(m, m.En(ts), te);
    return {ts, te};
}

// La integral de la corriente y la de su cuadrado en un pulso, en unidades de R(θ).
struct Integrales {
    double de_R = 0, de_R2 = 0;
};

Integrales IntegralesDelPulso(const Modelo& m, const Comienzo& z, double te) {
    const double ts = z.ts, J = z.J;
    const double D = te - ts;
    Integrales s;
    // Con q del orden del pulso o más, R es suave en todo él: Gauss-Legendre. Más corto, la
    // caída e^{−u/q} del comienzo es empinada y se integra en cerrado, donde R ya no es una
    // resta de cifras parecidas.
    if (m.q >= D / 8) {
        const double centro = (ts + te) / 2, medio = D / 2;
        for (std::size_t j = 0; j < NodosGL.size(); ++j)
            for (const double lado : {-1.0, 1.0}) {
                const double y = m.R(z, m.En(z, centro + lado * medio * NodosGL[j]));
                s.de_R += PesosGL[j] * medio * y;
                s.de_R2 += PesosGL[j] * medio * y * y;
            }
        return s;
    }
    const double ss = z.s, cs = z.c, se = std::sin(te), ce = std::cos(te);
    const double q = m.q, a = m.a, b = m.b, k = m.k;
    const double E = std::exp(-D / q);
    const double uno = D * UnoMenosExpSobre(D / q);  // ∫ e^{−u/q}
    const double S1 = a * (cs - ce) + b * (se - ss); // ∫ a·sin + b·cos
    const double s2 = D / 2 - (se * ce - ss * cs) / 2;
    const double c2 = D / 2 + (se * ce - ss * cs) / 2;
    const double sc = (se * se - ss * ss) / 2;
    const double Is = q * ((ss + q * cs) - E * (se + q * ce)) / (1 + q * q);
    const double Ic = q * (E * (q * se - ce) - (q * ss - cs)) / (1 + q * q);
    const double W1 = S1 - k * D;
    const double W2 = a * a * s2 + b * b * c2 + 2 * a * b * sc - 2 * k * S1 + k * k * D;
    const double WE = a * Is + b * Ic - k * uno;
    const double E2 = D * UnoMenosExpSobre(2 * D / q); // ∫ e^{−2u/q}
    s.de_R = W1 - J * uno;
    s.de_R2 = std::max(0.0, W2 - 2 * J * WE + J * J * E2);
    return s;
}

bool Positivo(double x) { return std::isfinite(x) && x > 0; }

Modelo ModeloDe(const CircuitoRectificado& c) {
    Modelo m{};
    const double w = 2 * Pi * c.f;
    const double wC = w * c.C * 1e-6;
    const double beta = 1 / (wC * c.Rs);
    const double gamma = 1 / (wC * c.RL);
    m.Vp = std::numbers::sqrt2 * c.E;
    m.Vd = c.rectificador.diodos * CaidaDelDiodo;
    m.P = 2 * Pi / c.rectificador.pulsos;
    m.q = 1 / (beta + gamma);
    m.g = gamma;
    m.r = beta * m.q;
    const double qq = 1 + m.q * m.q;
    m.a = m.Vp * (m.q + m.g) / qq;
    m.b = m.Vp * m.r / qq;
    m.k = m.g * m.Vd;
    m.corriente = wC * m.r;
    m.theta_min = std::asin(m.Vd / m.Vp);
    return m;
}

// Un C, un Rs o una RL tan extremos que las constantes del modelo no caben en un doble, o un
// Rs tanto mayor que RL que v, del orden de ρ·Vp, sale de restar términos del orden de Vp: con
// ρ = RL/(Rs + RL) de 1e-6, se pierden seis de las dieciséis cifras.
constexpr double DivisorMinimo = 1e-6;

bool EnEscala(const Modelo& m) {
    for (const double x : {m.Vp, m.q, m.g, m.r, m.a, m.b, m.k, m.corriente, 1 + m.q * m.q})
        if (!std::isfinite(x))
            return false;
    return m.q > 0 && m.r >= DivisorMinimo;
}

// Por dónde empezar cuando no se sabe nada: el pulso empieza donde la fuente alcanza lo que
// dejó una descarga de casi todo el periodo desde el pico.
Pulso PulsoInicial(const Modelo& m) {
    const double vs = (m.Vp - m.Vd) * std::exp(-m.g * m.P * 0.8);
    const double ts = std::clamp(std::asin(std::min(1.0, (vs + m.Vd) / m.Vp)), m.theta_min, Pi / 2);
    return {ts, Pi - ts};
}

struct Resuelto {
    SolucionDelRectificador solucion;
    Pulso pulso{};
};

FallaDelRectificador Validar(const CircuitoRectificado& c) {
    const Rectificador& t = c.rectificador;
    const bool tipo =
        t.diodos >= 0 && (t.pulsos == 1 || t.pulsos == 2) && (t.mitades == 1 || t.mitades == 2);
    if (!(tipo && Positivo(c.f) && Positivo(c.E) && Positivo(c.Rs) && Positivo(c.C) &&
          Positivo(c.RL)))
        return FallaDelRectificador::DatoInvalido;
    return FallaDelRectificador::Ninguna;
}

// Solo la continua: lo que la búsqueda de las espiras pregunta en cada intento.
struct Continua {
    bool hay = false;
    double Vcc_carga = 0;
    Pulso pulso{};
};

double MediaDeV(const Modelo& m, const Pulso& p) {
    const Comienzo z = m.En(p.ts);
    const Fase f = m.En(z, p.te);
    const double D = f.u;
    const double q = m.q;
    const double conduccion = m.r * (m.Vp * (-f.dc - q * f.ds) / (1 + q * q) - m.Vd * D) +
                              q * z.J * D * UnoMenosExpSobre(D / q);
    const double ve = m.Vp * f.s - m.Vd;
    const double resto = m.P - D;
    const double descarga = ve * resto * UnoMenosExpSobre(m.g * resto);
    return (conduccion + descarga) / m.P;
}

Continua ContinuaDe(const CircuitoRectificado& c, const std::optional<Pulso>& desde) {
    Continua r;
    if (Validar(c) != FallaDelRectificador::Ninguna)
        return r;
    const Modelo m = ModeloDe(c);
    if (!EnEscala(m) || !(m.Vp > m.Vd))
        return r;
    r.pulso = PulsoDeRegimen(m, desde.value_or(PulsoInicial(m)));
    r.Vcc_carga = MediaDeV(m, r.pulso);
    r.hay = std::isfinite(r.Vcc_carga);
    return r;
}

Resuelto Resolver(const CircuitoRectificado& c, const std::optional<Pulso>& desde) {
    Resuelto r;
    SolucionDelRectificador& s = r.solucion;
    s.falla = Validar(c);
    if (s.falla != FallaDelRectificador::Ninguna)
        return r;
    const Modelo m = ModeloDe(c);
    if (!EnEscala(m)) {
        s.falla = FallaDelRectificador::FueraDeEscala;
        return r;
    }
    s.pico = m.Vp;
    s.diodos = m.Vd;
    if (!(m.Vp > m.Vd)) {
        s.falla = FallaDelRectificador::PicoBajoLosDiodos;
        return r;
    }
    const Pulso p = PulsoDeRegimen(m, desde.value_or(PulsoInicial(m)));
    r.pulso = p;
    const Comienzo z = m.En(p.ts);
    // El pico de la corriente, donde dR = 0; el mínimo de v antes de él y el máximo después,
    // donde dv = 0: la corriente iguala la de la carga.
    const double tpico = RaizEntre(p.ts, p.te, (p.ts + p.te) / 2, [&](double t) {
        const Fase f = m.En(z, t);
        return ValorYDerivada{m.dR(z, f), m.d2R(z, f)};
    });
    const Fase pico = m.En(z, tpico);
    const bool sube = m.dv(z, pico) > 0;
    const double tmin = sube ? RaizEntre(p.ts, tpico, (p.ts + tpico) / 2,
                                         [&](double t) {
                                             const Fase f = m.En(z, t);
                                             return ValorYDerivada{-m.dv(z, f), -m.d2v(z, f)};
                                         })
                             : p.ts;
    const double tmax = sube ? RaizEntre(tpico, p.te, (tpico + p.te) / 2,
                                         [&](double t) {
                                             const Fase f = m.En(z, t);
                                             return ValorYDerivada{m.dv(z, f), m.d2v(z, f)};
                                         })
                             : p.ts;
    const Integrales in = IntegralesDelPulso(m, z, p.te);
    const Rectificador& t = c.rectificador;

    RegimenDelRectificador g;
    g.Vcc_carga = MediaDeV(m, p);
    // v no baja de cero: la descarga tiende a cero y la carga parte de la fuente sobre los
    // diodos; un negativo sería el redondeo.
    g.Vcc_minima = std::max(0.0, m.v(z, m.En(z, tmin)));
    g.rizado = std::max(0.0, m.v(z, m.En(z, tmax)) - g.Vcc_minima);
    g.I_pico = m.corriente * m.R(z, pico);
    g.I_media = m.corriente * in.de_R / m.P;
    // En un periodo de red hay tantos pulsos como dice el tipo, y cada mitad de la toma
    // central lleva uno de los dos.
    g.I_rms = m.corriente * std::sqrt(in.de_R2 * t.pulsos / t.mitades / (2 * Pi));
    g.VA = c.E * g.I_rms * t.mitades;
    g.conduccion = (p.te - p.ts) * 180 / Pi;
    for (const double x :
         {g.Vcc_carga, g.rizado, g.Vcc_minima, g.I_pico, g.I_rms, g.I_media, g.VA, g.conduccion})
        if (!std::isfinite(x)) {
            s.falla = FallaDelRectificador::FueraDeEscala;
            return r;
        }
    s.regimen = g;
    return r;
}

// La serie E6 en décimos: cada valor es un entero por una potencia de diez, que se escribe sin
// redondeos de más.
constexpr std::array<int, 6> SerieE6{10, 15, 22, 33, 47, 68};

double ValorE6(int cual, int decada) {
    // SerieE6[cual]·10^(decada − 1)
    const int e = decada - 1;
    double potencia = 1;
    for (int j = 0; j < std::abs(e); ++j)
        potencia *= 10;
    return e >= 0 ? SerieE6[cual] * potencia : SerieE6[cual] / potencia;
}

// La cumbre de la continua en [1, hasta], por sección áurea sobre los enteros, para decir hasta
// dónde llega; falta guarda la mayor que ve.
template <typename Falta> void Cumbre(Falta& falta, int hasta) {
    int lo = 1, hi = hasta;
    while (hi - lo > 3) {
        const int m1 = lo + static_cast<int>((hi - lo) * 0.381966);
        const int m2 = hi - static_cast<int>((hi - lo) * 0.381966);
        if (falta(m1) < falta(m2))
            lo = m1 + 1;
        else
            hi = m2 - 1;
    }
    for (int N = lo; N <= hi; ++N)
        falta(N);
}

} // namespace

constexpr std::string_view TextoDatoInvalido =
    "algún dato del rectificador no es un número positivo";
constexpr std::string_view TextoFueraDeEscala =
    "el condensador, la resistencia del bobinado o la de la carga están tan lejos de los de "
    "un transformador que el régimen no se puede calcular";

SolucionDelRectificador RegimenPermanente(const CircuitoRectificado& circuito) {
    return Resolver(circuito, std::nullopt).solucion;
}

std::optional<double> CondensadorElegido(const Rectificador& rectificador, double f, double Vcc,
                                         double Icc) {
    if (!(Positivo(f) && Positivo(Vcc) && Positivo(Icc) && rectificador.pulsos > 0))
        return std::nullopt;
    const double minimo = Icc / (rectificador.pulsos * f * RizadoDelCondensadorElegido * Vcc) * 1e6;
    if (!Positivo(minimo))
        return std::nullopt;
    // Un mínimo que es uno de la serie salvo el redondeo de la cuenta lo elige a él.
    const double pedido = minimo * (1 - 1e-12);
    const int decada = static_cast<int>(std::floor(std::log10(pedido)));
    for (int d = decada; d <= decada + 1; ++d)
        for (int j = 0; j < static_cast<int>(SerieE6.size()); ++j)
            if (const double valor = ValorE6(j, d); valor >= pedido && std::isfinite(valor))
                return valor;
    return std::nullopt;
}

EspirasDelRectificado EspirasParaVcc(const PedidoRectificado& pedido, double voltios_por_espira,
                                     const ResistenciaConEspiras& resistencia, int desde) {
    EspirasDelRectificado r;
    const double e = voltios_por_espira;
    if (!(Positivo(pedido.f) && Positivo(pedido.Vcc) && Positivo(pedido.Icc) && Positivo(e))) {
        r.falla = FallaDelRectificador::DatoInvalido;
        return r;
    }
    r.C_elegido = !pedido.C.has_value();
    const std::optional<double> C =
        pedido.C ? pedido.C
                 : CondensadorElegido(pedido.rectificador, pedido.f, pedido.Vcc, pedido.Icc);
    if (!C || !Positivo(*C)) {
        r.falla = FallaDelRectificador::DatoInvalido;
        return r;
    }
    r.C = *C;
    const double RL = pedido.Vcc / pedido.Icc;
    const double Vd = pedido.rectificador.diodos * CaidaDelDiodo;
    const auto circuito = [&](int N) {
        return CircuitoRectificado{pedido.rectificador, pedido.f, N * e, resistencia(N), *C, RL};
    };
    std::optional<Pulso> ultimo;
    std::array<std::pair<int, double>, 4> vistos{};
    std::size_t siguiente = 0;
    // La continua con N espiras menos Vcc; −∞ si no hay régimen (la fuente no pasa los diodos).
    const auto falta = [&](int N) {
        for (const auto& [n, valor] : vistos)
            if (n == N)
                return valor;
        const Continua c = ContinuaDe(circuito(N), ultimo);
        double valor = -HUGE_VAL;
        if (c.hay) {
            ultimo = c.pulso;
            if (c.Vcc_carga > r.Vcc_mayor || r.espiras_del_mayor == 0) {
                r.Vcc_mayor = c.Vcc_carga;
                r.espiras_del_mayor = N;
            }
            valor = c.Vcc_carga - pedido.Vcc;
        }
        vistos[siguiente++ % vistos.size()] = {N, valor};
        return valor;
    };
    const auto inalcanzable = [&](int hasta) {
        r.falla = FallaDelRectificador::VccInalcanzable;
        Cumbre(falta, hasta);
        return r;
    };
    // Con menos espiras que estas, ni el pico menos los diodos llega a Vcc, y la continua a
    // plena carga siempre queda bajo ese pico.
    const double piso = std::floor((pedido.Vcc + Vd) / (std::numbers::sqrt2 * e)) + 1;
    if (!(piso <= EspirasMaximas)) {
        r.falla = FallaDelRectificador::DemasiadasEspiras;
        return r;
    }
    // bajo: el mayor probado que no llega (o piso − 1, que no llega); alto: el menor probado
    // que llega. Se empieza por las espiras de la ronda anterior, si las hay, que casi siempre
    // son las de esta o su vecina.
    int bajo = static_cast<int>(piso) - 1;
    double f_bajo = -HUGE_VAL;
    std::optional<std::pair<int, double>> alto;
    std::optional<std::pair<int, double>> anterior; // el bajo de antes, para la secante
    int N = std::max(static_cast<int>(piso), std::min(desde, EspirasMaximas));
    bool repetido = false; // los dos últimos intentos cayeron del mismo lado
    bool ultimo_llego = false;
    for (int intento = 0; intento < 200; ++intento) {
        const double fN = falta(N);
        const bool llega = fN >= 0;
        repetido = intento > 0 && llega == ultimo_llego;
        ultimo_llego = llega;
        if (llega) {
            alto = {N, fN};
        } else {
            if (bajo >= piso)
                anterior = {bajo, f_bajo};
            bajo = N;
            f_bajo = fN;
        }
        if (alto && alto->first == bajo + 1)
            break;
        double x;
        if (alto && bajo >= piso) {
            // Secante entre los dos lados; bisección si cae dos veces del mismo lado.
            x = repetido ? (bajo + alto->first) / 2.0
                         : bajo - f_bajo * (alto->first - bajo) / (alto->second - f_bajo);
        } else if (alto) {
            // Llega ya con las de la ronda anterior: ¿y con una menos? Si también, desde el piso.
            x = repetido ? piso : alto->first - 1;
        } else if (anterior) {
            const double pendiente = (f_bajo - anterior->second) / (bajo - anterior->first);
            if (!(pendiente > 0))
                return inalcanzable(bajo + 1); // la continua ya no sube con las espiras
            // Sin pasar del doble de las espiras: la secante de una curva que se aplana se va
            // lejos, la de una que baja no tiene fin.
            x = std::min(bajo - f_bajo / pendiente, 2.0 * bajo + 1);
        } else {
            // Con un solo punto, la pendiente de ahí: la de la espira siguiente.
            x = bajo + 1;
        }
        if (!std::isfinite(x))
            x = alto ? (bajo + alto->first) / 2.0 : 2.0 * bajo;
        const double techo = alto ? alto->first - 1 : static_cast<double>(EspirasMaximas) + 1;
        N = static_cast<int>(std::clamp(std::ceil(x), bajo + 1.0, techo));
        if (N > EspirasMaximas) {
            r.falla = FallaDelRectificador::DemasiadasEspiras;
            return r;
        }
    }
    if (!(alto && alto->first == bajo + 1))
        return inalcanzable(bajo + 1);
    r.espiras = alto->first;
    const CircuitoRectificado final = circuito(r.espiras);
    const Resuelto con = Resolver(final, ultimo);
    if (!con.solucion.regimen) {
        r.falla = con.solucion.falla;
        return r;
    }
    r.E = final.E;
    r.Rs = final.Rs;
    r.regimen = *con.solucion.regimen;
    return r;
}

std::string MensajeDe(const SolucionDelRectificador& s, const Formato& formato) {
    switch (s.falla) {
    case FallaDelRectificador::Ninguna:
        return {};
    case FallaDelRectificador::PicoBajoLosDiodos:
        return fmt::format(FMT_COMPILE("la tensión de pico del bobinado ({} V) no alcanza la caída "
                                       "de los diodos ({} V)"),
                           EscribirCifra(s.pico, Escritura::Cifras4, formato),
                           EscribirCifra(s.diodos, Escritura::Cifras4, formato));
    case FallaDelRectificador::FueraDeEscala:
        return std::string(TextoFueraDeEscala);
    case FallaDelRectificador::DatoInvalido:
    case FallaDelRectificador::VccInalcanzable:
    case FallaDelRectificador::DemasiadasEspiras:
        break;
    }
    return std::string(TextoDatoInvalido);
}

std::string MensajeDe(const EspirasDelRectificado& e, const PedidoRectificado& pedido,
                      const Formato& formato) {
    switch (e.falla) {
    case FallaDelRectificador::Ninguna:
        return {};
    case FallaDelRectificador::VccInalcanzable:
        return fmt::format(
            FMT_COMPILE("con ninguna cantidad de espiras la tensión continua a plena carga llega "
                        "a {} V: a lo sumo da {} V, con {} espiras"),
            EscribirCifra(pedido.Vcc, Escritura::Cifras4, formato),
            EscribirCifra(e.Vcc_mayor, Escritura::Cifras4, formato), e.espiras_del_mayor);
    case FallaDelRectificador::DemasiadasEspiras:
        return fmt::format(FMT_COMPILE("harían falta más de {} espiras"), EspirasMaximas);
    case FallaDelRectificador::FueraDeEscala:
        return std::string(TextoFueraDeEscala);
    case FallaDelRectificador::PicoBajoLosDiodos:
    case FallaDelRectificador::DatoInvalido:
        break;
    }
    return std::string(TextoDatoInvalido);
}
