#pragma once

// Los controles de la ventana principal, de los que salen Form1 y la página web. No depende
// de Qt: la página se arma con esta misma tabla al construir.

#include "HojaTrafo.h"
#include "Twips.h"
#include "Version.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace TablaForm1 {

inline constexpr const char* Nombre = "Form1";
inline constexpr const char* Titulo = "Dalverin-Versión " DALVERIN_VERSION;
inline constexpr TamanoTwips Cliente{9000, 3900};

enum class Accion { Calcular, Borrar, Ayuda, Autor, Problemasregistrados, Salir };

struct Boton {
    const char* Nombre;
    const char* Leyenda;
    RectTwips Lugar;
    int Tabulacion;
    const char* Ayuda; // nullptr: sin ayuda emergente
    Accion AlPulsar;
    // Lo que oye quien usa un lector de pantalla, cuando el botón no tiene ayuda emergente.
    const char* Descripcion = nullptr;
};

// Cada caja muestra el campo de la hoja de su mismo nombre.
struct Caja {
    std::string HojaTrafo::*Campo;
    RectTwips Lugar;
    int Tabulacion;
    // Para el lector de pantalla, en lugar de la ayuda de su etiqueta, cuando otra caja tiene
    // la misma etiqueta (I2, dato y resultado).
    const char* Descripcion = nullptr;
};

enum class Alineacion { Izquierda, Centrada };
enum class Medida { Fija, AlTexto };

struct Etiqueta {
    const char* Nombre;
    const char* Leyenda;
    RectTwips Lugar;
    Alineacion Alineado;
    Medida Tamano;
    const char* Ayuda = nullptr;
    // La caja que la etiqueta nombra; su ayuda describe esa caja a los lectores de pantalla.
    std::string HojaTrafo::*Describe = nullptr;
};

// clang-format off
inline constexpr std::array<Boton, 6> Botones{{
    {"Calcular", "Calcular", {3120, 840, 975, 375}, 5,
     "Calcula los parámetros del transformador.-", Accion::Calcular},
    {"Ayuda", "Ayuda", {7920, 120, 855, 375}, 46, "Muestra la ayuda.-", Accion::Ayuda},
    {"Salir", "Salir", {7920, 3240, 855, 375}, 47, "Se sale de la aplicación.-", Accion::Salir},
    {"Borrar", "Borrar", {6840, 3240, 855, 375}, 48,
     "Borra todos los cálculos hechos para uno nuevo.-", Accion::Borrar},
    {"Autor", "Versión y Autor ", {7440, 600, 1335, 375}, 49,
     "Muestra la versión y autor de la aplicación.-", Accion::Autor},
    {"Problemasregistrados", "Problemas Encontrados", {7440, 1080, 1335, 495}, 60, nullptr,
     Accion::Problemasregistrados,
     "Muestra los problemas que suelen encontrarse al ingresar los datos.-"},
}};

// Cada acción tiene un botón y uno solo: BotonDe lo halla siempre.
constexpr bool UnBotonPorAccion() {
    for (const Accion accion : {Accion::Calcular, Accion::Borrar, Accion::Ayuda, Accion::Autor,
                                Accion::Problemasregistrados, Accion::Salir}) {
        int botones = 0;
        for (const Boton& b : Botones)
            botones += b.AlPulsar == accion ? 1 : 0;
        if (botones != 1)
            return false;
    }
    return true;
}
static_assert(UnBotonPorAccion());

constexpr const Boton& BotonDe(Accion accion) {
    for (const Boton& b : Botones)
        if (b.AlPulsar == accion)
            return b;
    return Botones.front(); // no se llega: lo asegura UnBotonPorAccion
}

inline constexpr std::array<Caja, 19> Cajas{{
    {&HojaTrafo::Frecuencia, {480, 240, 855, 315}, 1},
    {&HojaTrafo::Tension1, {2520, 240, 975, 285}, 2},
    {&HojaTrafo::Tension2, {4440, 240, 975, 285}, 3},
    {&HojaTrafo::Corriente2, {6240, 240, 975, 285}, 4},
    {&HojaTrafo::Potencia, {480, 1440, 975, 285}, 6},
    {&HojaTrafo::Seccion, {2520, 1440, 1215, 285}, 7},
    {&HojaTrafo::Lado, {4920, 1440, 1335, 285}, 8},
    {&HojaTrafo::Nºesp1, {480, 1920, 975, 285}, 9},
    {&HojaTrafo::Corriente1, {2520, 1920, 1215, 285}, 10},
    {&HojaTrafo::Seccion1, {4920, 1920, 1335, 285}, 11},
    {&HojaTrafo::SeccionNormalizada1, {7320, 1920, 975, 285}, 12},
    {&HojaTrafo::Nºesp2, {480, 2400, 975, 285}, 13},
    {&HojaTrafo::Corrientedato, {2520, 2400, 1215, 285}, 14,
     "I2: copia del dato I2, la corriente que circula en el bobinado secundario en Amper (A).-"},
    {&HojaTrafo::Seccion2, {4920, 2400, 1335, 285}, 15},
    {&HojaTrafo::SeccionNormalizada2, {7320, 2400, 975, 285}, 16},
    {&HojaTrafo::DText1, {2520, 2880, 1215, 285}, 50},
    {&HojaTrafo::DText2, {2520, 3360, 1215, 285}, 51},
    {&HojaTrafo::AWG1Text, {4920, 2880, 1335, 285}, 52},
    {&HojaTrafo::AWG2Text, {4920, 3360, 1335, 285}, 53},
}};

constexpr Alineacion Izq = Alineacion::Izquierda;
constexpr Alineacion Cen = Alineacion::Centrada;
constexpr Medida Fija = Medida::Fija;
constexpr Medida AlTexto = Medida::AlTexto;

// Las secciones de alambre van en mm²: S1 = I1 / D, con D en A/mm².
inline constexpr std::array<Etiqueta, 36> Etiquetas{{
    {"f", "f :", {240, 240, 165, 555}, Cen, AlTexto,
     "f: es la frecuencia dada en Hertz (Hz).-", &HojaTrafo::Frecuencia},
    {"Label22", "Hz", {1440, 240, 225, 195}, Izq, AlTexto},
    {"V1", "V1 :", {2160, 240, 285, 195}, Cen, AlTexto,
     "V1: es la tensión dada en el bobinado primario en  Voltios (V).-", &HojaTrafo::Tension1},
    {"Label2", "V", {3600, 240, 255, 255}, Izq, Fija},
    {"V2", "V2 :", {4080, 240, 315, 195}, Cen, AlTexto,
     "V2: es la tensión dada en el bobinado secundario en Voltios (V).-", &HojaTrafo::Tension2},
    {"Label4", "V", {5520, 240, 105, 195}, Izq, AlTexto},
    {"I2_0", "I2 :", {6000, 240, 225, 195}, Cen, AlTexto,
     "I2: es la corriente que circula en el bobinado  secundario en Amper (A).-",
     &HojaTrafo::Corriente2},
    {"I", "A", {7320, 240, 105, 195}, Izq, AlTexto},
    {"P", "P :", {120, 1440, 225, 195}, Cen, AlTexto,
     "P: es la potencia consumida dada en Watts (W).-", &HojaTrafo::Potencia},
    {"VA", "VA", {1560, 1440, 225, 195}, Izq, AlTexto},
    {"S", "S :", {2160, 1440, 195, 195}, Izq, AlTexto,
     "S: es la sección transversal  del núcleo del transformador dada en cm² (cm²).-",
     &HojaTrafo::Seccion},
    {"Label8", "cm²", {3840, 1440, 255, 195}, Izq, AlTexto},
    {"L", "L :", {4680, 1440, 195, 195}, Cen, AlTexto,
     "L: es el lado de la sección transversal  del núcleo del transformador  en cm (cm).-",
     &HojaTrafo::Lado},
    {"Label3", "cm", {6360, 1440, 210, 195}, Izq, AlTexto},
    {"N1", "N1 :", {120, 1920, 300, 195}, Izq, AlTexto,
     "N1: es el número de espiras del bobinado primario.-", &HojaTrafo::Nºesp1},
    {"Label10", "Nº esp", {1560, 1920, 480, 195}, Izq, AlTexto},
    {"I1", "I1 :", {2160, 1920, 225, 195}, Izq, AlTexto,
     "I1: es la corriente que circula en el bobinado primario en Amper (A).-",
     &HojaTrafo::Corriente1},
    {"Label17", "A", {3840, 1920, 135, 195}, Izq, AlTexto},
    {"S1", "S1 :", {4560, 1920, 285, 195}, Izq, AlTexto,
     "S1: es la sección transversal  del bobinado primario  en mm² (mm²).-",
     &HojaTrafo::Seccion1},
    {"Label19", "mm²", {6360, 1920, 255, 195}, Izq, AlTexto},
    {"SN1", "SN1 :", {6855, 1920, 405, 195}, Izq, AlTexto,
     "SN1: es la sección transversal  normalizada del bobinado primario  en mm² (mm²).-",
     &HojaTrafo::SeccionNormalizada1},
    {"Label1", "mm²", {8400, 1920, 255, 255}, Izq, Fija},
    {"N2", "N2 :", {120, 2400, 300, 195}, Izq, AlTexto,
     "N2: es el número de espiras del bobinado secundario.-", &HojaTrafo::Nºesp2},
    {"Label12", "Nº esp", {1560, 2400, 480, 195}, Izq, AlTexto},
    {"I2_1", "I2 :", {2160, 2400, 255, 255}, Izq, Fija,
     "I2: es la corriente que circula en el bobinado  secundario en Amper (A).-",
     &HojaTrafo::Corrientedato},
    {"Label18", "A", {3840, 2400, 135, 195}, Izq, AlTexto},
    {"S2", "S2 :", {4560, 2400, 285, 195}, Izq, AlTexto,
     "S2: es la sección transversal  del bobinado secundario  en mm² (mm²).-",
     &HojaTrafo::Seccion2},
    {"Label20", "mm²", {6360, 2400, 255, 195}, Izq, AlTexto},
    {"SN2", "SN2 :", {6840, 2400, 405, 195}, Izq, AlTexto,
     "SN2: es la sección transversal  normalizada del bobinado secundario en mm²(mm²).-",
     &HojaTrafo::SeccionNormalizada2},
    {"Label7", "mm²", {8400, 2400, 255, 255}, Izq, Fija},
    {"D1", "D1 :", {2160, 2880, 300, 195}, Izq, AlTexto,
     "D1 : es el diámetro del alambre del bobinado primario en mm.-", &HojaTrafo::DText1},
    {"Label5", "mm", {3840, 2880, 240, 195}, Izq, AlTexto},
    {"AWG1", "AWG 1 :", {4260, 2880, 615, 195}, Izq, AlTexto,
     "AWG 1 : es el número en A.W.G.del bobinado primario.-", &HojaTrafo::AWG1Text},
    {"D2", "D2 :", {2160, 3360, 300, 195}, Izq, AlTexto,
     "D2 : es el diámetro del alambre del bobinado secundario en mm.-", &HojaTrafo::DText2},
    {"Label6", "mm", {3840, 3360, 240, 195}, Izq, AlTexto},
    {"AWG2", "AWG 2 :", {4260, 3360, 615, 195}, Izq, AlTexto,
     "AWG 2 : es el número en A.W.G. del bobinado secundario.-", &HojaTrafo::AWG2Text},
}};
// clang-format on

// Lo que un lector de pantalla dice de cada caja: el símbolo, si es dato o resultado (I2 es
// las dos cosas), y la unidad.
inline std::string NombreAccesible(const CampoHoja& campo) {
    std::string nombre(campo.Simbolo);
    nombre += campo.Sale == Origen::Dato ? ", dato" : ", resultado";
    if (!campo.Unidad.empty())
        nombre.append(" (").append(campo.Unidad).append(")");
    return nombre;
}

// Lo que quien no ve la ventana quiere saber de un cálculo: la potencia, las espiras y los
// calibres de alambre, que es lo que se lleva al taller.
inline constexpr std::array<CampoDeHoja, 5> Anunciados{&HojaTrafo::Potencia, &HojaTrafo::Nºesp1,
                                                       &HojaTrafo::Nºesp2, &HojaTrafo::AWG1Text,
                                                       &HojaTrafo::AWG2Text};

// Lo que se anuncia tras un cálculo ("P: 24 VA, N1: 1613.63, …, AWG 2: 18."): los campos
// anunciados que tienen texto; vacío si ninguno.
inline std::string Anuncio(const HojaTrafo& hoja) {
    std::string anuncio;
    for (const auto campo : Anunciados) {
        const std::string& texto = hoja.*campo;
        if (texto.empty())
            continue;
        const CampoHoja& c = CampoDe(campo);
        anuncio.append(anuncio.empty() ? "" : ", ").append(c.Simbolo).append(": ").append(texto);
        if (!c.Unidad.empty())
            anuncio.append(" ").append(c.Unidad);
    }
    return anuncio.empty() ? anuncio : anuncio + ".";
}

// La descripción de una caja para el lector de pantalla: la suya, o la ayuda de la etiqueta
// que la nombra.
constexpr const char* DescripcionAccesible(const Caja& caja) {
    if (caja.Descripcion != nullptr)
        return caja.Descripcion;
    for (const Etiqueta& e : Etiquetas)
        if (e.Describe == caja.Campo)
            return e.Ayuda;
    return nullptr;
}

// La de un botón: su ayuda emergente o, si no tiene, su descripción.
constexpr const char* DescripcionAccesible(const Boton& boton) {
    return boton.Ayuda != nullptr ? boton.Ayuda : boton.Descripcion;
}

// La unidad de una caja: el índice en Etiquetas de la que le sigue a la derecha en su renglón,
// si no es la de otra caja; si no, SinUnidad. Las etiquetas de un renglón no siempre tienen la
// misma altura que su caja. Con índices y no punteros: GCC con UBSan no evalúa al compilar una
// comparación de punteros.
inline constexpr std::size_t SinUnidad = Etiquetas.size();
constexpr std::size_t UnidadDe(const Caja& caja) {
    std::size_t derecha = SinUnidad;
    for (std::size_t k = 0; k < Etiquetas.size(); ++k) {
        const RectTwips& e = Etiquetas[k].Lugar;
        const int dy = e.y - caja.Lugar.y;
        if ((dy < 0 ? -dy : dy) < caja.Lugar.alto && e.x >= caja.Lugar.x + caja.Lugar.ancho &&
            (derecha == SinUnidad || e.x < Etiquetas[derecha].Lugar.x))
            derecha = k;
    }
    return derecha != SinUnidad && Etiquetas[derecha].Describe == nullptr ? derecha : SinUnidad;
}

// Lo que la ventana y la página muestran junto a cada caja dice lo mismo que su campo.
constexpr bool UnidadesComoSusCampos() {
    for (const Caja& c : Cajas) {
        const std::size_t unidad = UnidadDe(c);
        if (unidad != SinUnidad &&
            CampoDe(c.Campo).Unidad != std::string_view(Etiquetas[unidad].Leyenda))
            return false;
    }
    return true;
}
static_assert(UnidadesComoSusCampos(), "la unidad junto a una caja no es la de su campo");

} // namespace TablaForm1
