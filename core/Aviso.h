#pragma once

#include "HojaTrafo.h"

#include <string>
#include <string_view>
#include <vector>

// Por qué el cálculo avisa: lo sabe donde levanta el aviso, y quien lo muestra no tiene que
// adivinarlo del texto.
enum class CausaDeAviso {
    CajasVacias,
    NoNumerico,
    CajasNulas,
    FueraDeRango,
    PotenciaExcedida,
    FueraDeTabla,
};

// Un aviso del cálculo: su causa, el texto que ve el usuario y los campos de la hoja que lo
// causaron, en el orden de CamposHoja (ninguno si fueron los resultados).
struct AvisoDelCalculo {
    CausaDeAviso causa;
    std::string texto;
    std::vector<CampoDeHoja> campos;

    bool operator==(const AvisoDelCalculo&) const = default;
};

// Sumidero de mensajes del cálculo: muestra un texto y vuelve cuando el usuario lo descarta.
class Aviso {
public:
    virtual ~Aviso() = default;
    virtual void Mostrar(std::string_view texto) = 0;
    // El cálculo avisa por aquí; quien solo muestra el texto no necesita más.
    virtual void Avisar(const AvisoDelCalculo& aviso) { Mostrar(aviso.texto); }
};

// Guarda los avisos en orden, en vez de mostrarlos, para quien los muestra después o de
// otra manera: la línea de órdenes, la página web y las pruebas.
class AvisoAnotado : public Aviso {
public:
    void Mostrar(std::string_view texto) override { textos.emplace_back(texto); }
    void Avisar(const AvisoDelCalculo& aviso) override {
        Mostrar(aviso.texto);
        avisos.push_back(aviso);
    }
    std::vector<std::string> textos;
    std::vector<AvisoDelCalculo> avisos; // los del cálculo, con su causa
};
