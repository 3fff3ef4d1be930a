#include "Bobinados.h"

#include "Calculo.h"
#include "Escritura.h"
#include "Mensajes.h"
#include "TablaAWG.h"
#include "Utf8.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>
#include <numbers>

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

double V(const Cifra& c) { return c.value_or(NaN); }
Cifra Finita(double x) { return std::isfinite(x) ? Cifra(x) : std::nullopt; }

// Las constantes de la hoja: la sección del núcleo, S = 1,1·√P·1,15 cm²; las espiras,
// N = V/(4,4·10⁻⁴·f·S), de B = 10 000 G; y las densidades de corriente, 2,5 A/mm² hasta
// 5 mA y 3 A/mm² desde ahí. Con un solo secundario alterno, el diseño da las cifras de la
// hoja; una prueba lo comprueba con el cálculo mismo.
constexpr double FactorDeSeccion = 1.1 * 1.15;
constexpr double FactorDeEspiras = 4.4e-4;
constexpr double LimiteEntreDensidades = 0.005; // A
constexpr double DensidadMenor = 2.5;           // A/mm²
constexpr double DensidadMayor = 3;             // A/mm²

bool Positivo(double x) { return std::isfinite(x) && x > 0; }

AlambreDeBobinado AlambreDe(double corriente, SistemaDeAlambre sistema) {
    AlambreDeBobinado w;
    const double S =
        corriente / (corriente <= LimiteEntreDensidades ? DensidadMenor : DensidadMayor);
    w.S = Finita(S);
    for (const FilaAWG& fila : TablaAWG) {
        if (fila.Cota >= S) {
            w.SN = fila.Cota;
            w.AWG = fila.AWG;
            break;
        }
    }
    w.d_metrico = DiametroMetrico(S);
    w.seccion = V(w.SN);
    if (sistema == SistemaDeAlambre::Metrico) {
        if (w.d_metrico)
            w.seccion = std::numbers::pi * *w.d_metrico * *w.d_metrico / 4;
        else
            w.sin_metrico = true;
    }
    return w;
}

// Los números del núcleo que usan las etapas de la chapa, del hierro y del calor.
DatosDetalle DatosDelNucleo(const DisenoDeBobinados& d, const NucleoDeBobinados& n) {
    DatosDetalle e{};
    e.L = V(n.L);
    e.S = V(n.S);
    e.N1 = V(n.N1);
    e.I1 = V(n.I1);
    e.V1 = d.V1;
    e.f = d.f;
    e.P = V(n.P);
    return e;
}

// Los bobinados en capas sobre la lengüeta, el primario por dentro y los secundarios en su
// orden. espiras[k] son las de cada mitad del secundario k.
class Capas {
public:
    Capas(const ResultadoDeBobinados& r, const Geometria& g)
        : r_(r), alto_(V(g.ventana_alto)), vuelta_(2 * (V(g.a) + V(g.b))) {}

    double Espesor1() const {
        return V(r_.nucleo.N1) * r_.nucleo.alambre1.seccion / (FactorDeCobre * alto_);
    }
    double Espesor(std::size_t k, double espiras) const {
        const ResultadoDeSecundario& s = r_.secundarios[k];
        return s.m * espiras * s.alambre.seccion / (FactorDeCobre * alto_);
    }
    // La espira media de una capa que empieza a "debajo" mm de la lengüeta.
    double EspiraMedia(double debajo, double espesor) const {
        return vuelta_ + std::numbers::pi * (2 * debajo + espesor);
    }
    static double Resistencia(double espiras, double espiraMedia, double seccion) {
        const double caliente = 1 + Alfa20 * (TemperaturaDelCobre - TemperaturaDeLaResistividad);
        return Resistividad20 * espiras * espiraMedia / 1000 / seccion * caliente;
    }
    double R1() const {
        return Resistencia(V(r_.nucleo.N1), EspiraMedia(0, Espesor1()), r_.nucleo.alambre1.seccion);
    }
    // Lo que hay bajo el secundario k con las espiras de la hoja.
    double Debajo(std::size_t k) const {
        double t = Espesor1();
        for (std::size_t j = 0; j < k; ++j)
            t += Espesor(j, V(r_.secundarios[j].N));
        return t;
    }
    // De todo el secundario k con esas espiras en cada mitad.
    double Rk(std::size_t k, double espiras) const {
        const ResultadoDeSecundario& s = r_.secundarios[k];
        return Resistencia(s.m * espiras, EspiraMedia(Debajo(k), Espesor(k, espiras)),
                           s.alambre.seccion);
    }
    // La caída en cada mitad del secundario k a plena carga, con esas espiras por mitad: la
    // de su propia resistencia y la del primario, que lleva además la corriente que piden
    // las espiras agregadas.
    double Caida(std::size_t k, double espiras) const {
        const ResultadoDeSecundario& s = r_.secundarios[k];
        const double N1 = V(r_.nucleo.N1);
        const double I = V(s.I);
        return I * Rk(k, espiras) / s.m +
               (espiras / N1) * R1() * (V(r_.nucleo.I1) + s.m * I * (espiras - V(s.N)) / N1);
    }

private:
    const ResultadoDeBobinados& r_;
    double alto_, vuelta_;
};

// N = N_k·(V + dV(N))/V, desde N_k, como el N2 compensado de la hoja.
PuntoFijo Compensar(const Capas& capas, std::size_t k, double N, double tension) {
    return BuscarPuntoFijo(N,
                           [&](double n) { return N * (tension + capas.Caida(k, n)) / tension; });
}

// La geometría y el cobre en la ventana: con eso se sabe si la chapa puede servir.
void Ajustar(ResultadoDeBobinados& r, const Geometria& g) {
    ComprobacionDeBobinados& c = r.comprobacion;
    const Eleccion eleccion = c.eleccion;
    c = {};
    c.eleccion = eleccion;
    c.d1_metrico = r.nucleo.alambre1.d_metrico;
    c.seccion1 = r.nucleo.alambre1.seccion;
    c.awg1_sin_metrico = r.nucleo.alambre1.sin_metrico;
    static_cast<Geometria&>(c) = g;
    const double Wa = V(g.ventana_ancho) * V(g.ventana_alto);
    double Acu = V(r.nucleo.N1) * r.nucleo.alambre1.seccion;
    for (const ResultadoDeSecundario& s : r.secundarios)
        Acu += s.m * V(s.N) * s.alambre.seccion;
    c.Wa = Finita(Wa);
    c.Acu = Finita(Acu);
    c.Ku = Finita(Acu / Wa);
    c.cabe = c.Ku && *c.Ku <= FactorDeCobre;
}

// El cobre de cada bobinado, el hierro y el calor.
void Completar(ResultadoDeBobinados& r, const DisenoDeBobinados& d) {
    ComprobacionDeBobinados& c = r.comprobacion;
    const Capas capas(r, c);
    const double I1 = V(r.nucleo.I1);
    const double t1 = capas.Espesor1();
    c.t1 = Finita(t1);
    c.MLT1 = Finita(capas.EspiraMedia(0, t1));
    const double R1 = capas.R1();
    c.R1_75 = Finita(R1);
    double Pcu = I1 * I1 * R1;
    double espesor = t1;
    for (std::size_t k = 0; k < r.secundarios.size(); ++k) {
        ResultadoDeSecundario& s = r.secundarios[k];
        const FilaTipoDeSecundario& tipo = FilaDe(s.pedido.tipo);
        const double N = V(s.N);
        const double t = capas.Espesor(k, N);
        espesor += t;
        s.t = Finita(t);
        s.MLT = Finita(capas.EspiraMedia(capas.Debajo(k), t));
        const double R = capas.Rk(k, N);
        s.R_75 = Finita(R);
        // Cada mitad lleva I con la resistencia de su mitad: m·I²·(R/m).
        Pcu += V(s.I) * V(s.I) * R;
        const double dV = capas.Caida(k, N);
        s.dV = Finita(dV);
        // La continua de un rectificado es el pico de la alterna menos sus diodos.
        const auto continua = [&](double carga) -> Cifra {
            if (!tipo.Rectificado)
                return std::nullopt;
            return Finita(std::numbers::sqrt2 * carga - tipo.DiodosEnConduccion * CaidaDelDiodo);
        };
        s.V_carga = s.regulacion = s.Vcc_carga = std::nullopt;
        if (dV < V(s.V)) {
            const double carga = V(s.V) - dV;
            s.V_carga = Finita(carga);
            s.regulacion = Finita(100 * dV / carga);
            s.Vcc_carga = continua(carga);
        }
        const PuntoFijo compensado = Compensar(capas, k, N, V(s.V));
        const double Nc = compensado.valor;
        const Compensacion estado = compensado.estado;
        s.compensacion = estado;
        s.N_compensado = s.espiras = s.V_carga_espiras = s.Vcc_carga_espiras = std::nullopt;
        if (estado == Compensacion::Converge) {
            const double porMitad = std::ceil(Nc);
            s.N_compensado = Finita(Nc);
            s.espiras = Finita(s.m * porMitad);
            const double carga = V(s.V) * porMitad / N - capas.Caida(k, porMitad);
            s.V_carga_espiras = Finita(carga);
            s.Vcc_carga_espiras = continua(carga);
        }
    }
    c.Pcu = Finita(Pcu);
    c.espiras1 = r.nucleo.espiras1;
    const DatosDetalle e = DatosDelNucleo(d, r.nucleo);
    static_cast<Hierro&>(c) = CalcularHierro(e, c, d.eleccion.acero);
    static_cast<Calor&>(c) =
        CalcularCalor(e.P, c, espesor, Pcu, c, d.eleccion.clase, d.eleccion.ambiente);
}

// La primera chapa del catálogo que sirve, ya comprobada en r, o por qué ninguna.
std::pair<bool, Servicio> BuscarEnElCatalogo(ResultadoDeBobinados& r, const DisenoDeBobinados& d) {
    const DatosDetalle e = DatosDelNucleo(d, r.nucleo);
    Servicio por_que = Servicio::PilaLarga;
    for (const FilaChapa& chapa : Chapas) {
        Ajustar(r, GeometriaDeChapa(chapa, e));
        Servicio servicio = ServicioDe(r.comprobacion);
        if (servicio != Servicio::PilaLarga && servicio != Servicio::NoCabe) {
            Completar(r, d);
            servicio = ServicioDe(r.comprobacion);
        }
        if (servicio == Servicio::Sirve)
            return {true, Servicio::Sirve};
        if (servicio == Servicio::Caliente)
            por_que = Servicio::Caliente;
        else if (servicio == Servicio::NoCabe && por_que == Servicio::PilaLarga)
            por_que = Servicio::NoCabe;
    }
    return {false, por_que};
}

void ComprobarCon(ResultadoDeBobinados& r, const DisenoDeBobinados& d, const Geometria& g) {
    Ajustar(r, g);
    Completar(r, d);
}

// La hoja, con la frecuencia, V1 y la tensión y la corriente de cada bobinado (de cada mitad)
// como los datos de su secundario: lo que sus reglas no calculan, con el primero de sus
// avisos, tampoco se calcula aquí. La hoja calcula en 32 bits, y un dato que ahí es infinito
// o cero, o que da una cifra infinita, no es un transformador: en dobles daría espiras de
// 1e-296 o una chapa de 0 mm. Los números van escritos en su forma exacta más corta, que la
// hoja vuelve a leer iguales.
FallaDeBobinados FallaDeLaHoja(const DisenoDeBobinados& d,
                               const std::vector<ResultadoDeSecundario>& secundarios) {
    const Formato formato;
    for (const ResultadoDeSecundario& s : secundarios) {
        HojaTrafo hoja;
        hoja.Frecuencia = Real64ATextoExacto(d.f, formato);
        hoja.Tension1 = Real64ATextoExacto(d.V1, formato);
        hoja.Tension2 = Real64ATextoExacto(V(s.V), formato);
        hoja.Corriente2 = Real64ATextoExacto(V(s.I), formato);
        AvisoAnotado avisos;
        Calcular(hoja, avisos, formato);
        if (avisos.textos.empty())
            continue;
        const std::string_view primero = avisos.textos.front();
        if (primero == MensajeFueraDeRango)
            return FallaDeBobinados::FueraDeRango;
        if (primero == MensajePotenciaExcedida)
            return FallaDeBobinados::PotenciaExcedida;
        if (primero == MensajeFueraDeTabla)
            return FallaDeBobinados::FueraDeTabla;
        // Los datos son números positivos: la hoja no tiene otro aviso para ellos.
        return FallaDeBobinados::DatoInvalido;
    }
    return FallaDeBobinados::Ninguna;
}

} // namespace

std::optional<std::string> ProblemaDelNombre(std::string_view nombre) {
    if (PuntosDeCodigo(nombre) > LargoMaximoDelNombre)
        return fmt::format("pasa de {} caracteres", LargoMaximoDelNombre);
    std::size_t posicion = 0;
    for (std::size_t i = 0; i < nombre.size();) {
        const auto c = LeerCaracterUtf8(nombre, i);
        if (!c)
            return "no es texto UTF-8";
        ++posicion;
        if (EsDeControl(c->punto))
            return fmt::format("tiene un carácter de control ({}) en la posición {}",
                               NombreDelCaracter(c->punto), posicion);
        if (CambiaLaDireccion(c->punto))
            return fmt::format("tiene un carácter que cambia la dirección del texto ({}) en la "
                               "posición {}",
                               NombreDelCaracter(c->punto), posicion);
        i += c->largo;
    }
    return std::nullopt;
}

const FilaTipoDeSecundario& FilaDe(TipoDeSecundario tipo) {
    for (const FilaTipoDeSecundario& fila : TiposDeSecundario)
        if (fila.Tipo == tipo)
            return fila;
    return TiposDeSecundario.front();
}

ResultadoDeBobinados CalcularBobinados(const DisenoDeBobinados& d) {
    ResultadoDeBobinados r;
    r.comprobacion.eleccion = d.eleccion;
    if (d.secundarios.empty() || d.secundarios.size() > SecundariosMaximos) {
        r.falla = FallaDeBobinados::SinSecundarios;
        return r;
    }
    bool validos = Positivo(d.f) && Positivo(d.V1);
    for (const Secundario& s : d.secundarios)
        validos = validos && Positivo(s.tension) && Positivo(s.corriente);
    if (!validos) {
        r.falla = FallaDeBobinados::DatoInvalido;
        return r;
    }

    double P = 0;
    for (const Secundario& pedido : d.secundarios) {
        const FilaTipoDeSecundario& tipo = FilaDe(pedido.tipo);
        ResultadoDeSecundario s;
        s.pedido = pedido;
        s.m = tipo.Mitades;
        const double tension =
            tipo.Rectificado
                ? (pedido.tension + tipo.DiodosEnConduccion * CaidaDelDiodo) / std::numbers::sqrt2
                : pedido.tension;
        const double corriente = pedido.corriente * tipo.FactorDeCorriente;
        s.V = Finita(tension);
        s.I = Finita(corriente);
        s.VA = Finita(s.m * tension * corriente);
        P += s.m * tension * corriente;
        r.continua_en_el_nucleo =
            r.continua_en_el_nucleo || pedido.tipo == TipoDeSecundario::MediaOnda;
        r.secundarios.push_back(std::move(s));
    }
    r.nucleo.P = Finita(P);
    if (!(P <= PotenciaMaximaDeBobinados)) {
        r.falla = FallaDeBobinados::PotenciaExcedida;
        return r;
    }
    r.falla = FallaDeLaHoja(d, r.secundarios);
    if (r.falla != FallaDeBobinados::Ninguna)
        return r;
    const double S = FactorDeSeccion * std::sqrt(P);
    r.nucleo.S = Finita(S);
    r.nucleo.L = Finita(std::sqrt(S));
    const double porVoltio = 1 / (FactorDeEspiras * d.f * S);
    r.nucleo.N1 = Finita(d.V1 * porVoltio);
    r.nucleo.espiras1 = Finita(std::ceil(d.V1 * porVoltio));
    const double I1 = P / d.V1;
    r.nucleo.I1 = Finita(I1);
    r.nucleo.alambre1 = AlambreDe(I1, d.eleccion.alambre);
    bool enTabla = r.nucleo.alambre1.SN.has_value();
    for (ResultadoDeSecundario& s : r.secundarios) {
        s.N = Finita(V(s.V) * porVoltio);
        s.alambre = AlambreDe(V(s.I), d.eleccion.alambre);
        enTabla = enTabla && s.alambre.SN.has_value();
    }
    if (!enTabla) {
        r.falla = FallaDeBobinados::FueraDeTabla;
        return r;
    }

    const DatosDetalle e = DatosDelNucleo(d, r.nucleo);
    switch (d.eleccion.modo) {
    case ModoDeChapa::AMedida:
        ComprobarCon(r, d, GeometriaAMedida(e));
        return r;
    case ModoDeChapa::DelCatalogo: {
        ComprobarCon(r, d, GeometriaDeChapa(d.eleccion.chapa, e));
        if (ServicioDe(r.comprobacion) == Servicio::Sirve)
            return r;
        ResultadoDeBobinados otra = r;
        const auto [sirve, por_que] = BuscarEnElCatalogo(otra, d);
        r.comprobacion.chapa_sugerida = sirve ? otra.comprobacion.chapa : std::string_view();
        r.comprobacion.por_que_ninguna_sirve = por_que;
        return r;
    }
    case ModoDeChapa::Automatica:
        break;
    }
    const auto [sirve, por_que] = BuscarEnElCatalogo(r, d);
    if (!sirve) {
        ComprobarCon(r, d, GeometriaAMedida(e));
        r.comprobacion.por_que_ninguna_sirve = por_que;
    }
    return r;
}

double TensionACargaCon(const ResultadoDeBobinados& r, std::size_t k, double espiras) {
    const ResultadoDeSecundario& s = r.secundarios.at(k);
    const Capas capas(r, r.comprobacion);
    return V(s.V) * espiras / V(s.N) - capas.Caida(k, espiras);
}
