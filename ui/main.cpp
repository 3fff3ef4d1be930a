#include "Aplicacion.h"
#include "Ventanas.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication aplicacion(argc, argv);
    MostrarVentanaPrincipal(PrepararAplicacion(aplicacion));
    const int resultado = QApplication::exec();
    Ventanas::DestruirTodas();
    return resultado;
}
