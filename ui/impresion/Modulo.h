#pragma once

// Lo que el programa y el módulo de impresión comparten: una función de C, que se busca por su
// nombre, para que el programa no enlace nada de Qt Print Support.

class QPagedPaintDevice;
class QString;
class QWidget;

// Abre el diálogo de impresión sobre padre, con el nombre del documento; si se acepta, llama a
// pintar con la impresora y dato, y da 1; si se cancela, 0.
using FuncionDeImpresion = int (*)(QWidget* padre, const QString* documento,
                                   void (*pintar)(QPagedPaintDevice*, void*), void* dato);
inline constexpr const char* NombreDeLaFuncion = "dalverin_imprimir";
