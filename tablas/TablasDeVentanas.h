#pragma once

// Título, tamaño y controles de las ventanas secundarias, sin Qt: las ventanas de escritorio y
// la página web se arman con estas mismas tablas.

#include "DatosDelAutor.h"
#include "TablaForm1.h"
#include "Twips.h"
#include "Version.h"

#include <array>
#include <cstddef>

// Varios títulos empiezan con una tira de blancos que es parte del título.
struct TituloDeVentana {
    int Blancos;
    const char* Texto;
};

struct ControlFijo {
    const char* Nombre;
    const char* Leyenda;
    RectTwips Lugar;
};

namespace TablaSalirdeltrafo {

inline constexpr const char* Nombre = "Salirdeltrafo";
inline constexpr TituloDeVentana Titulo{12, "Salir"};
inline constexpr TamanoTwips Cliente{2595, 1155};
// Centrada y al tamaño de su texto.
inline constexpr ControlFijo Pregunta{
    "Label1", "¿Deseas salir de la aplicación?", {120, 120, 2205, 195}};
inline constexpr ControlFijo Si{"Si", "Si", {240, 480, 800, 400}};
inline constexpr ControlFijo No{"No", "No", {1560, 480, 800, 400}};

} // namespace TablaSalirdeltrafo

namespace TablaAyuda123 {

inline constexpr const char* Nombre = "Ayuda123";
inline constexpr TituloDeVentana Titulo{17, "Ayuda"};
inline constexpr TamanoTwips Cliente{3255, 1635};

enum class Accion { Significado, Formulas, Codigo, Salir };

struct Boton {
    ControlFijo Control;
    Accion AlPulsar;
};

// En el orden de tabulación; el primero tiene el foco al crear la ventana.
inline constexpr std::array<Boton, 4> Botones{{
    {{"Formulas", "Fórmulas", {1800, 240, 1320, 500}}, Accion::Formulas},
    {{"Significado", "Significado", {120, 240, 1320, 500}}, Accion::Significado},
    {{"Salir", "Salir", {2280, 960, 855, 500}}, Accion::Salir},
    // "Programaión", sin la c, es la leyenda de siempre: no es una errata que corregir.
    {{"Código", "Código de Programaión", {120, 960, 1935, 500}}, Accion::Codigo},
}};

} // namespace TablaAyuda123

// Las cuatro ventanas de texto fijo: Text1, que se lee, se recorre, se selecciona y se copia
// pero no se cambia, y Salir, que oculta la ventana.
namespace TablaTextos {

enum class Barra { Ninguna, Vertical };
enum class Primero { Salir, Texto }; // el primero al tabular, con el foco al crear
// El botón que oculta cada una; su lugar, el de cada ventana.
inline constexpr const char* NombreDeSalir = "Salir";
inline constexpr const char* LeyendaDeSalir = "Salir";
enum class Puntero { Flecha, DeTexto };

struct Ventana {
    const char* Nombre;
    TituloDeVentana Titulo;
    TamanoTwips Cliente;
    RectTwips Texto;
    Barra BarraDelTexto;
    RectTwips Salir;
    Primero Enfocado;
    Puntero PunteroSobreTexto;
    const char* Archivo;        // en resources/ayuda, salvo Form2.txt, que se arma al construir
    const char* NombreDelTexto; // el de Text1 para los lectores de pantalla
};

inline constexpr Ventana AyudaSignificado{.Nombre = "AyudaSignificado",
                                          .Titulo = {43, "Significado"},
                                          .Cliente = {6915, 6225},
                                          .Texto = {120, 120, 6615, 5535},
                                          .BarraDelTexto = Barra::Vertical,
                                          .Salir = {6000, 5760, 735, 375},
                                          .Enfocado = Primero::Salir,
                                          .PunteroSobreTexto = Puntero::Flecha,
                                          .Archivo = "AyudaSignificado.txt",
                                          .NombreDelTexto = "Significado de los símbolos, texto"};
inline constexpr Ventana AyudaFormulas{.Nombre = "AyudaFormulas",
                                       .Titulo = {50, "Fórmulas"},
                                       .Cliente = {7485, 4950},
                                       .Texto = {240, 240, 6975, 4095},
                                       .BarraDelTexto = Barra::Vertical,
                                       .Salir = {6480, 4440, 735, 375},
                                       .Enfocado = Primero::Salir,
                                       .PunteroSobreTexto = Puntero::DeTexto,
                                       .Archivo = "AyudaFormulas.txt",
                                       .NombreDelTexto = "Fórmulas utilizadas, texto"};
inline constexpr Ventana Form2{.Nombre = "Form2",
                               .Titulo = {49, "Código de Programación"},
                               .Cliente = {9000, 3990},
                               .Texto = {120, 120, 8655, 3135},
                               .BarraDelTexto = Barra::Vertical,
                               .Salir = {8040, 3480, 735, 375},
                               .Enfocado = Primero::Salir,
                               .PunteroSobreTexto = Puntero::Flecha,
                               .Archivo = "Form2.txt",
                               .NombreDelTexto = "Código de programación, texto"};
inline constexpr Ventana Form3{.Nombre = "Form3",
                               .Titulo = {14, "Problemas Encontrados"},
                               .Cliente = {4680, 3750},
                               .Texto = {120, 120, 4335, 3015},
                               .BarraDelTexto = Barra::Ninguna,
                               .Salir = {3600, 3240, 855, 375},
                               .Enfocado = Primero::Texto,
                               .PunteroSobreTexto = Puntero::Flecha,
                               .Archivo = "Form3.txt",
                               .NombreDelTexto = "Problemas encontrados, texto"};

} // namespace TablaTextos

namespace TablaAutordelTrafo {

inline constexpr const char* Nombre = "AutordelTrafo";
inline constexpr TituloDeVentana Titulo{14, "Versión y Autor de la aplicación"};
inline constexpr TamanoTwips Cliente{5670, 4200};

struct Rgb {
    int r, g, b;
};

// Azul y magenta puros: el enlace se distingue del texto negro que lo rodea, y el enlace
// bajo el puntero, del otro.
inline constexpr Rgb ColorDeEnlace{0, 0, 255};
inline constexpr Rgb ColorResaltado{255, 0, 255};

enum class Alineacion { Izquierda, Centrada, Derecha };

// Todas toman el tamaño de su texto; solo el lugar es fijo.
struct Etiqueta {
    const char* Nombre;
    const char* Texto;
    int XTwips, YTwips;
    Rgb Color;
    double Puntos;
    Alineacion Alineado;
    const char* Ayuda = nullptr;
    bool Enlace = false; // abre "mailto:" con su texto
};

// "MS Sans Serif" donde exista; si no, otra de medidas parecidas o la sin serifa de siempre.
inline constexpr std::array<const char*, 4> FamiliasDeLetra{"MS Sans Serif", "Arial",
                                                            "Liberation Sans", "Helvetica"};

inline constexpr Rgb Negro{0, 0, 0}, Azul{0, 0, 255}, Rojo{255, 0, 0}, RojoOscuro{64, 0, 0};
inline constexpr std::array<Etiqueta, 11> Etiquetas{{
    {"Title", "Dalverin", 600, 120, Negro, 12, Alineacion::Centrada},
    {"lblVersion", "Versión: " DALVERIN_VERSION, 2520, 480, Negro, 12, Alineacion::Centrada},
    {"Label5", "Autor:", 1275, 1560, Negro, 12, Alineacion::Centrada},
    {"Description", DatosDelAutor::Nombre, 2040, 1560, Azul, 12, Alineacion::Centrada,
     DatosDelAutor::Profesion},
    {"Label4", "Comentarios,críticas y demás yerbas a .....:", 600, 1920, Negro, 12,
     Alineacion::Centrada},
    {"Label6", "e-mail:", 1320, 2400, Rojo, 9.75, Alineacion::Derecha},
    {"Correo1", DatosDelAutor::Correo1, 2040, 2400, ColorDeEnlace, 9.75, Alineacion::Centrada,
     nullptr, true},
    {"Label7", "e-mail:", 1320, 2760, Rojo, 9.75, Alineacion::Derecha},
    {"Correo2", DatosDelAutor::Correo2, 2040, 2760, ColorDeEnlace, 9.75, Alineacion::Centrada,
     nullptr, true},
    {"Label8", DatosDelAutor::Lugar, 840, 3240, Negro, 9.75, Alineacion::Izquierda},
    {"Label9", DatosDelAutor::Anios, 3360, 3240, RojoOscuro, 9.75, Alineacion::Izquierda},
}};

// El dibujo mide 86 × 69 píxeles; su recuadro le suma un píxel de borde por lado.
inline constexpr int DibujoXTwips = 120, DibujoYTwips = 480;
inline constexpr int DibujoAncho = 86, DibujoAlto = 69;
// Una línea gris de un píxel, de un extremo al otro.
inline constexpr int LineaDesdeXTwips = 120, LineaHastaXTwips = 5520, LineaYTwips = 3600;
inline constexpr Rgb ColorDeLinea{128, 128, 128};
// Botón por omisión y de cancelar a la vez: Enter y Escape lo pulsan.
inline constexpr ControlFijo Salir{"Salir", "Salir", {4680, 3720, 783, 391}};

} // namespace TablaAutordelTrafo

// La comprobación del diseño: las cifras en dos columnas, el dibujo de una ventana de la chapa
// a su derecha, la nota con el veredicto, los avisos y los supuestos debajo, y los dos botones.
namespace TablaDetalleDelDiseno {

inline constexpr const char* Nombre = "DetalleDelDiseno";
inline constexpr TituloDeVentana Titulo{0, "Detalle del diseño"};

// El escritorio dispone esta ventana solo, por etapas y con desplazamiento; la página toma de
// aquí su tamaño y el lugar del dibujo, de la nota y de los botones, y el escritorio el ancho
// del dibujo, para que los dos dibujen a la misma escala. Las cifras van en la zona de arriba
// a la izquierda del dibujo.
inline constexpr RectTwips Cifras{120, 120, 8775, 6555};
inline constexpr ControlFijo Dibujo{"Dibujo", "", {9120, 120, 3360, Cifras.alto}};
inline constexpr ControlFijo Nota{"Nota", "", {120, Cifras.y + Cifras.alto + 135, 12360, 1800}};
inline constexpr int BotonesY = Nota.Lugar.y + Nota.Lugar.alto + 120;
inline constexpr ControlFijo Copiar{"Copiar", "Copiar", {10650, BotonesY, 855, 375}};
inline constexpr ControlFijo Salir{"Salir", "Salir", {11625, BotonesY, 855, 375}};
inline constexpr TamanoTwips Cliente{12600, BotonesY + 375 + 120};

// Al tabular, tras las elecciones y las cifras, estos; Copiar tiene el foco al crear la ventana.
inline constexpr std::array<const ControlFijo*, 3> TrasLasCifras{&Nota, &Copiar, &Salir};

} // namespace TablaDetalleDelDiseno

// La ventana que muestra cada botón de Form1 y de Ayuda123, por su nombre; nullptr si no
// muestra ninguna.
constexpr const char* VentanaQueMuestra(TablaForm1::Accion accion) {
    using TablaForm1::Accion;
    switch (accion) {
    case Accion::Ayuda:
        return TablaAyuda123::Nombre;
    case Accion::Autor:
        return TablaAutordelTrafo::Nombre;
    case Accion::Problemasregistrados:
        return TablaTextos::Form3.Nombre;
    case Accion::Salir:
        return TablaSalirdeltrafo::Nombre;
    case Accion::Calcular:
    case Accion::Borrar:
        break;
    }
    return nullptr;
}
constexpr const char* VentanaQueMuestra(TablaAyuda123::Accion accion) {
    using TablaAyuda123::Accion;
    switch (accion) {
    case Accion::Significado:
        return TablaTextos::AyudaSignificado.Nombre;
    case Accion::Formulas:
        return TablaTextos::AyudaFormulas.Nombre;
    case Accion::Codigo:
        return TablaTextos::Form2.Nombre;
    case Accion::Salir:
        break;
    }
    return nullptr;
}
