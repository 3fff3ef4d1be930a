#include "Etapas.h"
#include "HierroDePrueba.h"
#include "NucleoPropio.h"
#include "PruebasNucleo.h"
#include "TextoDelNucleo.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const FilaAcero& Acero(std::string_view nombre) { return *BuscarFila(Aceros, nombre); }

// Un primario recuperado de 630 espiras a 230 V sobre un núcleo medido de 25 mm, ventana de
// 12,5 × 37,5 y pila de 40, de acero desconocido (trabajado en test_vacio): 1,713 T; pierde
// 11,49 W, 1,736 veces los 6,619 W de 1,3 T; su corriente de vacío pasa de la de 1,6 T, 0,2897
// A, 6,198 veces los 0,04673 A de 1,3 T.
TEST(AvisoDeInduccionAlta, DiceCuantoPierdeYCuantoToma) {
    const Geometria g{NucleoMedido, 25, 12.5, 37.5, 40};
    const FilaAcero& acero = Acero("desconocido");
    const Hierro h = HierroDe(50, 230, 630, g, acero);
    const Vacio v = CalcularVacio(g, h, acero, Apilado::Intercalado, 230, 630);
    const auto alta = InduccionAltaDe(g, h, v, acero, Apilado::Intercalado, 230, 50);
    ASSERT_TRUE(alta.has_value());
    EXPECT_EQ(AvisoDeInduccionAlta(*alta, acero, ConSeparador(",")),
              "La inducción de 1,713 T pasa de 1,3 T, la máxima del acero desconocido: el núcleo "
              "se calentará en vacío y tomará mucha corriente de vacío. En el hierro se pierden "
              "11,49 W, 1,736 veces lo que a 1,3 T. La corriente de vacío pasa de 0,2897 A, la "
              "que tomaría a 1,6 T, donde termina la curva del acero: más de 6,198 veces la de "
              "1,3 T.");
    // Dentro de la curva, como un M400-50A a 1,55 T, la corriente de vacío es la suya.
    const FilaAcero& m400 = Acero("M400-50A");
    const double N1 = EspirasCon(230, 50, 1.55, 25, 40);
    const Hierro h2 = HierroDe(50, 230, N1, g, m400);
    const Vacio v2 = CalcularVacio(g, h2, m400, Apilado::Intercalado, 230, N1);
    const auto alta2 = InduccionAltaDe(g, h2, v2, m400, Apilado::Intercalado, 230, 50);
    ASSERT_TRUE(alta2.has_value());
    const std::string texto = AvisoDeInduccionAlta(*alta2, m400, Formato{});
    EXPECT_NE(texto.find("La inducción de 1.550 T pasa de 1.5 T, la máxima del acero M400-50A"),
              std::string::npos)
        << texto;
    EXPECT_NE(texto.find(" La corriente de vacío es de "), std::string::npos) << texto;
}

TEST(LoQueDaElNucleo, LaCargaHaciaAbajoYLoQueLaLimita) {
    const Formato coma = ConSeparador(",");
    EXPECT_EQ(LoQueDaElNucleo(31.7, LimiteDeCarga::Temperatura, coma),
              "Este núcleo da hasta 31 VA con estas tensiones: lo limita la temperatura");
    EXPECT_EQ(LoQueDaElNucleo(4.39, LimiteDeCarga::Ventana, coma),
              "Este núcleo da hasta 4,3 VA con estas tensiones: lo limita la ventana");
    EXPECT_EQ(LoQueDaElNucleo(187, LimiteDeCarga::Potencia, coma),
              "Este núcleo da hasta 180 VA con estas tensiones: lo limita la potencia que la hoja "
              "calcula");
}

} // namespace
