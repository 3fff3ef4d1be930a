#include "Aplicacion.h"
#include "Ventanas.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    if (const auto estado = ResponderEnLaTerminal(argc, argv))
        return *estado;
    QApplication aplicacion(argc, argv);
    MostrarVentanaPrincipal(PrepararAplicacion(aplicacion));
    const int resultado = QApplication::exec();
    Ventanas::DestruirTodas();
    return resultado;
}
