// Escribe, en JSON, lo que las pruebas de la página comparan y no deben escribir otra vez: los
// textos de los mensajes (también el del detalle sin diseño, el de varios bobinados sin datos y
// la pregunta antes de cerrarla con cambios sin guardar, con sus respuestas), los campos de la
// hoja en su orden, los cuatro datos y los diseños con que se prueba que el dibujo desborda si
// y solo si no cabe, cada uno con lo que dice de él la comprobación. Corre al construir; sus
// textos salen de donde los toma el cálculo.

#include "../DisenosDelDibujo.h"
#include "ArchivoDeDiseno.h"
#include "DatoDeBobinados.h"
#include "Detalle.h"
#include "DisenoDeBobinados.h"
#include "HojaTrafo.h"
#include "Mensajes.h"
#include "PartesDelDibujo.h"
#include "Plantilla.h"
#include "TextoDeBobinados.h"

#include <cstdio>
#include <string>

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "Uso: datos_de_las_pruebas <salida.json>\n");
        return 2;
    }
    using Plantilla::Cadena;
    std::string json = "{\n  \"mensajes\": {\n";
    json += "    \"vacias\": " + Cadena(MensajeCajasVacias) + ",\n";
    json += "    \"nulas\": " + Cadena(MensajeCajasNulas) + ",\n";
    json += "    \"potencia\": " + Cadena(MensajePotenciaExcedida) + ",\n";
    json += "    \"fueraDeTabla\": " + Cadena(MensajeFueraDeTabla) + ",\n";
    json += "    \"fueraDeRango\": " + Cadena(MensajeFueraDeRango) + ",\n";
    json += "    \"noNumericoPunto\": " + Cadena(MensajeNoNumerico(".")) + ",\n";
    json += "    \"noNumericoComa\": " + Cadena(MensajeNoNumerico(",")) + ",\n";
    json += "    \"sinDetalle\": " + Cadena(MensajeSinDetalle) + ",\n";
    json +=
        "    \"bobinadosInvalidos\": " + Cadena(MensajeDeFalla(FallaDeBobinados::DatoInvalido)) +
        ",\n";
    // Lo que dice de un dato de varios bobinados que no es mayor que 0, o que no cabe en un doble.
    json += "    \"datoNoPositivo\": " + Cadena(LeerDatoDeBobinados("0", {}).error) + ",\n";
    json += "    \"datoGrande\": " + Cadena(LeerDatoDeBobinados("1e400", {}).error) + ",\n";
    json += "    \"datoChico\": " + Cadena(LeerDatoDeBobinados("1e-400", {}).error) + ",\n";
    // La pregunta antes de cerrar un diseño sin guardar: nunca guardado, y bajado con el nombre
    // que la página le da.
    json += "    \"descartar\": " + Cadena(PreguntaAlDescartar("")) + ",\n";
    json += "    \"descartarBajado\": " +
            Cadena(PreguntaAlDescartar("diseno" + std::string(ExtensionDeArchivo))) + "\n  },\n";
    // Lo que dice la leyenda del dibujo de varios bobinados si no cabe o si no está a escala.
    json += "  \"leyendas\": {\"noCabe\": " + Cadena(LeyendaNoCabe) +
            ", \"noCabeCortado\": " + Cadena(LeyendaNoCabeCortado) +
            ", \"noAEscala\": " + Cadena(LeyendaNoAEscala) + "},\n";
    json += "  \"espesorMinimoPorCiento\": " + std::to_string(EspesorMinimoPorCiento) + ",\n";
    json += "  \"respuestasAlDescartar\": [" + Cadena(RespuestaGuardar) + ", " +
            Cadena(RespuestaNoGuardar) + ", " + Cadena(RespuestaCancelar) + "],\n";
    json += "  \"campos\": [";
    for (const CampoHoja& c : CamposHoja)
        json += std::string(&c == CamposHoja.data() ? "" : ", ") + Cadena(c.Nombre);
    json += "],\n  \"entradas\": [";
    for (const CampoDeHoja c : CamposDeDatos)
        json += std::string(c == CamposDeDatos.front() ? "" : ", ") + Cadena(CampoDe(c).Nombre);
    json += "],\n  \"disenosDelDibujo\": [";
    for (const DisenoDelDibujo& caso : DisenosDelDibujo) {
        const DisenoDeBobinados diseno = DisenoDe(caso);
        const ResultadoDeBobinados r = CalcularBobinados(diseno);
        json += std::string(&caso == DisenosDelDibujo.data() ? "\n    " : ",\n    ") +
                "{\"nombre\": " + Cadena(caso.nombre) +
                ", \"secundarios\": " + std::to_string(caso.secundarios) +
                ", \"corriente\": " + Cadena(Real64ATextoExacto(caso.corriente, Formato{})) +
                ", \"archivo\": " + Cadena(EscribirDiseno(diseno)) +
                ", \"cabe\": " + (r.comprobacion.ajuste.cabe ? "true" : "false") +
                ", \"cortado\": " + (caso.holgura == Holgura::NoCabePorMucho ? "true" : "false") +
                "}";
    }
    json += "\n  ]\n}\n";
    std::FILE* salida = std::fopen(argv[1], "wb");
    if (salida == nullptr)
        return 1;
    const bool escrito = std::fwrite(json.data(), 1, json.size(), salida) == json.size();
    return std::fclose(salida) == 0 && escrito ? 0 : 1;
}
