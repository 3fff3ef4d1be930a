#pragma once

// El rectificador con entrada por condensador en régimen permanente: el bobinado es una fuente
// senoidal e(t) = √2·E·sin(2πft) detrás de su resistencia Rs, los diodos caen una tensión
// constante mientras conducen, y el condensador C queda en paralelo con la carga, que es una
// resistencia RL = Vcc/Icc. La corriente llega en pulsos cortos cerca del pico: la continua a
// plena carga, el rizado y las corrientes salen de la solución periódica de
//     C·dv/dt = i − v/RL,   i = (|e| − Vdiodos − v)/Rs mientras sea positiva,
// resuelta exacta entre los instantes en que empieza y termina cada pulso (la carga es lineal
// de primer orden con fuente senoidal; la descarga, exponencial). Es el modelo de Schade
// ("Analysis of rectifier operation", Proc. IRE, 1943) sin la inductancia de dispersión, con
// diodos de caída constante. C++20 puro; las cifras en dobles.

#include "Numeros.h"

#include <functional>
#include <optional>
#include <string>

// Caída de un diodo de silicio en conducción, V.
inline constexpr double CaidaDelDiodo = 0.7;

// Cómo rectifica un tipo de salida.
struct Rectificador {
    int diodos;  // los que conducen a la vez, en el camino de la corriente
    int pulsos;  // de corriente por periodo de red: 2 en onda completa, 1 en media onda
    int mitades; // 2 en la toma central: cada mitad del bobinado lleva los pulsos de un semiciclo

    bool operator==(const Rectificador&) const = default;
};

inline constexpr Rectificador RectificadorPuente{2, 2, 1};
inline constexpr Rectificador RectificadorTomaCentral{1, 2, 2};
inline constexpr Rectificador RectificadorMediaOnda{1, 1, 1};

// El circuito de un rectificado a plena carga.
struct CircuitoRectificado {
    Rectificador rectificador;
    double f = 0; // Hz
    double E = 0; // V eficaces en vacío del bobinado (de la mitad que conduce, en la toma central)
    double Rs = 0; // Ω, la del bobinado (o de la mitad) más la del primario vista desde él
    double C = 0;  // µF
    double RL = 0; // Ω
};

// Lo que da el régimen permanente.
struct RegimenDelRectificador {
    double Vcc_carga = 0;  // V, la media de la tensión del condensador en un periodo
    double rizado = 0;     // V, de pico a pico
    double Vcc_minima = 0; // V, el mínimo del rizado
    double I_pico = 0;     // A, de un diodo
    double I_rms = 0;      // A eficaces del bobinado, o de cada mitad en la toma central
    double I_media = 0;    // A, la media de la corriente que entregan los diodos
    double VA = 0;         // del bobinado entero: E·I_rms, por dos en la toma central
    double conduccion = 0; // grados de cada pulso de corriente

    bool operator==(const RegimenDelRectificador&) const = default;
};

// Por qué un rectificado no tiene régimen, o no tiene espiras que den su Vcc.
enum class FallaDelRectificador {
    Ninguna,
    DatoInvalido,      // algún dato no es finito o no es positivo
    PicoBajoLosDiodos, // √2·E no pasa la caída de los diodos
    VccInalcanzable,   // con ninguna cantidad de espiras la continua a plena carga llega a Vcc
    DemasiadasEspiras, // harían falta más de EspirasMaximas
    FueraDeEscala,     // C, Rs o RL tan extremos que el modelo no cabe en dobles
};

struct SolucionDelRectificador {
    FallaDelRectificador falla = FallaDelRectificador::Ninguna;
    std::optional<RegimenDelRectificador> regimen;
    double pico = 0;   // V, √2·E
    double diodos = 0; // V, la caída de los diodos
};

SolucionDelRectificador RegimenPermanente(const CircuitoRectificado& circuito);

// El condensador de un rizado de cerca del 10 %: el menor de la serie E6 (IEC 60063) que llega
// a Icc/(k·f·0,10·Vcc), con k los pulsos por periodo. Es la aproximación de la descarga lineal
// durante todo el periodo entre pulsos, la de las guías de diseño de fuentes. µF; nullopt si
// los datos no son finitos y positivos.
inline constexpr double RizadoDelCondensadorElegido = 0.10;
std::optional<double> CondensadorElegido(const Rectificador& rectificador, double f, double Vcc,
                                         double Icc);

// Un rectificado como se pide: su tipo, la frecuencia, su Vcc e Icc y el condensador, si se da.
struct PedidoRectificado {
    Rectificador rectificador;
    double f = 0;            // Hz
    double Vcc = 0;          // V
    double Icc = 0;          // A
    std::optional<double> C; // µF; si no se da, CondensadorElegido
};

// Ningún bobinado (ni cada mitad de una toma central) se busca con más espiras: ninguno así se
// bobina, y las cuentas de a una espira dejan de ser exactas mucho antes de lo que un doble
// distingue.
inline constexpr int EspirasMaximas = 10'000'000;

// Las espiras de un rectificado (de cada mitad, en la toma central) y su régimen con ellas.
struct EspirasDelRectificado {
    FallaDelRectificador falla = FallaDelRectificador::Ninguna;
    int espiras = 0;
    double C = 0;           // µF, el usado
    bool C_elegido = false; // si no se dio y se eligió de la serie E6
    double E = 0;           // V, con esas espiras
    double Rs = 0;          // Ω, con esas espiras
    RegimenDelRectificador regimen;
    double Vcc_mayor = 0;      // V, la mayor continua hallada, si no llega a Vcc
    int espiras_del_mayor = 0; // con las que se halló
};

// La resistencia de la fuente con N espiras: la del bobinado (o de la mitad que conduce) más la
// del primario vista desde él, R1·(N/N1)². Crece con N.
using ResistenciaConEspiras = std::function<double(int espiras)>;

// La menor cantidad entera de espiras cuya continua a plena carga llega a Vcc, con la tensión
// en vacío de voltios_por_espira por espira (bajo la carga de los demás bobinados). Se busca
// sobre la continua como función de las espiras, que crece hasta un máximo y luego baja (la
// resistencia crece más rápido que la tensión): se supone una sola cumbre. desde: las espiras
// de la ronda anterior de una iteración sobre todos los bobinados, por donde empezar; la
// respuesta no depende de ellas.
EspirasDelRectificado EspirasParaVcc(const PedidoRectificado& pedido, double voltios_por_espira,
                                     const ResistenciaConEspiras& resistencia, int desde = 0);

// Por qué no hay régimen o no hay espiras, en español, con las cifras en ese formato.
std::string MensajeDe(const SolucionDelRectificador& solucion, const Formato& formato);
std::string MensajeDe(const EspirasDelRectificado& espiras, const PedidoRectificado& pedido,
                      const Formato& formato);
