#include "PruebasNucleo.h"
#include "Rectificador.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr double Pi = std::numbers::pi;

struct Tipo {
    const char* nombre;
    Rectificador rectificador;
};
const Tipo Puente{"puente", RectificadorPuente};
const Tipo TomaCentral{"toma central", RectificadorTomaCentral};
const Tipo MediaOnda{"media onda", RectificadorMediaOnda};

RegimenDelRectificador Regimen(const Tipo& tipo, double E, double Rs, double C, double RL,
                               double f = 50) {
    const SolucionDelRectificador s = RegimenPermanente({tipo.rectificador, f, E, Rs, C, RL});
    EXPECT_EQ(s.falla, FallaDelRectificador::Ninguna) << tipo.nombre;
    return s.regimen.value_or(RegimenDelRectificador{});
}

void Relativo(double obtenida, double esperada, double tolerancia, const std::string& que) {
    EXPECT_NEAR(obtenida, esperada, std::fabs(esperada) * tolerancia) << que;
}

// Cifras de régimen trabajadas aparte de este código: una integración de Runge-Kutta de paso
// fijo (200 000 pasos por periodo) con el estado periódico hallado por secante, y los límites
// de C grande y de Rs nula por sus ecuaciones de un pulso, resueltas por bisección.
struct CasoTrabajado {
    const char* nombre;
    Tipo tipo;
    double E, Rs, C, RL; // V, Ω, µF, Ω; a 50 Hz
    double Vcc_carga, rizado, Vcc_minima, I_pico, I_rms, VA;
};

// Los tres bobinados rectificados de dos diseños, con E y Rs de las cifras de hoy de esos
// diseños, en los que la hoja da sus espiras por √2·V menos las caídas:
// - «Alta», puente de 300 V 0,1 A con «Filamentos» (6,3 V 3 A, 28 espiras) y «Baja» (2 × 50
//   espiras, 1,138 A por mitad) en 933 espiras de primario de 23,45 Ω: I1' = (28·3 +
//   √2·50·1,138)/933 = 0,1763 A, e = (230 − 23,45·0,1763)/933 = 0,24209 V por espira, y con
//   sus 938 espiras E = 227,1 V; Rs = 54,78·938/864,4 + 23,45·(938/933)² = 83,2 Ω; C = 47 µF.
// - «Baja», toma central de 15 V 1 A: I1' = (28·3 + 938·0,161)/933 = 0,2519 A, e = 0,240185;
//   con 50 espiras por mitad E = 12,01 V, Rs = 0,01066·50 + 23,45·(50/933)² = 0,600 Ω;
//   C = 6 800 µF.
// - La toma central de 24 V 2 A con una alterna de 12 V 0,5 A (51 espiras) en 894 espiras de
//   primario de 22,63 Ω: e = (230 − 22,63·51·0,5/894)/894 = 0,256549; con 75 espiras por mitad
//   E = 19,24 V, Rs = 0,337/67,86·75 + 22,63·(75/894)² = 0,532 Ω; C = 10 000 µF.
// Con las espiras de la hoja, su continua a plena carga no llega a lo pedido: 281,5, 13,82 y
// 22,30 V, y no 300,3, 15,24 y 24,29.
const std::vector<CasoTrabajado>& CasosTrabajados() {
    static const std::vector<CasoTrabajado> casos{
        {"PuenteConCGrande", Puente, 20, 1, 1e6, 50, 24.24935613, 0.003571370965, 24.24757043,
         2.634914533, 1.01041237, 20.2082474},
        {"PuenteConCChico", Puente, 20, 1, 10, 50, 16.37105747, 25.62712736, 0.7298697922,
         0.5339402422, 0.3721555858, 7.443111716},
        {"Alta", Puente, 227.1, 83.2, 47, 3000, 281.4933016, 14.05756651, 274.4433461, 0.4521572916,
         0.1840199819, 41.79093789},
        {"TomaCentralConCGrande", TomaCentral, 12, 0.5, 1e6, 15, 14.09711718, 0.00651214646,
         14.09386103, 4.346886097, 1.277116257, 30.65079017},
        {"TomaCentralConCChico", TomaCentral, 12, 0.5, 22, 15, 9.80603432, 15.49446682,
         0.2511472274, 1.055575703, 0.5216889351, 12.52053444},
        {"Baja", TomaCentral, 12.01, 0.60, 6800, 15, 13.82497917, 0.9150890278, 13.36598699,
         4.023018219, 1.216201775, 29.21316663},
        {"TomaCentralDe24V", TomaCentral, 19.24, 0.532, 10000, 12, 22.29659016, 1.234290181,
         21.67778439, 7.825814039, 2.408522753, 92.67995552},
        {"MediaOndaConCGrande", MediaOnda, 20, 1, 1e6, 50, 23.49593872, 0.007818726521, 23.49202946,
         4.088330709, 1.238417367, 24.76834734},
        // Con C chico el condensador se descarga casi del todo entre pulsos.
        {"MediaOndaConCChico", MediaOnda, 20, 1, 10, 50, 8.540135294, 27.04327166, 0, 0.5476657323,
         0.2718702023, 5.437404045},
    };
    return casos;
}

class CasosDelRectificador : public testing::TestWithParam<CasoTrabajado> {};

TEST_P(CasosDelRectificador, DaLasCifrasTrabajadasAparte) {
    const CasoTrabajado& c = GetParam();
    const RegimenDelRectificador g = Regimen(c.tipo, c.E, c.Rs, c.C, c.RL);
    constexpr double t = 1e-4;
    Relativo(g.Vcc_carga, c.Vcc_carga, t, "Vcc_carga");
    Relativo(g.rizado, c.rizado, t, "rizado");
    // Un mínimo que casi llega a cero se compara con la escala de la tensión.
    EXPECT_NEAR(g.Vcc_minima, c.Vcc_minima, std::max(c.Vcc_minima, c.Vcc_carga) * t)
        << "Vcc_minima";
    Relativo(g.I_pico, c.I_pico, t, "I_pico");
    Relativo(g.I_rms, c.I_rms, t, "I_rms");
    Relativo(g.VA, c.VA, t, "VA");
}

INSTANTIATE_TEST_SUITE_P(Rectificador, CasosDelRectificador, testing::ValuesIn(CasosTrabajados()),
                         [](const auto& info) { return std::string(info.param.nombre); });

// Con C enorme la tensión ya no ondula: es el pico menos los diodos y la caída en Rs de la
// corriente media de los pulsos, V = √2·E·sin θ1 − Vd con
// k·√2·E·(cos θ1 − (π/2 − θ1)·sin θ1)/(π·Rs) = V/RL, resuelta aparte por bisección.
TEST(Rectificador, ConCEnormeTiendeAlPicoMenosLosDiodosYLaCaidaDeLosPulsos) {
    struct Caso {
        Tipo tipo;
        double E, Rs, RL, V;
    };
    for (const Caso& c :
         {Caso{Puente, 20, 1, 50, 24.2493566}, Caso{TomaCentral, 12, 0.5, 15, 14.0971191},
          Caso{MediaOnda, 20, 1, 50, 23.4959401}}) {
        const RegimenDelRectificador g = Regimen(c.tipo, c.E, c.Rs, 1e12, c.RL);
        Relativo(g.Vcc_carga, c.V, 1e-7, c.tipo.nombre);
        EXPECT_GT(g.rizado, 0) << c.tipo.nombre;
        EXPECT_LT(g.rizado, 1e-8) << c.tipo.nombre;
    }
}

// Con C casi nulo el condensador no guarda nada: la salida es el divisor de Rs y RL mientras
// la fuente pasa los diodos, ρ·(2·Vp·cos θ0 − Vd·(π − 2θ0))/P, θ0 = asin(Vd/Vp).
TEST(Rectificador, ConCCasiNuloEsElDivisorDeRsYRL) {
    struct Caso {
        Tipo tipo;
        double E, Rs, RL, V;
    };
    for (const Caso& c :
         {Caso{Puente, 20, 1, 50, 16.3023417}, Caso{TomaCentral, 12, 0.5, 15, 9.78676241},
          Caso{MediaOnda, 20, 1, 50, 8.48619659}}) {
        const RegimenDelRectificador g = Regimen(c.tipo, c.E, c.Rs, 1e-9, c.RL);
        Relativo(g.Vcc_carga, c.V, 1e-6, c.tipo.nombre);
        EXPECT_NEAR(g.Vcc_minima, 0, 1e-9) << c.tipo.nombre;
    }
}

// Con Rs casi nula, el diodo ideal: v sigue a la fuente hasta que la corriente del
// condensador, C·ω·Vp·cos θe, iguala la de la carga, y el pico de la corriente es el del
// comienzo del pulso, C·ω·Vp·cos θs + vs/RL. Cifras de esas ecuaciones, aparte.
TEST(Rectificador, ConRsCasiNulaEsElDiodoIdeal) {
    struct Caso {
        Tipo tipo;
        double E, C, RL, Vcc, rizado, minima, I_pico;
    };
    for (const Caso& c :
         {Caso{Puente, 20, 1000, 50, 24.9446845, 4.05639061, 22.8278806, 5.04166666},
          Caso{TomaCentral, 12, 2200, 15, 14.6454533, 3.42334201, 12.8472207, 7.92086365},
          Caso{MediaOnda, 20, 1000, 50, 23.500706, 8.1178916, 19.4663796, 6.61980472}}) {
        const RegimenDelRectificador g = Regimen(c.tipo, c.E, 1e-9, c.C, c.RL);
        Relativo(g.Vcc_carga, c.Vcc, 1e-6, c.tipo.nombre);
        Relativo(g.rizado, c.rizado, 1e-6, c.tipo.nombre);
        Relativo(g.Vcc_minima, c.minima, 1e-6, c.tipo.nombre);
        Relativo(g.I_pico, c.I_pico, 1e-5, c.tipo.nombre);
    }
}

// Casi sin carga, el condensador queda en el pico menos los diodos, y los pulsos se achican.
TEST(Rectificador, CasiSinCargaQuedaEnElPicoMenosLosDiodos) {
    for (const Tipo& tipo : {Puente, TomaCentral, MediaOnda}) {
        const double pico = std::numbers::sqrt2 * 20 - tipo.rectificador.diodos * CaidaDelDiodo;
        const RegimenDelRectificador g = Regimen(tipo, 20, 1, 1000, 1e12);
        // Lo que falta es lo que la fuente debe pasar a v para dar la carga en un pulso tan
        // corto: Vp·Δ²/8, con Δ de unas décimas de miliradián.
        Relativo(g.Vcc_carga, pico, 1e-7, tipo.nombre);
        EXPECT_LT(g.I_pico, 1e-5) << tipo.nombre;
        EXPECT_LT(g.rizado, 1e-9) << tipo.nombre;
        EXPECT_GT(g.I_media, 0) << tipo.nombre;
    }
}

// Una simulación paso a paso, sin nada del régimen: Runge-Kutta de paso fijo sobre
// C·dv/dt = i − v/RL desde el condensador cargado al pico, ciclo tras ciclo hasta que la
// descarga y la carga olvidaron el comienzo, y las cifras del último periodo de red.
struct Simulado {
    double Vcc_carga, rizado, Vcc_minima, I_pico, I_rms;
};

Simulado Simular(const Tipo& tipo, double f, double E, double Rs, double C, double RL, int ciclos) {
    const Rectificador& t = tipo.rectificador;
    const double Vp = std::numbers::sqrt2 * E, Vd = t.diodos * CaidaDelDiodo;
    const double w = 2 * Pi * f, c = C * 1e-6;
    const auto corriente = [&](double fase, double v) {
        const double s = Vp * std::sin(fase);
        const double e = t.pulsos == 2 ? std::fabs(s) : s;
        return std::max(0.0, (e - Vd - v) / Rs);
    };
    const auto dv = [&](double fase, double v) { return (corriente(fase, v) - v / RL) / (c * w); };
    constexpr int PasosPorCiclo = 8000;
    const double h = 2 * Pi / PasosPorCiclo;
    double v = Vp - Vd;
    Simulado s{0, 0, HUGE_VAL, 0, 0};
    double maxima = -HUGE_VAL, cuadrados = 0;
    for (int ciclo = 0; ciclo < ciclos; ++ciclo)
        for (int n = 0; n < PasosPorCiclo; ++n) {
            const double fase = n * h;
            if (ciclo == ciclos - 1) {
                const double i = corriente(fase, v);
                s.Vcc_carga += v / PasosPorCiclo;
                cuadrados += i * i / PasosPorCiclo;
                s.Vcc_minima = std::min(s.Vcc_minima, v);
                maxima = std::max(maxima, v);
                s.I_pico = std::max(s.I_pico, i);
            }
            const double k1 = dv(fase, v), k2 = dv(fase + h / 2, v + h / 2 * k1),
                         k3 = dv(fase + h / 2, v + h / 2 * k2), k4 = dv(fase + h, v + h * k3);
            v += h / 6 * (k1 + 2 * k2 + 2 * k3 + k4);
        }
    s.rizado = maxima - s.Vcc_minima;
    // En la toma central cada mitad lleva la mitad de los pulsos.
    s.I_rms = std::sqrt(cuadrados / t.mitades);
    return s;
}

TEST(Rectificador, ComoUnaSimulacionPasoAPaso) {
    struct Caso {
        Tipo tipo;
        double f, E, Rs, C, RL;
    };
    // Con las constantes de tiempo de carga y de descarga de a lo sumo unos ciclos, 300 ciclos
    // las olvidan de sobra.
    const std::vector<Caso> casos{
        {Puente, 50, 20, 1, 1000, 50},        {Puente, 60, 9, 0.2, 4700, 6},
        {Puente, 50, 120, 30, 100, 1500},     {Puente, 50, 20, 1, 47, 50},
        {TomaCentral, 50, 12, 0.3, 2200, 12}, {TomaCentral, 60, 30, 3, 470, 100},
        {TomaCentral, 50, 8, 0.05, 10000, 2}, {MediaOnda, 50, 20, 1, 1000, 50},
        {MediaOnda, 60, 15, 0.5, 2200, 10},   {MediaOnda, 50, 50, 10, 100, 500},
    };
    for (const Caso& c : casos) {
        const std::string que =
            std::string(c.tipo.nombre) + " E=" + std::to_string(c.E) + " C=" + std::to_string(c.C);
        const RegimenDelRectificador g = Regimen(c.tipo, c.E, c.Rs, c.C, c.RL, c.f);
        const Simulado s = Simular(c.tipo, c.f, c.E, c.Rs, c.C, c.RL, 300);
        Relativo(g.Vcc_carga, s.Vcc_carga, 1e-4, que + " Vcc_carga");
        Relativo(g.rizado, s.rizado, 1e-4, que + " rizado");
        Relativo(g.Vcc_minima, s.Vcc_minima, 1e-4, que + " Vcc_minima");
        Relativo(g.I_pico, s.I_pico, 1e-4, que + " I_pico");
        Relativo(g.I_rms, s.I_rms, 1e-4, que + " I_rms");
    }
}

// En régimen la carga que los pulsos dan al condensador en un periodo es la que la carga le
// quita: la media de su corriente es cero. Y la tensión queda entre cero y el pico menos los
// diodos, con el mínimo bajo la media.
TEST(Rectificador, EnUnPeriodoElCondensadorNoGanaNiPierdeCarga) {
    for (const Tipo& tipo : {Puente, TomaCentral, MediaOnda})
        for (const double E : {3.0, 12.0, 230.0})
            for (const double Rs : {0.01, 0.3, 5.0, 80.0})
                for (const double C : {1.0, 47.0, 1000.0, 22000.0})
                    for (const double RL : {2.0, 20.0, 500.0, 1e4})
                        for (const double f : {50.0, 400.0}) {
                            const RegimenDelRectificador g = Regimen(tipo, E, Rs, C, RL, f);
                            const double Icc = g.Vcc_carga / RL;
                            const std::string que =
                                std::string(tipo.nombre) + " E=" + std::to_string(E) +
                                " Rs=" + std::to_string(Rs) + " C=" + std::to_string(C) +
                                " RL=" + std::to_string(RL);
                            EXPECT_NEAR(g.I_media - Icc, 0, 1e-9 * Icc) << que;
                            const double pico =
                                std::numbers::sqrt2 * E - tipo.rectificador.diodos * CaidaDelDiodo;
                            EXPECT_GE(g.Vcc_minima, 0) << que;
                            EXPECT_LE(g.Vcc_minima, g.Vcc_carga) << que;
                            EXPECT_LE(g.Vcc_carga, pico) << que;
                            EXPECT_LE(g.Vcc_minima + g.rizado, pico * (1 + 1e-12)) << que;
                            EXPECT_GE(g.I_pico, g.I_media) << que;
                        }
}

// Ningún dato extremo da un NaN ni deja de terminar: da cifras finitas o dice que sale de la
// escala. Hasta los extremos de un transformador, siempre cifras.
TEST(Rectificador, LosExtremosDanCifrasFinitasODicenPorQueNo) {
    for (const Tipo& tipo : {Puente, TomaCentral, MediaOnda})
        for (const double Rs : {1e-300, 1e-12, 1.0, 1e9, 1e300})
            for (const double C : {1e-300, 1e-9, 1.0, 1e12, 1e300})
                for (const double RL : {1e-300, 1e-6, 1.0, 1e15, 1e300}) {
                    const SolucionDelRectificador s =
                        RegimenPermanente({tipo.rectificador, 50, 20, Rs, C, RL});
                    const bool razonable = Rs >= 1e-12 && Rs <= 1e9 && C >= 1e-9 && C <= 1e12 &&
                                           RL >= 1e-6 && RL <= 1e15 && Rs <= 1e5 * RL;
                    if (!s.regimen) {
                        EXPECT_FALSE(razonable)
                            << tipo.nombre << " Rs=" << Rs << " C=" << C << " RL=" << RL;
                        EXPECT_EQ(s.falla, FallaDelRectificador::FueraDeEscala);
                        continue;
                    }
                    const RegimenDelRectificador& g = *s.regimen;
                    for (const double x : {g.Vcc_carga, g.rizado, g.Vcc_minima, g.I_pico, g.I_rms,
                                           g.I_media, g.VA, g.conduccion})
                        EXPECT_TRUE(std::isfinite(x))
                            << tipo.nombre << " Rs=" << Rs << " C=" << C << " RL=" << RL;
                }
}

TEST(Rectificador, SinRegimenDiceElPorque) {
    const Formato coma = ConSeparador(",");
    const SolucionDelRectificador bajo =
        RegimenPermanente({RectificadorPuente, 50, 0.9, 1, 1000, 10});
    EXPECT_EQ(bajo.falla, FallaDelRectificador::PicoBajoLosDiodos);
    EXPECT_FALSE(bajo.regimen.has_value());
    EXPECT_EQ(MensajeDe(bajo, coma),
              "la tensión de pico del bobinado (1,273 V) no alcanza la caída de los diodos "
              "(1,400 V)");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const CircuitoRectificado& c :
         {CircuitoRectificado{RectificadorPuente, nan, 10, 1, 1000, 10},
          CircuitoRectificado{RectificadorPuente, 50, -10, 1, 1000, 10},
          CircuitoRectificado{RectificadorPuente, 50, 10, 0, 1000, 10},
          CircuitoRectificado{RectificadorPuente, 50, 10, 1, HUGE_VAL, 10},
          CircuitoRectificado{RectificadorPuente, 50, 10, 1, 1000, 0},
          CircuitoRectificado{Rectificador{2, 3, 1}, 50, 10, 1, 1000, 10}}) {
        const SolucionDelRectificador s = RegimenPermanente(c);
        EXPECT_EQ(s.falla, FallaDelRectificador::DatoInvalido);
        EXPECT_EQ(MensajeDe(s, coma), "algún dato del rectificador no es un número positivo");
    }
}

TEST(Rectificador, ElCondensadorEsElMenorDeLaSerieE6QueDaUnRizadoDel10PorCiento) {
    struct Caso {
        const char* nombre;
        Tipo tipo;
        double f, Vcc, Icc, C;
    };
    // El mínimo, Icc/(k·f·0,1·Vcc) en µF, a mano.
    for (const Caso& c : {
             Caso{"Alta: 33,3", Puente, 50, 300, 0.1, 47},
             Caso{"Baja: 6 667", TomaCentral, 50, 15, 1, 6800},
             Caso{"24 V: 8 333", TomaCentral, 50, 24, 2, 10000},
             Caso{"media onda: 16 667", MediaOnda, 50, 12, 1, 22000},
             Caso{"justo 10 000", Puente, 50, 10, 1, 10000},
             Caso{"apenas sobre 10 000", Puente, 50, 10, 1.00001, 15000},
             Caso{"60 Hz: 2 315", TomaCentral, 60, 12, 0.3333, 3300},
             Caso{"0,15 justo", MediaOnda, 1000, 100, 0.0015, 0.15},
             Caso{"0,217", Puente, 400, 230, 0.004, 0.22},
         }) {
        const std::optional<double> C = CondensadorElegido(c.tipo.rectificador, c.f, c.Vcc, c.Icc);
        ASSERT_TRUE(C.has_value()) << c.nombre;
        EXPECT_DOUBLE_EQ(*C, c.C) << c.nombre;
    }
    EXPECT_FALSE(CondensadorElegido(RectificadorPuente, 50, 0, 1).has_value());
    EXPECT_FALSE(CondensadorElegido(RectificadorPuente, 50, 12, HUGE_VAL).has_value());
}

// La resistencia de la fuente con N espiras como la de un bobinado de espira media fija, más
// la del primario vista desde él.
ResistenciaConEspiras Resistencia(double por_espira, double R1, double N1) {
    return [=](int N) { return por_espira * N + R1 * (N / N1) * (N / N1); };
}

// Las espiras de los tres bobinados, halladas aparte espira a espira con la integración de
// Runge-Kutta: la primera cantidad cuya continua llega a Vcc.
TEST(EspirasDelRectificado, LosTresBobinadosLleganASuVcc) {
    struct Caso {
        const char* nombre;
        PedidoRectificado pedido;
        double e;
        ResistenciaConEspiras R;
        int espiras;
    };
    const std::vector<Caso> casos{
        {"Alta",
         {RectificadorPuente, 50, 300, 0.1, std::nullopt},
         0.242086,
         Resistencia(54.78 / 864.4, 23.45, 933),
         1007},
        {"Baja",
         {RectificadorTomaCentral, 50, 15, 1, std::nullopt},
         0.240185,
         Resistencia(0.010660, 23.45, 933),
         55},
        {"24 V",
         {RectificadorTomaCentral, 50, 24, 2, std::nullopt},
         0.256549,
         Resistencia(0.337 / 67.86, 22.63, 894),
         82},
    };
    for (const Caso& c : casos) {
        const EspirasDelRectificado r = EspirasParaVcc(c.pedido, c.e, c.R);
        ASSERT_EQ(r.falla, FallaDelRectificador::Ninguna) << c.nombre;
        EXPECT_EQ(r.espiras, c.espiras) << c.nombre;
        EXPECT_TRUE(r.C_elegido) << c.nombre;
        EXPECT_DOUBLE_EQ(r.E, c.espiras * c.e) << c.nombre;
        EXPECT_DOUBLE_EQ(r.Rs, c.R(c.espiras)) << c.nombre;
        EXPECT_GE(r.regimen.Vcc_carga, c.pedido.Vcc) << c.nombre;
    }
}

// Sobre una grilla de pedidos: la continua con las espiras halladas llega a Vcc, y con una
// menos no.
TEST(EspirasDelRectificado, LasEspirasLleganYUnaMenosNo) {
    for (const Rectificador& t :
         {RectificadorPuente, RectificadorTomaCentral, RectificadorMediaOnda})
        for (const double Vcc : {5.0, 12.0, 48.0, 300.0})
            for (const double Icc : {0.01, 0.5, 3.0})
                for (const double e : {0.05, 0.25, 1.2})
                    for (const std::optional<double> C :
                         {std::optional<double>(), std::optional(470.0)}) {
                        const PedidoRectificado p{t, 50, Vcc, Icc, C};
                        // Un bobinado de cobre que da su corriente con una caída de algún por
                        // ciento de Vcc con las espiras ideales.
                        const double N0 = Vcc / (std::numbers::sqrt2 * e);
                        const ResistenciaConEspiras R = Resistencia(0.01 * Vcc / Icc / N0, 0, 1);
                        const EspirasDelRectificado r = EspirasParaVcc(p, e, R);
                        const std::string que = "Vcc=" + std::to_string(Vcc) +
                                                " Icc=" + std::to_string(Icc) +
                                                " e=" + std::to_string(e);
                        ASSERT_EQ(r.falla, FallaDelRectificador::Ninguna) << que;
                        const auto continua = [&](int N) {
                            const SolucionDelRectificador s =
                                RegimenPermanente({t, 50, N * e, R(N), r.C, Vcc / Icc});
                            return s.regimen ? s.regimen->Vcc_carga : -HUGE_VAL;
                        };
                        EXPECT_GE(continua(r.espiras), Vcc) << que;
                        EXPECT_LT(continua(r.espiras - 1), Vcc) << que;
                        Relativo(r.regimen.Vcc_carga, continua(r.espiras), 1e-12, que);
                        // Desde las espiras de otra ronda, cerca o lejos, la misma respuesta.
                        for (const int desde : {r.espiras, r.espiras - 1, r.espiras + 1,
                                                r.espiras / 2, 3 * r.espiras + 7})
                            EXPECT_EQ(EspirasParaVcc(p, e, R, desde).espiras, r.espiras)
                                << que << " desde " << desde;
                    }
}

TEST(EspirasDelRectificado, SinEspirasQueLleguenDiceElPorque) {
    const Formato coma = ConSeparador(",");
    // El primario visto desde el secundario crece con N²: la continua tiene una cumbre, bajo
    // lo pedido.
    const PedidoRectificado p{RectificadorPuente, 50, 300, 1, 100};
    const EspirasDelRectificado r = EspirasParaVcc(p, 0.25, Resistencia(0.2, 2000, 1000));
    EXPECT_EQ(r.falla, FallaDelRectificador::VccInalcanzable);
    EXPECT_LT(r.Vcc_mayor, 300);
    // La cumbre: ninguna cantidad cercana a la hallada da más.
    const auto continua = [&](int N) {
        return RegimenPermanente(
                   {RectificadorPuente, 50, N * 0.25, 0.2 * N + 2000e-6 * N * N, 100, 300})
            .regimen->Vcc_carga;
    };
    Relativo(continua(r.espiras_del_mayor), r.Vcc_mayor, 1e-12, "la mayor");
    for (const int N : {r.espiras_del_mayor / 2, r.espiras_del_mayor - 1, r.espiras_del_mayor + 1,
                        r.espiras_del_mayor * 2})
        EXPECT_LT(continua(N), r.Vcc_mayor) << N;
    EXPECT_EQ(MensajeDe(r, p, coma)
                  .rfind("con ninguna cantidad de espiras la tensión continua a "
                         "plena carga llega a 300 V: a lo sumo da ",
                         0),
              0U)
        << MensajeDe(r, p, coma);

    const EspirasDelRectificado muchas = EspirasParaVcc(
        {RectificadorMediaOnda, 50, 1e6, 1e-3, std::nullopt}, 1e-3, Resistencia(0, 0, 1));
    EXPECT_EQ(muchas.falla, FallaDelRectificador::DemasiadasEspiras);
    EXPECT_EQ(MensajeDe(muchas, p, coma), "harían falta más de 10000000 espiras");

    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(EspirasParaVcc(p, nan, Resistencia(1, 0, 1)).falla,
              FallaDelRectificador::DatoInvalido);
    EXPECT_EQ(EspirasParaVcc({RectificadorPuente, 50, 12, 1, -1.0}, 1, Resistencia(1, 0, 1)).falla,
              FallaDelRectificador::DatoInvalido);
    // Una resistencia que no es un número no deja la búsqueda dando vueltas.
    EXPECT_NE(
        EspirasParaVcc(p, 0.25, [](int) { return std::numeric_limits<double>::quiet_NaN(); }).falla,
        FallaDelRectificador::Ninguna);
}

} // namespace
