#include "Calculo.h"

#include "Mensajes.h"
#include "Numeros.h"
#include "TablaAWG.h"

#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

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

// Escribe resultados en la hoja y los vuelve a leer de su texto: cada paso usa las cifras
// que el usuario ve escritas, no el número calculado, para que sus resultados se puedan
// rehacer a mano desde la ventana.
class Escritor {
public:
    Escritor(HojaTrafo& hoja, const Formato& formato) : hoja_(hoja), formato_(formato) {}

    void En32(Campo campo, double valor) {
        hoja_.*campo = Real32ATexto(Estrechar(valor), formato_);
    }
    double Leer32(Campo campo) const {
        return TextoAReal32(hoja_.*campo, formato_)
            .value_or(std::numeric_limits<double>::quiet_NaN());
    }
    // Un texto ya escrito como la hoja lo escribe; vacío, si la fórmula no tiene valor.
    void Escribir(Campo campo, std::string texto) { hoja_.*campo = std::move(texto); }
    const Formato& Forma() const { return formato_; }

private:
    HojaTrafo& hoja_;
    const Formato& formato_;
};

// Producto exacto de dos valores de 32 bits.
double PotenciaDe(const DatosEn32& e) { return static_cast<double>(e.v2) * e.i2; }

void EscribirFormulas(Escritor& w, const DatosEn32& e) {
    const double potencia = PotenciaDe(e);
    w.En32(&HojaTrafo::Seccion, SeccionDelNucleo(potencia));
    // S sale siempre del texto escrito; leerlo una vez o en cada fórmula da lo mismo.
    const double s = w.Leer32(&HojaTrafo::Seccion);
    w.En32(&HojaTrafo::Lado, LadoDelNucleo(s));
    w.En32(&HojaTrafo::Corriente1, CorrienteDelPrimario(potencia, e.v1));
    w.En32(&HojaTrafo::Nºesp1, EspirasPara(e.v1, e.f, s));
    w.En32(&HojaTrafo::Nºesp2, EspirasPara(e.v2, e.f, s));
    w.En32(&HojaTrafo::Potencia, potencia);
    w.En32(&HojaTrafo::Corrientedato, e.i2);
}

void EscribirSeccionesDeAlambre(Escritor& w, float i2, Densidad densidad) {
    const auto i1 = static_cast<float>(w.Leer32(&HojaTrafo::Corriente1));
    w.Escribir(&HojaTrafo::Seccion1, TextoDeSeccionDeAlambre(i1, densidad, w.Forma()));
    w.Escribir(&HojaTrafo::Seccion2, TextoDeSeccionDeAlambre(i2, densidad, w.Forma()));
}

// Una cifra escrita en 32 bits, como la lee la fórmula siguiente: sin armar su texto.
float Releida32(double valor) { return Estrechar(Escrito32(Estrechar(valor))); }

// Valores con que las fórmulas darían infinito o NaN. Los negativos ya no llegan aquí.
bool EntradasCalculables(const DatosEn32& e) {
    for (const float x : {e.f, e.v1, e.v2, e.i2}) {
        if (std::isinf(x) || x == 0)
            return false;
    }
    return true;
}

// Si toda cifra que EscribirFormulas escribiría es finita, sin escribirla. Las secciones de
// alambre lo son siempre que la corriente del primario lo sea: la densidad menor solo va hasta
// 0,005 A, y la mayor divide en 32 bits.
bool ResultadosFinitos(const DatosEn32& e) {
    if (!EntradasCalculables(e))
        return false;
    const double potencia = PotenciaDe(e);
    const double s = Releida32(SeccionDelNucleo(potencia));
    for (const double cifra :
         {SeccionDelNucleo(potencia), LadoDelNucleo(s), CorrienteDelPrimario(potencia, e.v1),
          EspirasPara(e.v1, e.f, s), EspirasPara(e.v2, e.f, s), potencia})
        if (!std::isfinite(Estrechar(cifra)))
            return false;
    return true;
}

// El aviso con que la hoja se detiene antes de escribir resultados: en la hoja no queda nada
// de ellos.
std::optional<CausaDeAviso> AvisoSinResultados(const DatosEn32& e) {
    if (PotenciaExcedida(PotenciaDe(e)))
        return CausaDeAviso::PotenciaExcedida;
    if (!ResultadosFinitos(e))
        return CausaDeAviso::FueraDeRango;
    return std::nullopt;
}

} // namespace

bool PotenciaExcedida(double potencia) { return Estrechar(potencia) > PotenciaMaxima; }

double SeccionDelNucleo(double potencia) { return (1.1 * std::pow(potencia, 0.5)) * 1.15; }

double LadoDelNucleo(double seccion) { return std::pow(seccion, 0.5); }

double CorrienteDelPrimario(double potencia, float v1) { return potencia / v1; }

double EspirasPara(float tension, float f, double seccion) {
    return tension / ((((f * seccion) * 4.4) * std::pow(10.0, -8)) * InduccionEnGauss);
}

Densidad ElegirDensidad(float corriente) {
    const float limite = Estrechar(LimiteEntreDensidades);
    if (0 < corriente && corriente <= limite)
        return Densidad::DosYMedio;
    if (limite < corriente && corriente <= CorrienteMaxima)
        return Densidad::Tres;
    return Densidad::Ninguna;
}

namespace {

// La sección del alambre y con cuántos bits la escribe la hoja: con la densidad menor, el
// cociente de 64 bits entero; con la mayor, estrechado a 32.
struct SeccionDeAlambre {
    double valor;
    bool en32;
};

std::optional<SeccionDeAlambre> SeccionDe(float corriente, Densidad densidad) {
    switch (densidad) {
    case Densidad::DosYMedio:
        return SeccionDeAlambre{corriente / DensidadMenor, false};
    case Densidad::Tres:
        return SeccionDeAlambre{static_cast<double>(corriente) / DensidadMayor, true};
    case Densidad::Ninguna:
        break;
    }
    return std::nullopt;
}

} // namespace

std::string TextoDeSeccionDeAlambre(float corriente, Densidad densidad, const Formato& formato) {
    const std::optional<SeccionDeAlambre> s = SeccionDe(corriente, densidad);
    if (!s)
        return {};
    return s->en32 ? Real32ATexto(Estrechar(s->valor), formato) : Real64ATexto(s->valor, formato);
}

double SeccionDeAlambreEscrita(float corriente, Densidad densidad) {
    const std::optional<SeccionDeAlambre> s = SeccionDe(corriente, densidad);
    if (!s)
        return std::numeric_limits<double>::quiet_NaN();
    return s->en32 ? Escrito32(Estrechar(s->valor)) : Escrito64(s->valor);
}

std::optional<CausaDeAviso> PrimerAvisoDeLaHoja(const DatosEn32& e) {
    if (const std::optional<CausaDeAviso> causa = AvisoSinResultados(e))
        return causa;
    const Densidad densidad = ElegirDensidad(e.i2);
    if (densidad == Densidad::Ninguna)
        return CausaDeAviso::PotenciaExcedida;
    // La corriente del primario, como la lee del texto EscribirSeccionesDeAlambre; cada sección,
    // como la lee BuscarCalibre.
    const float i1 = Releida32(CorrienteDelPrimario(PotenciaDe(e), e.v1));
    for (const float i : {i1, e.i2})
        if (!FilaQueCubre(Estrechar(SeccionDeAlambreEscrita(i, densidad))))
            return CausaDeAviso::FueraDeTabla;
    return std::nullopt;
}

void Calcular(HojaTrafo& hoja, Aviso& aviso, const Formato& formato) {
    // Los datos que cumplen la condición, los que nombra el aviso.
    const auto datosQue = [&](auto&& condicion) {
        std::vector<Campo> campos;
        for (const Campo c : CamposDeDatos)
            if (condicion(hoja.*c))
                campos.push_back(c);
        return campos;
    };
    const auto leer = [&](const std::string& texto) { return TextoAReal64(texto, formato); };

    if (std::vector<Campo> vacias = datosQue([](const std::string& x) { return x.empty(); });
        !vacias.empty()) {
        aviso.Avisar({CausaDeAviso::CajasVacias, std::string(MensajeCajasVacias), vacias});
        return;
    }

    bool algunaNula = false;
    bool algunaNegativa = false;
    for (const Campo c : CamposDeDatos) {
        const auto valor = leer(hoja.*c);
        if (!valor) {
            aviso.Avisar({CausaDeAviso::NoNumerico, MensajeNoNumerico(formato.Separador()),
                          datosQue([&](const std::string& x) { return !leer(x); })});
            return;
        }
        algunaNula = algunaNula || *valor == 0;
        algunaNegativa = algunaNegativa || *valor < 0; // "-0" no: es nulo
    }
    if (algunaNula) {
        aviso.Avisar({CausaDeAviso::CajasNulas, std::string(MensajeCajasNulas),
                      datosQue([&](const std::string& x) { return leer(x) == 0.0; })});
        hoja.BorrarVisible = true;
        return;
    }
    // Un transformador con espiras o corrientes negativas no existe: mejor avisar que
    // escribirlo como si nada, y sin tocar la hoja, como cuando la potencia se pasa.
    if (algunaNegativa) {
        aviso.Avisar({CausaDeAviso::FueraDeRango, std::string(MensajeFueraDeRango),
                      datosQue([&](const std::string& x) { return *leer(x) < 0; })});
        return;
    }

    // Un texto que se lee en 64 bits también se lee en 32: la gramática es la misma.
    const DatosEn32 e{*TextoAReal32(hoja.Frecuencia, formato),
                      *TextoAReal32(hoja.Tension1, formato), *TextoAReal32(hoja.Tension2, formato),
                      *TextoAReal32(hoja.Corriente2, formato)};
    if (const std::optional<CausaDeAviso> causa = AvisoSinResultados(e)) {
        if (*causa == CausaDeAviso::PotenciaExcedida)
            aviso.Avisar({*causa,
                          std::string(MensajePotenciaExcedida),
                          {&HojaTrafo::Tension2, &HojaTrafo::Corriente2}});
        else // sin datos negativos, lo que no se pudo calcular fueron los resultados
            aviso.Avisar({*causa, std::string(MensajeFueraDeRango), {}});
        return;
    }

    const Densidad densidad = ElegirDensidad(e.i2);
    Escritor w(hoja, formato);
    EscribirFormulas(w, e);
    EscribirSeccionesDeAlambre(w, e.i2, densidad);
    hoja.BorrarVisible = true;

    // I2 pasa de la tabla de densidades.
    if (densidad == Densidad::Ninguna)
        aviso.Avisar({CausaDeAviso::PotenciaExcedida,
                      std::string(MensajePotenciaExcedida),
                      {&HojaTrafo::Corriente2}});
    BuscarCalibre(hoja, Bobinado::Primario, aviso, formato);
    BuscarCalibre(hoja, Bobinado::Secundario, aviso, formato);
}
