#pragma once

// Si esta construcción imprime: Qt Print Support se halló (ui/CMakeLists.txt) y su Qt se
// configuró con impresoras. Sin ellas, el botón Imprimir no se muestra.
#ifdef DALVERIN_CON_IMPRESION
#include <QtPrintSupport/qtprintsupportglobal.h>
#if QT_CONFIG(printer)
#define DALVERIN_IMPRIME
#endif
#endif
