#include "Aplicacion.h"
#include "Form1.h"
#include "Ventanas.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication aplicacion(argc, argv);
    PrepararAplicacion(aplicacion);
    auto* principal = new Form1;
    Ventanas::Centrar(*principal);
    principal->show();
    const int resultado = QApplication::exec();
    Ventanas::DestruirTodas();
    return resultado;
}
