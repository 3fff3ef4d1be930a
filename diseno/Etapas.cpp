#include "Etapas.h"

#include <cmath>
#include <limits>
#include <numbers>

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

// Los bobinados en capas sobre la lengüeta, cada uno en todo el alto de la ventana: el
// primario contra la lengüeta y los secundarios encima, en su orden. La espira media de cada
// uno rodea la lengüeta y la pila, 2(a + b), a mitad de su espesor.
class CapasDelCobre {
public:
    CapasDelCobre(const NucleoDeBobinados& n, const Geometria& g)
        : n_(n), alto_(V(g.ventana_alto)), vuelta_(2 * (V(g.a) + V(g.b))) {
        // La corriente de carga del primario, la que piden los secundarios por su relación de
        // espiras: la misma que P/V1, sin el redondeo de las cifras de la hoja.
        for (std::size_t k = 1; k < n.bobinados.size(); ++k) {
            const BobinadoDelNucleo& s = n.bobinados[k];
            carga1_ += s.m * V(s.I) * V(s.N) / N1();
        }
        // Lo que hay bajo cada bobinado con las espiras de la hoja, y el primario, no cambian
        // mientras se compensa un secundario: se cuentan una vez.
        double t = 0;
        debajo_.reserve(n.bobinados.size());
        for (std::size_t k = 0; k < n.bobinados.size(); ++k) {
            debajo_.push_back(t);
            t += Espesor(k, V(Bobinado(k).N));
        }
        r1_ = R75(0, N1());
    }

    const BobinadoDelNucleo& Bobinado(std::size_t k) const { return n_.bobinados[k]; }
    double N1() const { return V(Bobinado(0).N); }

    // El espesor del bobinado k con esas espiras en cada mitad.
    double Espesor(std::size_t k, double espiras) const {
        const BobinadoDelNucleo& b = Bobinado(k);
        return b.m * espiras * b.alambre.seccion / (FactorDeCobre * alto_);
    }
    // Lo que hay bajo el bobinado k con las espiras de la hoja.
    double Debajo(std::size_t k) const { return debajo_[k]; }
    double EspiraMedia(std::size_t k, double espiras) const {
        return vuelta_ + std::numbers::pi * (2 * Debajo(k) + Espesor(k, espiras));
    }
    double LargoDeAlambre(std::size_t k, double espiras) const {
        return Bobinado(k).m * espiras * EspiraMedia(k, espiras) / 1000;
    }
    double R20(std::size_t k, double espiras) const {
        return Resistividad20 * LargoDeAlambre(k, espiras) / Bobinado(k).alambre.seccion;
    }
    double R75(std::size_t k, double espiras) const {
        return R20(k, espiras) * (1 + Alfa20 * (TemperaturaDelCobre - TemperaturaDeLaResistividad));
    }
    double R1() const { return r1_; }
    // La caída en cada mitad del secundario k a plena carga, con esas espiras por mitad: la
    // de su propia resistencia y la del primario, que lleva además la corriente que piden
    // las espiras agregadas. Sin reactancia de dispersión.
    double Caida(std::size_t k, double espiras) const {
        const BobinadoDelNucleo& s = Bobinado(k);
        const double I = V(s.I);
        return I * R75(k, espiras) / s.m +
               (espiras / N1()) * R1() * (carga1_ + s.m * I * (espiras - V(s.N)) / N1());
    }
    // Vista desde el secundario k: la suya y la del primario referida a él.
    double Req(std::size_t k) const {
        const BobinadoDelNucleo& s = Bobinado(k);
        const double relacion = V(s.N) / N1();
        return R75(k, V(s.N)) / s.m + R1() * relacion * relacion;
    }
    double TensionACarga(std::size_t k, double espiras) const {
        const BobinadoDelNucleo& s = Bobinado(k);
        return V(s.V) * espiras / V(s.N) - Caida(k, espiras);
    }

private:
    const NucleoDeBobinados& n_;
    double alto_, vuelta_;
    double carga1_ = 0;
    std::vector<double> debajo_;
    double r1_ = 0;
};

// N = N_k·(V + dV(N))/V, desde N_k: con N espiras la tensión en vacío sube en la misma
// proporción, y a plena carga queda V. La caída crece con N, así que se aproxima desde N_k.
PuntoFijo Compensar(const CapasDelCobre& capas, std::size_t k) {
    const double N = V(capas.Bobinado(k).N);
    const double tension = V(capas.Bobinado(k).V);
    return BuscarPuntoFijo(N,
                           [&](double n) { return N * (tension + capas.Caida(k, n)) / tension; });
}

SalidaDeSecundario SalidaDe(const CapasDelCobre& capas, std::size_t k) {
    const BobinadoDelNucleo& b = capas.Bobinado(k);
    const double N = V(b.N);
    const double tension = V(b.V);
    // La continua de un rectificado es el pico de la alterna menos sus diodos.
    const auto continua = [&](double carga) -> Cifra {
        if (!b.rectificado)
            return std::nullopt;
        return Finita(std::numbers::sqrt2 * carga - b.diodos * CaidaDelDiodo);
    };
    SalidaDeSecundario s;
    s.Req = Finita(capas.Req(k));
    const double dV = capas.Caida(k, N);
    s.dV = Finita(dV);
    // Las espiras de la hoja dan V en vacío: a plena carga queda V menos la caída.
    if (dV < tension) {
        const double carga = tension - dV;
        s.V_carga = Finita(carga);
        s.regulacion = Finita(100 * dV / carga);
        s.Vcc_carga = continua(carga);
    }
    const PuntoFijo c = Compensar(capas, k);
    s.compensacion = c.estado;
    if (c.estado == Compensacion::Converge) {
        const double porMitad = std::ceil(c.valor);
        s.N_compensado = Finita(c.valor);
        s.V_vacio = Finita(tension * c.valor / N);
        s.V_vacio_espiras = Finita(tension * porMitad / N);
        const double carga = capas.TensionACarga(k, porMitad);
        s.V_carga_espiras = Finita(carga);
        s.Vcc_carga_espiras = continua(carga);
    }
    return s;
}

} // namespace

Cifra DiametroMetrico(double seccion) {
    for (const double d : DiametrosMetricos) {
        if (std::numbers::pi * d * d / 4 >= seccion)
            return d;
    }
    return std::nullopt;
}

AlambreDeBobinado ElegirAlambre(Cifra S, Cifra SN, std::string_view AWG, SistemaDeAlambre sistema) {
    AlambreDeBobinado w;
    w.S = S;
    w.SN = SN;
    w.AWG = AWG;
    w.d_metrico = DiametroMetrico(V(S));
    w.seccion = V(SN);
    if (sistema == SistemaDeAlambre::Metrico) {
        if (w.d_metrico)
            w.seccion = std::numbers::pi * *w.d_metrico * *w.d_metrico / 4;
        else
            w.sin_metrico = true;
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

Ajuste CalcularAjuste(const NucleoDeBobinados& n, const Geometria& g) {
    const double Wa = V(g.ventana_ancho) * V(g.ventana_alto);
    double Acu = 0;
    for (const BobinadoDelNucleo& b : n.bobinados)
        Acu += b.m * V(b.N) * b.alambre.seccion;
    const double Ku = Acu / Wa;
    Ajuste r{Finita(Wa), Finita(Acu), Finita(Ku), false};
    r.cabe = r.Ku && *r.Ku <= FactorDeCobre;
    return r;
}

Cobre CalcularCobre(const NucleoDeBobinados& n, const Geometria& g) {
    const CapasDelCobre capas(n, g);
    Cobre r;
    r.bobinados.reserve(n.bobinados.size());
    double Pcu = 0;
    for (std::size_t k = 0; k < n.bobinados.size(); ++k) {
        const BobinadoDelNucleo& b = n.bobinados[k];
        const double N = V(b.N);
        CobreDeBobinado c;
        c.t = Finita(capas.Espesor(k, N));
        c.MLT = Finita(capas.EspiraMedia(k, N));
        c.largo = Finita(capas.LargoDeAlambre(k, N));
        c.R_20 = Finita(capas.R20(k, N));
        const double R = capas.R75(k, N);
        c.R_75 = Finita(R);
        c.masa = Finita(DensidadDelCobre * b.alambre.seccion * capas.LargoDeAlambre(k, N));
        // Cada mitad lleva I con la resistencia de su mitad: m·I²·(R/m).
        Pcu += V(b.I) * V(b.I) * R;
        if (k == 0) {
            c.espiras = Finita(std::ceil(N));
        } else {
            c.salida = SalidaDe(capas, k);
            if (c.salida->N_compensado)
                c.espiras = Finita(b.m * std::ceil(*c.salida->N_compensado));
        }
        r.bobinados.push_back(std::move(c));
    }
    r.Pcu = Finita(Pcu);
    return r;
}

double TensionACargaCon(const NucleoDeBobinados& n, const Geometria& g, std::size_t k,
                        double espiras) {
    return CapasDelCobre(n, g).TensionACarga(k, espiras);
}

Hierro CalcularHierro(const NucleoDeBobinados& n, const Geometria& g, const FilaAcero& acero) {
    const double a = V(g.a);
    const double b = V(g.b);
    // La chapa menos sus dos ventanas, por la pila; g/cm³ = 1e-6 kg/mm³.
    const double area =
        AnchoExterior(g) * AltoExterior(g) - 2 * V(g.ventana_ancho) * V(g.ventana_alto);
    const double masa = DensidadDelAcero * 1e-6 * FactorDeApilado * area * b;
    // La sección de hierro de la lengüeta, en m².
    const double N1 = V(n.bobinados.front().N);
    const double B = n.V1 / (FactorDeFaraday * n.f * N1 * FactorDeApilado * a * b * 1e-6);
    const double Pfe = acero.perdida_W_kg *
                       std::pow(B / InduccionDeReferencia, ExponenteDeInduccion) *
                       std::pow(n.f / FrecuenciaDeReferencia, ExponenteDeFrecuencia) * masa;
    return {Finita(masa), Finita(B), Finita(Pfe)};
}

Calor CalcularCalor(const NucleoDeBobinados& n, const Geometria& g, const Cobre& cobre,
                    const Hierro& hierro, const FilaClase& clase, double ambiente) {
    double espesor = 0;
    for (const CobreDeBobinado& c : cobre.bobinados)
        espesor += V(c.t);
    const double P = V(n.P);
    const double perdidas = V(cobre.Pcu) + V(hierro.Pfe);
    const double rendimiento = 100 * P / (P + perdidas);
    // La caja que encierra chapa y bobinados: la chapa de frente, y de fondo la pila con los
    // bobinados que sobresalen de ella por los dos lados.
    const double ancho = AnchoExterior(g);
    const double alto = AltoExterior(g);
    const double fondo = V(g.b) + 2 * espesor;
    const double superficie = 2 * (ancho * alto + ancho * fondo + alto * fondo) / 100;
    const double dT =
        CoeficienteDeCalentamiento * std::pow(perdidas / superficie, ExponenteDeCalentamiento);
    Calor r{Finita(perdidas), Finita(rendimiento),   Finita(superficie),
            Finita(dT),       Finita(ambiente + dT), false};
    r.dentro_de_clase = r.T_bobinado && *r.T_bobinado <= clase.limite_C;
    return r;
}
