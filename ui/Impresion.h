#pragma once

// Imprimir usa Qt Print Support, que el programa carga recién al imprimir, desde un módulo
// aparte (dalverin-impresion, ui/impresion/): enlazada al programa, cada arranque cargaría
// una biblioteca que casi nunca se usa. Sin el módulo (un Qt armado sin impresoras), el botón
// Imprimir no se muestra.

#include <QPalette>
#include <QString>

#include <functional>

class QPagedPaintDevice;
class QPainter;
class QTextDocument;
class QWidget;

// Si el módulo está donde el programa lo busca: junto a él o en su carpeta de bibliotecas. No
// lo carga.
bool HayImpresion();

// Abre el diálogo de impresión y, si se acepta, pinta en la impresora elegida. Da false si se
// canceló o si el módulo no se pudo cargar, y entonces error dice por qué (vacío si se canceló).
bool Imprimir(QWidget* padre, const QString& documento,
              const std::function<void(QPagedPaintDevice&)>& pintar, QString* error);

// El papel es blanco: una hoja impresa se pinta con esta paleta clara, sea cual sea la de la
// pantalla. Con la de un escritorio oscuro, el texto saldría blanco sobre el papel.
QPalette PaletaDePapel();

// Pinta el documento con la paleta del papel: drawContents toma la de la aplicación.
void PintarEnPapel(QPainter& pintor, const QTextDocument& documento);

// Las pruebas y el mono no corren desde la carpeta del programa: les dicen dónde está.
void UsarModuloDeImpresion(const QString& ruta);
