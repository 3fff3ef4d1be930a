#include "Calculo.h"
#include "Detalle.h"
#include "DisenoDeBobinados.h"
#include "PruebasNucleo.h"
#include "TablaAWG.h"
#include "TextoDeBobinados.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

// La comprobación de la hoja (la de F3, --detalle y la página) y el diseño de un solo
// secundario alterno con los datos de la hoja (el de Varios bobinados) son el mismo
// transformador, y sus cifras son las que la hoja escribe: cada cifra igual a una millonésima,
// y las espiras, los calibres, la chapa, la pila y los veredictos, exactos.

namespace {

struct Entradas {
    std::string f, V1, V2, I2;
};

std::ostream& operator<<(std::ostream& os, const Entradas& e) {
    return os << e.f << " Hz, " << e.V1 << " V, " << e.V2 << " V, " << e.I2 << " A";
}

double Leer(const std::string& texto) { return *TextoAReal64(texto, Formato{}); }

// La hoja calculada, o nada si la hoja avisa (entonces no hay comprobación que comparar).
std::optional<HojaTrafo> Hoja(const Entradas& e) {
    HojaTrafo hoja = HojaConEntradas({e.f, e.V1, e.V2, e.I2});
    AvisoAnotado aviso;
    Calcular(hoja, aviso, Formato{});
    if (!aviso.textos.empty())
        return std::nullopt;
    return hoja;
}

DisenoDeBobinados DisenoDe(const Entradas& e, const Eleccion& eleccion) {
    return {Leer(e.f), Leer(e.V1), {{"", TipoDeSecundario::Ca, Leer(e.V2), Leer(e.I2)}}, eleccion};
}

void Igual(const Cifra& hoja, const Cifra& bobinados, std::string_view que) {
    ASSERT_EQ(hoja.has_value(), bobinados.has_value()) << que;
    if (hoja) {
        EXPECT_NEAR(*bobinados, *hoja, 1e-6 * std::fabs(*hoja)) << que;
    }
}

void Exacta(const Cifra& hoja, const Cifra& bobinados, std::string_view que) {
    EXPECT_EQ(hoja, bobinados) << que;
}

// Cada cifra de la comprobación de la hoja frente a la del diseño de un secundario.
void Comparar(const Entradas& e, const Eleccion& eleccion) {
    SCOPED_TRACE(testing::Message() << e);
    const std::optional<HojaTrafo> hoja = Hoja(e);
    if (!hoja)
        return;
    const std::optional<Detalle> d = DetalleDeLaHoja(*hoja, Formato{}, eleccion);
    ASSERT_TRUE(d.has_value());
    const ResultadoDeBobinados r = CalcularBobinados(DisenoDe(e, eleccion));
    ASSERT_EQ(r.falla, FallaDeBobinados::Ninguna);
    const BobinadoDelNucleo& primario = r.nucleo.bobinados.at(0);
    const BobinadoDelNucleo& secundario = r.nucleo.bobinados.at(1);

    // Lo que la hoja escribe, con su calibre exacto aun en el límite de una fila.
    Igual(Leer(hoja->Potencia), r.nucleo.P, "P");
    Igual(Leer(hoja->Seccion), r.nucleo.S, "S");
    Igual(Leer(hoja->Lado), r.nucleo.L, "L");
    Igual(Leer(hoja->Nºesp1), primario.N, "N1");
    Igual(Leer(hoja->Corriente1), primario.I, "I1");
    Igual(Leer(hoja->Seccion1), primario.alambre.S, "S1");
    Exacta(Leer(hoja->SeccionNormalizada1), primario.alambre.SN, "SN1");
    EXPECT_EQ(hoja->AWG1Text, primario.alambre.AWG);
    Igual(Leer(hoja->Nºesp2), secundario.N, "N2");
    Igual(Leer(hoja->Corrientedato), secundario.I, "I2");
    Igual(Leer(hoja->Seccion2), secundario.alambre.S, "S2");
    Exacta(Leer(hoja->SeccionNormalizada2), secundario.alambre.SN, "SN2");
    EXPECT_EQ(hoja->AWG2Text, secundario.alambre.AWG);
    // Las espiras a bobinar del primario son las N1 de la hoja, hacia arriba.
    Exacta(std::ceil(Leer(hoja->Nºesp1)), r.comprobacion.cobre.bobinados.at(0).espiras, "espiras1");

    // Cada cifra de su comprobación: las enteras, exactas.
    for (const CifraDetalle& c : CifrasDetalle) {
        if (c.Como == Escritura::Entera || c.Como == Escritura::Diametro || c.Nombre == "b")
            Exacta(c.Valor(*d), c.Valor(r), c.Nombre);
        else
            Igual(c.Valor(*d), c.Valor(r), c.Nombre);
    }
    for (const RasgoDetalle& rasgo : RasgosDetalle)
        EXPECT_EQ(RasgoATexto(rasgo, *d), RasgoATexto(rasgo, r)) << rasgo.Nombre;
    EXPECT_EQ(d->comprobacion.chapa_sugerida, r.comprobacion.chapa_sugerida);
    EXPECT_EQ(d->comprobacion.por_que_ninguna_sirve, r.comprobacion.por_que_ninguna_sirve);
    EXPECT_EQ(CompensacionDe(*d), CompensacionDe(r));
    EXPECT_EQ(VeredictoDetalle(*d, Formato{}), VeredictoDetalle(r, Formato{}));
}

// Un número con siete cifras significativas, como lo escribiría quien lo teclea.
std::string Texto(double x) { return Real32ATexto(Estrechar(x), Formato{}); }

// Las dos elecciones de alambre, con la chapa automática.
std::vector<Eleccion> Alambres() {
    Eleccion awg;
    Eleccion metrico;
    metrico.alambre = SistemaDeAlambre::Metrico;
    return {awg, metrico};
}

// Los renglones que una copia de la hoja respondía distinto: cuatro calibres en un límite de
// la tabla, las espiras del primario de cuatro diseños donde N1 cae junto a un entero, la
// densidad del primario y la pila; y una frecuencia justo entre dos valores de 32 bits, cuyo
// texto más corto la hoja no lee como el empate a par: las espiras salían del doble.
struct Regresion {
    const char* nombre;
    Entradas entradas;
};

class Regresiones : public testing::TestWithParam<Regresion> {};

TEST_P(Regresiones, ComoLaHoja) {
    for (const Eleccion& eleccion : Alambres())
        Comparar(GetParam().entradas, eleccion);
}

INSTANTIATE_TEST_SUITE_P(
    CalibresYEspiras, Regresiones,
    testing::Values(Regresion{"AWG37a0_0237A", {"50", "220", "12", "0.0237"}},
                    Regresion{"AWG35a0_0381A", {"50", "220", "12", "0.0381"}},
                    Regresion{"AWG32a0_0762A", {"50", "220", "12", "0.0762"}},
                    Regresion{"AWG15a4_95A", {"50", "220", "12", "4.95"}},
                    Regresion{"Espiras1De21388", {"50", "230", "6.3", "0.0237"}},
                    Regresion{"Espiras1De10694", {"50", "115", "6.3", "0.0237"}},
                    Regresion{"Espiras1De20579", {"60", "115", "28", "0.001"}},
                    Regresion{"Espiras1De20934", {"60", "127", "3.3", "0.01"}},
                    // La hoja elige la densidad del primario por la corriente del secundario.
                    Regresion{"PrimarioElevadorConLaDensidadMenor", {"50", "12", "220", "0.005"}},
                    Regresion{"PrimarioDeMenosDe5mAConLaMayor", {"50", "220", "12", "0.09"}},
                    // La pila sale de la S que la hoja escribe, a siete cifras.
                    Regresion{"PilaDeLaSDeLaHoja", {"400", "110", "110", "0.1"}},
                    Regresion{"FrecuenciaEnUnEmpate",
                              {"2.1019476964872256e-45", "1e-30", "1e-30", "1"}}),
    [](const auto& info) { return std::string(info.param.nombre); });

// En cada renglón de la tabla, la corriente del secundario que da justo su cota y la de un
// poco menos, y lo mismo con la del primario; con los dos alambres.
TEST(Equivalencia, EnCadaLimiteDeLaTabla) {
    for (const FilaAWG& fila : TablaAWG) {
        SCOPED_TRACE(fila.AWG);
        for (const double densidad : {2.5, 3.0}) {
            const double I = fila.Cota * densidad;
            for (const double corriente : {I, I * (1 - 1e-6), I * (1 - 1e-7)}) {
                const double V2 = std::min(12.0, 380 / corriente);
                for (const Eleccion& eleccion : Alambres()) {
                    Comparar({"50", "220", Texto(V2), Texto(corriente)}, eleccion);
                    // I1 = 24 VA / V1 cae en el mismo límite.
                    Comparar({"50", Texto(24 / corriente), "12", "2"}, eleccion);
                }
            }
        }
    }
}

// La grilla de 1 836 diseños, con la chapa automática y los dos alambres.
TEST(Equivalencia, EnLaGrillaDeDisenos) {
    for (const char* f : {"50", "60", "400"})
        for (const char* V1 : {"110", "120", "220", "230"})
            for (const char* V2 : {"3.3", "5", "6.3", "9", "12", "15", "24", "48", "110"})
                for (const char* I2 : {"0.001", "0.0049", "0.005", "0.0237", "0.05", "0.1", "0.25",
                                       "0.3", "0.5", "1", "2", "3", "4.95", "5", "8", "10", "16"})
                    for (const Eleccion& eleccion : Alambres())
                        Comparar({f, V1, V2, I2}, eleccion);
}

// Cada chapa del catálogo elegida, y la hecha a medida, en una grilla más rala.
TEST(Equivalencia, ConCadaEleccionDeChapa) {
    std::vector<Eleccion> elecciones;
    for (const Eleccion& base : Alambres()) {
        Eleccion medida = base;
        medida.modo = ModoDeChapa::AMedida;
        elecciones.push_back(medida);
        for (const FilaChapa& chapa : Chapas) {
            Eleccion una = base;
            una.modo = ModoDeChapa::DelCatalogo;
            una.chapa = chapa;
            elecciones.push_back(una);
        }
    }
    for (const Eleccion& eleccion : elecciones)
        for (const char* V1 : {"120", "230"})
            for (const char* V2 : {"6.3", "12", "48"})
                for (const char* I2 : {"0.0049", "0.1", "1", "2", "4.95", "8"})
                    Comparar({"50", V1, V2, I2}, eleccion);
}

} // namespace
