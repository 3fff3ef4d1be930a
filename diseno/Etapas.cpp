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

// Los dos bobinados con n espiras en el secundario. Cada uno ocupa todo el alto de la
// ventana; el primario va contra la lengüeta y el secundario encima. La espira media rodea
// la lengüeta y la pila, 2(a + b), a mitad del espesor propio.
struct Bobinados {
    double t1, t2, MLT1, MLT2, largo1, largo2, R1_20, R2_20, R1_75, R2_75, Req;
};

Bobinados BobinadosCon(const DatosDetalle& e, const Geometria& g, const Alambres& w, double n) {
    Bobinados r;
    const double alto = V(g.ventana_alto);
    const double vuelta = 2 * (V(g.a) + V(g.b));
    r.t1 = e.N1 * w.seccion1 / (FactorDeCobre * alto);
    r.t2 = n * w.seccion2 / (FactorDeCobre * alto);
    r.MLT1 = vuelta + std::numbers::pi * r.t1;
    r.MLT2 = vuelta + std::numbers::pi * (2 * r.t1 + r.t2);
    r.largo1 = e.N1 * r.MLT1 / 1000;
    r.largo2 = n * r.MLT2 / 1000;
    r.R1_20 = Resistividad20 * r.largo1 / w.seccion1;
    r.R2_20 = Resistividad20 * r.largo2 / w.seccion2;
    const double caliente = 1 + Alfa20 * (TemperaturaDelCobre - TemperaturaDeLaResistividad);
    r.R1_75 = r.R1_20 * caliente;
    r.R2_75 = r.R2_20 * caliente;
    // Sin reactancia de dispersión, la caída es la de las resistencias referidas al
    // secundario.
    const double relacion = n / e.N1;
    r.Req = r.R2_75 + r.R1_75 * relacion * relacion;
    return r;
}

// N2c = N2·(V2 + I2·Req(N2c))/V2: con N2c espiras, la tensión en vacío sube en la misma
// proporción, y a plena carga queda V2. Req crece con N2c, así que se aproxima desde N2.
PuntoFijo CompensarN2(const DatosDetalle& e, const Geometria& g, const Alambres& w) {
    return BuscarPuntoFijo(
        e.N2, [&](double n) { return e.N2 * (e.V2 + e.I2 * BobinadosCon(e, g, w, n).Req) / e.V2; });
}

} // namespace

Cifra DiametroMetrico(double seccion) {
    for (const double d : DiametrosMetricos) {
        if (std::numbers::pi * d * d / 4 >= seccion)
            return d;
    }
    return std::nullopt;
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

Geometria GeometriaAMedida(const DatosDetalle& e) {
    const double a = 10 * e.L;
    return {ChapaAMedida, Finita(a), Finita(a * AnchoAMedidaEnLenguetas),
            Finita(a * AltoAMedidaEnLenguetas), Finita(a)};
}

Geometria GeometriaDeChapa(const FilaChapa& chapa, const DatosDetalle& e) {
    // S en cm², a en mm: la pila que da 100·S mm² de sección.
    const double b = std::ceil(100 * e.S / chapa.a_mm);
    return {chapa.Nombre, Finita(chapa.a_mm), Finita(chapa.ancho_mm), Finita(chapa.alto_mm),
            Finita(b)};
}

Alambres ElegirAlambres(const DatosDetalle& e, SistemaDeAlambre sistema) {
    Alambres w;
    w.d1_metrico = DiametroMetrico(e.S1);
    w.d2_metrico = DiametroMetrico(e.S2);
    w.seccion1 = e.SN1;
    w.seccion2 = e.SN2;
    if (sistema == SistemaDeAlambre::Metrico) {
        const auto seccion = [](const Cifra& d, double awg) {
            return d ? std::numbers::pi * *d * *d / 4 : awg;
        };
        w.seccion1 = seccion(w.d1_metrico, e.SN1);
        w.seccion2 = seccion(w.d2_metrico, e.SN2);
        w.awg1_sin_metrico = !w.d1_metrico;
        w.awg2_sin_metrico = !w.d2_metrico;
    }
    return w;
}

Ajuste CalcularAjuste(const DatosDetalle& e, const Geometria& g, const Alambres& w) {
    const double Wa = V(g.ventana_ancho) * V(g.ventana_alto);
    const double Acu = e.N1 * w.seccion1 + e.N2 * w.seccion2;
    const double Ku = Acu / Wa;
    Ajuste r{Finita(Wa), Finita(Acu), Finita(Ku), false};
    r.cabe = r.Ku && *r.Ku <= FactorDeCobre;
    return r;
}

double V2EnVacioCon(const DatosDetalle& e, double n) { return e.V2 * n / e.N2; }

double V2ACargaCon(const DatosDetalle& e, const Geometria& g, const Alambres& w, double n) {
    return V2EnVacioCon(e, n) - e.I2 * BobinadosCon(e, g, w, n).Req;
}

Cobre CalcularCobre(const DatosDetalle& e, const Geometria& g, const Alambres& w) {
    const Bobinados b = BobinadosCon(e, g, w, e.N2);
    Cobre r;
    r.t1 = Finita(b.t1);
    r.t2 = Finita(b.t2);
    r.MLT1 = Finita(b.MLT1);
    r.MLT2 = Finita(b.MLT2);
    r.largo1 = Finita(b.largo1);
    r.largo2 = Finita(b.largo2);
    r.R1_20 = Finita(b.R1_20);
    r.R2_20 = Finita(b.R2_20);
    r.R1_75 = Finita(b.R1_75);
    r.R2_75 = Finita(b.R2_75);
    r.Pcu = Finita(e.I1 * e.I1 * b.R1_75 + e.I2 * e.I2 * b.R2_75);
    r.masa1 = Finita(DensidadDelCobre * w.seccion1 * b.largo1);
    r.masa2 = Finita(DensidadDelCobre * w.seccion2 * b.largo2);
    r.Req = Finita(b.Req);
    const double dV = e.I2 * b.Req;
    r.dV = Finita(dV);
    // El N2 de la hoja da V2 en vacío: a plena carga queda V2 menos la caída.
    if (dV < e.V2) {
        r.V2_carga = Finita(e.V2 - dV);
        r.regulacion = Finita(100 * dV / (e.V2 - dV));
    }
    r.espiras1 = Finita(std::ceil(e.N1));

    const PuntoFijo c = CompensarN2(e, g, w);
    r.compensacion = c.estado;
    if (c.estado == Compensacion::Converge) {
        r.N2_compensado = Finita(c.valor);
        r.V2_vacio = Finita(V2EnVacioCon(e, c.valor));
        const double espiras2 = std::ceil(c.valor);
        r.espiras2 = Finita(espiras2);
        r.V2_vacio_espiras = Finita(V2EnVacioCon(e, espiras2));
        r.V2_carga_espiras = Finita(V2ACargaCon(e, g, w, espiras2));
    }
    return r;
}

Hierro CalcularHierro(const DatosDetalle& e, const Geometria& g, const FilaAcero& acero) {
    const double a = V(g.a);
    const double b = V(g.b);
    // La chapa menos sus dos ventanas, por la pila; g/cm³ = 1e-6 kg/mm³.
    const double area =
        AnchoExterior(g) * AltoExterior(g) - 2 * V(g.ventana_ancho) * V(g.ventana_alto);
    const double masa = DensidadDelAcero * 1e-6 * FactorDeApilado * area * b;
    // La sección de hierro de la lengüeta, en m².
    const double B = e.V1 / (FactorDeFaraday * e.f * e.N1 * FactorDeApilado * a * b * 1e-6);
    const double Pfe = acero.perdida_W_kg *
                       std::pow(B / InduccionDeReferencia, ExponenteDeInduccion) *
                       std::pow(e.f / FrecuenciaDeReferencia, ExponenteDeFrecuencia) * masa;
    return {Finita(masa), Finita(B), Finita(Pfe)};
}

Calor CalcularCalor(const DatosDetalle& e, const Geometria& g, const Cobre& cobre,
                    const Hierro& hierro, const FilaClase& clase, double ambiente) {
    return CalcularCalor(e.P, g, V(cobre.t1) + V(cobre.t2), V(cobre.Pcu), hierro, clase, ambiente);
}

Calor CalcularCalor(double P, const Geometria& g, double espesor, double Pcu, const Hierro& hierro,
                    const FilaClase& clase, double ambiente) {
    const double perdidas = Pcu + V(hierro.Pfe);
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
