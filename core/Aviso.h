#pragma once

#include <string>
#include <string_view>
#include <vector>

// Sumidero de mensajes del cálculo: muestra un texto y vuelve cuando el usuario lo descarta.
class Aviso {
public:
    virtual ~Aviso() = default;
    virtual void Mostrar(std::string_view texto) = 0;
};

// Guarda los avisos en orden, en vez de mostrarlos, para quien los muestra después o de
// otra manera: la línea de órdenes, la página web y las pruebas.
class AvisoAnotado : public Aviso {
public:
    void Mostrar(std::string_view texto) override { textos.emplace_back(texto); }
    std::vector<std::string> textos;
};
