/*
 * Finds a field descriptor by exact name, returning a pointer into the constant CamposHoja table.
 */
#include "HojaTrafo.h"

#include <algorithm>

const CampoHoja* BuscarCampo(std::string_view nombre) {
    const auto it = std::find_if(CamposHoja.begin(), CamposHoja.end(),
                                 [&](const CampoHoja& c) { return c.Nombre == nombre; });
    return it == CamposHoja.end() ? nullptr : &*it;
}
