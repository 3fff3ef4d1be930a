#pragma once

#include <QString>

#include <cstdio>

// Escribe un texto en stdout o stderr. En una consola de Windows va en UTF-16: la consola
// muestra su página de códigos (la 850 en una instalación castellana), y los bytes UTF-8 de
// "á" o de "²" saldrían como basura. A un archivo, a una tubería o en Linux va en UTF-8.
// Devuelve false si no se pudo escribir todo, con errno puesto.
bool EscribirEnLaTerminal(std::FILE* destino, const QString& texto);
