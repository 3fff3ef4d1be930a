// Objetivo de libFuzzer: Calcular sobre cuatro textos cualesquiera. El primer byte elige el
// separador decimal (bit 0: "." o ","); el resto son las cuatro entradas separadas por '\n'.

#include "Calculo.h"
#include "Detalle.h"
#include "Mensajes.h"
#include "Numeros.h"
#include "PartesDelDibujo.h"
#include "SumaDelDibujo.h"
#include "TablaAWG.h"
#include "TextosDeResultados.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void Exigir(bool condicion, const char* que) {
    if (!condicion) {
        std::fprintf(stderr, "Propiedad violada: %s\n", que);
        std::abort();
    }
}

bool MensajeConocido(const std::string& texto, const Formato& formato) {
    const std::array<std::string, 6> conocidos{
        std::string(MensajeCajasVacias),      std::string(MensajeCajasNulas),
        std::string(MensajePotenciaExcedida), std::string(MensajeFueraDeTabla),
        std::string(MensajeFueraDeRango),     MensajeNoNumerico(formato.Separador())};
    return std::find(conocidos.begin(), conocidos.end(), texto) != conocidos.end();
}

bool EsFilaDeLaTabla(std::string_view sn, std::string_view d, std::string_view awg) {
    return std::any_of(TablaAWG.begin(), TablaAWG.end(),
                       [&](const FilaAWG& f) { return f.SN == sn && f.D == d && f.AWG == awg; });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano) {
    if (tamano == 0)
        return 0;
    const Formato formato = *Formato::ConSeparador((datos[0] & 1) ? "," : ".");
    const std::string_view resto(reinterpret_cast<const char*>(datos + 1), tamano - 1);

    std::array<std::string, CamposDeDatos.size()> entradas;
    std::size_t inicio = 0;
    for (std::size_t k = 0; k < entradas.size() && inicio <= resto.size(); ++k) {
        const std::size_t fin = std::min(resto.find('\n', inicio), resto.size());
        entradas[k] = std::string(resto.substr(inicio, fin - inicio));
        inicio = fin + 1;
    }

    HojaTrafo hoja;
    for (std::size_t k = 0; k < entradas.size(); ++k)
        hoja.*CamposDeDatos[k] = entradas[k];
    AvisoAnotado aviso;
    Calcular(hoja, aviso, formato);

    for (std::size_t k = 0; k < entradas.size(); ++k)
        Exigir(hoja.*CamposDeDatos[k] == entradas[k], "las entradas no cambian");
    Exigir(aviso.textos.size() <= 3, "a lo sumo tres avisos");
    for (const std::string& t : aviso.textos)
        Exigir(MensajeConocido(t, formato), "cada aviso es un texto conocido");

    if (aviso.textos.empty()) {
        for (const CampoDeHoja campo : CamposDeFormulas)
            Exigir(TextoAReal32(hoja.*campo, formato).has_value(),
                   "cada resultado se vuelve a leer");
        // Los textos de la tabla van siempre con punto: se comprueba que sean una fila.
        Exigir(EsFilaDeLaTabla(hoja.SeccionNormalizada1, hoja.DText1, hoja.AWG1Text),
               "el primario es una fila de la tabla");
        Exigir(EsFilaDeLaTabla(hoja.SeccionNormalizada2, hoja.DText2, hoja.AWG2Text),
               "el secundario es una fila de la tabla");

        // Toda hoja completa tiene su comprobación, con la chapa automática y con la de la
        // hoja, sin NaN ni infinitos; el dibujo desborda si y solo si el bobinado no cabe, y
        // lo que cabe llena la ventana sin pasarse.
        Eleccion aMedida;
        aMedida.modo = ModoDeChapa::AMedida;
        aMedida.alambre = SistemaDeAlambre::Metrico;
        for (const Eleccion& eleccion : {Eleccion{}, aMedida}) {
            const auto detalle = ComprobarLaHoja(hoja, formato, eleccion);
            Exigir(detalle.has_value(), "una hoja completa tiene comprobación");
            for (const CifraDetalle& c : CifrasDetalle) {
                const Cifra cifra = c.Valor(*detalle);
                Exigir(!cifra || std::isfinite(*cifra), "cada cifra es finita o no tiene valor");
            }
            if (const auto partes = CalcularPartesDelDibujo(*detalle)) {
                Exigir(partes->Desborda() == !detalle->comprobacion.ajuste.cabe,
                       "el dibujo desborda si y solo si no cabe");
                Exigir(FallaDeLaSuma(*detalle, *partes).empty(),
                       "las partes del dibujo suman la construcción");
            }
            // Bajo los sanitizadores: escribir cada cifra y el dibujo tampoco tropieza.
            static_cast<void>(TextoDetalle(*detalle, formato));
            static_cast<void>(DescripcionDelDibujo(*detalle, formato, NombresDelDibujo::DeLaHoja));
        }
    }
    return 0;
}
