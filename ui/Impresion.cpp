/*
 * Locates the printing module on disk, loads it on the first print and hands the job to a function
 * resolved by name. HayImpresion and Imprimir use the same search, so a button shown by the first
 * leads to the path the second loads. The caller's painting function crosses into the module as an
 * untyped pointer that Pintar turns back into a call.
 */
#include "Impresion.h"

#include "impresion/Modulo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace {

QString& ModuloElegido() {
    static QString ruta;
    return ruta;
}

QString RutaDelModulo() {
    // A path chosen by UsarModuloDeImpresion replaces the search: if nothing exists there, the
    // result is empty and the program's folders are not tried.
    if (!ModuloElegido().isEmpty())
        return QFileInfo::exists(ModuloElegido()) ? ModuloElegido() : QString();
    const QDir programa(QCoreApplication::applicationDirPath());
    for (const QString& carpeta :
         {QStringLiteral("."), QStringLiteral(DALVERIN_CARPETA_DE_MODULOS)}) {
        // absoluteFilePath leaves an already absolute path as it is, so the modules folder may be
        // relative to the program or absolute.
        const QString ruta =
            programa.absoluteFilePath(carpeta + QStringLiteral("/" DALVERIN_MODULO_DE_IMPRESION));
        if (QFileInfo::exists(ruta))
            return QDir::cleanPath(ruta);
    }
    return {};
}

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
    auto imprimir = reinterpret_cast<FuncionDeImpresion>(modulo.resolve(NombreDeLaFuncion));
    if (imprimir == nullptr)
        return falla(modulo.errorString());
    // The module takes a plain void*, hence the casts; Pintar restores the const type.
    return imprimir(padre, &documento, &Pintar,
                    const_cast<void*>(static_cast<const void*>(&pintar))) != 0;
}

void UsarModuloDeImpresion(const QString& ruta) { ModuloElegido() = ruta; }
