// Arma dalverin.html al construir: la ventana principal sale de TablaForm1 y las demás de
// TablasDeVentanas, las mismas tablas de las ventanas de escritorio; los textos de ayuda, de
// los mismos archivos. La plantilla pone el resto: estilo, guion de la página y núcleo.
//
// Corre tres veces: "caracteres" escribe los caracteres que usa la página, de los que sale su
// letra; "guiones" escribe la hoja de estilo entera y los datos del guion, que el
// minificador achica junto con los guiones; "pagina" escribe el sitio con lo ya achicado:
// dalverin.html, el manifiesto y el trabajador de servicio.

#include "ArchivoDeDiseno.h"
#include "Catalogos.h"
#include "Detalle.h"
#include "DisenoDeBobinados.h"
#include "Eleccion.h"
#include "Enlace.h"
#include "HojaTrafo.h"
#include "PartesDelDibujo.h"
#include "Plantilla.h"
#include "Renglones.h"
#include "TablaForm1.h"
#include "TablasDeVentanas.h"
#include "TextoDeBobinados.h"
#include "Twips.h"
#include "Version.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// Sin excepciones: emscripten las compila, por omisión, como un aborto.
[[noreturn]] void Fallar(const std::string& motivo) {
    std::fprintf(stderr, "generar_pagina: %s\n", motivo.c_str());
    std::exit(1);
}

std::string Leer(const std::string& ruta) {
    std::ifstream archivo(ruta, std::ios::binary);
    if (!archivo)
        Fallar("no se puede leer " + ruta);
    return {std::istreambuf_iterator<char>(archivo), std::istreambuf_iterator<char>()};
}

using Plantilla::Cadena;
using Plantilla::Html;

std::string Atributo(std::string_view nombre, std::string_view valor) {
    return " " + std::string(nombre) + "=\"" + Html(valor) + "\"";
}

// La página mide en píxeles de 15 twips, como el escritorio; la hoja de estilo multiplica
// por la unidad (--u) que sigue a la letra del navegador, como la escala de pantalla en el
// escritorio.
std::string Lugar(RectTwips r, bool conTamano = true) {
    std::string estilo =
        "--x:" + std::to_string(TwipsAPixeles(r.x)) + ";--y:" + std::to_string(TwipsAPixeles(r.y));
    if (conTamano)
        estilo += ";--w:" + std::to_string(TwipsAPixeles(r.ancho)) +
                  ";--h:" + std::to_string(TwipsAPixeles(r.alto));
    return Atributo("style", estilo);
}

std::string TituloVisible(TituloDeVentana titulo) {
    return std::string(static_cast<std::size_t>(titulo.Blancos), ' ') + titulo.Texto;
}

// Cada botón lleva su acción: la página la despacha por ella, como Form1 por la de su tabla.
// "Mostrar" lleva además la ventana que muestra.
std::string Boton(const char* nombre, const char* leyenda, RectTwips lugar, std::string_view accion,
                  const char* ventana = nullptr, const char* ayuda = nullptr,
                  std::string_view extra = {}) {
    std::string html = "<button type=\"button\" class=\"c\"" + Atributo("data-nombre", nombre) +
                       Atributo("data-accion", accion) + Lugar(lugar);
    if (ventana != nullptr)
        html += Atributo("data-ventana", ventana);
    if (ayuda != nullptr)
        html += Atributo("title", ayuda);
    html += extra;
    return html + ">" + Html(leyenda) + "</button>\n";
}

// Lo que hace cada botón de Form1, con el nombre de la ventana que muestra, si muestra una.
struct AccionDePagina {
    const char* accion;
    const char* ventana = nullptr;
};

AccionDePagina DePagina(TablaForm1::Accion accion) {
    using TablaForm1::Accion;
    if (const char* ventana = VentanaQueMuestra(accion))
        return {"Mostrar", ventana};
    return {accion == Accion::Calcular ? "Calcular" : "Borrar"};
}

// El orden de la página es el de la vista, renglón por renglón, y cada etiqueta va antes de
// su caja: así la leen el lector de pantalla y el tabulador, en la ventana y en la columna.
// Cada caja va con su etiqueta y su unidad (la etiqueta que le sigue a la derecha en su
// renglón, si no es la de otra caja), en un grupo que la columna muestra como una fila.
struct Grupo {
    const TablaForm1::Caja* caja;
    const TablaForm1::Etiqueta* etiqueta = nullptr;
    const TablaForm1::Etiqueta* unidad = nullptr;
};

bool AntesEnLaVista(RectTwips a, RectTwips b) { return a.y != b.y ? a.y < b.y : a.x < b.x; }

std::vector<Grupo> Grupos(std::vector<bool>& usadas) {
    using namespace TablaForm1;
    std::vector<Grupo> grupos;
    for (const Caja& c : Cajas) {
        Grupo g{&c};
        for (std::size_t k = 0; k < Etiquetas.size(); ++k)
            if (Etiquetas[k].Describe == c.Campo) {
                g.etiqueta = &Etiquetas[k];
                usadas[k] = true;
            }
        // Que la unidad sea la de su campo ya lo comprueba la tabla al compilar.
        if (const std::size_t unidad = UnidadDe(c); unidad != SinUnidad) {
            g.unidad = &Etiquetas[unidad];
            usadas[unidad] = true;
        }
        if (g.etiqueta == nullptr)
            Fallar(std::string("la caja ") + std::string(CampoDe(c.Campo).Nombre) +
                   " no tiene etiqueta");
        grupos.push_back(g);
    }
    std::stable_sort(grupos.begin(), grupos.end(), [](const Grupo& a, const Grupo& b) {
        return AntesEnLaVista(a.caja->Lugar, b.caja->Lugar);
    });
    return grupos;
}

// La ventana principal es la del escritorio, que abre el detalle sin botón; en la página, el
// botón va fuera de su marco, bajo ella, con el borde derecho en el de Salir.
std::string BotonDelDetalle() {
    const RectTwips salir = TablaForm1::BotonDe(TablaForm1::Accion::Salir).Lugar;
    constexpr int Ancho = 1800;
    const RectTwips lugar{salir.x + salir.ancho - Ancho, TablaForm1::Cliente.alto + 60, Ancho,
                          salir.alto};
    return Boton("Detalle", std::string(TituloDetalle).c_str(), lugar, "Mostrar",
                 TablaDetalleDelDiseno::Nombre, nullptr,
                 Atributo("aria-description",
                          "Comprueba si el bobinado cabe en la chapa, con su cobre, pérdida y "
                          "caída."));
}

// La ventana de varios bobinados, que el escritorio abre desde el menú de Form1, en la página
// tiene su botón junto al del detalle, a su izquierda.
constexpr const char* NombreDeBobinados = "VariosBobinados";
constexpr const char* TituloDeBobinados = "Varios bobinados";

std::string BotonDeBobinados() {
    const RectTwips salir = TablaForm1::BotonDe(TablaForm1::Accion::Salir).Lugar;
    constexpr int Ancho = 1800;
    const RectTwips lugar{salir.x + salir.ancho - 2 * Ancho - 120, TablaForm1::Cliente.alto + 60,
                          Ancho, salir.alto};
    return Boton("Bobinados", TituloDeBobinados, lugar, "Mostrar", NombreDeBobinados, nullptr,
                 Atributo("aria-description",
                          "Diseña un transformador de uno a ocho secundarios, alternos o "
                          "rectificados, y lo guarda en un archivo."));
}

std::string EtiquetaDeForm1(const TablaForm1::Etiqueta& e, const std::string& caja, bool unidad) {
    using namespace TablaForm1;
    std::string clase = unidad ? "c e unidad" : "c e";
    if (e.Alineado == Alineacion::Centrada)
        clase += " centrada";
    const char* elemento = caja.empty() ? "span" : "label";
    std::string html = std::string("<") + elemento + Atributo("class", clase) +
                       Atributo("data-nombre", e.Nombre) + Lugar(e.Lugar, e.Tamano == Medida::Fija);
    if (!caja.empty())
        html += Atributo("for", caja);
    if (e.Ayuda != nullptr)
        html += Atributo("title", e.Ayuda);
    return html + ">" + Html(e.Leyenda) + "</" + elemento + ">";
}

std::string CajaDeForm1(const TablaForm1::Caja& c) {
    using namespace TablaForm1;
    const CampoHoja& campo = CampoDe(c.Campo);
    std::string html = "<input type=\"text\" class=\"c\"" + Atributo("id", campo.Nombre) +
                       Lugar(c.Lugar) + Atributo("aria-label", NombreAccesible(campo));
    if (const char* descripcion = DescripcionAccesible(c))
        html += Atributo("aria-description", descripcion);
    // Los datos se escriben con el teclado numérico del teléfono, que trae el separador.
    if (campo.Sale == Origen::Dato)
        html += " inputmode=\"decimal\" enterkeyhint=\"go\"";
    return html + " autocomplete=\"off\" spellcheck=\"false\">";
}

std::string Form1() {
    using namespace TablaForm1;
    std::vector<bool> usadas(Etiquetas.size(), false);
    std::string datos, resultados;
    for (const Grupo& g : Grupos(usadas)) {
        const CampoHoja& campo = CampoDe(g.caja->Campo);
        std::string html = "<div class=\"campo\">" +
                           EtiquetaDeForm1(*g.etiqueta, std::string(campo.Nombre), false) +
                           CajaDeForm1(*g.caja);
        if (g.unidad != nullptr)
            html += EtiquetaDeForm1(*g.unidad, {}, true);
        html += "</div>\n";
        (campo.Sale == Origen::Dato ? datos : resultados) += html;
    }
    for (std::size_t k = 0; k < Etiquetas.size(); ++k)
        if (!usadas[k])
            Fallar(std::string("la etiqueta ") + Etiquetas[k].Nombre + " no acompaña a una caja");

    // Calcular y Borrar, que obran sobre las cajas, van entre los datos y los resultados; los
    // demás botones, después, en el orden en que se ven.
    std::vector<const TablaForm1::Boton*> otros;
    std::string ordenes;
    for (const TablaForm1::Boton& b : Botones) {
        if (b.AlPulsar == Accion::Calcular || b.AlPulsar == Accion::Borrar) {
            std::string extra = b.AlPulsar == Accion::Borrar ? " hidden" : "";
            if (b.Descripcion != nullptr)
                extra += Atributo("aria-description", b.Descripcion);
            ordenes += Boton(b.Nombre, b.Leyenda, b.Lugar, DePagina(b.AlPulsar).accion, nullptr,
                             b.Ayuda, extra);
        } else {
            otros.push_back(&b);
        }
    }
    std::stable_sort(otros.begin(), otros.end(), [](const auto* a, const auto* b) {
        return AntesEnLaVista(a->Lugar, b->Lugar);
    });
    std::string demas;
    for (const TablaForm1::Boton* b : otros) {
        const AccionDePagina a = DePagina(b->AlPulsar);
        demas += Boton(b->Nombre, b->Leyenda, b->Lugar, a.accion, a.ventana, b->Ayuda,
                       b->Descripcion != nullptr ? Atributo("aria-description", b->Descripcion)
                                                 : std::string());
    }
    // La nota de los resultados que quedaron de otros datos va antes de ellos: así se lee
    // primero. El detalle, que comprueba los resultados, va tras ellos.
    return "<div class=\"grupo datos\">\n" + datos + "</div>\n<div class=\"grupo ordenes\">\n" +
           ordenes +
           "</div>\n<p id=\"Anteriores\" class=\"nota\" hidden>Los resultados atenuados son del "
           "cálculo anterior: no corresponden a los datos de ahora.</p>\n"
           "<div class=\"grupo resultados\">\n" +
           resultados + "</div>\n<div class=\"grupo al-detalle\">\n" + BotonDeBobinados() +
           BotonDelDetalle() + "</div>\n<div class=\"grupo otros\">\n" + demas + "</div>\n";
}

std::string SinBlancos(std::string texto) {
    texto.erase(0, texto.find_first_not_of(' '));
    return texto;
}

// Una ventana secundaria, en una plantilla que la página copia la primera vez que se muestra.
std::string EnPlantilla(const char* nombre, TituloDeVentana titulo, TamanoTwips cliente,
                        const std::string& controles, std::string_view clase = {},
                        const std::string& atributos = {}) {
    const std::string visible = TituloVisible(titulo);
    return "<template" + Atributo("id", std::string("plantilla-") + nombre) + ">\n" +
           "<section class=\"ventana" + std::string(clase) + "\" role=\"dialog\"" +
           Atributo("data-nombre", nombre) + Atributo("aria-label", SinBlancos(visible)) +
           atributos +
           Atributo("style", "--cw:" + std::to_string(TwipsAPixeles(cliente.ancho)) +
                                 ";--ch:" + std::to_string(TwipsAPixeles(cliente.alto))) +
           ">\n<div class=\"barra\"><span class=\"titulo\">" + Html(visible) +
           "</span><button type=\"button\" class=\"cerrar\" tabindex=\"-1\" "
           "aria-label=\"Cerrar\">&#x2715;</button></div>\n<div class=\"cliente\">\n" +
           controles + "</div>\n</section>\n</template>\n";
}

std::string Salirdeltrafo() {
    using namespace TablaSalirdeltrafo;
    // La pregunta es el texto del diálogo: el lector de pantalla la lee con su nombre.
    const std::string pregunta = std::string(Nombre) + "-" + Pregunta.Nombre;
    const std::string controles = "<span class=\"c e centrada\"" + Atributo("id", pregunta) +
                                  Atributo("data-nombre", Pregunta.Nombre) +
                                  Lugar(Pregunta.Lugar, false) + ">" + Html(Pregunta.Leyenda) +
                                  "</span>\n" + Boton(Si.Nombre, Si.Leyenda, Si.Lugar, "Terminar") +
                                  Boton(No.Nombre, No.Leyenda, No.Lugar, "Ocultar");
    return EnPlantilla(Nombre, Titulo, Cliente, controles, {},
                       Atributo("aria-describedby", pregunta));
}

std::string Ayuda123() {
    using namespace TablaAyuda123;
    std::string controles;
    for (const TablaAyuda123::Boton& b : Botones) {
        const char* ventana = VentanaQueMuestra(b.AlPulsar);
        controles += ::Boton(b.Control.Nombre, b.Control.Leyenda, b.Control.Lugar,
                             ventana != nullptr ? "Mostrar" : "Ocultar", ventana);
    }
    return EnPlantilla(Nombre, Titulo, Cliente, controles);
}

std::string VentanaDeTexto(const TablaTextos::Ventana& v, const std::string& texto) {
    using namespace TablaTextos;
    std::string clase = "c";
    if (v.BarraDelTexto == Barra::Vertical)
        clase += " con-barra";
    if (v.PunteroSobreTexto == Puntero::DeTexto)
        clase += " puntero-de-texto";
    // El analizador de HTML se come el salto que sigue a <textarea>: uno de más protege al
    // listado de Form2, que empieza con un renglón vacío. El área se nombra con el título de
    // su ventana.
    const std::string area = "<textarea readonly" + Atributo("class", clase) +
                             Atributo("data-nombre", "Text1") + Lugar(v.Texto) +
                             Atributo("aria-label", SinBlancos(TituloVisible(v.Titulo))) +
                             " spellcheck=\"false\">\n" + Html(texto) + "</textarea>\n";
    const std::string salir =
        Boton(TablaTextos::NombreDeSalir, TablaTextos::LeyendaDeSalir, v.Salir, "Ocultar");
    const std::string controles = v.Enfocado == Primero::Texto ? area + salir : salir + area;
    return EnPlantilla(v.Nombre, v.Titulo, v.Cliente, controles,
                       v.Enfocado == Primero::Texto ? " de-texto enfoca-texto" : " de-texto");
}

std::string ColorCss(TablaAutordelTrafo::Rgb c) {
    return "rgb(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) +
           ")";
}

std::string Base64(std::string_view datos) {
    constexpr char letras[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string salida;
    std::size_t k = 0;
    for (; k + 2 < datos.size(); k += 3) {
        const unsigned v = static_cast<unsigned char>(datos[k]) << 16 |
                           static_cast<unsigned char>(datos[k + 1]) << 8 |
                           static_cast<unsigned char>(datos[k + 2]);
        for (int s = 18; s >= 0; s -= 6)
            salida += letras[(v >> s) & 63];
    }
    if (k < datos.size()) {
        unsigned v = static_cast<unsigned char>(datos[k]) << 16;
        if (k + 1 < datos.size())
            v |= static_cast<unsigned char>(datos[k + 1]) << 8;
        salida += letras[(v >> 18) & 63];
        salida += letras[(v >> 12) & 63];
        salida += k + 1 < datos.size() ? letras[(v >> 6) & 63] : '=';
        salida += '=';
    }
    return salida;
}

// El rojo puro de "e-mail:" sobre el fondo gris de la ventana no llega al contraste de 4,5:1
// que pide un texto de su tamaño; en la página va un rojo más oscuro, que sí llega.
constexpr TablaAutordelTrafo::Rgb RojoLegible{192, 0, 0};

std::string ColorEnLaPagina(TablaAutordelTrafo::Rgb c) {
    const bool rojo = c.r == TablaAutordelTrafo::Rojo.r && c.g == TablaAutordelTrafo::Rojo.g &&
                      c.b == TablaAutordelTrafo::Rojo.b;
    return ColorCss(rojo ? RojoLegible : c);
}

// La página usa su propia letra en todas las ventanas, también en esta: las familias de la
// tabla son para el escritorio.
std::string AutordelTrafo(const std::string& dibujo) {
    using namespace TablaAutordelTrafo;
    std::string controles;
    for (const TablaAutordelTrafo::Etiqueta& e : Etiquetas) {
        std::string estilo = "--x:" + std::to_string(TwipsAPixeles(e.XTwips)) +
                             ";--y:" + std::to_string(TwipsAPixeles(e.YTwips)) +
                             ";--pt:" + std::to_string(e.Puntos) +
                             ";color:" + ColorEnLaPagina(e.Color);
        std::string html = e.Enlace ? "<a" + Atributo("href", std::string("mailto:") + e.Texto) +
                                          " class=\"c e enlace\""
                                    : std::string("<span class=\"c e\"");
        html += Atributo("data-nombre", e.Nombre) + Atributo("style", estilo);
        if (e.Ayuda != nullptr)
            html += Atributo("title", e.Ayuda);
        html += ">" + Html(e.Texto) + (e.Enlace ? "</a>\n" : "</span>\n");
        controles += html;
    }
    controles += "<img class=\"c dibujo\" data-nombre=\"picIcon\" alt=\"\"" +
                 Lugar({DibujoXTwips, DibujoYTwips, 0, 0}, false) +
                 Atributo("width", std::to_string(DibujoAncho)) +
                 Atributo("height", std::to_string(DibujoAlto)) +
                 Atributo("src", "data:image/svg+xml;base64," + Base64(dibujo)) + ">\n";
    controles +=
        "<div class=\"c linea\" data-nombre=\"Line1\"" +
        Atributo("style",
                 "--x:" + std::to_string(TwipsAPixeles(LineaDesdeXTwips)) +
                     ";--y:" + std::to_string(TwipsAPixeles(LineaYTwips)) + ";--w:" +
                     std::to_string(TwipsAPixeles(LineaHastaXTwips - LineaDesdeXTwips) + 1) +
                     ";background:" + ColorCss(ColorDeLinea)) +
        "></div>\n";
    controles += Boton(Salir.Nombre, Salir.Leyenda, Salir.Lugar, "Ocultar");
    return EnPlantilla(Nombre, Titulo, Cliente, controles, " autor");
}

// La zona de la chapa en el dibujo del detalle, en píxeles de la ventana: el lugar del dibujo
// sin su margen ni los cuatro renglones de la leyenda (el quinto, si no es a escala, la alarga). El
// núcleo calcula las partes en ella y el SVG la toma como su caja de vista.
struct Zona {
    int ancho, alto;
};
Zona ZonaDelDibujo() {
    const RectTwips r = TablaDetalleDelDiseno::Dibujo.Lugar;
    return {TwipsAPixeles(r.ancho) - 8, TwipsAPixeles(r.alto) - 8 - 4 * 16};
}

// Una muestra de la leyenda, con el relleno de su parte y, si tiene, su trama encima.
std::string Muestra(std::string_view parte, bool conTrama = false) {
    std::string html = "<svg class=\"muestra\" viewBox=\"0 0 10 10\" aria-hidden=\"true\">";
    for (int capa = 0; capa < (conTrama ? 2 : 1); ++capa)
        html += "<rect width=\"10\" height=\"10\"" +
                Atributo("class", std::string(parte) + (capa == 1 ? " trama" : "")) + "/>";
    return html + "</svg>";
}

// Cada elección de OpcionesDeEleccion con su nombre en la dirección de la página y, si el
// valor de su lista se muestra con algo más que su nombre, cómo: la clase, con su límite.
struct EleccionEnLaPagina {
    std::string_view Nombre;
    std::string_view EnLaDireccion;
    std::string (*Visible)(std::string_view valor);
};
const std::array<EleccionEnLaPagina, 7> EleccionesEnLaPagina{{
    {"chapa", "chapa", nullptr},
    {"acero", "acero", nullptr},
    {"clase", "clase",
     [](std::string_view valor) {
         const FilaClase* c = BuscarFila(Clases, valor);
         return std::string(valor) + " (" + std::to_string(static_cast<int>(c->limite_C)) + " °C)";
     }},
    {"ambiente", "amb", nullptr},
    {"alambre", "alambre", nullptr},
    {"esmalte", "esmalte", nullptr},
    {"aislamiento", "aisl", nullptr},
}};
const EleccionEnLaPagina& EnLaPagina(const OpcionDeEleccion& opcion) {
    for (const EleccionEnLaPagina& e : EleccionesEnLaPagina)
        if (e.Nombre == opcion.Nombre)
            return e;
    Fallar("la elección " + std::string(opcion.Nombre) + " no tiene lugar en la página");
}

// Las elecciones, cada una con su etiqueta delante. La temperatura se escribe con el
// teclado numérico del teléfono; su mensaje, si no sirve, va debajo y se anuncia.
std::string Elecciones(std::string_view prefijo = "e-") {
    std::string html = "<fieldset class=\"grupo elecciones\"><legend>Elección</legend>\n";
    for (const OpcionDeEleccion& opcion : OpcionesDeEleccion) {
        const EleccionEnLaPagina& e = EnLaPagina(opcion);
        const std::string id = std::string(prefijo) + std::string(opcion.Nombre);
        html += "<div class=\"campo\"><label class=\"c e\"" + Atributo("for", id) + ">" +
                Html(opcion.Etiqueta) + "</label>";
        const std::string descripcion = Atributo("title", opcion.Descripcion);
        if (opcion.Lista == nullptr) {
            html += "<input class=\"c\"" + Atributo("id", id) + descripcion +
                    Atributo("aria-describedby", id + "-mensaje") +
                    " inputmode=\"decimal\" autocomplete=\"off\" spellcheck=\"false\"><p "
                    "class=\"mensaje-eleccion\" role=\"alert\"" +
                    Atributo("id", id + "-mensaje") + "></p>";
        } else {
            html += "<select class=\"c\"" + Atributo("id", id) + descripcion + ">";
            for (const std::string_view valor : opcion.Lista())
                html += "<option" + Atributo("value", valor) + ">" +
                        Html(e.Visible != nullptr ? e.Visible(valor) : std::string(valor)) +
                        "</option>";
            html += "</select>";
        }
        html += "</div>\n";
    }
    return html + "</fieldset>\n";
}

// Una fila del detalle: la etiqueta y, a su lado, la caja de solo lectura con el valor.
std::string FilaDelDetalle(std::string_view nombre, std::string_view etiqueta) {
    const std::string id = "d-" + std::string(nombre);
    return "<div class=\"campo\"><label class=\"c e\"" + Atributo("for", id) + ">" +
           Html(etiqueta) + "</label><input class=\"c\" readonly" + Atributo("id", id) +
           "></div>\n";
}

// La comprobación del diseño: los datos de los que es, las elecciones, las cifras por etapas
// con sus títulos, como el texto de dalverin-calc --detalle, el dibujo a escala con su
// leyenda, la nota, Copiar y Salir. Sin diseño completo, las cifras y el dibujo se ocultan y la
// nota pide uno; la página los llena con lo que devuelve el núcleo.
std::string DetalleDelDiseno() {
    using namespace TablaDetalleDelDiseno;
    std::string cifras;
    const RenglonesDeResultado forma = FormaDelDetalle();
    for (std::size_t e = 0; e < forma.size(); ++e) {
        const std::string id = "etapa-" + std::to_string(e);
        cifras += "<div class=\"etapa\" role=\"group\"" + Atributo("aria-labelledby", id) +
                  "><h2 class=\"titulo-etapa\"" + Atributo("id", id) + ">" + Html(forma[e].titulo) +
                  "</h2>\n";
        for (const RenglonDeResultado& r : forma[e].renglones)
            cifras += FilaDelDetalle(r.clave, r.etiqueta);
        cifras += "</div>\n";
    }
    // La hoja de bobinado, tras las etapas: su título y un párrafo por paso, que da el núcleo.
    cifras += "<div class=\"hoja-de-bobinado\" role=\"group\" aria-labelledby=\"d-hoja\"><h2 "
              "class=\"titulo-hoja\" id=\"d-hoja\"></h2>\n<div class=\"pasos\"></div></div>\n";
    const Zona zona = ZonaDelDibujo();
    // La trama del secundario y la cuadrícula de lo que no cabe, como las del escritorio.
    const std::string tramas =
        "<defs><pattern id=\"trama-secundario\" width=\"6\" height=\"6\" "
        "patternUnits=\"userSpaceOnUse\"><path class=\"trazo-secundario\" d=\"M-1,1 l2,-2 M0,6 "
        "l6,-6 "
        "M5,7 l2,-2\"/></pattern><pattern id=\"trama-desborde\" width=\"6\" height=\"6\" "
        "patternUnits=\"userSpaceOnUse\"><path class=\"trazo-desborde\" d=\"M0,6 l6,-6 M0,0 "
        "l6,6\"/></pattern><pattern id=\"trama-margen\" width=\"4\" height=\"4\" "
        "patternUnits=\"userSpaceOnUse\"><path class=\"trazo-desborde\" d=\"M0,4 l4,-4\"/>"
        "</pattern></defs>";
    std::string dibujo =
        "<div class=\"c dibujo-detalle\" role=\"img\"" + Atributo("data-nombre", Dibujo.Nombre) +
        Atributo("aria-label", NombreDelDibujo) + Lugar(Dibujo.Lugar) + ">\n<svg" +
        Atributo("viewBox", "0 0 " + std::to_string(zona.ancho) + " " + std::to_string(zona.alto)) +
        " aria-hidden=\"true\">" + tramas;
    // En el orden en que se pintan; el núcleo da el lugar de cada parte.
    for (const char* parte : {"hierro", "hueco", "primario", "secundario", "secundario trama"})
        dibujo += "<rect" + Atributo("class", parte) + "/>";
    dibujo += "<g class=\"construccion\"></g><rect class=\"contorno\"/><line "
              "class=\"eje\"/><g class=\"desbordes\"></g></svg>\n<p class=\"sin-dibujo\" hidden>" +
              Html(SinDibujo) +
              "</p>\n<ul class=\"leyenda\" aria-hidden=\"true\">"
              "<li>" +
              Muestra("primario") + Html(LeyendaPrimario) + "</li><li>" +
              Muestra("secundario", true) + Html(LeyendaSecundario) + "</li><li>" +
              Muestra("carrete") + Html(LeyendaCarrete) + "</li><li data-parte=\"libre\">" +
              Muestra("libre") + Html(LeyendaLibre) + "</li><li data-parte=\"desborde\" hidden>" +
              Muestra("desborde", true) + "<span>" + Html(LeyendaNoCabe) +
              "</span></li><li data-parte=\"no-a-escala\" hidden>" + Html(LeyendaNoAEscala) +
              "</li></ul>\n</div>\n";
    const std::string nota =
        "<textarea readonly class=\"c\"" + Atributo("data-nombre", Nota.Nombre) +
        Lugar(Nota.Lugar) + Atributo("aria-label", "Veredicto, avisos y supuestos") +
        " spellcheck=\"false\">" + Html(MensajeSinDetalle) +
        "</textarea>\n<p class=\"nota-impresa\">" + Html(MensajeSinDetalle) + "</p>\n";
    const std::string botones =
        "<div class=\"grupo botones\">\n" +
        Boton(Copiar.Nombre, Copiar.Leyenda, Copiar.Lugar, "Copiar", nullptr,
              "Copia los datos y la comprobación como texto, con el de dalverin-calc --detalle.-",
              " data-foco") +
        Boton(Salir.Nombre, Salir.Leyenda, Salir.Lugar, "Ocultar") + "</div>\n";
    // En la página el área cliente lleva además los datos, las elecciones, los títulos de las
    // etapas y los rasgos: se alarga 80 píxeles, y así en una pantalla de 800 sigue dejando ver
    // la fila de arriba de la ventana principal.
    constexpr int AltoDeMas = 80 * 15;
    return EnPlantilla(Nombre, Titulo, {Cliente.ancho, Cliente.alto + AltoDeMas},
                       "<p class=\"datos-detalle\" hidden></p>\n" + Elecciones() +
                           "<div class=\"grupo cifras\" hidden>\n" + cifras + "</div>\n" + dibujo +
                           nota + botones,
                       " detalle");
}

// Un botón de la ventana de varios bobinados, que no va control por control sino en renglones
// que fluyen: sin lugar, con su acción.
std::string BotonQueFluye(const char* nombre, std::string_view leyenda, std::string_view accion,
                          std::string_view extra = {}) {
    return "<button type=\"button\" class=\"c\"" + Atributo("data-nombre", nombre) +
           Atributo("data-accion", accion) + std::string(extra) + ">" + Html(leyenda) + "</button>";
}

// Un dato con su etiqueta y el renglón de su mensaje, que se da mientras se teclea.
std::string DatoDeBobinados(std::string_view id, std::string_view etiqueta) {
    const std::string mensaje = std::string(id) + "-mensaje";
    return "<label class=\"c e\"" + Atributo("for", id) + ">" + Html(etiqueta) +
           "</label><input class=\"c\"" + Atributo("id", id) +
           Atributo("aria-describedby", mensaje) +
           " inputmode=\"decimal\" enterkeyhint=\"go\" autocomplete=\"off\" "
           "spellcheck=\"false\"><p class=\"mensaje-dato\" role=\"alert\"" +
           Atributo("id", mensaje) + "></p>";
}

// Varios bobinados: f y V1, la tabla de los secundarios (una fila por secundario, que la
// página copia de su plantilla), las elecciones de la comprobación, los resultados, que la
// página arma con lo que da el núcleo, el dibujo de los bobinados en la ventana de la chapa y
// los botones de sus archivos. Los ids de cada fila llevan su número, que la página pone.
std::string VariosBobinados() {
    std::string tipos;
    for (const FilaTipoDeSecundario& t : TiposDeSecundario)
        tipos += "<option" + Atributo("value", t.Nombre) + Atributo("title", t.Descripcion) + ">" +
                 Html(t.Corto) + "</option>";
    const std::string fila =
        "<template class=\"fila-secundario\"><tr>"
        "<th scope=\"row\" class=\"numero\"></th>"
        "<td class=\"celda-tipo\"><label class=\"etiqueta-celda\" data-para=\"tipo\">Tipo</label>"
        "<select class=\"c\" data-campo=\"tipo\">" +
        tipos +
        "</select></td>"
        "<td class=\"celda-nombre\"><label class=\"etiqueta-celda\" "
        "data-para=\"nombre\">Nombre</label><input class=\"c\" data-campo=\"nombre\"" +
        Atributo("maxlength", std::to_string(LargoMaximoDelNombre)) +
        " autocomplete=\"off\"></td>"
        "<td class=\"celda-dato\"><label class=\"magnitud\" data-para=\"tension\"></label><input "
        "class=\"c\" data-campo=\"tension\" inputmode=\"decimal\" enterkeyhint=\"go\" "
        "autocomplete=\"off\" spellcheck=\"false\"><p class=\"mensaje-dato\" "
        "role=\"alert\"></p></td>"
        "<td class=\"celda-dato\"><label class=\"magnitud\" data-para=\"corriente\"></label><input "
        "class=\"c\" data-campo=\"corriente\" inputmode=\"decimal\" enterkeyhint=\"go\" "
        "autocomplete=\"off\" spellcheck=\"false\"><p class=\"mensaje-dato\" "
        "role=\"alert\"></p></td>"
        "<td class=\"celda-quitar\">" +
        BotonQueFluye("Quitar", "Quitar", "QuitarSecundario") + "</td></tr></template>\n";
    const std::string datos = "<div class=\"grupo generales\">\n<div class=\"campo\">" +
                              DatoDeBobinados("b-f", "Frecuencia (Hz)") +
                              "</div>\n<div class=\"campo\">" + DatoDeBobinados("b-V1", "V1 (V)") +
                              "</div>\n</div>\n";
    const std::string tabla =
        "<table class=\"secundarios\"><caption>Secundarios (de 1 a " +
        std::to_string(SecundariosMaximos) +
        ")</caption><thead><tr><th scope=\"col\">Nº</th><th scope=\"col\">Tipo</th><th "
        "scope=\"col\">Nombre</th><th scope=\"col\">Tensión: V o Vcc</th><th "
        "scope=\"col\">Corriente: I o Icc</th><th scope=\"col\"><span "
        "class=\"oculto\">Quitar</span></th></tr></thead><tbody></tbody></table>\n" +
        fila + "<div class=\"grupo filas\">" +
        BotonQueFluye("Agregar", "Agregar secundario", "AgregarSecundario") + "</div>\n";
    const std::string resultados =
        "<section class=\"resultados-bobinados\" aria-labelledby=\"b-resultados\"><h2 "
        "id=\"b-resultados\" class=\"titulo-etapa\">Resultados</h2>\n<p class=\"falla\" "
        "hidden></p>\n<div class=\"bloques\"></div>\n<p class=\"veredicto\"></p>\n<ul "
        "class=\"avisos\"></ul>\n<p class=\"supuestos\"></p>\n</section>\n";
    const std::string dibujo =
        "<figure class=\"dibujo-bobinados\" hidden><svg role=\"img\" "
        "aria-labelledby=\"b-dibujo\"></svg><figcaption id=\"b-dibujo\">Los bobinados en la "
        "ventana de la chapa, del primario, contra la lengüeta, hacia afuera</figcaption><ul "
        "class=\"leyenda\"></ul></figure>\n";
    const std::string botones =
        "<div class=\"grupo botones\">\n" +
        BotonQueFluye("Abrir", "Abrir…", "AbrirDiseno",
                      Atributo("title", "Abre un diseño guardado (" +
                                            std::string(ExtensionDeArchivo) + ").")) +
        BotonQueFluye("Guardar", "Guardar", "GuardarDiseno",
                      Atributo("title", "Descarga el diseño en un archivo " +
                                            std::string(ExtensionDeArchivo) + ".")) +
        BotonQueFluye("Copiar", "Copiar", "Copiar",
                      Atributo("title", "Copia el diseño y sus resultados como texto, con el de "
                                        "dalverin-calc --diseno.")) +
        BotonQueFluye("Salir", "Salir", "Ocultar") + "<input type=\"file\" hidden" +
        Atributo("accept", std::string(ExtensionDeArchivo) + ",application/json") + "></div>\n";
    return EnPlantilla(NombreDeBobinados, {0, TituloDeBobinados}, {880 * 15, 620 * 15},
                       "<div class=\"interior\">\n<div class=\"grupo diseno\">\n" + datos + tabla +
                           Elecciones("b-") + "</div>\n" + resultados + dibujo + botones +
                           "</div>\n",
                       " bobinados");
}

// Lo que la ventana de varios bobinados toma de las tablas: el archivo (su formato, su
// extensión, su tipo MIME, su tamaño máximo y el mensaje del lector para uno mayor, que se
// rechaza sin leerlo) y los tipos de secundario (su nombre y si es rectificado); sus renglones
// de resultado los da el enlace, con sus títulos y sus etiquetas. También la pregunta
// antes de descartar cambios sin guardar, con el nombre del archivo o sin él, y sus respuestas;
// la zona del dibujo y lo que dice cuando no está a escala.
std::string DatosDeBobinados() {
    std::string tipos;
    for (const FilaTipoDeSecundario& t : TiposDeSecundario)
        tipos += (tipos.empty() ? "[" : ", [") + Cadena(t.Nombre) + ", " +
                 (t.Rectificado ? "true" : "false") + "]";
    const std::string muyGrande = LeerDiseno(std::string(TamanoMaximoDeArchivo + 1, ' ')).error;
    // La pregunta con el nombre del archivo es la del escritorio cortada donde va el nombre.
    const std::string marca = "\x01";
    const std::string conNombre = PreguntaAlDescartar(marca);
    const std::size_t donde = conNombre.find(marca);
    const std::string descartar = "(archivo) => archivo ? " + Cadena(conNombre.substr(0, donde)) +
                                  " + archivo + " + Cadena(conNombre.substr(donde + marca.size())) +
                                  " : " + Cadena(PreguntaAlDescartar(""));
    return "{ nombre: " + Cadena(NombreDeBobinados) + ", formato: " + Cadena(FormatoDeArchivo) +
           ", version: " + std::to_string(VersionDeArchivo) +
           ", extension: " + Cadena(ExtensionDeArchivo) + ", mime: " + Cadena(TipoMimeDeArchivo) +
           ", tamanoMaximo: " + std::to_string(TamanoMaximoDeArchivo) +
           ", muyGrande: " + Cadena(muyGrande) + ", maximo: " + std::to_string(SecundariosMaximos) +
           ", tipos: [" + tipos + "], descartar: " + descartar + ", respuestas: [" +
           Cadena(RespuestaGuardar) + ", " + Cadena(RespuestaNoGuardar) + ", " +
           Cadena(RespuestaCancelar) + "], zona: [" + std::to_string(Enlace::AnchoDeBobinados) +
           ", " + std::to_string(Enlace::AltoDeBobinados) +
           "], noAEscala: " + Cadena(LeyendaNoAEscala) + ", carrete: " + Cadena(LeyendaCarrete) +
           ", nombreNoAEscala: " + Cadena(NombreDelDibujoNoAEscala) +
           ", falla: " + Cadena(MensajeDeFalla(FallaDeBobinados::DatoInvalido)) + " }";
}

// Lo que el guion de la página toma de las tablas y del enlace, en un objeto.
//  - Los campos de la hoja en el orden de CamposHoja, que es el del enlace con el núcleo. Las
//    hojas se arman con un literal de forma fija: el motor de JavaScript escribe y lee así
//    sus campos decenas de veces más rápido que con nombres variables, y eso se nota en cada
//    cálculo.
//  - La forma de la respuesta del enlace (Enlace.h).
//  - Los datos con su nombre en la dirección de la página (#f=50&v1=220...), y los resultados
//    que se anuncian tras un cálculo, con su símbolo y su unidad.
//  - Las elecciones del detalle, con su nombre en la dirección (&chapa=EI-66&amb=40...).
//  - El color de un enlace bajo el puntero.
std::string DatosDeLaPagina() {
    std::string nombres, hoja, textos, datos;
    for (std::size_t k = 0; k < CamposHoja.size(); ++k) {
        const std::string nombre = Cadena(CamposHoja[k].Nombre);
        const std::string separador = k == 0 ? "" : ", ";
        nombres += separador + nombre;
        hoja += ", " + nombre + ": p[k + " + std::to_string(k + 1) + "]";
        textos += separador + "h[" + nombre + "]";
    }
    for (const CampoDeHoja c : CamposDeDatos) {
        std::string enLaDireccion(CampoDe(c).Simbolo);
        std::transform(enLaDireccion.begin(), enLaDireccion.end(), enLaDireccion.begin(),
                       [](unsigned char l) { return static_cast<char>(std::tolower(l)); });
        datos += (datos.empty() ? "" : ", ") + std::string("[") + Cadena(CampoDe(c).Nombre) + ", " +
                 Cadena(enLaDireccion) + "]";
    }
    std::string anuncio;
    for (const CampoDeHoja c : TablaForm1::Anunciados) {
        const CampoHoja& campo = CampoDe(c);
        anuncio += (anuncio.empty() ? "" : ", ") + std::string("[") + Cadena(campo.Nombre) + ", " +
                   Cadena(campo.Simbolo) + ", " + Cadena(campo.Unidad) + "]";
    }
    // Las elecciones en el orden en que el enlace las lee, con su nombre en la dirección, su
    // valor por omisión, escrito con el punto como en la dirección, y si es un número.
    std::string elecciones;
    for (const OpcionDeEleccion& o : OpcionesDeEleccion)
        elecciones += (elecciones.empty() ? "" : ", ") + std::string("[") + Cadena(o.Nombre) +
                      ", " + Cadena(EnLaPagina(o).EnLaDireccion) + ", " +
                      Cadena(o.Escribir(Eleccion{}, Formato{})) + ", " +
                      (o.Lista == nullptr ? "true" : "false") + "]";
    std::string renglones;
    for (const BloqueDeResultados& bloque : FormaDelDetalle())
        for (const RenglonDeResultado& r : bloque.renglones)
            renglones += (renglones.empty() ? "" : ", ") + Cadena(r.clave);
    const Zona zona = ZonaDelDibujo();
    const auto r = TablaAutordelTrafo::ColorResaltado;
    const std::string bobinados = DatosDeBobinados();
    return "window.DalverinDatos = {\n    nombres: [" + nombres +
           "],\n    // BorrarVisible y los diecinueve textos, desde la pieza k.\n"
           "    hoja: (p, k) => ({ BorrarVisible: p[k] === \"1\"" +
           hoja + " }),\n    textos: (h) => [" + textos +
           "],\n    respuesta: { datos: " + std::to_string(Enlace::PalabraDatos) +
           ", longitud: " + std::to_string(Enlace::PalabraLongitud) +
           ", escritos: " + std::to_string(Enlace::PiezaEscritos) +
           ", piezasPorHoja: " + std::to_string(Enlace::PiezasPorHoja) +
           ", cantidadDeAvisos: " + std::to_string(Enlace::PiezaCantidadDeAvisos) +
           " },\n    entradas: " + std::to_string(Enlace::TextosDeEntrada) +
           ",\n    entradasDelDetalle: " + std::to_string(Enlace::TextosDelDetalle) +
           ",\n    elecciones: [" + elecciones + "]" + ",\n    enLaDireccion: [" + datos +
           "],\n    anuncio: [" + anuncio + "],\n    resaltado: " + Cadena(ColorCss(r)) +
           ",\n    // Las claves de los renglones del detalle en el orden en que el enlace los da, "
           "la zona de la chapa y los nombres del dibujo.\n    detalle: { renglones: [" +
           renglones + "], zona: [" + std::to_string(zona.ancho) + ", " +
           std::to_string(zona.alto) + "], sin: " + Cadena(MensajeSinDetalle) +
           ", nombreDelDibujo: " + Cadena(NombreDelDibujo) +
           ", nombreNoAEscala: " + Cadena(NombreDelDibujoNoAEscala) +
           " },\n    bobinados: " + bobinados + ",\n};";
}

// Una plantilla llena en una sola pasada (Plantilla.h); si le falta o le sobra algo, la
// página no se arma.
std::string Llenar(std::string_view plantilla, const Plantilla::Contenidos& contenidos,
                   const std::string& origen) {
    Plantilla::Rellenada r = Plantilla::Rellenar(plantilla, contenidos);
    if (!r.error.empty())
        Fallar(origen + ": " + r.error);
    return std::move(r.texto);
}

// Dentro de <script> no puede aparecer su cierre, ni "<!--", que cambia cómo lo lee el
// analizador de HTML.
const std::string& ComoGuion(const std::string& guion, const std::string& origen) {
    std::string minusculas = guion;
    std::transform(minusculas.begin(), minusculas.end(), minusculas.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (minusculas.find("</script") != std::string::npos ||
        minusculas.find("<!--") != std::string::npos)
        Fallar(origen + " no puede ir dentro de <script>");
    return guion;
}

void Escribir(const std::string& ruta, const std::string& contenido) {
    std::ofstream archivo(ruta, std::ios::binary);
    archivo << contenido;
    if (!archivo.flush())
        Fallar("no se puede escribir " + ruta);
}

// Todo lo que la página muestra, salvo estilo y guiones: de aquí salen también los caracteres
// de su letra.
Plantilla::Contenidos Cuerpo(const std::string& recursos, const std::string& listado) {
    const std::string ayuda = recursos + "/ayuda/";
    return {
        {"TITULO", Html(TablaForm1::Titulo)},
        {"FORM1", Form1()},
        {"VENTANAS",
         Salirdeltrafo() + Ayuda123() +
             VentanaDeTexto(TablaTextos::AyudaSignificado,
                            Leer(ayuda + TablaTextos::AyudaSignificado.Archivo)) +
             VentanaDeTexto(TablaTextos::AyudaFormulas,
                            Leer(ayuda + TablaTextos::AyudaFormulas.Archivo)) +
             VentanaDeTexto(TablaTextos::Form2, Leer(listado)) +
             VentanaDeTexto(TablaTextos::Form3, Leer(ayuda + TablaTextos::Form3.Archivo)) +
             AutordelTrafo(Leer(recursos + "/autor.svg")) + DetalleDelDiseno() + VariosBobinados()},
    };
}

// Lo que los renglones de resultado pueden mostrar además de los números: sus etiquetas, sus
// unidades, los títulos de sus bloques y los textos de una decisión y de una cifra sin valor.
std::string TextosDeLosRenglones() {
    std::string texto = std::string(TituloDelNucleo) + std::string(TituloDeLaComprobacion) +
                        std::string(TextoSi) + std::string(TextoNo) + std::string(SinCifra);
    const auto agregar = [&](const auto& tabla) {
        for (const auto& fila : tabla)
            texto += std::string(fila.Etiqueta) + std::string(fila.Unidad);
    };
    agregar(CifrasDetalle);
    agregar(CifrasDelNucleo);
    agregar(CifrasDelSecundario);
    for (const RasgoDetalle& r : RasgosDetalle)
        texto += r.Etiqueta;
    for (const TituloDeEtapa& e : EtapasDetalle)
        texto += e.Titulo;
    return texto;
}

// Los caracteres de la letra: los del texto de la página, todo el ASCII visible (cifras,
// separadores, lo que se teclea) y el Latin-1, que el usuario puede escribir o pegar.
std::string Caracteres(const std::string& cuerpo) {
    std::string salida;
    for (int c = 0x20; c < 0x7f; ++c)
        salida += static_cast<char>(c);
    for (int c = 0xa0; c <= 0xff; ++c) {
        salida += static_cast<char>(0xc0 | (c >> 6));
        salida += static_cast<char>(0x80 | (c & 0x3f));
    }
    // Basta con poner el texto entero: el reductor de la letra toma cada carácter una vez.
    return salida + "\n" + cuerpo;
}

// Un resumen corto de la página para el nombre del caché del trabajador de servicio: cambia
// con cada página nueva, y así la nueva reemplaza a la guardada.
std::string Huella(const std::string& texto) {
    std::uint64_t h = 1469598103934665603ull;
    for (const char c : texto) {
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ull;
    }
    char cifras[17];
    std::snprintf(cifras, sizeof cifras, "%016llx", static_cast<unsigned long long>(h));
    return cifras;
}

// Los iconos del sitio: los que piden los teléfonos al instalar (192 y 512 píxeles, y uno
// enmascarable, que recortan a su forma) y los chicos. web/CMakeLists.txt copia los mismos.
struct IconoDelSitio {
    const char* archivo;
    const char* tamanos;
    const char* tipo;
    const char* uso;
};
constexpr IconoDelSitio IconosDelSitio[] = {
    {"iconos/dalverin.svg", "any", "image/svg+xml", "any"},
    {"iconos/192.png", "192x192", "image/png", "any"},
    {"iconos/512.png", "512x512", "image/png", "any"},
    {"iconos/enmascarable-512.png", "512x512", "image/png", "maskable"},
    {"iconos/48.png", "48x48", "image/png", "any"},
    {"iconos/32.png", "32x32", "image/png", "any"},
};

// Lo que el trabajador de servicio guarda, en un arreglo de JavaScript: la página, su
// manifiesto y sus iconos.
std::string ArchivosDelSitio() {
    std::string lista = "[" + Cadena("dalverin.html") + ", " + Cadena("manifest.webmanifest");
    for (const IconoDelSitio& i : IconosDelSitio)
        lista += ", " + Cadena(i.archivo);
    return lista + "]";
}

// El manifiesto de la aplicación web: lo que un navegador necesita para instalarla.
std::string Manifiesto() {
    std::string iconos;
    for (const IconoDelSitio& i : IconosDelSitio)
        iconos += std::string(iconos.empty() ? "" : ",\n") + "    { \"src\": " + Cadena(i.archivo) +
                  ", \"sizes\": " + Cadena(i.tamanos) + ", \"type\": " + Cadena(i.tipo) +
                  ", \"purpose\": " + Cadena(i.uso) + " }";
    return std::string("{\n") + "  \"name\": " + Cadena(DALVERIN_NOMBRE) + ",\n" +
           "  \"short_name\": " + Cadena(DALVERIN_NOMBRE) + ",\n" +
           "  \"description\": " + Cadena(DALVERIN_DESCRIPCION) + ",\n" +
           "  \"lang\": \"es\",\n  \"dir\": \"ltr\",\n" +
           "  \"start_url\": \"dalverin.html\",\n  \"scope\": \"./\",\n" +
           "  \"display\": \"standalone\",\n" +
           "  \"background_color\": \"#f0f0f0\",\n  \"theme_color\": \"#f0f0f0\",\n" +
           "  \"icons\": [\n" + iconos + "\n  ]\n}\n";
}

} // namespace

int main(int argc, char* argv[]) {
    const std::string modo = argc > 1 ? argv[1] : "";
    if (modo == "caracteres" && argc == 6) {
        // Los renglones de resultado los escribe el núcleo, con sus unidades (Ω) y el guion
        // largo de una cifra sin valor: sus textos van aparte.
        std::string texto = Leer(std::string(argv[3]) + "/plantilla.html");
        for (const auto& [marca, contenido] : Cuerpo(argv[4], argv[5]))
            texto += contenido;
        Escribir(argv[2], Caracteres(texto + DatosDeLaPagina() + TextosDeLosRenglones()));
        return 0;
    }
    if (modo == "guiones" && argc == 6) {
        const std::string salida = argv[2], pagina = argv[3];
        // Las plantillas de las ventanas, que el compresor achica y ventanas.js descomprime.
        Escribir(salida + "/ventanas.html", Cuerpo(argv[4], argv[5])["VENTANAS"]);
        Escribir(salida + "/estilo.css", Llenar(Leer(pagina + "/estilo.css"),
                                                {{"COLUMNA", Leer(pagina + "/columna.css")},
                                                 {"DETALLE", Leer(pagina + "/detalle.css")},
                                                 {"BOBINADOS", Leer(pagina + "/bobinados.css")}},
                                                "estilo.css"));
        Escribir(salida + "/datos.js", DatosDeLaPagina());
        return 0;
    }
    if (modo != "pagina" || argc != 10) {
        std::fprintf(stderr,
                     "Uso: generar_pagina caracteres <salida.txt> <carpeta de la página> "
                     "<carpeta resources> <Form2.txt>\n"
                     "     generar_pagina guiones <carpeta de salida> <carpeta de la página> "
                     "<carpeta resources> <Form2.txt>\n"
                     "     generar_pagina pagina <carpeta del sitio> <carpeta de la página> "
                     "<carpeta resources> <Form2.txt> <carpeta de lo achicado> "
                     "<núcleo.wasm.gz> <letra.woff2> <trabajador.js>\n");
        return 2;
    }
    // La carpeta de lo achicado tiene estilo.css y datos.js, de "guiones", y los guiones de la
    // página, del núcleo y de las ventanas, todos ya pasados por el minificador; y las
    // plantillas de las ventanas comprimidas con DEFLATE.
    const std::string sitio = argv[2], pagina = argv[3], recursos = argv[4], listado = argv[5],
                      achicado = argv[6], wasm = argv[7], letra = argv[8], trabajador = argv[9];
    Plantilla::Contenidos contenidos = Cuerpo(recursos, listado);
    // El icono va adentro: servida, la página no pide /favicon.ico a nadie.
    contenidos["ICONO"] = Base64(Leer(recursos + "/iconos/32.png"));
    contenidos["ESTILO"] = Leer(achicado + "/estilo.css");
    contenidos["LETRA"] = Base64(Leer(letra));
    contenidos["LARGO_VENTANAS"] = std::to_string(contenidos["VENTANAS"].size());
    contenidos["VENTANAS"] = Base64(Leer(achicado + "/ventanas.html.deflate"));
    for (const auto& [marca, guion] :
         {std::pair{"DATOS", "datos.js"}, std::pair{"NUCLEO", "nucleo.js"},
          std::pair{"PAGINA", "pagina.js"}, std::pair{"VENTANAS_JS", "ventanas.js"}}) {
        const std::string ruta = achicado + "/" + guion;
        contenidos[marca] = ComoGuion(Leer(ruta), ruta);
    }
    contenidos["WASM"] = Base64(Leer(wasm));
    const std::string html = Llenar(Leer(pagina + "/plantilla.html"), contenidos, "plantilla.html");
    Escribir(sitio + "/dalverin.html", html);
    Escribir(sitio + "/manifest.webmanifest", Manifiesto());
    Escribir(sitio + "/trabajador.js",
             Llenar(Leer(trabajador), {{"HUELLA", Huella(html)}, {"SITIO", ArchivosDelSitio()}},
                    trabajador));
    return 0;
}
