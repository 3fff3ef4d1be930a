// Lo que el generador de la página escribe en HTML, en JavaScript y JSON, y en sus plantillas.
// Un texto de las tablas con comillas, "<", fines de línea o "{{" no cambia lo que la página
// hace.

#include "Plantilla.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QString>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// JSON lee la cadena y devuelve el mismo texto; lo que JavaScript toma por fin de línea o lo que
// cerraría un <script> no aparece crudo.
TEST(Plantilla, CadenaDevuelveElMismoTextoEnJsonYNoCortaElGuion) {
    const std::vector<std::string> textos = {
        "",
        "Nºesp1",
        "comillas \" y barra \\",
        "renglón\nsiguiente\r\ttab",
        "</script><!-- <b>&amp;",
        std::string("nulo \0 y DEL \x7f", 15),
        "separadores \u2028 de JavaScript \u2029",
        "Ω µ — ✕",
    };
    for (const std::string& texto : textos) {
        const std::string cadena = Plantilla::Cadena(texto);
        SCOPED_TRACE(cadena);
        QJsonParseError error;
        const QJsonDocument documento =
            QJsonDocument::fromJson(QByteArray::fromStdString("[" + cadena + "]"), &error);
        ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
        EXPECT_EQ(documento.array().at(0).toString(), QString::fromUtf8(texto));
        EXPECT_EQ(cadena.find('<'), std::string::npos);
        EXPECT_EQ(cadena.find('\n'), std::string::npos);
        EXPECT_EQ(cadena.find("\u2028"), std::string::npos);
        EXPECT_EQ(cadena.find("\u2029"), std::string::npos);
        for (const char c : cadena)
            EXPECT_GE(static_cast<unsigned char>(c), 0x20u);
    }
}

TEST(Plantilla, HtmlEscapaLoQueAbreEtiquetasYCierraAtributos) {
    EXPECT_EQ(Plantilla::Html("a < b & \"c\" > d"), "a &lt; b &amp; &quot;c&quot; &gt; d");
    EXPECT_EQ(Plantilla::Html("Nº esp 1"), "Nº esp 1");
}

struct CasoDePlantilla {
    const char* nombre;
    const char* plantilla;
    Plantilla::Contenidos contenidos;
    const char* texto; // el resultado; o, si es un error, la marca que el error nombra
    bool error = false;
};

TEST(Plantilla, RellenarLlenaCadaHuecoUnaVezYNoReleeLoPuesto) {
    const std::vector<CasoDePlantilla> casos = {
        {"cada aparición", "<{{A}}|{{A}}>", {{"A", "x"}}, "<x|x>"},
        {"lo puesto con marcas queda tal cual",
         "{{A}}{{B}}",
         {{"A", "{{B}}"}, {"B", "{{A}}"}},
         "{{B}}{{A}}"},
        {"llaves que no son marca", "f({{a}}) {{ A }} {{}} {{A", {}, "f({{a}}) {{ A }} {{}} {{A"},
        {"marca con cifras y _", "{{LETRA_2}}", {{"LETRA_2", "ok"}}, "ok"},
        {"marca sin contenido", "{{A}}{{C}}", {{"A", "x"}}, "{{C}}", true},
        {"contenido sin marca", "{{A}}", {{"A", "x"}, {"B", "y"}}, "{{B}}", true},
    };
    for (const CasoDePlantilla& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        const Plantilla::Rellenada r = Plantilla::Rellenar(caso.plantilla, caso.contenidos);
        if (caso.error) {
            EXPECT_NE(r.error.find(caso.texto), std::string::npos) << r.error;
        } else {
            EXPECT_EQ(r.error, "");
            EXPECT_EQ(r.texto, caso.texto);
        }
    }
}

} // namespace
