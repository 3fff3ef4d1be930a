/*
 * Printing sits in a separate library that is found and loaded at run time; Imprimir resolves one
 * function in it and hands over the document name and the painting callback. The path stored by
 * UsarModuloDeImpresion is shared state: it steers both HayImpresion and the first load. After a
 * successful load no search is made again, so a later path changes only what HayImpresion answers.
 * The palette functions don't need the library.
 */
#include "Impresion.h"

#include "impresion/Modulo.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QPainter>
#include <QTextDocument>

namespace {

QString& ModuloElegido() {
    static QString ruta;
    return ruta;
}

QString RutaDelModulo() {
    // A chosen path wins outright: if nothing exists there the result is empty, with no fallback
    // to the program's folders.
    if (!ModuloElegido().isEmpty())
        return QFileInfo::exists(ModuloElegido()) ? ModuloElegido() : QString();
    const QDir programa(QCoreApplication::applicationDirPath());
    // The program's own folder comes first, so a copy there hides one in the library folder.
    for (const QString& carpeta :
         {QStringLiteral("."), QStringLiteral(DALVERIN_CARPETA_DE_MODULOS)}) {
        const QString ruta =
            programa.absoluteFilePath(carpeta + QStringLiteral("/" DALVERIN_MODULO_DE_IMPRESION));
        if (QFileInfo::exists(ruta))
            return QDir::cleanPath(ruta);
    }
    return {};
}

// A std::function can't travel as a plain function pointer, so its address arrives in dato and is
// cast back here.
void Pintar(QPagedPaintDevice* dispositivo, void* dato) {
    (*static_cast<const std::function<void(QPagedPaintDevice&)>*>(dato))(*dispositivo);
}

} // namespace

bool HayImpresion() { return !RutaDelModulo().isEmpty(); }

bool Imprimir(QWidget* padre, const QString& documento,
              const std::function<void(QPagedPaintDevice&)>& pintar, QString* error) {
    error->clear();
    const auto falla = [&](const QString& porque) {
        *error = QStringLiteral("No se pudo cargar la impresión (%1): %2")
                     .arg(QStringLiteral(DALVERIN_MODULO_DE_IMPRESION), porque);
        return false;
    };
    // Una vez cargado, queda: el diálogo y la impresora son suyos.
    static QLibrary modulo;
    if (!modulo.isLoaded()) {
        const QString ruta = RutaDelModulo();
        if (ruta.isEmpty())
            return falla(QStringLiteral("no está junto al programa."));
        modulo.setFileName(ruta);
        if (!modulo.load())
            return falla(modulo.errorString());
    }
    // If the symbol is missing the library stays loaded, and the next call comes straight here.
    auto imprimir = reinterpret_cast<FuncionDeImpresion>(modulo.resolve(NombreDeLaFuncion));
    if (imprimir == nullptr)
        return falla(modulo.errorString());
    return imprimir(padre, &documento, &Pintar,
                    const_cast<void*>(static_cast<const void*>(&pintar))) != 0;
}

QPalette PaletaDePapel() {
    const QColor papel(Qt::white), tinta(Qt::black);
    QPalette paleta(papel);
    // QPalette keeps separate colours per group; filling all three makes the output independent of
    // the current one.
    for (const auto grupo : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        paleta.setColor(grupo, QPalette::Window, papel);
        paleta.setColor(grupo, QPalette::Base, papel);
        paleta.setColor(grupo, QPalette::WindowText, tinta);
        paleta.setColor(grupo, QPalette::Text, tinta);
        paleta.setColor(grupo, QPalette::Mid, QColor(160, 160, 160));
        // El azul de selección de un escritorio claro: el primario del dibujo lo toma.
        paleta.setColor(grupo, QPalette::Highlight, QColor(48, 140, 198));
        paleta.setColor(grupo, QPalette::HighlightedText, papel);
        paleta.setColor(grupo, QPalette::Link, QColor(0, 0, 160));
    }
    return paleta;
}

void PintarEnPapel(QPainter& pintor, const QTextDocument& documento) {
    // No clip is set, so the whole document is drawn from the painter's current origin.
    QAbstractTextDocumentLayout::PaintContext contexto;
    contexto.palette = PaletaDePapel();
    documento.documentLayout()->draw(&pintor, contexto);
}

void UsarModuloDeImpresion(const QString& ruta) { ModuloElegido() = ruta; }
