#pragma once

#include <string_view>

// Sumidero de mensajes del cálculo: muestra un texto y vuelve cuando el usuario lo descarta.
class Aviso {
public:
    virtual ~Aviso() = default;
    virtual void Mostrar(std::string_view texto) = 0;
};
