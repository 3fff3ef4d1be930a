#include "Calculo.h"
#include "Detalle.h"
#include "PruebasNucleo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

// La hoja completa que deja Calcular, como la verían la ventana y dalverin-calc.
HojaTrafo HojaCalculada(std::array<std::string, 4> datos, const Formato& formato = {}) {
    HojaTrafo hoja = HojaConEntradas(std::move(datos));
    AvisoAnotado aviso;
    Calcular(hoja, aviso, formato);
    EXPECT_TRUE(aviso.textos.empty());
    return hoja;
}

Detalle DetalleDe(const DatosDetalle& datos) {
    const auto detalle = CalcularDetalle(datos);
    EXPECT_TRUE(detalle.has_value());
    return detalle.value_or(Detalle{});
}

const CifraDetalle& Fila(std::string_view nombre) {
    for (const CifraDetalle& c : CifrasDetalle) {
        if (c.Nombre == nombre)
            return c;
    }
    ADD_FAILURE() << "sin cifra " << nombre;
    return CifrasDetalle.front();
}

// Cifras trabajadas a mano, a cuatro cifras significativas; nullopt: sin valor.
using Esperadas = std::map<std::string_view, std::optional<double>>;

void CompararACuatroCifras(const Detalle& d, const Esperadas& esperadas) {
    for (const auto& [nombre, esperada] : esperadas) {
        const Cifra& obtenida = d.*Fila(nombre).Campo;
        if (!esperada) {
            EXPECT_FALSE(obtenida.has_value()) << nombre << " = " << obtenida.value_or(0);
            continue;
        }
        ASSERT_TRUE(obtenida.has_value()) << nombre;
        EXPECT_NEAR(*obtenida, *esperada, std::fabs(*esperada) * 5e-4) << nombre;
    }
}

struct CasoDetalle {
    const char* nombre;
    DatosDetalle datos;
    Esperadas esperadas;
    bool cabe;
    std::size_t avisos;
};

std::ostream& operator<<(std::ostream& os, const CasoDetalle& c) { return os << c.nombre; }

// Los datos de la hoja de 50 Hz, 220 V, 12 V y 2 A tal como los escribe Calcular.
constexpr DatosDetalle Tipico{.L = 2.489419,
                              .N1 = 1613.63,
                              .N2 = 88.01616,
                              .SN1 = 0.04,
                              .SN2 = 0.82,
                              .I1 = 0.1090909,
                              .I2 = 2,
                              .V2 = 12,
                              .S1 = 0.03636364,
                              .S2 = 0.6666667};

// Un núcleo de 1 cm con 100 espiras de 0,1 mm² en cada lado: a = 10 mm, ventana de 5 × 15,
// t1 = t2 = 10 / 6 mm, MLT1 = 40 + π·5/3, MLT2 = 40 + 5π, Req = R1 + R2 = 2,117 Ω.
constexpr DatosDetalle Chico{.L = 1,
                             .N1 = 100,
                             .N2 = 100,
                             .SN1 = 0.1,
                             .SN2 = 0.1,
                             .I1 = 0.5,
                             .I2 = 0.5,
                             .V2 = 20,
                             .S1 = 0.1,
                             .S2 = 0.1};

DatosDetalle Con(DatosDetalle d, double DatosDetalle::*campo, double valor) {
    d.*campo = valor;
    return d;
}

class Casos : public testing::TestWithParam<CasoDetalle> {};

TEST_P(Casos, CifrasTrabajadasAMano) {
    const CasoDetalle& caso = GetParam();
    const Detalle d = DetalleDe(caso.datos);
    CompararACuatroCifras(d, caso.esperadas);
    EXPECT_EQ(d.cabe, caso.cabe);
    EXPECT_EQ(AvisosDetalle(d).size(), caso.avisos);
}

INSTANTIATE_TEST_SUITE_P(
    Detalle, Casos,
    testing::Values(
        CasoDetalle{"tipico",
                    Tipico,
                    {{"a", 24.89},
                     {"Wa", 464.8},
                     {"Acu", 136.7},
                     {"Ku", 0.2942},
                     {"MLT1", 113.2},
                     {"MLT2", 141.9},
                     {"largo1", 182.6},
                     {"largo2", 12.49},
                     {"R1_75", 95.71},
                     {"R2_75", 0.3194},
                     {"Pcu", 2.417},
                     {"masa1", 64.93},
                     {"masa2", 91.05},
                     {"dV", 1.208},
                     {"V2_carga", 10.79},
                     {"regulacion", 11.20},
                     {"N2_compensado", 96.88},
                     {"espiras1", 1614},
                     {"espiras2", 97},
                     {"d1_metrico", 0.224},
                     {"d2_metrico", 1.000}},
                    true,
                    0},
        CasoDetalle{"chico",
                    Chico,
                    {{"Wa", 75},
                     {"Acu", 20},
                     {"Ku", 0.2667},
                     {"t1", 1.667},
                     {"t2", 1.667},
                     {"MLT1", 45.24},
                     {"MLT2", 55.71},
                     {"R1_20", 0.7799},
                     {"R2_20", 0.9605},
                     {"R1_75", 0.9485},
                     {"R2_75", 1.168},
                     {"Req", 2.117},
                     {"dV", 1.058},
                     {"Pcu", 0.5291},
                     {"espiras1", 100},
                     {"d1_metrico", 0.400},
                     {"d2_metrico", 0.400}},
                    true,
                    0},
        // I2 = 10 A: la caída, 21,17 V, pasa los 20 V del secundario.
        CasoDetalle{"caida_mayor_que_V2",
                    Con(Chico, &DatosDetalle::I2, 10),
                    {{"dV", 21.17},
                     {"V2_carga", std::nullopt},
                     {"regulacion", std::nullopt},
                     {"N2_compensado", std::nullopt},
                     {"V2_vacio", std::nullopt},
                     {"espiras2", std::nullopt},
                     {"espiras1", 100}},
                    true,
                    1},
        // π·5²/4 = 19,63 mm²: 19,6 entra en 5,000 mm; 20 ya no tiene alambre métrico.
        CasoDetalle{"alambre_de_mas_de_5_mm",
                    Con(Con(Chico, &DatosDetalle::S1, 19.6), &DatosDetalle::S2, 20),
                    {{"d1_metrico", 5.000}, {"d2_metrico", std::nullopt}},
                    true,
                    1},
        // 2000 espiras de 0,1 mm² no entran en 75 mm² a un 40 %.
        CasoDetalle{
            "no_cabe", Con(Chico, &DatosDetalle::N1, 2000), {{"Acu", 210}, {"Ku", 2.8}}, false, 1}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST(Detalle, LaCaidaIgualAV2NoDejaTension) {
    // Con I2 = 1 A la caída es Req = 2,117 V; con V2 en ese mismo valor no queda nada.
    const Detalle base = DetalleDe(Con(Chico, &DatosDetalle::I2, 1));
    const Detalle d = DetalleDe(Con(Con(Chico, &DatosDetalle::I2, 1), &DatosDetalle::V2, *base.dV));
    EXPECT_FALSE(d.V2_carga.has_value());
    EXPECT_FALSE(d.espiras2.has_value());
}

TEST(Detalle, DesdeLaHojaEnCadaSeparador) {
    // Las secciones normalizadas van siempre con punto; lo demás, con el separador vigente.
    for (const char* separador : {".", ","}) {
        const Formato formato = ConSeparador(separador);
        const std::string dos = std::string("2") + separador + "5";
        const HojaTrafo hoja = HojaCalculada({"50", "220", "12", dos}, formato);
        const auto datos = LeerDatosDetalle(hoja, formato);
        ASSERT_TRUE(datos.has_value()) << separador;
        EXPECT_DOUBLE_EQ(datos->I2, 2.5);
        EXPECT_DOUBLE_EQ(datos->SN2, 1.04);
        EXPECT_TRUE(CalcularDetalle(*datos).has_value());
    }
}

TEST(Detalle, ElEjemploTipicoDesdeLaHoja) {
    const auto datos = LeerDatosDetalle(HojaCalculada({"50", "220", "12", "2"}), Formato{});
    ASSERT_TRUE(datos.has_value());
    const Detalle d = DetalleDe(*datos);
    CompararACuatroCifras(d, {{"Ku", 0.2942}, {"dV", 1.208}, {"espiras2", 97}});
    // A 25 Hz el núcleo es el mismo y las espiras se duplican.
    const auto a25 = LeerDatosDetalle(HojaCalculada({"25", "220", "12", "2"}), Formato{});
    ASSERT_TRUE(a25.has_value());
    const Detalle d25 = DetalleDe(*a25);
    CompararACuatroCifras(d25, {{"Ku", 0.5883}});
    EXPECT_FALSE(d25.cabe);
}

TEST(Detalle, SinHojaCompletaNoHayComprobacion) {
    const HojaTrafo completa = HojaCalculada({"50", "220", "12", "2"});
    for (const CampoDeHoja campo :
         {&HojaTrafo::Lado, &HojaTrafo::Nºesp1, &HojaTrafo::Nºesp2, &HojaTrafo::SeccionNormalizada1,
          &HojaTrafo::SeccionNormalizada2, &HojaTrafo::Corriente1, &HojaTrafo::Corrientedato,
          &HojaTrafo::Tension2, &HojaTrafo::Seccion1, &HojaTrafo::Seccion2}) {
        for (const char* texto : {"", "abc", "1E999"}) {
            HojaTrafo hoja = completa;
            hoja.*campo = texto;
            EXPECT_FALSE(LeerDatosDetalle(hoja, Formato{}).has_value())
                << CampoDe(campo).Nombre << " = \"" << texto << "\"";
        }
    }
    EXPECT_FALSE(LeerDatosDetalle(HojaTrafo{}, Formato{}).has_value());

    const double inf = std::numeric_limits<double>::infinity();
    for (const double malo : {-1.0, inf, std::nan("")}) {
        for (double DatosDetalle::*campo : {&DatosDetalle::L, &DatosDetalle::N1, &DatosDetalle::SN2,
                                            &DatosDetalle::V2, &DatosDetalle::S1})
            EXPECT_FALSE(CalcularDetalle(Con(Tipico, campo, malo)).has_value()) << malo;
    }
}

// Una hoja completa puede llevar espiras en 0: la cifra de 32 bits se hace cero con una V2
// ínfima. También tiene su comprobación; lo que no se puede calcular queda fuera de escala.
TEST(Detalle, UnaHojaConEspirasEnCeroTambienSeComprueba) {
    const HojaTrafo n2Nulo = HojaCalculada({"1e33", "5", "10.351e-42", "45"});
    ASSERT_EQ(n2Nulo.Nºesp2, "0");
    const std::optional<Detalle> d = DetalleDeLaHoja(n2Nulo, Formato{});
    ASSERT_TRUE(d.has_value());
    EXPECT_EQ(d->dV, 0.0);
    EXPECT_EQ(d->espiras2, 0.0);
    EXPECT_EQ(d->V2_carga, 10.351e-42);

    // Sin espiras en ninguno de los dos, la relación es 0/0: no hay caída, y lo que depende de
    // ella está fuera de escala, no "iguala o supera V2".
    const HojaTrafo ambosNulos = HojaCalculada({"3e38", "1e-25", "1e-30", "1"});
    ASSERT_EQ(ambosNulos.Nºesp1, "0");
    ASSERT_EQ(ambosNulos.Nºesp2, "0");
    const std::optional<Detalle> c = DetalleDeLaHoja(ambosNulos, Formato{});
    ASSERT_TRUE(c.has_value());
    EXPECT_FALSE(c->dV.has_value());
    EXPECT_FALSE(c->V2_carga.has_value());
    EXPECT_EQ(MotivoDe(Fila("V2_carga"), *c), SinValor::Nunca);
    const std::string texto = TextoDetalle(*c, Formato{});
    EXPECT_NE(texto.find("fuera de escala"), std::string::npos) << texto;
    EXPECT_EQ(texto.find(MotivoSinValor(SinValor::CaidaExcesiva)), std::string::npos) << texto;
}

TEST(Detalle, LasCifrasQueDesbordanQuedanSinValor) {
    // Un lado ínfimo y corrientes enormes: la caída desborda el doble.
    DatosDetalle d = Chico;
    d.L = 1e-200;
    d.I1 = d.I2 = 1e200;
    const Detalle r = DetalleDe(d);
    for (const CifraDetalle& c : CifrasDetalle) {
        const Cifra& cifra = r.*c.Campo;
        EXPECT_TRUE(!cifra || std::isfinite(*cifra)) << c.Nombre;
    }
    EXPECT_FALSE(r.Pcu.has_value());
    EXPECT_EQ(CifraATexto(Fila("Pcu"), r, Formato{}), "—");
}

TEST(Detalle, CadaCifraSeEscribeComoLaLeeQuienBobina) {
    struct Caso {
        const char* cifra;
        double valor;
        const char* separador;
        const char* texto;
    };
    for (const Caso& c : std::vector<Caso>{
             {"largo1", 182.58632, ".", "182.6"},
             {"largo1", 182.58632, ",", "182,6"},
             {"R2_75", 0.31937912, ".", "0.3194"},
             {"a", 1613.63, ".", "1614"},
             {"a", 123456.7, ".", "123457"},
             {"a", 9.99996, ".", "10.00"},
             {"a", 0.000123456, ".", "0.0001235"},
             // Un entero exacto no tiene nada que redondear.
             {"a", 29, ".", "29"},
             // Fuera de [1e-4, 1e7), con exponente.
             {"a", 1e7, ".", "1.000e+07"},
             {"a", 9999999.4, ".", "9999999"},
             {"a", 0.0000999, ",", "9,990e-05"},
             {"Pcu", 1.2345678e63, ",", "1,235e+63"},
             {"espiras1", 8.068e34, ".", "8.068e+34"},
             // Todo porcentaje, con un decimal; Ku es una fracción.
             {"Ku", 0.29415, ",", "29,4"},
             {"Ku", 0.40449, ".", "40.4"},
             {"Ku", 1.471e31, ".", "1.471e+33"},
             {"regulacion", 11.204, ".", "11.2"},
             {"espiras2", 97, ".", "97"},
             {"d1_metrico", 0.224, ",", "0,224"},
             {"d2_metrico", 1, ".", "1.000"},
         }) {
        Detalle d;
        d.*Fila(c.cifra).Campo = c.valor;
        EXPECT_EQ(CifraATexto(Fila(c.cifra), d, ConSeparador(c.separador)), c.texto)
            << c.cifra << " " << c.valor;
    }
}

// El veredicto escribe el cobre como su fila, también en el borde del redondeo.
TEST(Detalle, ElVeredictoEscribeElCobreComoSuFila) {
    Detalle d = DetalleDe(Tipico);
    for (const double ku : {0.40449, 0.40451, 0.0995, 2.8}) {
        d.Ku = ku;
        const std::string fila = CifraATexto(Fila("Ku"), d, ConSeparador(","));
        EXPECT_NE(VeredictoDetalle(d, ConSeparador(",")).find("(" + fila + " % de cobre)"),
                  std::string::npos)
            << ku;
    }
}

TEST(Detalle, ElTextoAlineaLasCifrasYDiceElVeredicto) {
    const Detalle d = DetalleDe(Tipico);
    EXPECT_EQ(VeredictoDetalle(d, ConSeparador(",")),
              "El bobinado cabe en la ventana (29,4 % de cobre).");
    const std::string texto = TextoDetalle(d, ConSeparador(","));
    EXPECT_NE(texto.find("El bobinado cabe en la ventana (29,4 % de cobre).\n"), std::string::npos);
    EXPECT_NE(texto.find(" : 1,208 V\n"), std::string::npos);
    EXPECT_NE(texto.find(" : 97 Nº esp\n"), std::string::npos);
    EXPECT_NE(texto.find("75 °C"), std::string::npos);
    EXPECT_EQ(texto.back(), '\n');

    // Los dos puntos de cada cifra, en la misma columna (contada en caracteres, no en bytes).
    std::vector<std::size_t> columnas;
    std::size_t inicio = texto.find('\n') + 1;
    for (std::size_t k = 0; k < CifrasDetalle.size(); ++k) {
        const std::size_t fin = texto.find('\n', inicio);
        const std::string renglon = texto.substr(inicio, fin - inicio);
        const std::string antes = renglon.substr(0, renglon.find(" : "));
        columnas.push_back(static_cast<std::size_t>(
            std::count_if(antes.begin(), antes.end(), [](char c) { return (c & 0xC0) != 0x80; })));
        EXPECT_TRUE(renglon.starts_with(CifrasDetalle[k].Etiqueta)) << renglon;
        inicio = fin + 1;
    }
    EXPECT_EQ(std::count(columnas.begin(), columnas.end(), columnas.front()),
              static_cast<std::ptrdiff_t>(columnas.size()));

    const Detalle sinCaida = DetalleDe(Con(Chico, &DatosDetalle::I2, 10));
    const std::string conRaya = TextoDetalle(sinCaida, Formato{});
    EXPECT_NE(conRaya.find(" : — (la caída en los bobinados iguala o supera V2)\n"),
              std::string::npos);
    EXPECT_NE(TextoDetalle(DetalleDe(Con(Chico, &DatosDetalle::N1, 2000)), Formato{})
                  .find("El bobinado no cabe en la ventana (280.0 % de cobre).\n"),
              std::string::npos);
}

} // namespace

namespace {

// Una hoja es completa solo si sus resultados son los de sus datos, sin avisos: un cálculo
// rechazado deja a la vista los resultados del anterior junto a los datos nuevos.
TEST(Detalle, SoloLaHojaDeUnCalculoSinAvisosEstaCompleta) {
    const HojaTrafo tipica = HojaCalculada({"50", "220", "12", "2"});
    EXPECT_TRUE(HojaCompleta(tipica, Formato{}));
    EXPECT_TRUE(DetalleDeLaHoja(tipica, Formato{}).has_value());

    HojaTrafo rechazada = tipica;
    rechazada.Tension2 = "300";
    AvisoAnotado aviso;
    Calcular(rechazada, aviso, Formato{});
    ASSERT_FALSE(aviso.textos.empty());
    EXPECT_EQ(rechazada.Potencia, tipica.Potencia) << "el cálculo rechazado no toca la hoja";
    EXPECT_FALSE(HojaCompleta(rechazada, Formato{}));
    EXPECT_FALSE(DetalleDeLaHoja(rechazada, Formato{}).has_value());

    // Tres avisos (potencia de más e I2 fuera de la tabla): hay cifras, pero no comprobación.
    HojaTrafo conAvisos = HojaConEntradas({"50", "220", "1", "320"});
    Calcular(conAvisos, aviso, Formato{});
    EXPECT_FALSE(conAvisos.Potencia.empty());
    EXPECT_FALSE(HojaCompleta(conAvisos, Formato{}));

    EXPECT_FALSE(HojaCompleta(HojaTrafo{}, Formato{}));
    HojaTrafo retocada = tipica;
    retocada.Lado = "2.5";
    EXPECT_FALSE(HojaCompleta(retocada, Formato{}));
}

} // namespace
