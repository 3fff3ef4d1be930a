/*
 * Checks the wire table itself and the search that fills a sheet's normalised section, diameter
 * and gauge from a winding's section. Sections are written as the shortest text that reads back to
 * the same 32-bit value, so a search can be placed exactly on a row's bound or one step above it.
 * Sections outside the table must give one notice and leave the sheet untouched.
 */
#include "Mensajes.h"
#include "PruebasNucleo.h"
#include "TablaAWG.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>

namespace {

// El texto más corto que vuelve a leerse como exactamente ese valor de 32 bits, con el
// separador del formato.
std::string TextoExacto(float valor, const Formato& formato) {
    // to_chars writes no terminating null, so the loop below stops at r.ptr. The shortest form of
    // a float fits well within 32 characters.
    char buffer[32];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, valor);
    std::string texto;
    for (const char* c = buffer; c != r.ptr; ++c) {
        if (*c == '.')
            texto += formato.Separador();
        else
            texto += *c;
    }
    return texto;
}

// Picks the winding's three result fields and compares them as text with the row, so the table's
// spelling must reach the sheet unchanged.
void EsperarFila(const HojaTrafo& hoja, Bobinado b, const FilaAWG& fila) {
    const bool p = b == Bobinado::Primario;
    EXPECT_EQ(p ? hoja.SeccionNormalizada1 : hoja.SeccionNormalizada2, fila.SN);
    EXPECT_EQ(p ? hoja.DText1 : hoja.DText2, fila.D);
    EXPECT_EQ(p ? hoja.AWG1Text : hoja.AWG2Text, fila.AWG);
}

TEST(TablaAWG, CadaCotaEsElValorDeSuTextoYCrecen) {
    for (std::size_t k = 0; k < TablaAWG.size(); ++k) {
        EXPECT_EQ(TextoAReal64(TablaAWG[k].SN, {}), TablaAWG[k].Cota) << "fila " << k + 1;
        if (k > 0) {
            // Strictly increasing bounds leave no two rows competing for the same section.
            EXPECT_LT(TablaAWG[k - 1].Cota, TablaAWG[k].Cota) << "fila " << k + 1;
        }
    }
    EXPECT_EQ(TablaAWG.front().AWG, "44");
    EXPECT_EQ(TablaAWG.back().SN, "107.2");
}

// Para cada fila: la sección igual a su cota queda en ella y el siguiente valor de 32 bits
// pasa a la siguiente. Cada bobinado escribe sólo en sus campos: el otro recibe a la vez
// una fila distinta.
TEST(TablaAWG, CotaExactaEnSuFilaYElSiguienteValorEnLaOtra) {
    for (const char* separador : {".", ","}) {
        const Formato formato = ConSeparador(separador);
        for (std::size_t k = 0; k < TablaAWG.size(); ++k) {
            const float cota = static_cast<float>(TablaAWG[k].Cota);
            // Mirror row: the first is paired with the last, the second with the one before it. A
            // search that wrote into the other winding's fields would leave the wrong row there.
            const std::size_t otra = TablaAWG.size() - 1 - k;
            for (const Bobinado b : {Bobinado::Primario, Bobinado::Secundario}) {
                SCOPED_TRACE(testing::Message()
                             << "fila " << k + 1 << " separador " << separador
                             << (b == Bobinado::Primario ? " primario" : " secundario"));
                const bool p = b == Bobinado::Primario;
                HojaTrafo hoja;
                (p ? hoja.Seccion1 : hoja.Seccion2) = TextoExacto(cota, formato);
                (p ? hoja.Seccion2 : hoja.Seccion1) =
                    TextoExacto(static_cast<float>(TablaAWG[otra].Cota), formato);
                AvisoAnotado aviso;
                BuscarCalibre(hoja, Bobinado::Primario, aviso, formato);
                BuscarCalibre(hoja, Bobinado::Secundario, aviso, formato);
                // The same notice list is used for the second search below, so it must still be
                // empty here.
                EXPECT_TRUE(aviso.textos.empty());
                EsperarFila(hoja, b, TablaAWG[k]);
                EsperarFila(hoja, p ? Bobinado::Secundario : Bobinado::Primario, TablaAWG[otra]);

                (p ? hoja.Seccion1 : hoja.Seccion2) =
                    TextoExacto(std::nextafter(cota, 1e9f), formato);
                // Only this winding is searched again, over the results of the first search.
                BuscarCalibre(hoja, b, aviso, formato);
                if (k + 1 < TablaAWG.size()) {
                    EXPECT_TRUE(aviso.textos.empty());
                    EsperarFila(hoja, b, TablaAWG[k + 1]);
                } else {
                    // Past the last bound there is no next row: exactly one notice is added and
                    // the fields keep the last row from the earlier search.
                    EXPECT_EQ(aviso.textos,
                              std::vector<std::string>{std::string(MensajeFueraDeTabla)});
                    EsperarFila(hoja, b, TablaAWG[k]);
                }
            }
        }
    }
}

struct CasoFuera {
    const char* nombre;
    const char* seccion;
};

// GoogleTest uses this to print the parameter, showing the case name instead of raw bytes.
std::ostream& operator<<(std::ostream& os, const CasoFuera& c) { return os << c.nombre; }

class FueraDeTabla : public testing::TestWithParam<CasoFuera> {};

TEST_P(FueraDeTabla, AvisaYConservaLoQueHabia) {
    HojaTrafo hoja;
    hoja.Seccion2 = GetParam().seccion;
    // Recognisable old values, so that clearing or overwriting any of them shows up.
    hoja.SeccionNormalizada2 = "viejo SN";
    hoja.DText2 = "viejo D";
    hoja.AWG2Text = "viejo AWG";
    const HojaTrafo antes = hoja;
    AvisoAnotado aviso;
    BuscarCalibre(hoja, Bobinado::Secundario, aviso, {});
    EXPECT_EQ(aviso.textos, std::vector<std::string>{std::string(MensajeFueraDeTabla)});
    // Compares the whole sheet, so a change to the section or to the primary's fields would fail
    // too.
    EXPECT_EQ(hoja, antes);
}

// Test names accept only letters, digits and underscores, hence mayor_que_107_2. 1e-50 is positive
// as a 64-bit number but lies below the smallest 32-bit one, about 1.4e-45, so it rounds to zero
// and must be refused like "0".
INSTANTIATE_TEST_SUITE_P(TablaAWG, FueraDeTabla,
                         testing::Values(CasoFuera{"mayor_que_107_2", "108"},
                                         CasoFuera{"cero", "0"}, CasoFuera{"negativa", "-0.04"},
                                         CasoFuera{"vacia", ""}, CasoFuera{"letras", "abc"},
                                         CasoFuera{"diminuta_nula_en_32_bits", "1e-50"}),
                         [](const auto& info) { return std::string(info.param.nombre); });

} // namespace
