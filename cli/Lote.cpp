#include "Lote.h"

#include "Calculo.h"
#include "Json.h"
#include "Mensajes.h"
#include "Renglones.h"
#include "Utf8.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <utility>
#include <variant>

namespace {

// Los campos con número propio, bajo el símbolo sin blancos ("AWG 1" da "AWG1"): así los
// nombra quien escribe un guion. La copia de I2 entre los resultados no suma nada. Dos nombres
// se comparan sin sus blancos, byte por byte, que es el orden de las claves de QJsonObject: un
// objeto de JSON Lines sale con las claves en el mismo orden que el de un cálculo suelto.
// Devuelve menos que cero, cero o más que cero.
constexpr int CompararSinBlancos(std::string_view a, std::string_view b) {
    std::size_t i = 0, j = 0;
    for (;;) {
        while (i < a.size() && a[i] == ' ')
            ++i;
        while (j < b.size() && b[j] == ' ')
            ++j;
        if (i == a.size() || j == b.size())
            return (i == a.size() ? 0 : 1) - (j == b.size() ? 0 : 1);
        const auto x = static_cast<unsigned char>(a[i++]);
        const auto y = static_cast<unsigned char>(b[j++]);
        if (x != y)
            return x < y ? -1 : 1;
    }
}
constexpr bool MismoNombre(std::string_view a, std::string_view b) {
    return CompararSinBlancos(a, b) == 0;
}
constexpr bool NombreAntes(std::string_view a, std::string_view b) {
    return CompararSinBlancos(a, b) < 0;
}

constexpr bool PrimeroConSuNombre(std::size_t k) {
    for (std::size_t j = 0; j < k; ++j)
        if (MismoNombre(CamposHoja[j].Simbolo, CamposHoja[k].Simbolo))
            return false;
    return true;
}

constexpr std::size_t cantidadDeColumnas = [] {
    std::size_t n = 0;
    for (std::size_t k = 0; k < CamposHoja.size(); ++k)
        n += PrimeroConSuNombre(k) ? 1 : 0;
    return n;
}();

// En el orden de la hoja, para el CSV.
constexpr std::array<const CampoHoja*, cantidadDeColumnas> columnas = [] {
    std::array<const CampoHoja*, cantidadDeColumnas> lista{};
    std::size_t n = 0;
    for (std::size_t k = 0; k < CamposHoja.size(); ++k)
        if (PrimeroConSuNombre(k))
            lista[n++] = &CamposHoja[k];
    return lista;
}();

// Por nombre, para "valores".
constexpr std::array<const CampoHoja*, cantidadDeColumnas> columnasPorNombre = [] {
    auto lista = columnas;
    std::sort(lista.begin(), lista.end(), [](const CampoHoja* a, const CampoHoja* b) {
        return NombreAntes(a->Simbolo, b->Simbolo);
    });
    return lista;
}();

// Los campos de "hoja" por nombre; el que no tiene campo es BorrarVisible.
struct ClaveDeHoja {
    std::string_view nombre;
    const CampoHoja* campo;
};

constexpr std::array<ClaveDeHoja, CamposHoja.size() + 1> clavesDeHoja = [] {
    std::array<ClaveDeHoja, CamposHoja.size() + 1> lista{};
    for (std::size_t k = 0; k < CamposHoja.size(); ++k)
        lista[k] = {CamposHoja[k].Nombre, &CamposHoja[k]};
    lista.back() = {"BorrarVisible", nullptr};
    std::sort(lista.begin(), lista.end(), [](const ClaveDeHoja& a, const ClaveDeHoja& b) {
        return NombreAntes(a.nombre, b.nombre);
    });
    return lista;
}();

// Los calibres son texto: 0, 00, 000 y 0000 son cuatro alambres distintos.
constexpr bool EsCalibre(const CampoHoja& campo) {
    return campo.Campo == &HojaTrafo::AWG1Text || campo.Campo == &HojaTrafo::AWG2Text;
}

void AgregarNombre(std::string& destino, std::string_view simbolo) {
    for (const char c : simbolo)
        if (c != ' ')
            destino += c;
}

void AgregarEntero(std::string& destino, std::uint64_t numero) {
    char cifras[24];
    const auto fin = std::to_chars(cifras, cifras + sizeof cifras, numero).ptr;
    destino.append(cifras, fin);
}

const char* const hexadecimal = "0123456789ABCDEF";

std::string Hexadecimal(std::uint32_t valor, int cifras) {
    std::string texto(static_cast<std::size_t>(cifras), '0');
    for (int k = cifras - 1; k >= 0; --k, valor >>= 4)
        texto[static_cast<std::size_t>(k)] = hexadecimal[valor & 0xF];
    return texto;
}

std::string CaracterDeControl(std::uint32_t caracter, std::size_t posicion) {
    std::string texto =
        "La línea tiene un carácter de control (U+" + Hexadecimal(caracter, 4) + ") en el byte ";
    AgregarEntero(texto, posicion + 1);
    return texto + " y no se leyó.";
}

std::string NoEsUtf8(unsigned char byte, std::size_t posicion) {
    std::string texto = "La línea no es texto UTF-8: el byte ";
    AgregarEntero(texto, posicion + 1);
    return texto + " (0x" + Hexadecimal(byte, 2) + ") no forma un carácter; no se leyó.";
}

// Por qué los bytes de una línea no pueden llegar a la salida: un carácter de control, salvo
// el tabulador que separa valores, ensuciaría una celda o la terminal, y lo que no es UTF-8
// no se deja mostrar sin cambiarlo por otra cosa.
std::optional<std::string> ProblemaDeBytes(std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size();) {
        const auto caracter = LeerCaracterUtf8(bytes, i);
        if (!caracter)
            return NoEsUtf8(static_cast<unsigned char>(bytes[i]), i);
        if (EsDeControl(caracter->punto) && caracter->punto != '\t')
            return CaracterDeControl(caracter->punto, i);
        i += caracter->largo;
    }
    return std::nullopt;
}

void Vaciar(RenglonDeLote& diseno, std::uint64_t linea) {
    diseno.linea = linea;
    diseno.detalle.reset();
    // Vaciar sin soltar la memoria: un lote largo no pide memoria por cada línea.
    for (const CampoHoja& c : CamposHoja)
        (diseno.hoja.*c.Campo).clear();
    diseno.hoja.BorrarVisible = false;
    diseno.avisos.clear();
}

// Los datos cuyo texto cumple la condición, en el orden de la hoja.
// Una hoja con avisos puede mezclar cifras de dos cálculos: la comprobación no la lee.
void Calcular(RenglonDeLote& diseno, const Formato& formato, bool conDetalle,
              const Eleccion& eleccion) {
    AvisoAnotado avisos;
    Calcular(diseno.hoja, avisos, formato);
    if (!avisos.textos.empty()) {
        for (AvisoDelCalculo& aviso : avisos.avisos)
            diseno.avisos.push_back({std::move(aviso.texto), std::move(aviso.campos)});
        return;
    }
    if (!conDetalle)
        return;
    diseno.detalle = ComprobarLaHoja(diseno.hoja, formato, eleccion);
}

void Avisar(RenglonDeLote& diseno, std::string texto) {
    diseno.avisos.push_back({std::move(texto), {}});
}

// El número que dice cada texto de la hoja, para que un guion no tenga que leer cifras con el
// separador de nadie. Las filas de la tabla de calibres se escriben siempre con punto; los
// calibres van como el texto de la tabla. Un campo vacío o que no es un número da null.
void AgregarValoresJson(std::string& destino, const HojaTrafo& hoja, const Formato& formato) {
    destino += '{';
    for (const CampoHoja* c : columnasPorNombre) {
        if (c != columnasPorNombre.front())
            destino += ',';
        destino += '"';
        AgregarNombre(destino, c->Simbolo);
        destino += "\":";
        const std::string& texto = hoja.*c->Campo;
        if (EsCalibre(*c)) {
            if (texto.empty())
                destino += "null";
            else
                AgregarTextoJson(destino, texto);
        } else if (const auto numero =
                       TextoAReal64(texto, c->Sale == Origen::Tabla ? Formato{} : formato)) {
            AgregarNumeroJson(destino, *numero);
        } else {
            destino += "null";
        }
    }
    destino += '}';
}

void AgregarListaJson(std::string& destino, const std::vector<std::string>& textos) {
    destino += '[';
    for (std::size_t k = 0; k < textos.size(); ++k) {
        if (k > 0)
            destino += ',';
        AgregarTextoJson(destino, textos[k]);
    }
    destino += ']';
}

// Los renglones de la comprobación de un diseño, en la lista del anterior: pedir memoria para
// cada diseño se nota en lo que tarda el lote.
const RenglonesDeResultado& RenglonesDe(const Detalle& detalle) {
    thread_local RenglonesDeResultado lista;
    RenglonesDelDetalle(detalle, lista);
    return lista;
}

// Las cifras bajo sus nombres ASCII, en el orden de las columnas; una sin valor da null. La
// chapa, como texto; las decisiones, como true o false; y cada bobinado en la lista, desde el
// mismo resultado que las cifras con sufijo, que los guiones ya leen.
void AgregarDetalleJson(std::string& destino, const Detalle& detalle) {
    destino += '{';
    PorColumnas(RenglonesDe(detalle),
                [&](const RenglonDeResultado& renglon) { AgregarRenglonJson(destino, renglon); });
    destino += ',';
    destino += "\"avisos\":";
    AgregarListaJson(destino, AvisosDetalle(detalle));
    AgregarBobinadosJson(destino, detalle);
    destino += '}';
}

} // namespace

// Con la coma de marca decimal, "50,5" es un valor; si no, la coma separa, como en casi todo
// lo que escriben los guiones.
LectorDeLote::LectorDeLote(const Formato& formato, bool conDetalle, const Eleccion& eleccion)
    : formato_(formato), conDetalle_(conDetalle), eleccion_(eleccion),
      separadores_(formato.Separador() == "," ? " \t;" : " \t;,") {}

namespace {

// Un encabezado nombra los datos en su orden: f V1 V2 I2, en mayúsculas o minúsculas.
bool EsEncabezado(const std::array<std::string_view, CamposDeDatos.size()>& valores) {
    for (std::size_t k = 0; k < valores.size(); ++k) {
        if (!MismoNombreSinMayusculas(valores[k], CampoDe(CamposDeDatos[k]).Simbolo))
            return false;
    }
    return true;
}

// Por qué una línea no dio cuatro valores: casi siempre, un separador que no es el que se
// esperaba, así que el aviso dice cuáles separan.
std::string CantidadEquivocada(std::size_t cuantos, const Formato& formato) {
    std::string aviso = "Se esperaban 4 valores (F V1 V2 I2) y la línea tiene ";
    AgregarEntero(aviso, cuantos);
    if (formato.Separador() == ",")
        return aviso + "; los separan blancos, tabuladores o «;», no la «,», que es la marca "
                       "decimal.";
    return aviso + "; los separan blancos, tabuladores, «;» o «,».";
}

} // namespace

bool LectorDeLote::Leer(const Linea& linea, RenglonDeLote& diseno) {
    Vaciar(diseno, linea.numero);
    if (linea.demasiadoLarga) {
        std::string aviso = "La línea pasa de ";
        AgregarEntero(aviso, LargoMaximoDeLinea);
        Avisar(diseno, aviso + " bytes y no se leyó.");
        antesDelPrimero_ = false;
        return true;
    }
    std::string_view texto = linea.bytes;
    // La marca de orden de bytes con que empiezan muchos archivos de texto de Windows.
    if (linea.numero == 1 && texto.starts_with("\xEF\xBB\xBF"))
        texto.remove_prefix(3);
    if (auto problema = ProblemaDeBytes(texto)) {
        Avisar(diseno, std::move(*problema));
        antesDelPrimero_ = false;
        return true;
    }
    const std::size_t primero = texto.find_first_not_of(" \t");
    if (primero == std::string_view::npos || texto[primero] == '#')
        return false;

    std::array<std::string_view, CamposDeDatos.size()> valores;
    std::size_t cuantos = 0;
    for (std::size_t i = texto.find_first_not_of(separadores_); i != std::string_view::npos;) {
        const std::size_t fin = std::min(texto.find_first_of(separadores_, i), texto.size());
        if (cuantos < valores.size())
            valores[cuantos] = texto.substr(i, fin - i);
        ++cuantos;
        i = texto.find_first_not_of(separadores_, fin);
    }
    const bool primeraQueCuenta = std::exchange(antesDelPrimero_, false);
    if (cuantos != valores.size()) {
        Avisar(diseno, CantidadEquivocada(cuantos, formato_));
        return true;
    }
    if (primeraQueCuenta && EsEncabezado(valores))
        return false;
    for (std::size_t k = 0; k < valores.size(); ++k)
        diseno.hoja.*CamposDeDatos[k] = valores[k];
    Calcular(diseno, formato_, conDetalle_, eleccion_);
    return true;
}

void CalcularDiseno(const std::array<std::string_view, CamposDeDatos.size()>& entradas,
                    const Formato& formato, bool conDetalle, RenglonDeLote& diseno,
                    const Eleccion& eleccion) {
    Vaciar(diseno, 0);
    for (std::size_t k = 0; k < entradas.size(); ++k)
        diseno.hoja.*CamposDeDatos[k] = entradas[k];
    Calcular(diseno, formato, conDetalle, eleccion);
}

std::string CeldaDelUsuario(std::string_view texto, const Formato& formato) {
    const bool pareceFormula =
        !texto.empty() && std::string_view("=+-@\t\r").find(texto[0]) != std::string_view::npos;
    std::string celda;
    if (pareceFormula && !TextoAReal64(texto, formato))
        celda = '\'';
    // Agregado aparte y no con "'" + std::string(texto): GCC 12 ve ahí a -O3 un solapamiento
    // que no existe (-Wrestrict) y la compilación para Windows, con -Werror, se detiene.
    celda.append(texto);
    return celda;
}

// Con "," de separador decimal, los campos van separados por ";", como los lee una planilla.
SalidaDeLote::SalidaDeLote(const Formato& formato, FormaDeLote forma, bool conDetalle)
    : formato_(formato), forma_(forma), conDetalle_(conDetalle),
      separador_(formato.Separador() == "," ? ';' : ',') {}

void SalidaDeLote::Encabezado(std::string& destino) const {
    if (forma_ != FormaDeLote::Csv)
        return;
    destino += "linea";
    for (const CampoHoja* c : columnas) {
        destino += separador_;
        AgregarNombre(destino, c->Simbolo);
    }
    destino += separador_;
    destino += "avisos";
    if (conDetalle_) {
        for (const ColumnaDelDetalle& columna : ColumnasDelDetalle()) {
            destino += separador_;
            destino += columna.nombre;
        }
    }
    destino += '\n';
}

void SalidaDeLote::Fila(const RenglonDeLote& diseno, std::string& destino) const {
    if (forma_ == FormaDeLote::Csv) {
        FilaCsv(diseno, destino);
    } else {
        ObjetoJson(diseno, formato_, true, conDetalle_, destino);
        destino += '\n';
    }
}

// Un campo con el separador, comillas o un salto de renglón va entre comillas.
void SalidaDeLote::Celda(std::string_view texto, std::string& destino) const {
    if (texto.find_first_of(std::string{separador_, '"', '\n', '\r'}) == std::string_view::npos) {
        destino += texto;
        return;
    }
    destino += '"';
    for (const char c : texto) {
        if (c == '"')
            destino += '"';
        destino += c;
    }
    destino += '"';
}

// Cada número con el separador decimal de la planilla, también los de la tabla de calibres,
// que la hoja escribe siempre con punto: una planilla española leería "1.024" como mil
// veinticuatro.
void SalidaDeLote::FilaCsv(const RenglonDeLote& diseno, std::string& destino) const {
    AgregarEntero(destino, diseno.linea);
    for (const CampoHoja* c : columnas) {
        destino += separador_;
        const std::string& texto = diseno.hoja.*c->Campo;
        if (c->Sale == Origen::Dato) {
            Celda(CeldaDelUsuario(texto, formato_), destino);
        } else if (c->Sale == Origen::Tabla && !EsCalibre(*c) && formato_.Separador() != ".") {
            std::string conSeparador;
            for (const char letra : texto)
                if (letra == '.')
                    conSeparador += formato_.Separador();
                else
                    conSeparador += letra;
            Celda(conSeparador, destino);
        } else if (EsCalibre(*c)) {
            Celda(CalibreParaPlanilla(texto), destino);
        } else {
            Celda(texto, destino);
        }
    }
    destino += separador_;
    // Quien lee la planilla ve también qué dato causó cada aviso.
    std::string avisos;
    for (const AvisoDeLote& a : diseno.avisos) {
        if (!avisos.empty())
            avisos += " | ";
        if (const std::string nombra = QueNombra(a, diseno.hoja); !nombra.empty())
            avisos += nombra + ": ";
        avisos += a.texto;
    }
    Celda(avisos, destino);
    if (conDetalle_) {
        // Las cifras enteras, sin el redondeo con que se muestran; vacías sin comprobación.
        if (diseno.detalle)
            PorColumnas(RenglonesDe(*diseno.detalle), [&](const RenglonDeResultado& renglon) {
                destino += separador_;
                if (const Cifra* cifra = CifraDelRenglon(renglon)) {
                    if (*cifra)
                        Celda(Real64ATexto(**cifra, formato_), destino);
                } else if (const bool* si = std::get_if<bool>(&renglon.valor)) {
                    destino += *si ? "si" : "no";
                } else {
                    Celda(std::get<std::string_view>(renglon.valor), destino);
                }
            });
        else
            destino.append(CifrasDetalle.size() + RasgosDetalle.size(), separador_);
    }
    destino += '\n';
}

// Las claves en el orden de QJsonObject, el de sus bytes: así el objeto de una línea es, byte
// por byte, el de antes de escribirlo a mano.
void ObjetoJson(const RenglonDeLote& diseno, const Formato& formato, bool conLinea, bool conDetalle,
                std::string& destino) {
    // Los textos de los avisos, como los da el cálculo, y al lado lo que nombra cada uno.
    destino += "{\"avisos\":[";
    for (const AvisoDeLote& a : diseno.avisos) {
        if (&a != &diseno.avisos.front())
            destino += ',';
        AgregarTextoJson(destino, a.texto);
    }
    destino += "],\"campos_de_avisos\":[";
    for (const AvisoDeLote& a : diseno.avisos) {
        if (&a != &diseno.avisos.front())
            destino += ',';
        destino += '[';
        for (std::size_t k = 0; k < a.campos.size(); ++k) {
            if (k > 0)
                destino += ',';
            AgregarTextoJson(destino, CampoDe(a.campos[k]).Simbolo);
        }
        destino += ']';
    }
    destino += ']';
    if (conDetalle) {
        destino += ",\"detalle\":";
        if (diseno.detalle)
            AgregarDetalleJson(destino, *diseno.detalle);
        else
            destino += "null";
    }
    destino += ",\"hoja\":{";
    for (const ClaveDeHoja& clave : clavesDeHoja) {
        if (&clave != &clavesDeHoja.front())
            destino += ',';
        AgregarTextoJson(destino, clave.nombre);
        destino += ':';
        if (clave.campo == nullptr)
            destino += diseno.hoja.BorrarVisible ? "true" : "false";
        else
            AgregarTextoJson(destino, diseno.hoja.*clave.campo->Campo);
    }
    destino += '}';
    if (conLinea) {
        destino += ",\"linea\":";
        AgregarEntero(destino, diseno.linea);
    }
    destino += ",\"valores\":";
    AgregarValoresJson(destino, diseno.hoja, formato);
    destino += '}';
}

std::string QueNombra(const AvisoDeLote& aviso, const HojaTrafo& hoja) {
    std::string texto;
    for (std::size_t k = 0; k < aviso.campos.size(); ++k) {
        const CampoHoja& campo = CampoDe(aviso.campos[k]);
        if (k > 0) {
            // "y" se vuelve "e" ante el sonido de i: "V2 e I2".
            const bool ultimo = k + 1 == aviso.campos.size();
            texto += !ultimo ? ", " : campo.Simbolo.starts_with('I') ? " e " : " y ";
        }
        const std::string& valor = hoja.*campo.Campo;
        if (campo.Sale == Origen::Dato) {
            texto += campo.Simbolo;
            texto += valor.empty() ? std::string(" (vacío)") : " (" + ValorCitado(valor) + ")";
        } else {
            texto += campo.Campo == &HojaTrafo::Seccion1 ? "primario (" : "secundario (";
            texto += campo.Simbolo;
            texto += valor.empty() ? std::string(" vacía")
                                   : " = " + valor + " " + std::string(campo.Unidad);
            texto += ')';
        }
    }
    return texto;
}

std::string CalibreParaPlanilla(std::string_view calibre) {
    if (calibre.empty() || calibre.find_first_not_of('0') != std::string_view::npos)
        return std::string(calibre);
    std::string texto;
    AgregarEntero(texto, calibre.size());
    return texto + "/0";
}

namespace {

// La unidad como la lee quien escribe un guion: lo que no es cifra dice qué es, y la fracción no
// se confunde con el por ciento.
std::string UnidadParaGuiones(const RenglonDeResultado& renglon) {
    if (CifraDelRenglon(renglon) == nullptr)
        return std::holds_alternative<bool>(renglon.valor) ? "si o no" : "texto";
    if (renglon.como == Escritura::Fraccion)
        return "fracción, no por ciento";
    if (renglon.como == Escritura::Porcentaje)
        return "por ciento";
    if (renglon.unidad == "Nº esp")
        return "espiras";
    return std::string(renglon.unidad);
}

} // namespace

std::vector<ColumnaDelDetalle> ColumnasDelDetalle() {
    std::vector<ColumnaDelDetalle> columnas;
    PorColumnas(FormaDelDetalle(), [&](const RenglonDeResultado& renglon) {
        columnas.push_back({renglon.clave, UnidadParaGuiones(renglon)});
    });
    return columnas;
}

std::vector<ColumnaDelDetalle> ClavesDeCadaBobinado() {
    std::vector<ColumnaDelDetalle> claves{{"nombre", "texto"}};
    for (const CifraDelBobinado& c : CifrasDelBobinado)
        claves.push_back(
            {c.Nombre, UnidadParaGuiones({c.Nombre, c.Etiqueta, c.Unidad, Cifra(), c.Como})});
    return claves;
}
