#include "ArchivoDeDiseno.h"

#include "Escritura.h"
#include "Json.h"
#include "Utf8.h"

#include <fmt/compile.h>

#include <cmath>

namespace {

// Dónde está un campo, para el mensaje: "«f»" o "«Vcc» del secundario 2".
std::string Lugar(std::string_view campo, std::size_t secundario) {
    std::string lugar = "«";
    lugar += campo;
    lugar += "»";
    if (secundario > 0)
        lugar += fmt::format(FMT_COMPILE(" del secundario {}"), secundario);
    return lugar;
}

// Un número del archivo, como lo escribe el archivo: con fmt::format, {fmt} escribiría el
// doble también hacia un std::string, y el WebAssembly llevaría esa escritura dos veces.
std::string ComoEnElArchivo(double valor) {
    std::string texto;
    AgregarNumeroJson(texto, valor);
    return texto;
}

// Cada lectura deja el error en error_ y devuelve nullopt; la primera falla manda.
class LectorDeDiseno {
public:
    std::string error;

    const ValorDeJson* Requerido(const ObjetoDeJson& o, std::string_view campo, std::size_t sec) {
        const ValorDeJson* v = Miembro(o, campo);
        if (v == nullptr)
            Fallar("Falta el campo " + Lugar(campo, sec) + ".");
        return v;
    }

    std::optional<double> Positivo(const ObjetoDeJson& o, std::string_view campo, std::size_t sec) {
        const ValorDeJson* v = Requerido(o, campo, sec);
        if (v == nullptr)
            return std::nullopt;
        const double* x = v->Numero();
        if (x == nullptr) {
            Fallar("El campo " + Lugar(campo, sec) + " no es un número.");
            return std::nullopt;
        }
        if (!(*x > 0)) {
            Fallar("El campo " + Lugar(campo, sec) + " debe ser mayor que 0.");
            return std::nullopt;
        }
        return *x;
    }

    const std::string* Texto(const ObjetoDeJson& o, std::string_view campo, std::size_t sec) {
        const ValorDeJson* v = Miembro(o, campo);
        if (v == nullptr)
            return nullptr;
        const std::string* t = v->Texto();
        if (t == nullptr)
            Fallar("El campo " + Lugar(campo, sec) + " no es un texto.");
        return t;
    }

    void Fallar(std::string mensaje) {
        if (error.empty())
            error = std::move(mensaje);
    }
};

std::optional<Secundario> LeerSecundario(LectorDeDiseno& l, const ValorDeJson& valor,
                                         std::size_t numero) {
    const ObjetoDeJson* o = valor.Objeto();
    if (o == nullptr) {
        l.Fallar(fmt::format(FMT_COMPILE("El secundario {} no es un objeto."), numero));
        return std::nullopt;
    }
    Secundario s;
    if (const std::string* nombre = l.Texto(*o, "nombre", numero)) {
        if (const auto problema = ProblemaDelNombre(*nombre)) {
            l.Fallar("El campo " + Lugar("nombre", numero) + " " + *problema + ".");
            return std::nullopt;
        }
        s.nombre = *nombre;
    }
    if (!l.error.empty())
        return std::nullopt;
    if (l.Requerido(*o, "tipo", numero) == nullptr)
        return std::nullopt;
    const std::string* tipo = l.Texto(*o, "tipo", numero);
    if (tipo == nullptr)
        return std::nullopt;
    const FilaTipoDeSecundario* fila = nullptr;
    std::string validos;
    for (const FilaTipoDeSecundario& f : TiposDeSecundario) {
        if (f.Nombre == *tipo)
            fila = &f;
        if (!validos.empty())
            validos += f.Nombre == TiposDeSecundario.back().Nombre ? " o " : ", ";
        validos += f.Nombre;
    }
    if (fila == nullptr) {
        l.Fallar("El campo " + Lugar("tipo", numero) + " dice " + ValorCitado(*tipo) +
                 ", que no es ningún tipo; los tipos son " + validos + ".");
        return std::nullopt;
    }
    s.tipo = fila->Tipo;
    const auto tension = l.Positivo(*o, fila->Rectificado ? "Vcc" : "V", numero);
    if (!tension)
        return std::nullopt;
    const auto corriente = l.Positivo(*o, fila->Rectificado ? "Icc" : "I", numero);
    if (!corriente)
        return std::nullopt;
    s.tension = *tension;
    s.corriente = *corriente;
    return s;
}

// El ambiente y el grado del esmalte se escriben como números; el grado también se lee de un
// texto, "1" o "2".
bool EsNumerica(const OpcionDeEleccion& opcion) {
    return opcion.Nombre == "ambiente" || opcion.Nombre == "esmalte";
}

// Una elección por su texto, como la da la línea de órdenes; el ambiente es un número.
bool LeerElecciones(LectorDeDiseno& l, const ObjetoDeJson& o, Eleccion& eleccion) {
    for (const OpcionDeEleccion& opcion : OpcionesDeEleccion) {
        const ValorDeJson* v = Miembro(o, opcion.Nombre);
        if (v == nullptr)
            continue;
        std::string texto;
        if (const double* x = v->Numero(); x != nullptr && EsNumerica(opcion)) {
            texto = ComoEnElArchivo(*x);
        } else if (const std::string* t = v->Texto(); t != nullptr && opcion.Nombre != "ambiente") {
            texto = *t;
        } else {
            l.Fallar("El campo " + Lugar(opcion.Nombre, 0) +
                     (EsNumerica(opcion) ? " no es un número." : " no es un texto."));
            return false;
        }
        if (auto error = opcion.Elegir(texto, Formato{}, eleccion)) {
            // El mensaje sigue tras los dos puntos: su primera letra, en minúscula.
            if (!error->empty() && (*error)[0] >= 'A' && (*error)[0] <= 'Z')
                (*error)[0] = static_cast<char>((*error)[0] - 'A' + 'a');
            l.Fallar("El campo " + Lugar(opcion.Nombre, 0) + ": " + *error);
            return false;
        }
    }
    return true;
}

} // namespace

LecturaDeDiseno LeerDiseno(std::string_view texto) {
    if (texto.size() > TamanoMaximoDeArchivo)
        return {std::nullopt,
                fmt::format(FMT_COMPILE("El archivo pasa de {} bytes: no es un diseño."),
                            TamanoMaximoDeArchivo)};
    LecturaDeJson json = LeerJson(texto);
    if (!json.valor)
        return {std::nullopt, std::move(json.error)};
    const ObjetoDeJson* raiz = json.valor->Objeto();
    if (raiz == nullptr)
        return {std::nullopt, "El archivo no es un diseño: su JSON no es un objeto."};

    LectorDeDiseno l;
    const std::string* formato = l.Texto(*raiz, "formato", 0);
    if (formato == nullptr || *formato != FormatoDeArchivo)
        return {std::nullopt, "El archivo no es un diseño: su campo «formato» no dice «" +
                                  std::string(FormatoDeArchivo) + "»."};
    const ValorDeJson* version = Miembro(*raiz, "version");
    if (version == nullptr || version->Numero() == nullptr)
        return {std::nullopt, "Falta el campo «version», o no es un número."};
    if (*version->Numero() != VersionDeArchivo)
        return {std::nullopt,
                fmt::format(
                    FMT_COMPILE("El diseño es de la versión {} del formato, y este programa lee "
                                "la {}."),
                    ComoEnElArchivo(*version->Numero()), VersionDeArchivo)};

    DisenoDeBobinados d;
    const auto f = l.Positivo(*raiz, "f", 0);
    const auto V1 = f ? l.Positivo(*raiz, "V1", 0) : std::nullopt;
    if (!V1)
        return {std::nullopt, std::move(l.error)};
    d.f = *f;
    d.V1 = *V1;

    const ValorDeJson* secundarios = l.Requerido(*raiz, "secundarios", 0);
    if (secundarios == nullptr)
        return {std::nullopt, std::move(l.error)};
    const ListaDeJson* lista = secundarios->Lista();
    if (lista == nullptr)
        return {std::nullopt, "El campo «secundarios» no es una lista."};
    if (lista->empty() || lista->size() > SecundariosMaximos)
        return {std::nullopt,
                fmt::format(
                    FMT_COMPILE("El campo «secundarios» tiene {}, y un diseño lleva de 1 a {}."),
                    lista->size(), SecundariosMaximos)};
    for (std::size_t k = 0; k < lista->size(); ++k) {
        auto s = LeerSecundario(l, (*lista)[k], k + 1);
        if (!s)
            return {std::nullopt, std::move(l.error)};
        d.secundarios.push_back(std::move(*s));
    }
    if (!LeerElecciones(l, *raiz, d.eleccion))
        return {std::nullopt, std::move(l.error)};
    return {std::move(d), {}};
}

std::string EscribirDiseno(const DisenoDeBobinados& d) {
    std::string s = "{\n  \"formato\": ";
    AgregarTextoJson(s, FormatoDeArchivo);
    s += ",\n  \"version\": ";
    AgregarNumeroJson(s, VersionDeArchivo);
    s += ",\n  \"f\": ";
    AgregarNumeroJson(s, d.f);
    s += ",\n  \"V1\": ";
    AgregarNumeroJson(s, d.V1);
    s += ",\n  \"secundarios\": [";
    for (std::size_t k = 0; k < d.secundarios.size(); ++k) {
        const Secundario& sec = d.secundarios[k];
        const FilaTipoDeSecundario& tipo = FilaDe(sec.tipo);
        s += k == 0 ? "\n    {\"nombre\": " : ",\n    {\"nombre\": ";
        AgregarTextoJson(s, sec.nombre);
        s += ", \"tipo\": ";
        AgregarTextoJson(s, tipo.Nombre);
        s += tipo.Rectificado ? ", \"Vcc\": " : ", \"V\": ";
        AgregarNumeroJson(s, sec.tension);
        s += tipo.Rectificado ? ", \"Icc\": " : ", \"I\": ";
        AgregarNumeroJson(s, sec.corriente);
        s += '}';
    }
    s += "\n  ]";
    for (const OpcionDeEleccion& opcion : OpcionesDeEleccion) {
        s += ",\n  ";
        AgregarTextoJson(s, opcion.Nombre);
        s += ": ";
        if (opcion.Nombre == "ambiente")
            AgregarNumeroJson(s, d.eleccion.ambiente);
        else if (opcion.Nombre == "esmalte")
            s += opcion.Escribir(d.eleccion, Formato{});
        else
            AgregarTextoJson(s, opcion.Escribir(d.eleccion, Formato{}));
    }
    s += "\n}\n";
    return s;
}

std::string PreguntaAlDescartar(std::string_view archivo) {
    std::string pregunta = "El diseño";
    if (!archivo.empty()) {
        pregunta += ' ';
        pregunta += archivo;
    }
    return pregunta + " tiene cambios sin guardar. ¿Guardarlos?";
}
