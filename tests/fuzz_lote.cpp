// Objetivo de libFuzzer: el lote de dalverin-calc sobre bytes cualesquiera, entregados en trozos.
// El primer byte elige el separador decimal (bit 0: "." o ","), la forma (bit 1: CSV o JSON
// Lines), si va la comprobación (bit 2) y el largo de los trozos (el resto, más uno); lo demás
// es la entrada.

#include "Lote.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Ends the process with abort, after writing the broken property to stderr, so libFuzzer records
// the input that caused it. Unlike assert, it still acts when NDEBUG is defined.
void Exigir(bool condicion, const char* que) {
    if (!condicion) {
        std::fprintf(stderr, "Propiedad violada: %s\n", que);
        std::abort();
    }
}

// Las líneas como las corta cualquier editor: LF, CR LF o CR; sin la última si está vacía.
std::vector<std::string_view> LineasEsperadas(std::string_view entrada) {
    std::vector<std::string_view> lineas;
    std::size_t inicio = 0;
    for (std::size_t i = 0; i < entrada.size(); ++i) {
        if (entrada[i] != '\n' && entrada[i] != '\r')
            continue;
        lineas.push_back(entrada.substr(inicio, i - inicio));
        // Steps over the LF of a CR LF pair so the two bytes count as one ending: "a\r\nb" gives
        // "a" and "b", with no empty line between them.
        if (entrada[i] == '\r' && i + 1 < entrada.size() && entrada[i + 1] == '\n')
            ++i;
        inicio = i + 1;
    }
    // Text after the last ending still counts as a line, while "a\n" gives just "a" and an empty
    // input gives no lines.
    if (inicio < entrada.size())
        lineas.push_back(entrada.substr(inicio));
    return lineas;
}

// UTF-8 bien formado, sin mirar qué caracteres son: un decodificador aparte del del lote.
bool EsUtf8(std::string_view texto) {
    for (std::size_t i = 0; i < texto.size();) {
        const auto c = static_cast<unsigned char>(texto[i]);
        // A length of 0 marks a byte that cannot start a character: a continuation byte, 0xC0 or
        // 0xC1, or anything from 0xF5 up.
        const std::size_t largo = c < 0x80   ? 1
                                  : c < 0xC2 ? 0
                                  : c < 0xE0 ? 2
                                  : c < 0xF0 ? 3
                                  : c < 0xF5 ? 4
                                             : 0;
        // Checked before the continuation bytes are read, so a character cut off at the end fails
        // without reading past the text.
        if (largo == 0 || i + largo > texto.size())
            return false;
        for (std::size_t k = 1; k < largo; ++k)
            if ((static_cast<unsigned char>(texto[i + k]) & 0xC0) != 0x80)
                return false;
        i += largo;
    }
    return true;
}

// Las celdas de una fila de CSV, sin comillas.
std::vector<std::string> Celdas(std::string_view fila, char separador) {
    // Starts with one empty cell, so n separators outside quotes give n + 1 cells, and an empty
    // row gives one.
    std::vector<std::string> celdas(1);
    bool entreComillas = false;
    for (std::size_t i = 0; i < fila.size(); ++i) {
        const char c = fila[i];
        // A doubled quote inside quotes is one literal quote. This test must come before the plain
        // quote one, which would otherwise close and reopen the cell and lose the character.
        if (entreComillas && c == '"' && i + 1 < fila.size() && fila[i + 1] == '"')
            celdas.back() += fila[++i];
        else if (c == '"')
            entreComillas = !entreComillas;
        else if (c == separador && !entreComillas)
            celdas.emplace_back();
        else
            celdas.back() += c;
    }
    Exigir(!entreComillas, "las comillas de la fila cierran");
    return celdas;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano) {
    if (tamano == 0)
        return 0;
    const Formato formato = *Formato::ConSeparador((datos[0] & 1) ? "," : ".");
    const FormaDeLote forma = (datos[0] & 2) ? FormaDeLote::JsonLines : FormaDeLote::Csv;
    const bool conDetalle = (datos[0] & 4) != 0;
    // The top five bits give 0 to 31, and the added one makes pieces of 1 to 32 bytes, so the loop
    // that feeds them always advances. A first byte of 0x0B means comma, JSON Lines, no check and
    // pieces of 2 bytes.
    const std::size_t largoDelTrozo = (datos[0] >> 3) + 1u;
    const std::string_view entrada(reinterpret_cast<const char*>(datos + 1), tamano - 1);
    // With a decimal comma the cells are split at ";", so 1,5 stays in one cell.
    const char separador = (datos[0] & 1) ? ';' : ',';

    const SalidaDeLote salida(formato, forma, conDetalle);
    std::string encabezado;
    salida.Encabezado(encabezado);
    const std::vector<std::string> nombres =
        forma == FormaDeLote::Csv ? Celdas(encabezado.substr(0, encabezado.size() - 1), separador)
                                  : std::vector<std::string>{};
    const std::size_t columnas = nombres.size();

    const std::vector<std::string_view> esperadas = LineasEsperadas(entrada);
    std::size_t vistas = 0;
    LectorDeLote lector(formato, conDetalle);
    RenglonDeLote diseno;
    // Runs once per delivered line and compares it with the line at the same position in the
    // independent split.
    const auto usar = [&](const Linea& linea) {
        Exigir(vistas < esperadas.size(), "no hay más líneas que fines de línea");
        const std::string_view esperada = esperadas[vistas++];
        Exigir(linea.numero == vistas, "las líneas se cuentan de una en una");
        // A line of exactly the maximum length must still arrive whole; for longer ones the
        // content is not compared.
        Exigir(linea.demasiadoLarga == (esperada.size() > LargoMaximoDeLinea),
               "solo pasa del límite la que es más larga");
        Exigir(linea.demasiadoLarga || linea.bytes == esperada, "la línea llega entera");
        if (!lector.Leer(linea, diseno))
            return;
        Exigir(!diseno.detalle || (conDetalle && diseno.avisos.empty()),
               "la comprobación, solo pedida y con la hoja completa");
        std::string fila;
        salida.Fila(diseno, fila);
        Exigir(!fila.empty() && fila.back() == '\n', "la fila termina en un salto");
        // Leaves out the final newline, which the control byte test below would reject.
        const std::string_view cuerpo(fila.data(), fila.size() - 1);
        Exigir(EsUtf8(cuerpo), "la fila es UTF-8");
        // The cast matters where char is signed: bytes from 0x80 up would be negative and pass for
        // control bytes.
        Exigir(
            std::none_of(cuerpo.begin(), cuerpo.end(),
                         [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }),
            "ningún byte de control llega a la salida");
        if (forma == FormaDeLote::JsonLines) {
            Exigir(cuerpo.starts_with("{\"avisos\":[") && cuerpo.ends_with("}"),
                   "un objeto por renglón");
            return;
        }
        const std::vector<std::string> celdas = Celdas(cuerpo, separador);
        Exigir(celdas.size() == columnas, "tantas celdas como el encabezado");
        // Skips the first and last cells; the ones between must not look like a formula unless
        // they read as a number, so "-5" passes.
        for (std::size_t k = 1; k + 1 < celdas.size(); ++k) {
            const std::string& c = celdas[k];
            if (!c.empty() && std::string_view("=+-@").find(c[0]) != std::string_view::npos)
                Exigir(TextoAReal64(c, formato).has_value(), "lo que parece fórmula es un número");
            // Una planilla lee 0, 00, 000 y 0000 como el mismo número.
            if (nombres[k].starts_with("AWG"))
                Exigir(c.empty() || c.find_first_not_of('0') != std::string::npos,
                       "un calibre no es una ristra de ceros");
        }
    };
    CortadorDeLineas cortador;
    // Small pieces can split a CR LF pair or a UTF-8 character between two calls, and the result
    // must not change.
    for (std::size_t i = 0; i < entrada.size(); i += largoDelTrozo)
        cortador.Agregar(entrada.substr(i, largoDelTrozo), usar);
    // Must come before the final count, because a last line with no ending is only known to be
    // complete here.
    cortador.Terminar(usar);
    Exigir(vistas == esperadas.size(), "cada línea se entrega");
    return 0;
}
