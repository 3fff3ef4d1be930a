#include "Calculo.h"

#include "Mensajes.h"
#include "Numeros.h"
#include "TablaAWG.h"

#include <array>
#include <cmath>
#include <limits>

namespace {

// Las constantes del cálculo, cada una con el tipo con que entra en sus cuentas: las enteras se
// comparan o dividen exactas, y el límite entre densidades se estrecha a 32 bits antes de
// compararse con I2. Van aquí, y no en la cabecera, para que el listado del código las muestre.
constexpr int PotenciaMaxima = 400;             // VA: V2 · I2 no puede pasarla
constexpr int InduccionEnGauss = 10000;         // B de la fórmula de las espiras
constexpr double LimiteEntreDensidades = 0.005; // A: hasta aquí, la densidad menor
constexpr int CorrienteMaxima = 319;            // A: más allá, no hay densidad
constexpr double DensidadMenor = 2.5;           // A/mm²
constexpr int DensidadMayor = 3;                // A/mm²

using Campo = CampoDeHoja;

struct Entradas {
    float f, v1, v2, i2;
};

enum class Densidad { DosYMedio, Tres, Ninguna };

// Escribe resultados en la hoja y los vuelve a leer de su texto: cada paso usa las cifras
// que el usuario ve escritas, no el número calculado, para que sus resultados se puedan
// rehacer a mano desde la ventana. Recuerda si algún valor escrito dejó de ser finito.
class Escritor {
public:
    Escritor(HojaTrafo& hoja, const Formato& formato) : hoja_(hoja), formato_(formato) {}

    void En32(Campo campo, double valor) {
        const float estrechado = Estrechar(valor);
        finito_ = finito_ && std::isfinite(estrechado);
        hoja_.*campo = Real32ATexto(estrechado, formato_);
    }
    void En64(Campo campo, double valor) {
        finito_ = finito_ && std::isfinite(valor);
        hoja_.*campo = Real64ATexto(valor, formato_);
    }
    double Leer32(Campo campo) const {
        return TextoAReal32(hoja_.*campo, formato_)
            .value_or(std::numeric_limits<double>::quiet_NaN());
    }
    void Vaciar(Campo campo) { (hoja_.*campo).clear(); }
    bool TodoFinito() const { return finito_; }

private:
    HojaTrafo& hoja_;
    const Formato& formato_;
    bool finito_ = true;
};

Densidad ElegirDensidad(float i2) {
    const float limite = Estrechar(LimiteEntreDensidades);
    if (0 < i2 && i2 <= limite)
        return Densidad::DosYMedio;
    if (limite < i2 && i2 <= CorrienteMaxima)
        return Densidad::Tres;
    return Densidad::Ninguna;
}

void EscribirFormulas(Escritor& w, const Entradas& e) {
    // Producto exacto de dos valores de 32 bits.
    const double potencia = static_cast<double>(e.v2) * e.i2;
    w.En32(&HojaTrafo::Seccion, (1.1 * std::pow(potencia, 0.5)) * 1.15);
    // S sale siempre del texto escrito; leerlo una vez o en cada fórmula da lo mismo.
    const double s = w.Leer32(&HojaTrafo::Seccion);
    w.En32(&HojaTrafo::Lado, std::pow(s, 0.5));
    w.En32(&HojaTrafo::Corriente1, potencia / e.v1);
    const auto espiras = [&](float tension) {
        return tension / ((((e.f * s) * 4.4) * std::pow(10.0, -8)) * InduccionEnGauss);
    };
    w.En32(&HojaTrafo::Nºesp1, espiras(e.v1));
    w.En32(&HojaTrafo::Nºesp2, espiras(e.v2));
    w.En32(&HojaTrafo::Potencia, potencia);
    w.En32(&HojaTrafo::Corrientedato, e.i2);
}

void EscribirSeccionesDeAlambre(Escritor& w, float i2, Densidad densidad) {
    switch (densidad) {
    case Densidad::DosYMedio:
        w.En64(&HojaTrafo::Seccion1, w.Leer32(&HojaTrafo::Corriente1) / DensidadMenor);
        w.En64(&HojaTrafo::Seccion2, i2 / DensidadMenor);
        break;
    case Densidad::Tres:
        w.En32(&HojaTrafo::Seccion1, w.Leer32(&HojaTrafo::Corriente1) / DensidadMayor);
        w.En32(&HojaTrafo::Seccion2, static_cast<double>(i2) / DensidadMayor);
        break;
    case Densidad::Ninguna:
        w.Vaciar(&HojaTrafo::Seccion1);
        w.Vaciar(&HojaTrafo::Seccion2);
        break;
    }
}

// Valores con que las fórmulas darían infinito o NaN. Los negativos ya no llegan aquí.
bool EntradasCalculables(const Entradas& e) {
    for (const float x : {e.f, e.v1, e.v2, e.i2}) {
        if (std::isinf(x) || x == 0)
            return false;
    }
    return true;
}

// Los resultados se preparan aparte y solo pasan a la hoja si todos son finitos. Entre estas
// escrituras no hay ningún aviso, así que nadie ve la diferencia.
bool PrepararResultados(const Entradas& e, Densidad densidad, const Formato& formato,
                        HojaTrafo& resultados) {
    if (!EntradasCalculables(e))
        return false;
    Escritor w(resultados, formato);
    EscribirFormulas(w, e);
    EscribirSeccionesDeAlambre(w, e.i2, densidad);
    return w.TodoFinito();
}

} // namespace

void Calcular(HojaTrafo& hoja, Aviso& aviso, const Formato& formato) {
    for (const Campo c : CamposDeDatos) {
        if ((hoja.*c).empty()) {
            aviso.Mostrar(MensajeCajasVacias);
            return;
        }
    }

    bool algunaNula = false;
    bool algunaNegativa = false;
    for (const Campo c : CamposDeDatos) {
        const auto valor = TextoAReal64(hoja.*c, formato);
        if (!valor) {
            aviso.Mostrar(MensajeNoNumerico(formato.Separador()));
            return;
        }
        algunaNula = algunaNula || *valor == 0;
        algunaNegativa = algunaNegativa || *valor < 0; // "-0" no: es nulo
    }
    if (algunaNula) {
        aviso.Mostrar(MensajeCajasNulas);
        hoja.BorrarVisible = true;
        return;
    }
    // Un transformador con espiras o corrientes negativas no existe: mejor avisar que
    // escribirlo como si nada, y sin tocar la hoja, como cuando la potencia se pasa.
    if (algunaNegativa) {
        aviso.Mostrar(MensajeFueraDeRango);
        return;
    }

    // Un texto que se lee en 64 bits también se lee en 32: la gramática es la misma.
    const Entradas e{*TextoAReal32(hoja.Frecuencia, formato), *TextoAReal32(hoja.Tension1, formato),
                     *TextoAReal32(hoja.Tension2, formato),
                     *TextoAReal32(hoja.Corriente2, formato)};
    if (Estrechar(static_cast<double>(e.v2) * e.i2) > PotenciaMaxima) {
        aviso.Mostrar(MensajePotenciaExcedida);
        return;
    }

    const Densidad densidad = ElegirDensidad(e.i2);
    HojaTrafo resultados;
    if (!PrepararResultados(e, densidad, formato, resultados)) {
        aviso.Mostrar(MensajeFueraDeRango);
        return;
    }
    hoja.BorrarVisible = true;
    for (const Campo c : CamposDeFormulas)
        hoja.*c = std::move(resultados.*c);

    if (densidad == Densidad::Ninguna)
        aviso.Mostrar(MensajePotenciaExcedida);
    BuscarCalibre(hoja, Bobinado::Primario, aviso, formato);
    BuscarCalibre(hoja, Bobinado::Secundario, aviso, formato);
}
