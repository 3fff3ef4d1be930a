// Arma dalverin.html al construir: la ventana principal sale de TablaForm1 y las demás de
// TablasDeVentanas, las mismas tablas de las ventanas de escritorio; los textos de ayuda, de
// los mismos archivos. La plantilla pone el resto: estilo, guion de la página y núcleo.
//
// Uso: generar_pagina <salida.html> <carpeta web/pagina> <carpeta resources> <Form2.txt>
//                     <núcleo.js> <núcleo.wasm.gz>

#include "HojaTrafo.h"
#include "TablaForm1.h"
#include "TablasDeVentanas.h"
#include "Twips.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <string_view>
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

// Vale para texto y para atributos entre comillas dobles.
std::string Html(std::string_view texto) {
    std::string salida;
    for (const char c : texto) {
        switch (c) {
        case '&':
            salida += "&amp;";
            break;
        case '<':
            salida += "&lt;";
            break;
        case '>':
            salida += "&gt;";
            break;
        case '"':
            salida += "&quot;";
            break;
        default:
            salida += c;
        }
    }
    return salida;
}

std::string Atributo(std::string_view nombre, std::string_view valor) {
    return " " + std::string(nombre) + "=\"" + Html(valor) + "\"";
}

// La página mide en píxeles de 15 twips, como el escritorio; la hoja de estilo multiplica
// por la escala (--u) que encoge todo en pantallas angostas.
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

std::string Boton(const char* nombre, const char* leyenda, RectTwips lugar,
                  const char* ayuda = nullptr, std::string_view extra = {}) {
    std::string html =
        "<button type=\"button\" class=\"c\"" + Atributo("data-nombre", nombre) + Lugar(lugar);
    if (ayuda != nullptr)
        html += Atributo("title", ayuda);
    html += extra;
    return html + ">" + Html(leyenda) + "</button>\n";
}

std::string Form1() {
    using namespace TablaForm1;
    // Los controles que toman el foco van en el orden de tabulación: así los recorren el
    // tabulador y los lectores de pantalla; el lugar en pantalla lo da la hoja de estilo.
    std::map<int, std::string> enfocables;
    for (const TablaForm1::Boton& b : Botones) {
        const std::string_view extra = b.AlPulsar == Accion::Borrar ? " hidden" : "";
        std::string atributos(extra);
        if (const char* descripcion = DescripcionAccesible(b))
            atributos += Atributo("aria-description", descripcion);
        enfocables[b.Tabulacion] = Boton(b.Nombre, b.Leyenda, b.Lugar, b.Ayuda, atributos);
    }
    for (const Caja& c : Cajas) {
        const CampoHoja& campo = CampoDe(c.Campo);
        std::string html = "<input type=\"text\" class=\"c\"" + Atributo("id", campo.Nombre) +
                           Lugar(c.Lugar) + Atributo("aria-label", NombreAccesible(campo));
        if (const char* descripcion = DescripcionAccesible(c))
            html += Atributo("aria-description", descripcion);
        enfocables[c.Tabulacion] = html + " autocomplete=\"off\" spellcheck=\"false\">\n";
    }
    std::string html;
    for (const auto& [tabulacion, control] : enfocables)
        html += control;
    for (const Etiqueta& e : Etiquetas) {
        std::string clase = "c e";
        if (e.Alineado == Alineacion::Centrada)
            clase += " centrada";
        const bool fija = e.Tamano == Medida::Fija;
        html += "<span" + Atributo("class", clase) + Atributo("data-nombre", e.Nombre) +
                Lugar(e.Lugar, fija);
        if (e.Ayuda != nullptr)
            html += Atributo("title", e.Ayuda);
        html += ">" + Html(e.Leyenda) + "</span>\n";
    }
    return html;
}

// Una ventana secundaria, en una plantilla que la página copia la primera vez que se muestra.
std::string EnPlantilla(const char* nombre, TituloDeVentana titulo, TamanoTwips cliente,
                        const std::string& controles, std::string_view clase = {}) {
    const std::string visible = TituloVisible(titulo);
    std::string texto = visible;
    texto.erase(0, texto.find_first_not_of(' '));
    return "<template" + Atributo("id", std::string("plantilla-") + nombre) + ">\n" +
           "<section class=\"ventana" + std::string(clase) + "\" role=\"dialog\"" +
           Atributo("data-nombre", nombre) + Atributo("aria-label", texto) +
           Atributo("style", "--cw:" + std::to_string(TwipsAPixeles(cliente.ancho)) +
                                 ";--ch:" + std::to_string(TwipsAPixeles(cliente.alto))) +
           ">\n<div class=\"barra\"><span class=\"titulo\">" + Html(visible) +
           "</span><button type=\"button\" class=\"cerrar\" tabindex=\"-1\" "
           "aria-label=\"Cerrar\">&#x2715;</button></div>\n<div class=\"cliente\">\n" +
           controles + "</div>\n</section>\n</template>\n";
}

std::string Salirdeltrafo() {
    using namespace TablaSalirdeltrafo;
    const std::string controles =
        "<span class=\"c e centrada\"" + Atributo("data-nombre", Pregunta.Nombre) +
        Lugar(Pregunta.Lugar, false) + ">" + Html(Pregunta.Leyenda) + "</span>\n" +
        Boton(Si.Nombre, Si.Leyenda, Si.Lugar) + Boton(No.Nombre, No.Leyenda, No.Lugar);
    return EnPlantilla("Salirdeltrafo", Titulo, Cliente, controles);
}

std::string Ayuda123() {
    using namespace TablaAyuda123;
    std::string controles;
    for (const TablaAyuda123::Boton& b : Botones)
        controles += ::Boton(b.Control.Nombre, b.Control.Leyenda, b.Control.Lugar);
    return EnPlantilla("Ayuda123", Titulo, Cliente, controles);
}

std::string VentanaDeTexto(const TablaTextos::Ventana& v, const std::string& texto) {
    using namespace TablaTextos;
    std::string clase = "c";
    if (v.BarraDelTexto == Barra::Vertical)
        clase += " con-barra";
    if (v.PunteroSobreTexto == Puntero::DeTexto)
        clase += " puntero-de-texto";
    // El analizador de HTML se come el salto que sigue a <textarea>: uno de más protege al
    // listado de Form2, que empieza con un renglón vacío.
    const std::string area = "<textarea readonly" + Atributo("class", clase) +
                             Atributo("data-nombre", "Text1") + Lugar(v.Texto) +
                             " spellcheck=\"false\">\n" + Html(texto) + "</textarea>\n";
    const std::string salir = Boton("Salir", "Salir", v.Salir);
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

std::string AutordelTrafo(const std::string& dibujo) {
    using namespace TablaAutordelTrafo;
    std::string familias;
    for (const char* familia : FamiliasDeLetra)
        familias += std::string("\"") + familia + "\",";
    familias += "sans-serif";
    std::string controles;
    for (const TablaAutordelTrafo::Etiqueta& e : Etiquetas) {
        std::string estilo = "--x:" + std::to_string(TwipsAPixeles(e.XTwips)) +
                             ";--y:" + std::to_string(TwipsAPixeles(e.YTwips)) +
                             ";--pt:" + std::to_string(e.Puntos) + ";color:" + ColorCss(e.Color) +
                             ";font-family:" + familias;
        std::string html = e.Enlace ? "<a" + Atributo("href", std::string("mailto:") + e.Texto) +
                                          " tabindex=\"-1\" class=\"c e enlace\""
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
    controles += Boton(Salir.Nombre, Salir.Leyenda, Salir.Lugar);
    return EnPlantilla("AutordelTrafo", Titulo, Cliente, controles, " autor");
}

// Los campos de la hoja para el guion de la página, en el orden de CamposHoja, que es el del
// enlace con el núcleo. Las hojas se arman con un literal de forma fija: el motor de
// JavaScript escribe y lee así sus campos decenas de veces más rápido que con nombres
// variables, y eso se nota en cada cálculo.
std::string CamposDeLaPagina() {
    std::string nombres, hoja, textos;
    for (std::size_t k = 0; k < CamposHoja.size(); ++k) {
        const std::string nombre = "\"" + std::string(CamposHoja[k].Nombre) + "\"";
        const std::string separador = k == 0 ? "" : ", ";
        nombres += separador + nombre;
        hoja += ", " + nombre + ": p[k + " + std::to_string(k + 1) + "]";
        textos += separador + "h[" + nombre + "]";
    }
    return "window.DalverinCampos = {\n    nombres: [" + nombres +
           "],\n    // BorrarVisible y los diecinueve textos, desde la pieza k.\n"
           "    hoja: (p, k) => ({ BorrarVisible: p[k] === \"1\"" +
           hoja + " }),\n    textos: (h) => [" + textos + "],\n};";
}

void Reemplazar(std::string& plantilla, std::string_view marca, const std::string& contenido) {
    const std::string hueco = "{{" + std::string(marca) + "}}";
    auto donde = plantilla.find(hueco);
    if (donde == std::string::npos)
        Fallar("la plantilla no tiene " + hueco);
    for (; donde != std::string::npos; donde = plantilla.find(hueco, donde + contenido.size()))
        plantilla.replace(donde, hueco.size(), contenido);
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

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 7) {
        std::fprintf(stderr, "Uso: generar_pagina <salida.html> <carpeta de la página> "
                             "<carpeta resources> <Form2.txt> <núcleo.js> <núcleo.wasm.gz>\n");
        return 2;
    }
    const std::string salida = argv[1], pagina = argv[2], recursos = argv[3], listado = argv[4],
                      nucleo = argv[5], wasm = argv[6];
    {
        std::string html = Leer(pagina + "/plantilla.html");
        const std::string ayuda = recursos + "/ayuda/";
        Reemplazar(html, "TITULO", Html(TablaForm1::Titulo));
        // El icono va adentro: servida, la página no pide /favicon.ico a nadie.
        Reemplazar(html, "ICONO", Base64(Leer(recursos + "/iconos/32.png")));
        Reemplazar(html, "ESTILO", Leer(pagina + "/estilo.css"));
        Reemplazar(html, "FORM1", Form1());
        Reemplazar(
            html, "VENTANAS",
            Salirdeltrafo() + Ayuda123() +
                VentanaDeTexto(TablaTextos::AyudaSignificado,
                               Leer(ayuda + TablaTextos::AyudaSignificado.Archivo)) +
                VentanaDeTexto(TablaTextos::AyudaFormulas,
                               Leer(ayuda + TablaTextos::AyudaFormulas.Archivo)) +
                VentanaDeTexto(TablaTextos::Form2, Leer(listado)) +
                VentanaDeTexto(TablaTextos::Form3, Leer(ayuda + TablaTextos::Form3.Archivo)) +
                AutordelTrafo(Leer(recursos + "/autor.svg")));
        Reemplazar(html, "CAMPOS", CamposDeLaPagina());
        Reemplazar(html, "NUCLEO", ComoGuion(Leer(nucleo), nucleo));
        Reemplazar(html, "WASM", Base64(Leer(wasm)));
        Reemplazar(html, "PAGINA", ComoGuion(Leer(pagina + "/pagina.js"), pagina + "/pagina.js"));
        std::ofstream archivo(salida, std::ios::binary);
        archivo << html;
        if (!archivo.flush())
            Fallar("no se puede escribir " + salida);
    }
    return 0;
}
