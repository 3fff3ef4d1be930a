#pragma once

// Lo que se dice de un núcleo propio: el aviso de una inducción alta y lo que el núcleo da. Las
// cifras vienen de sus etapas.

#include "CargaMaxima.h"
#include "Catalogos.h"
#include "Numeros.h"
#include "Vacio.h"

#include <string>
#include <string_view>

// Que el núcleo se calentará en vacío y tomará mucha corriente de vacío, y cuánto: la pérdida
// y la corriente frente a las de la inducción máxima del acero.
std::string AvisoDeInduccionAlta(const InduccionAlta& alta, const FilaAcero& acero,
                                 const Formato& formato);

// El renglón del veredicto: "Este núcleo da hasta 31 VA con estas tensiones: lo limita la
// temperatura".
std::string LoQueDaElNucleo(double VA, LimiteDeCarga limita, const Formato& formato);
