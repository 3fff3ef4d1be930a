/*
 * Answers terminal requests before any QApplication exists; otherwise it runs the windowed
 * program.
 */
#include "Aplicacion.h"
#include "Form1.h"
#include "Ventanas.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    if (const auto estado = ResponderEnLaTerminal(argc, argv))
        return *estado;
    QApplication aplicacion(argc, argv);
    AbrirLoPedido(MostrarVentanaPrincipal(PrepararAplicacion(aplicacion)),
                  QApplication::arguments());
    const int resultado = QApplication::exec();
    // Widgets must be destroyed while aplicacion is still alive.
    Ventanas::DestruirTodas();
    return resultado;
}
