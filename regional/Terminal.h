#pragma once

#include <QString>

#include <cstdio>
#include <string_view>

// Escribe un texto en stdout o stderr. En una consola de Windows va en UTF-16: la consola
// muestra su página de códigos (la 850 en una instalación castellana), y los bytes UTF-8 de
// "á" o de "²" saldrían como basura. A un archivo, a una tubería o en Linux va en UTF-8.
// Devuelve false si no se pudo escribir todo, con errno puesto.
bool EscribirEnLaTerminal(std::FILE* destino, const QString& texto);

// Lo mismo con un texto que ya está en UTF-8: fuera de una consola de Windows va tal cual, sin
// pasar por UTF-16.
bool EscribirBytesEnLaTerminal(std::FILE* destino, std::string_view utf8);

// Si la salida es una consola de Windows; en otros sistemas, siempre false.
bool EsUnaConsola(std::FILE* destino);
