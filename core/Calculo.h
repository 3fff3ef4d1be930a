#pragma once

#include "Aviso.h"
#include "HojaTrafo.h"
#include "Numeros.h"

#include <optional>
#include <string>

// Diseña el transformador con las cuatro entradas de la hoja: comprueba, escribe los
// resultados como texto y termina con la búsqueda del calibre de cada bobinado. Toda
// falla se informa por Aviso; Calcular siempre vuelve con normalidad. Los números de la
// hoja se leen y escriben con el formato dado.
void Calcular(HojaTrafo& hoja, Aviso& aviso, const Formato& formato);

// Los cuatro datos de la hoja como los leen sus fórmulas: en 32 bits.
struct DatosEn32 {
    float f, v1, v2, i2;
};

// La causa del primer aviso que Calcular levanta con datos cuyos textos se leen en 64 bits como
// números positivos, y que en 32 bits dan estos (los vacíos, los que no son números y los nulos o
// negativos se juzgan antes, en el texto); nullopt si no avisa. Calcular decide sus avisos con las
// mismas reglas, y aquí se preguntan sin escribir la hoja.
std::optional<CausaDeAviso> PrimerAvisoDeLaHoja(const DatosEn32& datos);

// Las fórmulas de la hoja, una por cifra, con sus operandos como la hoja los lee: los datos en
// 32 bits y la sección del núcleo de su texto. Calcular las usa, y también el diseño de varios
// bobinados, que así da con un secundario alterno las cifras de la hoja.
bool PotenciaExcedida(double potencia);   // VA
double SeccionDelNucleo(double potencia); // cm²
double LadoDelNucleo(double seccion);     // cm
double CorrienteDelPrimario(double potencia, float v1);
double EspirasPara(float tension, float f, double seccion);

// La densidad de corriente de los dos bobinados la elige la corriente del secundario.
enum class Densidad { DosYMedio, Tres, Ninguna };
Densidad ElegirDensidad(float corriente);
// El texto de la sección del alambre que lleva esa corriente, como lo escribe la hoja; vacío
// si la densidad es Ninguna.
std::string TextoDeSeccionDeAlambre(float corriente, Densidad densidad, const Formato& formato);
// La misma sección, leída en 64 bits de ese texto, sin armarlo; NaN si la densidad es Ninguna.
double SeccionDeAlambreEscrita(float corriente, Densidad densidad);
