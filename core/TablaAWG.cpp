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

const FilaAWG* FilaQueCubre(float seccion) {
    // Sección y cotas se comparan en 32 bits: una sección escrita igual que el SN de una fila
    // cae en esa fila y no en la siguiente.
    float inferior = 0;
    for (std::size_t k = 0; k < TablaAWG.size(); ++k) {
        if (inferior < seccion && seccion <= CotasEn32[k])
            return &TablaAWG[k];
        inferior = CotasEn32[k];
    }
    return nullptr;
}

void BuscarCalibre(HojaTrafo& hoja, Bobinado bobinado, Aviso& aviso, const Formato& formato) {
    const CamposBobinado campos = CamposDe(bobinado);
    const std::optional<float> s = TextoAReal32(hoja.*campos.Seccion, formato);
    if (const FilaAWG* fila = s ? FilaQueCubre(*s) : nullptr) {
        hoja.*campos.SN = fila->SN;
        hoja.*campos.D = fila->D;
        hoja.*campos.AWG = fila->AWG;
        return;
    }
    aviso.Avisar({CausaDeAviso::FueraDeTabla, std::string(MensajeFueraDeTabla), {campos.Seccion}});
}
