#include "ArchivoDeDiseno.h"
#include "Detalle.h"
#include "Eleccion.h"
#include "HierroDePrueba.h"
#include "NucleoPropio.h"
#include "PruebasNucleo.h"
#include "TextoDeBobinados.h"
#include "Vacio.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

const std::string Cabeza =
    R"({"formato": "dalverin-diseno", "version": 1, "f": 50, "V1": 230,
        "secundarios": [{"tipo": "ca", "V": 12, "I": 2}])";

const FilaAcero& Acero(std::string_view nombre) { return *BuscarFila(Aceros, nombre); }

NucleoPropio Medido(double a, double ancho, double alto, double pila) {
    return {{NucleoMedido, a, ancho, alto}, pila};
}
NucleoPropio DelCatalogo(std::string_view chapa, double pila) {
    return {*BuscarFila(Chapas, chapa), pila};
}

// Lo que el archivo dice de un núcleo propio, y lo que se lee: escrito otra vez, se vuelve a
// leer igual.
TEST(NucleoEnElArchivo, SeLeeYSeEscribeSinPerderNada) {
    struct Caso {
        const char* nombre;
        std::string campos;
        Eleccion leida;
    };
    const auto con = [](auto cambiar) {
        Eleccion e;
        cambiar(e);
        return e;
    };
    const std::vector<Caso> casos{
        {"del catalogo", R"("nucleo": {"chapa": "ei-66", "pila": 30})",
         con([](Eleccion& e) { e.nucleo = DelCatalogo("EI-66", 30); })},
        {"medido, a 1,2 T y a tope",
         R"("nucleo": {"a": 25, "ventana_ancho": 12.5, "ventana_alto": 37.5, "pila": 40},
            "B": 1.2, "apilado": "a_tope")",
         con([](Eleccion& e) {
             e.nucleo = Medido(25, 12.5, 37.5, 40);
             e.B = 1.2;
             e.apilado = Apilado::ATope;
         })},
        {"primario contado, con su alambre",
         R"("nucleo": {"chapa": "EI-76", "pila": 25.4}, "primario": {"espiras": 1450, "d": 0.25})",
         con([](Eleccion& e) {
             e.nucleo = DelCatalogo("EI-76", 25.4);
             e.primario = PrimarioConservado{1450, std::nullopt, 0.25, std::nullopt};
         })},
        {"primario de una prueba, sin su alambre",
         R"("nucleo": {"chapa": "EI-66", "pila": 30},
            "primario": {"prueba_espiras": 10, "prueba_voltios": 1.52, "libre": 6.5})",
         con([](Eleccion& e) {
             e.nucleo = DelCatalogo("EI-66", 30);
             e.primario = PrimarioConservado{0, PruebaDeEspiras{10, 1.52}, std::nullopt, 6.5};
         })},
        {"solo el apilado", R"("apilado": "a_tope")",
         con([](Eleccion& e) { e.apilado = Apilado::ATope; })},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const LecturaDeDiseno l = LeerDiseno(Cabeza + ", " + c.campos + "}");
        ASSERT_TRUE(l.diseno.has_value()) << l.error;
        EXPECT_EQ(l.diseno->eleccion, c.leida);
        const std::string escrito = EscribirDiseno(*l.diseno);
        const LecturaDeDiseno otra = LeerDiseno(escrito);
        ASSERT_TRUE(otra.diseno.has_value()) << otra.error << "\n" << escrito;
        EXPECT_EQ(*otra.diseno, *l.diseno) << escrito;
    }
}

// Cada valor que no sirve se rechaza con el campo y con el valor como estaba escrito.
TEST(NucleoEnElArchivo, RechazaConElCampoYElValor) {
    struct Caso {
        std::string campos;
        std::string dice;
    };
    const std::string ei66 = R"("nucleo": {"chapa": "EI-66", "pila": 30})";
    const std::vector<Caso> casos{
        {R"("nucleo": {"a": 22, "ventana_ancho": 1.5, "ventana_alto": 33, "pila": 30})",
         "El campo «ventana_ancho» del núcleo: el ancho de la ventana «1.5» mide menos de 2 mm: "
         "no entra ningún bobinado."},
        {R"("nucleo": {"a": 22, "ventana_ancho": 11, "ventana_alto": 0, "pila": 30})",
         "El campo «ventana_alto» del núcleo: el alto de la ventana «0» mide menos de 2 mm"},
        {R"("nucleo": {"a": 22, "ventana_ancho": 11, "ventana_alto": 1e300, "pila": 30})",
         "el alto de la ventana «1e+300» mide más de 200 mm."},
        {R"("nucleo": {"chapa": "EI-66", "pila": 88.5})",
         "El campo «pila» del núcleo: la pila «88.5» pasa de 4 lengüetas (88 mm): las espiras "
         "rodearían casi solo la pila."},
        {R"("nucleo": {"chapa": "EI-66", "pila": -3})",
         "El campo «pila» del núcleo: la pila «-3» mide menos de 2 mm."},
        {R"("nucleo": {"a": 120, "ventana_ancho": 60, "ventana_alto": 180, "pila": 120})",
         "El campo «a» del núcleo: la lengüeta «120» mide más de 100 mm: no es la de un "
         "transformador pequeño."},
        {R"("nucleo": {"a": "22", "ventana_ancho": 11, "ventana_alto": 33, "pila": 30})",
         "El campo «a» del núcleo no es un número."},
        {R"("nucleo": {"a": 22, "ventana_alto": 33, "pila": 30})",
         "Falta el campo «ventana_ancho» del núcleo."},
        {R"("nucleo": {"chapa": "EI-66"})", "Falta el campo «pila» del núcleo."},
        {R"("nucleo": {"chapa": "EI-66", "a": 22, "pila": 30})",
         "El núcleo lleva «chapa» o sus medidas"},
        {R"("nucleo": {"chapa": "auto", "pila": 30})",
         "El campo «chapa» del núcleo: la chapa «auto» no es del catálogo: elija EI-28, EI-35,"},
        {R"("nucleo": {"chapa": 66, "pila": 30})", "El campo «chapa» del núcleo no es un texto."},
        {R"("nucleo": [22, 11, 33, 30])", "El campo «nucleo» no es un objeto."},
        {R"("chapa": "EI-42", )" + ei66,
         "El campo «chapa» dice «EI-42», y la chapa de un diseño con «nucleo» es la del núcleo"},
        {ei66 + R"(, "B": 1.7)",
         "El campo «B»: la inducción «1.7» está fuera de rango: elija de 0.5 a 1.6 T."},
        {ei66 + R"(, "B": "alta")", "El campo «B» no es un número."},
        {R"("B": 1.2)", "El campo «B» va con «nucleo»: sin un núcleo propio, las espiras son las "
                        "de la hoja."},
        {R"("primario": {"espiras": 1450, "d": 0.25})", "El campo «primario» va con «nucleo»"},
        {ei66 + R"(, "B": 1.2, "primario": {"espiras": 1450, "d": 0.25})",
         "El campo «B» no va con «primario»: la inducción sale de sus espiras."},
        {ei66 + R"(, "apilado": "suelto")",
         "El campo «apilado»: el apilado «suelto» no existe: elija intercalado o a_tope."},
        {ei66 + R"(, "primario": {"espiras": 1450.5, "d": 0.25})",
         "El campo «espiras» del primario: las espiras «1450.5» no son un número entero."},
        {ei66 + R"(, "primario": {"espiras": 1e300, "d": 0.25})",
         "El campo «espiras» del primario: las espiras «1e+300» están fuera de rango: de 1 a "
         "100000."},
        {ei66 + R"(, "primario": {"prueba_espiras": 0, "prueba_voltios": 1.5, "d": 0.25})",
         "El campo «prueba_espiras» del primario: las espiras «0» están fuera de rango"},
        {ei66 + R"(, "primario": {"prueba_espiras": 10, "prueba_voltios": -1.5, "d": 0.25})",
         "El campo «prueba_voltios» del primario: la tensión de la prueba «-1.5» debe ser mayor "
         "que 0 V."},
        {ei66 + R"(, "primario": {"prueba_espiras": 10, "d": 0.25})",
         "Falta el campo «prueba_voltios» del primario."},
        {ei66 + R"(, "primario": {"espiras": 1450, "prueba_espiras": 10, "d": 0.25})",
         "El primario lleva «espiras» o una prueba"},
        {ei66 + R"(, "primario": {"d": 0.25})", "Falta el campo «espiras» del primario, o"},
        {ei66 + R"(, "primario": {"espiras": 1450})", "Falta el campo «d» del primario"},
        {ei66 + R"(, "primario": {"espiras": 1450, "d": 0.25, "libre": 3})",
         "El primario lleva el diámetro «d» de su alambre o"},
        {ei66 + R"(, "primario": {"espiras": 1450, "d": 7})",
         "El campo «d» del primario: el diámetro «7» está fuera de rango: el del cobre va de "
         "0.05 a 5 mm."},
        {ei66 + R"(, "primario": {"espiras": 1450, "libre": 11.5})",
         "El campo «libre» del primario: el espacio libre «11.5» pasa del ancho de la ventana, "
         "11 mm."},
        {ei66 + R"(, "primario": {"espiras": 1450, "libre": -1})",
         "El campo «libre» del primario: el espacio libre «-1» es negativo."},
        // 230·10/0,2 = 11 500 espiras no; 230·10/152 = 15,13 espiras llevan EI-66 con pila de 30
        // a 230/(4,44·50·15,13·633,6e-6) = 108,1 T.
        {ei66 + R"(, "primario": {"prueba_espiras": 10, "prueba_voltios": 152, "libre": 3})",
         "El campo «primario»: con 15.13 espiras a 230 V y 50 Hz, el núcleo llegaría a 108.1 T, "
         "más de los 2 T en que satura el acero: revise la prueba."},
        {ei66 + R"(, "primario": {"prueba_espiras": 1, "prueba_voltios": 0.001, "libre": 3})",
         "El campo «primario»: la prueba da 230000 espiras al primario, y un primario lleva de 1 "
         "a 100000: revise la prueba."},
        {ei66 + R"(, "primario": [1450])", "El campo «primario» no es un objeto."},
    };
    for (const Caso& c : casos) {
        const std::string texto = Cabeza + ", " + c.campos + "}";
        const LecturaDeDiseno l = LeerDiseno(texto);
        EXPECT_FALSE(l.diseno.has_value()) << c.campos;
        EXPECT_NE(l.error.find(c.dice), std::string::npos)
            << c.campos << "\n  dice: " << l.error << "\n  y debía decir: " << c.dice;
    }
}

// El apilado y la inducción, leídos de un texto como los lee la línea de órdenes, con el
// separador del usuario.
TEST(NucleoEnElArchivo, ElApiladoYLaInduccionDeUnTexto) {
    const Formato coma = ConSeparador(",");
    Eleccion e;
    EXPECT_FALSE(ElegirInduccion("1,25", coma, e).has_value());
    EXPECT_EQ(e.B, 1.25);
    EXPECT_EQ(ElegirInduccion("1.25", coma, e),
              "La inducción «1.25» no es un número: escriba los T, con \",\" como separador "
              "decimal.");
    EXPECT_EQ(ElegirInduccion("0,4", coma, e),
              "La inducción «0,4» está fuera de rango: elija de 0,5 a 1,6 T.");
    EXPECT_EQ(ElegirInduccion("1e999", coma, e),
              "La inducción «1e999» está fuera de rango: elija de 0,5 a 1,6 T.");
    EXPECT_EQ(e.B, 1.25);
    EXPECT_FALSE(ElegirApilado("A_TOPE", coma, e).has_value());
    EXPECT_EQ(e.apilado, Apilado::ATope);
    EXPECT_EQ(EscribirApilado(e, coma), "a_tope");
}

// Casos trabajados a mano, aparte de este código (lápiz, calculadora y una planilla): las
// espiras de un núcleo dado, N1 = V1/(4,44·f·B·0,96·a·b·1e-6), las que se bobinan, la
// inducción con ellas, la pérdida del hierro (masa: la chapa sin sus ventanas por la pila, a
// 0,96 de acero y 7,65 g/cm³) y la corriente de vacío.
struct CasoDeNucleo {
    const char* nombre;
    double f, V1;
    NucleoPropio nucleo;
    std::string_view acero;
    Apilado apilado;
    double B_elegida; // T, o 0 si hay primario conservado
    PrimarioConservado primario;
    double N1; // sin redondear
    double B;  // con las espiras que se bobinan (o las del primario)
    double Pfe, I_mu, I_c, I0;
    bool alta; // avisa de la inducción
};

const std::vector<CasoDeNucleo>& CasosDeNucleo() {
    static const std::vector<CasoDeNucleo> casos{
        // El ejemplo típico en EI-66 con pila de 30 mm: 633,6 mm² de hierro, 1564,06 espiras,
        // 1565 a bobinar dan 0,99940 T; la chapa de 2904 mm² por 30 mm, 0,63981 kg, pierde
        // 8·(0,9994/1,5)² W/kg, 2,2722 W. El camino, 2(11 + 33) + 2,5·22 = 143 mm, a
        // 155 + 0,997·19 = 173,94 A/m, pide 24,874 A de pico: I_mu = 24,874/(√2·1565).
        {"ElEjemploTipicoEnEI66",
         50,
         220,
         DelCatalogo("EI-66", 30),
         "desconocido",
         Apilado::Intercalado,
         1.0,
         {},
         1564.06,
         0.999402,
         2.27216,
         0.0112386,
         0.0103280,
         0.0152635,
         false},
        // Un núcleo recuperado, medido, de acero que no se conoce, a 230 V: 960 mm² de hierro,
        // 1079,2 espiras, 1080 a bobinar; 4687,5 mm² de chapa por 40 mm, 1,1016 kg; 162,5 mm
        // de camino.
        {"UnNucleoRecuperadoMedido",
         50,
         230,
         Medido(25, 12.5, 37.5, 40),
         "desconocido",
         Apilado::Intercalado,
         1.0,
         {},
         1079.20,
         0.999263,
         3.91103,
         0.0185050,
         0.0170045,
         0.0251314,
         false},
        // Un rebobinado desde una prueba: 10 espiras dan 1,52 V con el primario a 230 V, así
        // que tiene 230·10/1,52 = 1513,16 espiras; en EI-66 de 30 mm, 1,0806 T. M400-50A: 121
        // + 0,403·47 = 139,95 A/m por 0,143 m, 20,012 A; a tope, dos juntas de 0,0127 mm a
        // 1,0806 T suman 21,842 A más.
        {"UnRebobinadoDesdeUnaPrueba", 50, 230, DelCatalogo("EI-66", 30), "M400-50A",
         Apilado::ATope, 0, PrimarioConservado{0, PruebaDeEspiras{10, 1.52}, std::nullopt, 6},
         1513.16, 1.08063, 1.32825, 0.0195590, 0.00577499, 0.0203937, false},
        // Un primario recuperado de 630 espiras en el núcleo medido: 1,713 T. Sobre la curva
        // no hay corriente de vacío, solo su parte de pérdida: 8·(1,713/1,5)²·1,1016 W.
        {"UnPrimarioA17T", 50, 230, Medido(25, 12.5, 37.5, 40), "desconocido", Apilado::Intercalado,
         0, PrimarioConservado{630, std::nullopt, 0.5, std::nullopt}, 630, 1.71302, 11.4936, 0,
         0.0499723, 0, true},
    };
    return casos;
}

class NucleoPropioAMano : public testing::TestWithParam<CasoDeNucleo> {};

void Cerca(double obtenida, double esperada, const char* que) {
    EXPECT_NEAR(obtenida, esperada, std::fabs(esperada) * 1e-5) << que;
}

TEST_P(NucleoPropioAMano, EspirasInduccionYCorrienteDeVacio) {
    const CasoDeNucleo& c = GetParam();
    const Geometria g = GeometriaDe(c.nucleo);
    const NucleoPropio& n = c.nucleo;
    const bool conPrimario = c.B_elegida == 0;
    const double N1 = conPrimario ? EspirasDelPrimario(c.primario, c.V1)
                                  : EspirasCon(c.V1, c.f, c.B_elegida, n.chapa.a_mm, n.pila);
    Cerca(N1, c.N1, "N1");
    const double bobinadas = conPrimario ? N1 : std::ceil(N1);
    const Hierro h = HierroDe(c.f, c.V1, bobinadas, g, Acero(c.acero));
    ASSERT_TRUE(h.B && h.Pfe);
    Cerca(*h.B, c.B, "B");
    Cerca(*h.Pfe, c.Pfe, "Pfe");
    const Vacio v = CalcularVacio(g, h, Acero(c.acero), c.apilado, c.V1, bobinadas);
    Cerca(v.I_c.value_or(-1), c.I_c, "I_c");
    EXPECT_EQ(v.I_mu.has_value(), c.I_mu > 0);
    EXPECT_EQ(v.I0.has_value(), c.I0 > 0);
    if (c.I0 > 0) {
        Cerca(*v.I_mu, c.I_mu, "I_mu");
        Cerca(*v.I0, c.I0, "I0");
    }
    EXPECT_EQ(InduccionAltaDe(g, h, v, Acero(c.acero), c.apilado, c.V1, c.f).has_value(), c.alta);
    // El primario del caso, escrito en un archivo, se lee sin reparos.
    if (conPrimario) {
        DisenoDeBobinados d{c.f, c.V1, {{"", TipoDeSecundario::Ca, 12, 1}}, {}};
        d.eleccion.nucleo = c.nucleo;
        d.eleccion.primario = c.primario;
        d.eleccion.acero = Acero(c.acero);
        d.eleccion.apilado = c.apilado;
        const LecturaDeDiseno l = LeerDiseno(EscribirDiseno(d));
        ASSERT_TRUE(l.diseno.has_value()) << l.error;
        EXPECT_EQ(*l.diseno, d);
    }
}

INSTANTIATE_TEST_SUITE_P(Casos, NucleoPropioAMano, testing::ValuesIn(CasosDeNucleo()),
                         [](const auto& info) { return std::string(info.param.nombre); });

} // namespace

namespace {

DisenoDeBobinados SobreUnNucleo(double f, double V1, double V2, double I2, NucleoPropio nucleo,
                                std::optional<PrimarioConservado> primario = std::nullopt,
                                std::string_view acero = "desconocido",
                                Apilado apilado = Apilado::Intercalado) {
    DisenoDeBobinados d{f, V1, {{"", TipoDeSecundario::Ca, V2, I2}}, {}};
    d.eleccion.nucleo = nucleo;
    d.eleccion.primario = primario;
    d.eleccion.acero = Acero(acero);
    d.eleccion.apilado = apilado;
    return d;
}

// Los mismos casos trabajados a mano, ahora como diseños: las espiras del primario salen del
// núcleo (o del primario que se conserva), las del secundario de sus voltios por espira, y la
// inducción y la corriente de vacío, de las espiras que se bobinan.
struct CasoDeDiseno {
    const char* nombre;
    DisenoDeBobinados diseno;
    double N1, N2, espiras1, B, I0; // I0 0 si no tiene cifra
    bool alta;
};

const std::vector<CasoDeDiseno>& CasosDeDiseno() {
    static const std::vector<CasoDeDiseno> casos{
        // N2 = 12·1564,06/220.
        {"ElEjemploTipicoEnEI66", SobreUnNucleo(50, 220, 12, 2, DelCatalogo("EI-66", 30)), 1564.06,
         85.3123, 1565, 0.999402, 0.0152635, false},
        {"UnNucleoRecuperadoMedido", SobreUnNucleo(50, 230, 12, 2, Medido(25, 12.5, 37.5, 40)),
         1079.20, 56.3061, 1080, 0.999263, 0.0251314, false},
        // Las 1513,16 espiras de la prueba se cuentan enteras, 1514: 1,08003 T; M400-50A a
        // 139,81 A/m por 0,143 m y las dos juntas a tope, I_mu 0,019533 A; 1,3268 W, I_c
        // 0,0057686 A.
        {"UnRebobinadoDesdeUnaPrueba",
         SobreUnNucleo(50, 230, 12, 2, DelCatalogo("EI-66", 30),
                       PrimarioConservado{0, PruebaDeEspiras{10, 1.52}, 0.25, std::nullopt},
                       "M400-50A", Apilado::ATope),
         1513.16, 78.9474, 1514, 1.08003, 0.0203670, false},
        {"UnPrimarioA17T",
         SobreUnNucleo(50, 230, 12, 2, Medido(25, 12.5, 37.5, 40),
                       PrimarioConservado{630, std::nullopt, 0.5, std::nullopt}),
         630, 32.8696, 630, 1.71302, 0, true},
    };
    return casos;
}

// Lo que pasa una prueba de la carga: el diseño con las corrientes por ese factor, calculado y
// que sirve.
bool Sirve(const DisenoDeBobinados& d, double factor) {
    DisenoDeBobinados otro = d;
    for (Secundario& s : otro.secundarios)
        s.corriente *= factor;
    const ResultadoDeBobinados r = CalcularBobinados(otro);
    return r.falla == FallaDeBobinados::Ninguna && ServicioDe(r.comprobacion) == Servicio::Sirve;
}

class DisenoSobreUnNucleoPropio : public testing::TestWithParam<CasoDeDiseno> {};

TEST_P(DisenoSobreUnNucleoPropio, LasEspirasSalenDelNucleo) {
    const CasoDeDiseno& c = GetParam();
    const ResultadoDeBobinados r = CalcularBobinados(c.diseno);
    ASSERT_EQ(r.falla, FallaDeBobinados::Ninguna);
    const Comprobacion& k = r.comprobacion;
    Cerca(r.nucleo.bobinados.front().N.value_or(-1), c.N1, "N1");
    Cerca(NucleoDe(r, 0).N.value_or(-1), c.N2, "N2");
    EXPECT_EQ(k.construccion.bobinados.front().espiras, Cifra(c.espiras1));
    EXPECT_EQ(k.geometria, GeometriaDe(*c.diseno.eleccion.nucleo));
    Cerca(k.hierro.B.value_or(-1), c.B, "B");
    ASSERT_EQ(k.vacio.I0.has_value(), c.I0 > 0);
    if (c.I0 > 0) {
        Cerca(*k.vacio.I0, c.I0, "I0");
        // I1 a plena carga, la de carga y la de vacío en cuadratura.
        Cerca(k.I1_carga.value_or(-1), std::hypot(*k.construccion.I1_carga, c.I0), "I1");
    } else {
        EXPECT_FALSE(k.I1_carga.has_value());
    }
    EXPECT_EQ(k.induccion_alta.has_value(), c.alta);
    const std::vector<std::string> avisos = AvisosDeBobinados(r, Formato{});
    EXPECT_EQ(std::count_if(avisos.begin(), avisos.end(),
                            [](const std::string& a) { return a.starts_with("La inducción de "); }),
              c.alta ? 1 : 0);
}

// Lo que el núcleo da pasa, y un 1 % más ya no; el veredicto lo dice.
TEST_P(DisenoSobreUnNucleoPropio, LaCargaMaximaPasaYUnUnoPorCientoMasNo) {
    const CasoDeDiseno& c = GetParam();
    const ResultadoDeBobinados r = CalcularBobinados(c.diseno);
    ASSERT_TRUE(r.carga_maxima.has_value());
    EXPECT_NE(r.carga_maxima->limita, LimiteDeCarga::Ninguno);
    EXPECT_TRUE(Sirve(c.diseno, r.carga_maxima->factor));
    EXPECT_FALSE(Sirve(c.diseno, 1.01 * r.carga_maxima->factor));
    EXPECT_EQ(r.carga_maxima->factor >= 1, ServicioDe(r.comprobacion) == Servicio::Sirve);
    EXPECT_NE(VeredictoDetalle(r, Formato{}).find(". Este núcleo da hasta "), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Casos, DisenoSobreUnNucleoPropio, testing::ValuesIn(CasosDeDiseno()),
                         [](const auto& info) { return std::string(info.param.nombre); });

// Sobre el mismo núcleo, más inducción es menos espiras y más corriente de vacío.
TEST(DisenoSobreUnNucleoPropio, LaCorrienteDeVacioCreceConLaInduccion) {
    double antes = 0;
    for (double B = InduccionMinima; B <= InduccionMaxima; B += 0.02) {
        DisenoDeBobinados d = SobreUnNucleo(50, 230, 12, 1, Medido(25, 12.5, 37.5, 40));
        d.eleccion.B = B;
        const ResultadoDeBobinados r = CalcularBobinados(d);
        ASSERT_EQ(r.falla, FallaDeBobinados::Ninguna);
        ASSERT_TRUE(r.comprobacion.vacio.I0.has_value()) << B;
        EXPECT_GT(*r.comprobacion.vacio.I0, antes) << B;
        antes = *r.comprobacion.vacio.I0;
    }
}

// Sin núcleo propio no se busca lo que el núcleo da, y la chapa es la de siempre.
TEST(DisenoSobreUnNucleoPropio, SinNucleoPropioNadaCambiaDeChapa) {
    DisenoDeBobinados d{50, 220, {{"", TipoDeSecundario::Ca, 12, 2}}, {}};
    const ResultadoDeBobinados r = CalcularBobinados(d);
    ASSERT_EQ(r.falla, FallaDeBobinados::Ninguna);
    EXPECT_FALSE(r.carga_maxima.has_value());
    EXPECT_EQ(r.comprobacion.geometria.chapa, "EI-84");
    EXPECT_TRUE(r.comprobacion.vacio.I0.has_value());
}

} // namespace

namespace {

// A 25 Hz, la sección de la hoja pide una lengüeta de 49,79 mm que nadie vende. Armado como lo
// armaría quien bobina, EI-150 con pila de 100 mm (dos lengüetas) a 1 T:
// 220/(4,44·25·1·0,96·50·100e-6) = 412,9 espiras, 413; el secundario, 49 compensadas, con
// 31,6 % de cobre y unos 33 K.
TEST(DisenoSobreUnNucleoPropio, A25HzEnEI150ConPilaDe100) {
    DisenoDeBobinados d{25, 220, {{"", TipoDeSecundario::Ca, 24, 16}}, {}};
    EXPECT_EQ(CalcularBobinados(d).comprobacion.geometria.chapa, ChapaAMedida);
    d.eleccion.nucleo = DelCatalogo("EI-150", 100);
    const ResultadoDeBobinados r = CalcularBobinados(d);
    ASSERT_EQ(r.falla, FallaDeBobinados::Ninguna);
    const Comprobacion& c = r.comprobacion;
    Cerca(r.nucleo.bobinados.front().N.value_or(-1), 412.913, "N1");
    EXPECT_EQ(c.construccion.bobinados.at(0).espiras, Cifra(413));
    EXPECT_EQ(c.construccion.bobinados.at(1).espiras, Cifra(49));
    EXPECT_NEAR(c.ajuste.Ku.value_or(-1), 0.316, 0.0005);
    EXPECT_NEAR(c.calor.dT.value_or(-1), 33, 0.5);
    EXPECT_EQ(ServicioDe(c), Servicio::Sirve);
}

} // namespace
