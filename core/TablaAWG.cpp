#include "TablaAWG.h"

#include "Mensajes.h"
#include "Numeros.h"

namespace {

struct CamposBobinado {
    std::string HojaTrafo::*Seccion;
    std::string HojaTrafo::*SN;
    std::string HojaTrafo::*D;
    std::string HojaTrafo::*AWG;
};

CamposBobinado CamposDe(Bobinado bobinado) {
    if (bobinado == Bobinado::Primario)
        return {&HojaTrafo::Seccion1, &HojaTrafo::SeccionNormalizada1, &HojaTrafo::DText1,
                &HojaTrafo::AWG1Text};
    return {&HojaTrafo::Seccion2, &HojaTrafo::SeccionNormalizada2, &HojaTrafo::DText2,
            &HojaTrafo::AWG2Text};
}

} // namespace

void BuscarCalibre(HojaTrafo& hoja, Bobinado bobinado, Aviso& aviso) {
    const CamposBobinado campos = CamposDe(bobinado);
    if (const auto s = TextoAReal32(hoja.*campos.Seccion)) {
        // Sección y cotas se comparan en 32 bits: una sección escrita igual que el SN de una
        // fila cae en esa fila y no en la siguiente.
        float inferior = 0;
        for (const FilaAWG& fila : TablaAWG) {
            const float superior = Estrechar(fila.Cota);
            if (inferior < *s && *s <= superior) {
                hoja.*campos.SN = fila.SN;
                hoja.*campos.D = fila.D;
                hoja.*campos.AWG = fila.AWG;
                return;
            }
            inferior = superior;
        }
    }
    aviso.Mostrar(MensajeFueraDeTabla);
}
