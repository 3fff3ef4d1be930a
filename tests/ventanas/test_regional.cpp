#include "PruebasVentanas.h"

#include <gtest/gtest.h>

#include <QByteArray>

// El programa toma el separador decimal de la configuración regional al arrancar. ctest
// corre esta prueba en C y en castellano (en Linux con LANG, bajo wine con LC_ALL), y dice qué
// separador espera.
TEST(Regional, ElSeparadorEsElDelUsuario) {
    const QByteArray esperado = qgetenv("DALVERIN_SEPARADOR_ESPERADO");
    if (esperado.isEmpty())
        GTEST_SKIP() << "sin DALVERIN_SEPARADOR_ESPERADO";
    EXPECT_EQ(FormatoDelUsuario().Separador(), esperado.toStdString());
}
