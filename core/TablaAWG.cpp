#include "TablaAWG.h"

#include "Mensajes.h"
#include "Numeros.h"

namespace {

struct CamposBobinado {
    CampoDeHoja Seccion;
    CampoDeHoja SN;
    CampoDeHoja D;
    CampoDeHoja AWG;
};

CamposBobinado CamposDe(Bobinado bobinado) {
    if (bobinado == Bobinado::Primario)
        return {&HojaTrafo::Seccion1, &HojaTrafo::SeccionNormalizada1, &HojaTrafo::DText1,
                &HojaTrafo::AWG1Text};
    return {&HojaTrafo::Seccion2, &HojaTrafo::SeccionNormalizada2, &HojaTrafo::DText2,
            &HojaTrafo::AWG2Text};
}

// Las cotas ya estrechadas a 32 bits, que es como se comparan.
constexpr std::array<float, TablaAWG.size()> CotasEn32 = [] {
    std::array<float, TablaAWG.size()> cotas{};
    for (std::size_t k = 0; k < TablaAWG.size(); ++k)
        cotas[k] = static_cast<float>(TablaAWG[k].Cota);
    return cotas;
}();

} // namespace

void BuscarCalibre(HojaTrafo& hoja, Bobinado bobinado, Aviso& aviso, const Formato& formato) {
    const CamposBobinado campos = CamposDe(bobinado);
    if (const auto s = TextoAReal32(hoja.*campos.Seccion, formato)) {
        // Sección y cotas se comparan en 32 bits: una sección escrita igual que el SN de una
        // fila cae en esa fila y no en la siguiente.
        float inferior = 0;
        for (std::size_t k = 0; k < TablaAWG.size(); ++k) {
            if (inferior < *s && *s <= CotasEn32[k]) {
                hoja.*campos.SN = TablaAWG[k].SN;
                hoja.*campos.D = TablaAWG[k].D;
                hoja.*campos.AWG = TablaAWG[k].AWG;
                return;
            }
            inferior = CotasEn32[k];
        }
    }
    aviso.Mostrar(MensajeFueraDeTabla);
}
