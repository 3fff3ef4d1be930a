/*
 * Exercises LeerDiseno, which turns the JSON text of a transformer design into a LecturaDeDiseno,
 * and EscribirDiseno, which does the reverse. A reading carries either a design or an error
 * message, so the accepting tests assert that the design is present before they dereference it,
 * and the rejecting ones look for a fragment of the message. Inputs are built by concatenation
 * around a small valid document, so that a rejected text normally differs from a good one at a
 * single point. Beyond plain fields, the tests pin encoding detection, the quoting of file text
 * inside messages, error positions, the size limit and the reading time.
 */
#include "ArchivoDeDiseno.h"
#include "Utf8.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

// Two later tests splice members in just before the final brace, so that brace must stay the last
// character of the literal. The four choices written here (chapa, acero, clase, ambiente) are also
// the default ones, which is why the reading test can compare the whole choice with Eleccion{};
// changing one of them here breaks that comparison.
const char* const Ejemplo = R"({"formato": "dalverin-diseno", "version": 1, "f": 50, "V1": 230,
  "secundarios": [{"nombre": "Filamentos", "tipo": "ca", "V": 6.3, "I": 3},
                  {"nombre": "Alta", "tipo": "puente", "Vcc": 300, "Icc": 0.1},
                  {"nombre": "Baja", "tipo": "toma_central", "Vcc": 15, "Icc": 1}],
  "chapa": "auto", "acero": "desconocido", "clase": "A", "ambiente": 40})";

TEST(ArchivoDeDiseno, LeeElEjemplo) {
    const LecturaDeDiseno l = LeerDiseno(Ejemplo);
    ASSERT_TRUE(l.diseno.has_value()) << l.error;
    EXPECT_EQ(l.diseno->f, 50);
    EXPECT_EQ(l.diseno->V1, 230);
    ASSERT_EQ(l.diseno->secundarios.size(), 3U);
    EXPECT_EQ(l.diseno->secundarios[1], (Secundario{"Alta", TipoDeSecundario::Puente, 300, 0.1}));
    EXPECT_EQ(l.diseno->secundarios[2].tipo, TipoDeSecundario::TomaCentral);
    // Lo que el archivo no dice queda como siempre.
    EXPECT_EQ(l.diseno->eleccion, Eleccion{});
}

TEST(ArchivoDeDiseno, LoEscritoSeVuelveALeerIgual) {
    DisenoDeBobinados d{59.94, 117.5, {}, {}};
    // The names carry what a writer could spoil: a decimal comma and guillemets, a quote and a
    // backslash that JSON must escape, a letter of two bytes, and no name at all. The sum 0.1 +
    // 0.2 is a double that needs 17 significant digits to come back identical.
    d.secundarios = {{"Filamentos 6,3 V «B»", TipoDeSecundario::Ca, 6.3, 3},
                     {"\"Alta\" \\ ñ", TipoDeSecundario::Puente, 300, 0.1},
                     {"", TipoDeSecundario::MediaOnda, 0.1 + 0.2, 1e-3}};
    // The choices go in through the OpcionesDeEleccion table, from text, instead of being assigned
    // field by field. Values other than the defaults matter: a choice that the writer left out
    // would come back as the default and make the final comparison fail.
    for (const auto& [opcion, texto] :
         std::vector<std::pair<std::string_view, std::string_view>>{{"chapa", "EI-76"},
                                                                    {"acero", "M400-50A"},
                                                                    {"clase", "B"},
                                                                    {"ambiente", "-12.5"},
                                                                    {"alambre", "metrico"},
                                                                    {"esmalte", "2"},
                                                                    {"aislamiento", "dividido"}})
        for (const OpcionDeEleccion& o : OpcionesDeEleccion) {
            if (o.Nombre == opcion) {
                // Elegir returns a value only when it refuses the text; on success it returns
                // nothing and leaves the choice in d.eleccion.
                ASSERT_FALSE(o.Elegir(texto, Formato{}, d.eleccion).has_value());
            }
        }
    const std::string texto = EscribirDiseno(d);
    const LecturaDeDiseno l = LeerDiseno(texto);
    ASSERT_TRUE(l.diseno.has_value()) << l.error << "\n" << texto;
    EXPECT_EQ(*l.diseno, d) << texto;
    // Los números, con punto y sin perder nada: 0,1 + 0,2 no es 0,3.
    EXPECT_NE(texto.find("0.30000000000000004"), std::string::npos) << texto;
}

// El grado del esmalte se escribe como número y se lee como número o como texto; un grado que
// no existe o un aislamiento que no es texto lo dicen con su campo.
TEST(ArchivoDeDiseno, ElEsmalteYElAislamiento) {
    // Left without its closing brace so that the cases can append members; whoever appends also
    // supplies the comma and the brace.
    const std::string cabeza = R"({"formato": "dalverin-diseno", "version": 1, "f": 50, "V1": 230,
        "secundarios": [{"tipo": "ca", "V": 12, "I": 2}])";
    for (const char* esmalte : {R"("esmalte": 2)", R"("esmalte": "2")"}) {
        // The insulation is given in capitals on purpose: «BASICO» has to select the same row as
        // its lower-case name.
        const LecturaDeDiseno l =
            LeerDiseno(cabeza + ", " + esmalte + R"(, "aislamiento": "BASICO"})");
        ASSERT_TRUE(l.diseno.has_value()) << l.error;
        EXPECT_EQ(l.diseno->eleccion.esmalte.Nombre, "2");
        EXPECT_EQ(l.diseno->eleccion.aislamiento.De, Aislamiento::Basico);
    }
    DisenoDeBobinados d{50, 230, {{"", TipoDeSecundario::Ca, 12, 2}}, {}};
    // With default choices the enamel grade comes out as a bare 1, without quotes, directly
    // followed by the insulation. The fragment also fixes the order of the two members and the
    // indentation of two spaces.
    EXPECT_NE(EscribirDiseno(d).find("\"esmalte\": 1,\n  \"aislamiento\": \"reforzado\""),
              std::string::npos)
        << EscribirDiseno(d);
    // The first case has the right type and a value that does not exist, so the message comes from
    // the choice itself and quotes the 3; the other two fail earlier, on the JSON type.
    for (const auto& [campo, dice] : std::vector<std::pair<std::string, std::string>>{
             {R"("esmalte": 3)",
              "El campo «esmalte»: el grado de esmalte «3» no existe: elija 1 o 2."},
             {R"("aislamiento": 1)", "El campo «aislamiento» no es un texto."},
             {R"("esmalte": true)", "El campo «esmalte» no es un número."}}) {
        const LecturaDeDiseno l = LeerDiseno(cabeza + ", " + campo + "}");
        EXPECT_FALSE(l.diseno.has_value()) << campo;
        EXPECT_NE(l.error.find(dice), std::string::npos) << l.error;
    }
}

TEST(ArchivoDeDiseno, IgnoraLoQueNoConoce) {
    // An unknown member is skipped both at the top level and inside a winding, and its value may
    // be nested: the reader has to get past the whole of [1, {}] to reach the windings behind it.
    const LecturaDeDiseno l = LeerDiseno(
        R"({"formato": "dalverin-diseno", "version": 1, "f": 50, "V1": 230, "futuro": [1, {}],
            "secundarios": [{"tipo": "ca", "V": 12, "I": 2, "color": "rojo"}]})");
    ASSERT_TRUE(l.diseno.has_value()) << l.error;
    EXPECT_EQ(l.diseno->secundarios.front().tension, 12);
}

// Cada rechazo nombra el campo y el porqué; ninguno se lee a medias.
TEST(ArchivoDeDiseno, RechazaConElCampoYElPorque) {
    const std::string cabeza = R"({"formato": "dalverin-diseno", "version": 1, )";
    const std::string uno = R"("secundarios": [{"tipo": "ca", "V": 12, "I": 2}])";
    struct Caso {
        std::string texto;
        std::string dice;
    };
    // Nine windings, one over the maximum of 8. The comma goes before every item but the first,
    // since k is 0 there, which keeps the list valid JSON and leaves the count as the only reason
    // to refuse it.
    const std::string nueve = [] {
        std::string s = R"("secundarios": [)";
        for (int k = 0; k < 9; ++k)
            s += std::string(k ? "," : "") + R"({"tipo": "ca", "V": 1, "I": 1})";
        return s + "]";
    }();
    // Positions count characters from 1, not bytes: in «ñu» plus U+009B the control character is
    // third, although ñ takes two bytes. That literal is split before «2J» because a hexadecimal
    // escape would otherwise swallow the 2. The UTF-16 and UTF-32 samples pass their length
    // explicitly, since they contain null bytes at which the constructor from a plain C string
    // would stop. The name of 41 letters sits one past its limit, and 050 fails because JSON
    // admits no leading zeros.
    const std::vector<Caso> casos{
        {"", "termina donde se esperaba un valor"},
        {"[1, 2]", "no es un objeto"},
        {R"({"formato": "otro", "version": 1})", "«formato»"},
        {R"({"formato": "dalverin-diseno", "version": 2})", "versión 2"},
        {R"({"formato": "dalverin-diseno"})", "«version»"},
        {cabeza + R"("V1": 230, )" + uno + "}", "Falta el campo «f»"},
        {cabeza + R"("f": "50", "V1": 230, )" + uno + "}", "«f» no es un número"},
        {cabeza + R"("f": 50, "V1": -230, )" + uno + "}", "«V1» debe ser mayor que 0"},
        {cabeza + R"("f": 50, "V1": 230})", "Falta el campo «secundarios»"},
        {cabeza + R"("f": 50, "V1": 230, "secundarios": []})", "de 1 a 8"},
        {cabeza + R"("f": 50, "V1": 230, )" + nueve + "}", "tiene 9"},
        {cabeza + R"("f": 50, "V1": 230, "secundarios": [{"tipo": "puente", "V": 12, "I": 2}]})",
         "Falta el campo «Vcc» del secundario 1"},
        {cabeza + R"("f": 50, "V1": 230, "secundarios": [{"tipo": "trifasico", "V": 1, "I": 1}]})",
         "ca, puente, toma_central o media_onda"},
        {cabeza + R"("f": 50, "V1": 230, "secundarios": [{"tipo": "ca", "V": 12, "I": 0}]})",
         "«I» del secundario 1 debe ser mayor que 0"},
        {cabeza + R"("f": 50, "V1": 230, "secundarios": [{"nombre": ")" + std::string(41, 'x') +
             R"(", "tipo": "ca", "V": 1, "I": 1}]})",
         "pasa de 40 caracteres"},
        {cabeza +
             R"("f": 50, "V1": 230, "secundarios": [{"nombre": "a\nb", "tipo": "ca", "V": 1, "I": 1}]})",
         "«nombre» del secundario 1 tiene un carácter de control (U+000A) en la posición 2."},
        // C1, que una terminal también toma por órdenes, y los que reordenan el renglón: en el
        // texto de la hoja, en el JSON y en la terminal, el nombre se vería otro.
        {cabeza +
             "\"f\": 50, \"V1\": 230, \"secundarios\": [{\"tipo\": \"ca\", \"V\": 1, \"I\": 1}, "
             "{\"nombre\": \"ñu\xC2\x9B"
             "2J\", \"tipo\": \"ca\", \"V\": 1, \"I\": 1}]}",
         "«nombre» del secundario 2 tiene un carácter de control (U+009B) en la posición 3."},
        {cabeza +
             R"("f": 50, "V1": 230, "secundarios": [{"nombre": "\u202Eabc", "tipo": "ca", "V": 1, "I": 1}]})",
         "«nombre» del secundario 1 tiene un carácter que cambia la dirección del texto (U+202E) "
         "en la posición 1."},
        {cabeza +
             R"("f": 50, "V1": 230, "secundarios": [{"nombre": "ab\u2069", "tipo": "ca", "V": 1, "I": 1}]})",
         "(U+2069) en la posición 3."},
        {cabeza + R"("f": 50, "V1": 230, )" + uno + R"(, "clase": "Z"})", "«clase»"},
        {cabeza + R"("f": 50, "V1": 230, )" + uno + R"(, "ambiente": 95})", "«ambiente»"},
        {cabeza + R"("f": 1e999, "V1": 230, )" + uno + "}", "fuera de escala"},
        {cabeza + R"("f": 50, "f": 60, "V1": 230, )" + uno + "}", "«f» está repetido"},
        {cabeza + R"("f": 050, "V1": 230, )" + uno + "}", "no es JSON válido"},
        {"{\"formato\": \"dalverin-dise\xC3\"}", "UTF-8"},
        {"{\"formato\": \"\xED\xA0\x80\"}", "UTF-8"},
        {std::string(100, '[') + std::string(100, ']'), "anidados"},
        {R"({"formato": "dalverin-diseno", "version": 1)", "«,» o «}»"},
        // Lo que guarda un editor en UTF-16, con su marca o sin ella: se dice, en vez de un
        // error de JSON en la columna 2.
        {std::string("\xFF\xFE{\0\"\0", 6), "está en UTF-16 LE, no en UTF-8"},
        {std::string("\xFE\xFF\0{\0\"", 6), "está en UTF-16 BE, no en UTF-8"},
        {std::string("{\0\"\0f\0", 6), "está en UTF-16 LE, no en UTF-8"},
        {std::string("\0{\0\"\0f", 6), "está en UTF-16 BE, no en UTF-8"},
        {std::string("{\0\0\0", 4), "está en UTF-32 LE, no en UTF-8"},
    };
    for (const Caso& c : casos) {
        const LecturaDeDiseno l = LeerDiseno(c.texto);
        EXPECT_FALSE(l.diseno.has_value()) << c.texto;
        // Only a fragment is required, so the wording around it can change without touching the
        // table; the field and the reason cannot.
        EXPECT_NE(l.error.find(c.dice), std::string::npos)
            << c.texto << "\n  dice: " << l.error << "\n  y debía decir: " << c.dice;
    }
}

// Un texto del archivo en un mensaje: citado, cortado, y sin un carácter que mueva la
// terminal (el título, la pantalla) o finja otro renglón, cualquiera sea el campo que lo trae.
TEST(ArchivoDeDiseno, LosTextosDelArchivoSeCitanSinControles) {
    // A raw string, so the backslashes reach the reader as JSON escapes and it is the reader that
    // turns them into real control characters. Testing the undecoded text would prove nothing
    // about the messages.
    const std::string hostil = R"(\u001b]0;PWNED\u0007\u001b[2J\n\u009b\u202e)";
    // What the quote must look like after decoding: a control or direction character becomes its
    // code point in angle brackets, as \n becomes <U+000A>, while the printable characters between
    // them stay as they are.
    const std::string citado = "«<U+001B>]0;PWNED<U+0007><U+001B>[2J<U+000A><U+009B><U+202E>»";
    const std::string cabeza =
        R"({"formato": "dalverin-diseno", "version": 1, "f": 50, "V1": 230, )";
    const std::string uno = R"("secundarios": [{"tipo": "ca", "V": 12, "I": 2}])";
    struct Caso {
        const char* campo;
        std::string texto;
        std::string dice;
    };
    // The same text is sent through the fields whose messages quote the file, and also as a member
    // name: a repeated name is refused even when the reader does not know the member. The last
    // case checks the cut, where 100000 letters become LargoMaximoDeCita of them and an ellipsis.
    const std::vector<Caso> casos{
        {"tipo", cabeza + R"("secundarios": [{"tipo": ")" + hostil + R"(", "V": 1, "I": 1}]})",
         "El campo «tipo» del secundario 1 dice " + citado + ", que no es ningún tipo"},
        {"chapa", cabeza + uno + R"(, "chapa": ")" + hostil + R"("})",
         "El campo «chapa»: la chapa " + citado + " no existe"},
        {"acero", cabeza + uno + R"(, "acero": ")" + hostil + R"("})",
         "El campo «acero»: el acero " + citado + " no existe"},
        {"clase", cabeza + uno + R"(, "clase": ")" + hostil + R"("})",
         "El campo «clase»: la clase de aislamiento " + citado + " no existe"},
        {"alambre", cabeza + uno + R"(, "alambre": ")" + hostil + R"("})",
         "El campo «alambre»: el alambre " + citado + " no existe"},
        {"esmalte", cabeza + uno + R"(, "esmalte": ")" + hostil + R"("})",
         "El campo «esmalte»: el grado de esmalte " + citado + " no existe"},
        {"aislamiento", cabeza + uno + R"(, "aislamiento": ")" + hostil + R"("})",
         "El campo «aislamiento»: el aislamiento " + citado + " no existe"},
        {"un miembro repetido",
         cabeza + uno + R"(, ")" + hostil + R"(": 1, ")" + hostil + R"(": 2})",
         "el miembro " + citado + " está repetido"},
        {"un texto largo", cabeza + uno + R"(, "clase": ")" + std::string(100000, 'x') + R"("})",
         "la clase de aislamiento «" + std::string(LargoMaximoDeCita, 'x') + "…» no existe"},
    };
    for (const Caso& c : casos) {
        const LecturaDeDiseno l = LeerDiseno(c.texto);
        EXPECT_FALSE(l.diseno.has_value()) << c.campo;
        EXPECT_NE(l.error.find(c.dice), std::string::npos)
            << c.campo << "\n  dice: " << l.error << "\n  y debía decir: " << c.dice;
        // Walks the whole message by characters, not only the quoted part, so it must be valid
        // UTF-8 and hold no line break. The step is the length of the character just read, which
        // is why the assertion on it has to come first: without a character there is no length to
        // advance by.
        for (std::size_t i = 0; i < l.error.size();) {
            const auto caracter = LeerCaracterUtf8(l.error, i);
            ASSERT_TRUE(caracter.has_value()) << c.campo << ": " << l.error;
            EXPECT_FALSE(EsDeControl(caracter->punto) || CambiaLaDireccion(caracter->punto))
                << c.campo << ": " << NombreDelCaracter(caracter->punto) << " en " << l.error;
            i += caracter->largo;
        }
    }
}

// La marca de orden de bytes que muchos editores ponen al principio de un archivo UTF-8 no
// cambia nada, ni el lugar de un error.
TEST(ArchivoDeDiseno, LaMarcaDeOrdenDeBytesDeUtf8NoCuenta) {
    const std::string marca = "\xEF\xBB\xBF";
    const LecturaDeDiseno con = LeerDiseno(marca + Ejemplo);
    ASSERT_TRUE(con.diseno.has_value()) << con.error;
    EXPECT_EQ(*con.diseno, *LeerDiseno(Ejemplo).diseno);
    // Compares the complete messages, position included, so the mark must not be counted as a
    // character of the text.
    EXPECT_EQ(LeerDiseno(marca + "{\n  \"ñandú\": tru\n}").error,
              LeerDiseno("{\n  \"ñandú\": tru\n}").error);
    // Solo al principio: en otro lugar es un carácter que JSON no admite entre valores.
    EXPECT_FALSE(LeerDiseno("{" + marca + "}").diseno.has_value());
}

// El lector es lineal en el tamaño del archivo: el archivo más grande que se lee, con tantos
// miembros distintos como caben, se lee en mucho menos que el presupuesto, también en
// depuración, bajo AddressSanitizer y en una máquina cargada. Buscar cada miembro nuevo entre
// todos los anteriores tardaba 12 s con optimizaciones, y más de diez veces eso en depuración.
TEST(ArchivoDeDiseno, ElArchivoMasGrandeSeLeeEnTiempoLineal) {
    std::string texto = std::string(Ejemplo);
    // Drops the closing brace to leave the object open; it is put back after the loop.
    texto.pop_back();
    const std::string letras = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::size_t miembros = 0;
    for (std::size_t k = 0;; ++k) {
        // Writes k as three digits in base 62, so names do not repeat: 0 gives aaa, 63 gives abb.
        // A repeated name would be refused and spoil the measurement. There are 62³ = 238328 names
        // and a member takes 8 bytes, enough for about 1.9 MB; a larger size limit would need a
        // fourth letter.
        const std::string miembro = std::string(",\"") + letras[k / letras.size() / letras.size()] +
                                    letras[k / letras.size() % letras.size()] +
                                    letras[k % letras.size()] + "\":0";
        // The extra 1 keeps room for the closing brace, so the finished text reaches the limit at
        // most and is never refused for its size.
        if (texto.size() + miembro.size() + 1 > TamanoMaximoDeArchivo)
            break;
        texto += miembro;
        ++miembros;
    }
    texto += '}';
    // Guards the test itself: with few members even a quadratic search would finish within the
    // budget.
    ASSERT_GT(miembros, 100000U);
    // A steady clock, because an adjustment of the system time during the reading would falsify
    // the difference.
    const auto inicio = std::chrono::steady_clock::now();
    const LecturaDeDiseno l = LeerDiseno(texto);
    const std::chrono::duration<double> tardo = std::chrono::steady_clock::now() - inicio;
    ASSERT_TRUE(l.diseno.has_value()) << l.error;
    EXPECT_LT(tardo.count(), 10.0) << miembros << " miembros en " << texto.size() << " bytes";
}

TEST(ArchivoDeDiseno, UnoDeMasDeUnMegabyteNiSeLee) {
    std::string grande = std::string(Ejemplo);
    // Inserted just before the closing brace, as an unknown member that would otherwise be
    // ignored. The filler alone is as long as the limit, so the text is valid JSON and its size is
    // the only reason to refuse it.
    grande.insert(grande.size() - 1,
                  ", \"relleno\": \"" + std::string(TamanoMaximoDeArchivo, 'x') + "\"");
    const LecturaDeDiseno l = LeerDiseno(grande);
    EXPECT_FALSE(l.diseno.has_value());
    EXPECT_NE(l.error.find("bytes"), std::string::npos) << l.error;
}

TEST(ArchivoDeDiseno, LaPosicionDelErrorEsLaDelTexto) {
    // The position is where the bad word starts, counted in characters: two spaces, the seven
    // characters of the quoted name, the colon and a space put the t of «tru» in column 12.
    // Counting bytes would give 14, because ñ and ú take two each.
    const LecturaDeDiseno l = LeerDiseno("{\n  \"ñandú\": tru\n}");
    EXPECT_NE(l.error.find("renglón 2, columna 12"), std::string::npos) << l.error;
}

} // namespace
