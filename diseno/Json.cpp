/*
 * Reads JSON text into values and writes strings, numbers and indented JSON back. LeerJson first
 * rejects other encodings and invalid UTF-8, drops the byte order mark and then runs Lector, a
 * recursive descent parser; that order matters because Lector copies string bytes without checking
 * them. Lector's methods share one position and one error message, and a failure travels up as an
 * empty optional. The writing functions append to a string owned by the caller, and JsonSangrado
 * lays out JSON that is already well formed.
 */
#include "Json.h"

#include "Utf8.h"

#include <fast_float/fast_float.h>
#include <fmt/compile.h>

#include <cmath>
#include <cstdint>
#include <set>

namespace {

// Each reading method starts with i_ on the first byte of its piece and, on success, leaves it
// just after the last. On failure it has called Fallar and returns nullopt, which callers pass on
// without adding a message. The class keeps a view, so the text must outlive it.
class Lector {
public:
    explicit Lector(std::string_view texto) : t_(texto) {}

    LecturaDeJson Documento() {
        LecturaDeJson r;
        Blancos();
        std::optional<ValorDeJson> v = Valor(0);
        if (v) {
            Blancos();
            // A complete value followed by anything but blanks is not a document, so a value
            // already read is discarded. This also catches leftovers such as the 1 of \"01\" at
            // the top level.
            if (i_ != t_.size()) {
                Fallar("sobra texto después del documento");
                v.reset();
            }
        }
        if (v)
            r.valor = std::move(v);
        else
            r.error = std::move(error_);
        return r;
    }

private:
    std::string_view t_;
    std::size_t i_ = 0;
    std::string error_;

    // El renglón y la columna, en caracteres, de la posición actual.
    void Fallar(std::string_view porque) {
        // The first message wins, since it marks where reading stopped.
        if (!error_.empty())
            return;
        // Both counts start at 1, and UTF-8 continuation bytes (10xxxxxx) are skipped, so an
        // accented letter takes one column. In {\"ñ\" 1} the missing colon is noticed at byte
        // offset 6, and the message says column 6, where counting bytes would give 7.
        std::size_t renglon = 1, columna = 1;
        for (std::size_t k = 0; k < i_ && k < t_.size(); ++k) {
            if (t_[k] == '\n') {
                ++renglon;
                columna = 1;
            } else if ((static_cast<unsigned char>(t_[k]) & 0xC0) != 0x80) {
                ++columna;
            }
        }
        error_ = "El archivo no es JSON válido: ";
        error_ += porque;
        error_ += fmt::format(FMT_COMPILE(" (renglón {}, columna {})."), renglon, columna);
    }

    bool Fin() const { return i_ >= t_.size(); }
    // There is no bounds check here: callers test Fin() first, or already know that a byte
    // remains.
    char Actual() const { return t_[i_]; }

    void Blancos() {
        while (!Fin() &&
               (Actual() == ' ' || Actual() == '\t' || Actual() == '\n' || Actual() == '\r'))
            ++i_;
    }

    // Moves i_ only on a full match, so a failed attempt leaves the position for the error
    // message. Near the end substr returns a shorter piece, which simply compares unequal.
    bool Palabra(std::string_view palabra) {
        if (t_.substr(i_, palabra.size()) != palabra)
            return false;
        i_ += palabra.size();
        return true;
    }

    std::optional<ValorDeJson> Valor(int profundidad) {
        if (Fin()) {
            Fallar("el texto termina donde se esperaba un valor");
            return std::nullopt;
        }
        // The first byte is enough to decide the kind of value. A misspelled word such as \"tru\"
        // leaves the switch through break and gets the general message below.
        switch (Actual()) {
        case '{':
            return Objeto(profundidad);
        case '[':
            return Lista(profundidad);
        case '"': {
            auto texto = Texto();
            if (!texto)
                return std::nullopt;
            return ValorDeJson{std::move(*texto)};
        }
        case 't':
            if (Palabra("true"))
                return ValorDeJson{true};
            break;
        case 'f':
            if (Palabra("false"))
                return ValorDeJson{false};
            break;
        case 'n':
            if (Palabra("null"))
                return ValorDeJson{nullptr};
            break;
        default:
            if (Actual() == '-' || (Actual() >= '0' && Actual() <= '9'))
                return Numero();
        }
        Fallar("se esperaba un valor");
        return std::nullopt;
    }

    // Bounds the recursion of Valor, Objeto and Lista, so deeply nested input ends in an error
    // instead of exhausting the stack. The outermost container has depth 0, so exactly
    // ProfundidadMaximaJson nested containers are accepted; plain values do not count as a level.
    bool Anidar(int profundidad) {
        if (profundidad < ProfundidadMaximaJson)
            return true;
        Fallar("demasiados niveles anidados");
        return false;
    }

    // Los miembros ya leídos de un objeto, por nombre, para saber en tiempo logarítmico si uno
    // se repite: recorrerlos todos por cada miembro nuevo hace cuadrático al lector, y un
    // archivo de un megabyte con cien mil nombres cortos lo detendría segundos. Guarda
    // posiciones, que siguen valiendo cuando el vector de nombres crece y mueve sus textos.
    class NombresVistos {
    public:
        // The set keeps a pointer to this vector, not a copy, so the vector must stay in place
        // while names are looked up or added.
        explicit NombresVistos(const std::vector<std::string>& nombres)
            : vistos_(PorNombre{&nombres}) {}
        bool Esta(std::string_view nombre) const { return vistos_.find(nombre) != vistos_.end(); }
        // The name must already be in the vector at this position, because inserting compares it
        // with the others.
        void Agregar(std::size_t posicion) { vistos_.insert(posicion); }

    private:
        // The transparent comparator lets find take a text directly, although the set stores
        // positions. Either kind of argument is turned into a string_view before comparing.
        struct PorNombre {
            using is_transparent = void;
            const std::vector<std::string>* nombres;
            std::string_view operator()(std::size_t k) const { return (*nombres)[k]; }
            std::string_view operator()(std::string_view s) const { return s; }
            template <typename A, typename B> bool operator()(const A& a, const B& b) const {
                return (*this)(a) < (*this)(b);
            }
        };
        std::set<std::size_t, PorNombre> vistos_;
    };

    std::optional<ValorDeJson> Objeto(int profundidad) {
        if (!Anidar(profundidad))
            return std::nullopt;
        ++i_;
        ObjetoDeJson objeto;
        NombresVistos vistos(objeto.nombres);
        Blancos();
        // The empty object is settled before the loop. Inside it a name is required after each
        // comma, so {\"a\":1,} is rejected.
        if (!Fin() && Actual() == '}') {
            ++i_;
            return ValorDeJson{std::move(objeto)};
        }
        for (;;) {
            Blancos();
            if (Fin() || Actual() != '"') {
                Fallar("se esperaba el nombre de un miembro, entre comillas");
                return std::nullopt;
            }
            const std::size_t inicio = i_;
            auto nombre = Texto();
            if (!nombre)
                return std::nullopt;
            if (vistos.Esta(*nombre)) {
                i_ = inicio;
                Fallar("el miembro " + ValorCitado(*nombre) + " está repetido");
                return std::nullopt;
            }
            Blancos();
            if (Fin() || Actual() != ':') {
                Fallar("se esperaba «:»");
                return std::nullopt;
            }
            ++i_;
            Blancos();
            auto valor = Valor(profundidad + 1);
            if (!valor)
                return std::nullopt;
            // Name and value are added together, only once both have been read, so the same index
            // serves both vectors; Miembro depends on that.
            objeto.nombres.push_back(std::move(*nombre));
            objeto.valores.push_back(std::move(*valor));
            vistos.Agregar(objeto.nombres.size() - 1);
            Blancos();
            if (!Fin() && Actual() == ',') {
                ++i_;
                continue;
            }
            if (!Fin() && Actual() == '}') {
                ++i_;
                return ValorDeJson{std::move(objeto)};
            }
            Fallar("se esperaba «,» o «}»");
            return std::nullopt;
        }
    }

    std::optional<ValorDeJson> Lista(int profundidad) {
        if (!Anidar(profundidad))
            return std::nullopt;
        ++i_;
        ListaDeJson lista;
        Blancos();
        // As with objects, only an empty list may close here. After a comma Valor must find
        // something, so [1,] fails at the bracket.
        if (!Fin() && Actual() == ']') {
            ++i_;
            return ValorDeJson{std::move(lista)};
        }
        for (;;) {
            Blancos();
            auto valor = Valor(profundidad + 1);
            if (!valor)
                return std::nullopt;
            lista.push_back(std::move(*valor));
            Blancos();
            if (!Fin() && Actual() == ',') {
                ++i_;
                continue;
            }
            if (!Fin() && Actual() == ']') {
                ++i_;
                return ValorDeJson{std::move(lista)};
            }
            Fallar("se esperaba «,» o «]»");
            return std::nullopt;
        }
    }

    // La gramática de RFC 8259, que fast_float no exige: sin "+", sin ceros a la izquierda,
    // con cifras a ambos lados del punto.
    std::optional<ValorDeJson> Numero() {
        const std::size_t inicio = i_;
        // Consumes a run of digits and tells whether there was at least one, which is what the
        // grammar asks of the integer part, the fraction and the exponent.
        const auto cifras = [&] {
            const std::size_t desde = i_;
            while (!Fin() && Actual() >= '0' && Actual() <= '9')
                ++i_;
            return i_ > desde;
        };
        if (Actual() == '-')
            ++i_;
        // A leading zero stands alone: for \"01\" just the 0 is taken, and the 1 is left for the
        // caller, which expects a comma, a closing bracket or the end.
        if (!Fin() && Actual() == '0')
            ++i_;
        else if (!cifras()) {
            Fallar("número mal escrito");
            return std::nullopt;
        }
        if (!Fin() && Actual() == '.') {
            ++i_;
            if (!cifras()) {
                Fallar("número mal escrito");
                return std::nullopt;
            }
        }
        if (!Fin() && (Actual() == 'e' || Actual() == 'E')) {
            ++i_;
            if (!Fin() && (Actual() == '+' || Actual() == '-'))
                ++i_;
            if (!cifras()) {
                Fallar("número mal escrito");
                return std::nullopt;
            }
        }
        double valor = 0;
        const char* desde = t_.data() + inicio;
        // The grammar is already checked, so the conversion must consume exactly the same span. A
        // number too large for a double, such as 1e400, is refused instead of becoming infinity,
        // with the position moved back to its first character.
        const auto r = fast_float::from_chars(desde, t_.data() + i_, valor);
        if (r.ec != std::errc() || r.ptr != t_.data() + i_ || !std::isfinite(valor)) {
            i_ = inicio;
            Fallar("número fuera de escala");
            return std::nullopt;
        }
        return ValorDeJson{valor};
    }

    std::optional<unsigned> Hex4() {
        if (t_.size() - i_ < 4) {
            Fallar("escape \\u incompleto");
            return std::nullopt;
        }
        unsigned valor = 0;
        for (int k = 0; k < 4; ++k) {
            const char c = t_[i_ + k];
            valor <<= 4;
            if (c >= '0' && c <= '9')
                valor |= static_cast<unsigned>(c - '0');
            else if (c >= 'a' && c <= 'f')
                valor |= static_cast<unsigned>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                valor |= static_cast<unsigned>(c - 'A' + 10);
            else {
                Fallar("escape \\u con una cifra que no es hexadecimal");
                return std::nullopt;
            }
        }
        i_ += 4;
        return valor;
    }

    // Expects a code point up to 0x10FFFF that is not a surrogate, which Texto ensures before
    // calling. For 0xF1 the two-byte branch writes 0xC3 and 0xB1.
    static void AgregarUtf8(std::string& s, std::uint32_t c) {
        if (c < 0x80) {
            s += static_cast<char>(c);
        } else if (c < 0x800) {
            s += static_cast<char>(0xC0 | (c >> 6));
            s += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            s += static_cast<char>(0xE0 | (c >> 12));
            s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            s += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            s += static_cast<char>(0xF0 | (c >> 18));
            s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            s += static_cast<char>(0x80 | (c & 0x3F));
        }
    }

    // El texto ya es UTF-8 válido: aquí solo se miran las comillas, los escapes y los
    // caracteres de control, que JSON no admite sin escapar.
    std::optional<std::string> Texto() {
        ++i_;
        std::string s;
        for (;;) {
            if (Fin()) {
                Fallar("un texto no cierra sus comillas");
                return std::nullopt;
            }
            const char c = Actual();
            if (c == '"') {
                ++i_;
                return s;
            }
            // The cast matters where char is signed: bytes from 0x80 up would be negative and
            // every accented letter would look like a control character.
            if (static_cast<unsigned char>(c) < 0x20) {
                Fallar("un texto tiene un carácter de control sin escapar");
                return std::nullopt;
            }
            if (c != '\\') {
                s += c;
                ++i_;
                continue;
            }
            ++i_;
            if (Fin()) {
                Fallar("un texto no cierra sus comillas");
                return std::nullopt;
            }
            const char e = Actual();
            ++i_;
            switch (e) {
            case '"':
            case '\\':
            case '/':
                s += e;
                break;
            case 'b':
                s += '\b';
                break;
            case 'f':
                s += '\f';
                break;
            case 'n':
                s += '\n';
                break;
            case 'r':
                s += '\r';
                break;
            case 't':
                s += '\t';
                break;
            case 'u': {
                auto alto = Hex4();
                if (!alto)
                    return std::nullopt;
                std::uint32_t punto = *alto;
                // A low surrogate is valid only as the second half of a pair, and the branch below
                // consumes those, so one found here stands alone.
                if (punto >= 0xDC00 && punto <= 0xDFFF) {
                    Fallar("escape \\u de un sustituto bajo sin su alto");
                    return std::nullopt;
                }
                if (punto >= 0xD800 && punto <= 0xDBFF) {
                    if (!Palabra("\\u")) {
                        Fallar("escape \\u de un sustituto alto sin su bajo");
                        return std::nullopt;
                    }
                    auto bajo = Hex4();
                    if (!bajo)
                        return std::nullopt;
                    if (*bajo < 0xDC00 || *bajo > 0xDFFF) {
                        Fallar("escape \\u de un sustituto alto sin su bajo");
                        return std::nullopt;
                    }
                    punto = 0x10000 + ((punto - 0xD800) << 10) + (*bajo - 0xDC00);
                }
                AgregarUtf8(s, punto);
                break;
            }
            default:
                // i_ had already passed the letter; going back makes the message point at it.
                --i_;
                Fallar("escape desconocido en un texto");
                return std::nullopt;
            }
        }
    }
};

} // namespace

// Walks the names in order and returns nullptr if none matches. The pointer leads into the object
// itself, so it lasts only while the object lives and its values are not moved.
const ValorDeJson* Miembro(const ObjetoDeJson& objeto, std::string_view nombre) {
    for (std::size_t k = 0; k < objeto.nombres.size(); ++k)
        if (objeto.nombres[k] == nombre)
            return &objeto.valores[k];
    return nullptr;
}

// Returns nullopt when all the bytes form characters, which includes an empty text. Otherwise the
// message gives the first bad byte, counted from 1, with its value in hexadecimal.
std::optional<std::string> ProblemaDeUtf8(std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size();) {
        const auto caracter = LeerCaracterUtf8(bytes, i);
        // El byte como unsigned, que {fmt} ya escribe para otros mensajes: un unsigned char
        // tiene su propia escritura, que pesaba 3 KB en el WebAssembly de la página.
        if (!caracter)
            return fmt::format(
                FMT_COMPILE("El archivo no es texto UTF-8: el byte {} (0x{:02X}) no forma un "
                            "carácter."),
                i + 1, unsigned{static_cast<unsigned char>(bytes[i])});
        i += caracter->largo;
    }
    return std::nullopt;
}

namespace {

// La codificación de un texto en UTF-16 o UTF-32, que no es UTF-8: por su marca de orden de
// bytes, o, sin ella, por los ceros de sus primeros cuatro bytes. Un documento JSON empieza con
// dos caracteres ASCII (RFC 4627, sección 3), y en UTF-8 ninguno es un byte cero.
std::string_view OtraCodificacion(std::string_view b) {
    const auto es = [&](std::string_view prefijo) { return b.starts_with(prefijo); };
    using namespace std::string_view_literals;
    // The UTF-32 LE mark begins with the two bytes of the UTF-16 LE one, so it must be tested
    // first. The sv suffix keeps the zero bytes, at which a plain literal would be cut when turned
    // into a view.
    if (es("\xFF\xFE\0\0"sv))
        return "UTF-32 LE";
    if (es("\0\0\xFE\xFF"sv))
        return "UTF-32 BE";
    if (es("\xFF\xFE"))
        return "UTF-16 LE";
    if (es("\xFE\xFF"))
        return "UTF-16 BE";
    // Without a mark, the four-byte patterns go before the two-byte ones: an opening brace in
    // UTF-32 LE is 7B 00 00 00, which would also pass the UTF-16 LE test below.
    if (b.size() >= 4 && b[0] == 0 && b[1] == 0 && b[2] == 0 && b[3] != 0)
        return "UTF-32 BE";
    if (b.size() >= 4 && b[0] != 0 && b[1] == 0 && b[2] == 0 && b[3] == 0)
        return "UTF-32 LE";
    if (b.size() >= 2 && b[0] == 0 && b[1] != 0)
        return "UTF-16 BE";
    if (b.size() >= 2 && b[0] != 0 && b[1] == 0)
        return "UTF-16 LE";
    return {};
}

} // namespace

LecturaDeJson LeerJson(std::string_view texto) {
    // Asked before the UTF-8 check so that a file in UTF-16 gets advice on how to save it, not a
    // complaint about one byte.
    if (const std::string_view otra = OtraCodificacion(texto); !otra.empty())
        return {std::nullopt,
                fmt::format(FMT_COMPILE("El archivo está en {}, no en UTF-8: guárdelo de nuevo "
                                        "como UTF-8."),
                            otra)};
    if (auto problema = ProblemaDeUtf8(texto))
        return {std::nullopt, std::move(*problema)};
    // Muchos editores empiezan el archivo con la marca de orden de bytes aunque UTF-8 no la
    // necesite, y RFC 8259 (sección 8.1) deja pasarla por alto. Las posiciones de los errores
    // cuentan desde después de ella, como las muestra el editor.
    if (texto.starts_with("\xEF\xBB\xBF"))
        texto.remove_prefix(3);
    return Lector(texto).Documento();
}

void AgregarTextoJson(std::string& destino, std::string_view texto) {
    destino += '"';
    // Lo que no pide escape va de a tramos enteros: el lote escribe cientos de letras por
    // renglón, y de a una cuesta más.
    std::size_t desde = 0;
    for (std::size_t k = 0; k < texto.size(); ++k) {
        const char c = texto[k];
        if (c != '"' && c != '\\' && static_cast<unsigned char>(c) >= 0x20)
            continue;
        // Copies the stretch of ordinary characters before this one, then moves its start past the
        // character, whose escape is written below.
        destino.append(texto.data() + desde, k - desde);
        desde = k + 1;
        switch (c) {
        case '"':
            destino += "\\\"";
            break;
        case '\\':
            destino += "\\\\";
            break;
        case '\n':
            destino += "\\n";
            break;
        case '\r':
            destino += "\\r";
            break;
        case '\t':
            destino += "\\t";
            break;
        default:
            destino +=
                fmt::format(FMT_COMPILE("\\u{:04X}"), unsigned{static_cast<unsigned char>(c)});
        }
    }
    // The last stretch has no escape after it to trigger its copy. A text with nothing to escape
    // is copied whole here.
    destino.append(texto.data() + desde, texto.size() - desde);
    destino += '"';
}

void AgregarNumeroJson(std::string& destino, double valor) {
    // JSON has no way to write NaN or infinity, so both become null.
    if (!std::isfinite(valor)) {
        destino += "null";
        return;
    }
    // El formato compilado y en la pila: el lote escribe decenas de números por renglón.
    char cifras[32];
    // Las espiras, las capas y los milímetros enteros se escriben como enteros, que cuesta
    // menos: el formato general escribe igual, sin punto ni exponente, todo entero de menos de
    // 1e15. El cero negativo lleva su signo, y va por el formato general.
    if (std::abs(valor) < 1e15 && valor == std::trunc(valor) &&
        !(valor == 0 && std::signbit(valor))) {
        // The bound tested above keeps the value within the range of int64_t, so the conversion is
        // exact. Nothing ends the buffer with a zero, so the text is appended up to the returned
        // pointer.
        char* const fin =
            fmt::format_to(cifras, FMT_COMPILE("{}"), static_cast<std::int64_t>(valor));
        destino.append(cifras, fin);
        return;
    }
    // La forma más corta de un doble ocupa a lo sumo 24 caracteres.
    char* const fin = fmt::format_to(cifras, FMT_COMPILE("{}"), valor);
    destino.append(cifras, fin);
}

// Expects well-formed, compact JSON: nothing is validated, and blanks outside strings would be
// copied on top of the new ones.
std::string JsonSangrado(std::string_view json) {
    std::string texto;
    texto.reserve(json.size() * 2);
    std::size_t nivel = 0;
    bool enCadena = false;
    const auto renglon = [&] { texto += '\n' + std::string(SangriaJson * nivel, ' '); };
    for (std::size_t i = 0; i < json.size(); ++i) {
        const char c = json[i];
        if (enCadena) {
            // Inside a string everything is copied untouched, so its commas and braces do not
            // break lines. A backslash takes the next character with it, or an escaped quote would
            // seem to close the string.
            texto += c;
            if (c == '\\')
                texto += json[++i];
            else if (c == '"')
                enCadena = false;
            continue;
        }
        switch (c) {
        case '"':
            enCadena = true;
            texto += c;
            break;
        case '{':
        case '[':
            texto += c;
            // Vacío, queda en un renglón: "[]".
            if (i + 1 < json.size() && (json[i + 1] == '}' || json[i + 1] == ']')) {
                // The closing bracket is consumed here too, so it does not reach the case that
                // lowers nivel, which was not raised for this pair.
                texto += json[++i];
                break;
            }
            ++nivel;
            renglon();
            break;
        case '}':
        case ']':
            // The level drops before the line break, so the closing bracket lines up with the line
            // that opened it.
            --nivel;
            renglon();
            texto += c;
            break;
        case ',':
            texto += c;
            renglon();
            break;
        case ':':
            texto += ": ";
            break;
        default:
            texto += c;
        }
    }
    return texto + '\n';
}
