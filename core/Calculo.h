#pragma once

#include "Aviso.h"
#include "HojaTrafo.h"
#include "Numeros.h"

// Diseña el transformador con las cuatro entradas de la hoja: comprueba, escribe los
// resultados como texto y termina con la búsqueda del calibre de cada bobinado. Toda
// falla se informa por Aviso; Calcular siempre vuelve con normalidad. Los números de la
// hoja se leen y escriben con el formato dado.
void Calcular(HojaTrafo& hoja, Aviso& aviso, const Formato& formato);
