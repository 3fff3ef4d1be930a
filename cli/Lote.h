#pragma once

// El lote de dalverin-calc: de los bytes de la entrada, líneas de largo acotado; de cada línea,
// un diseño calculado; de cada diseño, una fila de CSV o un objeto de JSON Lines. No usa Qt ni
// guarda nada fuera de sus objetos: main.cpp solo lee y escribe, las pruebas lo llaman sin
// lanzar un proceso y libFuzzer lo recorre entero.

#include "Detalle.h"
#include "Eleccion.h"
#include "HojaTrafo.h"
#include "Numeros.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Una línea más larga no se guarda: así la memoria no crece con lo que llega por la entrada.
inline constexpr std::size_t LargoMaximoDeLinea = 64 * 1024;

struct Linea {
    // A un byte por línea como mínimo, desbordarlo pediría 16 EiB de entrada.
    std::uint64_t numero = 0;
    std::string_view bytes; // sin el fin de línea; vacía si la línea era demasiado larga
    bool demasiadoLarga = false;
};

// Corta en líneas los bytes que llegan de a trozos, sin guardar nunca más de
// LargoMaximoDeLinea de una línea. Terminan una línea LF, CR LF y también CR solo, como en los
// archivos de los Mac viejos; un CR LF partido entre dos trozos es un solo fin.
class CortadorDeLineas {
public:
    // Llama a usar(const Linea&) por cada línea que el trozo termina; la vista vale durante la
    // llamada.
    template <typename Usar> void Agregar(std::string_view trozo, Usar&& usar) {
        std::size_t i = 0;
        if (trasCR_ && !trozo.empty()) {
            trasCR_ = false;
            if (trozo[0] == '\n')
                i = 1;
        }
        while (i < trozo.size()) {
            const std::size_t fin = trozo.find_first_of("\r\n", i);
            Guardar(
                trozo.substr(i, fin == std::string_view::npos ? std::string_view::npos : fin - i));
            if (fin == std::string_view::npos)
                return;
            Entregar(usar);
            i = fin + 1;
            if (trozo[fin] == '\r') {
                if (i == trozo.size())
                    trasCR_ = true;
                else if (trozo[i] == '\n')
                    ++i;
            }
        }
    }

    // La última línea, si la entrada no terminó con un fin de línea.
    template <typename Usar> void Terminar(Usar&& usar) {
        if (pendiente_)
            Entregar(usar);
    }

private:
    void Guardar(std::string_view parte) {
        if (parte.empty())
            return;
        pendiente_ = true;
        if (larga_)
            return;
        if (parte.size() > LargoMaximoDeLinea - linea_.size()) {
            larga_ = true;
            linea_.clear();
            return;
        }
        linea_.append(parte);
    }

    template <typename Usar> void Entregar(Usar& usar) {
        usar(Linea{++numero_, larga_ ? std::string_view() : std::string_view(linea_), larga_});
        linea_.clear();
        larga_ = false;
        pendiente_ = false;
    }

    std::string linea_;
    std::uint64_t numero_ = 0;
    bool larga_ = false;
    bool pendiente_ = false; // hay bytes de una línea que todavía no terminó
    bool trasCR_ = false;    // el trozo anterior terminó en CR: un LF al empezar no es otra línea
};

// Un aviso y lo que nombra: los datos que lo causan (f, V1, V2, I2) o la sección del bobinado
// que la tabla de calibres no cubre (S1 del primario, S2 del secundario). Sin campos, el aviso
// es de la línea entera o de los resultados.
struct AvisoDeLote {
    std::string texto;               // tal como lo da el cálculo, o la lectura de la línea
    std::vector<CampoDeHoja> campos; // los de la hoja, en su orden

    bool operator==(const AvisoDeLote&) const = default;
};

// Un renglón del lote: la hoja de una línea de la entrada, sus avisos y su comprobación,
// como un guion los quiere. No es un diseño de bobinados (DisenoDeBobinados).
struct RenglonDeLote {
    std::uint64_t linea = 0;
    HojaTrafo hoja;
    std::vector<AvisoDeLote> avisos;
    // Solo si se pidió y la hoja quedó completa: sin avisos y con todos los números que usa.
    std::optional<Detalle> detalle;
};

// Lee los diseños de un lote, línea por línea. Cada línea lleva cuatro valores separados por
// blancos, tabuladores o ";", y también "," donde la marca decimal no es la coma. La primera
// línea que cuenta puede ser un encabezado con los nombres de los datos (f V1 V2 I2, en
// mayúsculas o minúsculas), que se salta.
class LectorDeLote {
public:
    // Con conDetalle, cada hoja completa se comprueba con la elección dada.
    LectorDeLote(const Formato& formato, bool conDetalle, const Eleccion& eleccion = {});

    // Devuelve false si la línea no da diseño: vacía, comentario con "#" o el encabezado. Una
    // línea demasiado larga, con un carácter de control o que no es UTF-8 válido, o con otra
    // cantidad de valores, da un diseño sin calcular con un aviso que lo explica: los bytes de
    // la línea no llegan a la salida.
    bool Leer(const Linea& linea, RenglonDeLote& diseno);

private:
    Formato formato_;
    bool conDetalle_;
    Eleccion eleccion_;
    std::string_view separadores_;
    bool antesDelPrimero_ = true; // todavía no llegó ninguna línea que cuente
};

// Calcula el diseño de los cuatro textos de las cajas de datos, tal como se dieron.
void CalcularDiseno(const std::array<std::string_view, CamposDeDatos.size()>& entradas,
                    const Formato& formato, bool conDetalle, RenglonDeLote& diseno,
                    const Eleccion& eleccion = {});

// Lo que nombra un aviso, para ponerlo delante de su texto: "V1 («22x0»)", "V2 («50») e I2
// («10»)", "primario (S1 = 133.3 mm²)". Vacío si el aviso no nombra nada.
std::string QueNombra(const AvisoDeLote& aviso, const HojaTrafo& hoja);

// Una celda de CSV que repite lo que escribió el usuario: si empieza con =, +, -, @, un
// tabulador o un CR, una planilla la tomaría por fórmula, así que lleva delante un apóstrofo,
// salvo que sea un número que el cálculo lee.
std::string CeldaDelUsuario(std::string_view texto, const Formato& formato);

// Un calibre en una celda de CSV. Toda planilla lee 0, 00, 000 y 0000 como el número 0, y son
// cuatro alambres distintos: van como 1/0, 2/0, 3/0 y 4/0, la forma usual de escribirlos, que
// las planillas dejan como texto. Los demás calibres son enteros y quedan como están.
std::string CalibreParaPlanilla(std::string_view calibre);

// Las columnas de la comprobación en el CSV del lote, con la unidad de sus números, que van
// completos, sin redondear: Ku, por ejemplo, como fracción y no en por ciento.
struct ColumnaDelDetalle {
    std::string_view nombre;
    std::string unidad;
};
std::vector<ColumnaDelDetalle> ColumnasDelDetalle();
// Las claves de cada objeto de la lista "bobinados" del JSON, con su unidad.
std::vector<ColumnaDelDetalle> ClavesDeCadaBobinado();

enum class FormaDeLote { Csv, JsonLines };

// Escribe los diseños de un lote: CSV con encabezado para planillas, o un objeto JSON por
// línea; con conDetalle, también las cifras de la comprobación. Agrega al final del texto
// dado, para que quien escribe junte muchas filas.
class SalidaDeLote {
public:
    SalidaDeLote(const Formato& formato, FormaDeLote forma, bool conDetalle = false);

    void Encabezado(std::string& destino) const; // nada en JSON Lines
    void Fila(const RenglonDeLote& diseno, std::string& destino) const;

private:
    void FilaCsv(const RenglonDeLote& diseno, std::string& destino) const;
    void Celda(std::string_view texto, std::string& destino) const;

    Formato formato_;
    FormaDeLote forma_;
    bool conDetalle_;
    char separador_;
};

// El objeto JSON de un diseño, en un renglón; sin la clave "linea" si conLinea es false, y con
// "detalle" (null si la hoja no quedó completa) si conDetalle es true.
void ObjetoJson(const RenglonDeLote& diseno, const Formato& formato, bool conLinea, bool conDetalle,
                std::string& destino);
