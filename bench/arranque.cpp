// Mide el arranque: el tiempo desde que se lanzó el proceso (DALVERIN_LANZADO, en ns de
// CLOCK_REALTIME, lo pone quien lo lanza) hasta la primera pintura de la ventana, y el pico
// de memoria residente. Se compila dos veces: con Form1 y con un QWidget vacío.

#include <QApplication>
#include <QTimer>
#include <QWidget>

#if defined(ARRANQUE_FORM1)
#include "Aplicacion.h"
#include "Form1.h"
#endif

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

class PrimeraPintura : public QObject {
public:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (evento->type() == QEvent::Paint && !visto_) {
            visto_ = true;
            const auto ahora = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                   std::chrono::system_clock::now().time_since_epoch())
                                   .count();
            const char* lanzado = std::getenv("DALVERIN_LANZADO");
            const long long inicio = lanzado != nullptr ? std::atoll(lanzado) : ahora;
            rusage uso{};
            getrusage(RUSAGE_SELF, &uso);
            std::printf("%.3f %ld\n", static_cast<double>(ahora - inicio) / 1e6, uso.ru_maxrss);
            std::fflush(stdout);
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return QObject::eventFilter(objeto, evento);
    }

private:
    bool visto_ = false;
};

} // namespace

int main(int argc, char* argv[]) {
    QApplication aplicacion(argc, argv);
    PrimeraPintura filtro;
#if defined(ARRANQUE_FORM1)
    QWidget* ventana = &MostrarVentanaPrincipal(PrepararAplicacion(aplicacion));
#else
    auto* ventana = new QWidget;
    ventana->resize(600, 260);
    ventana->show();
#endif
    // La primera pintura llega después, desde el bucle de eventos.
    ventana->installEventFilter(&filtro);
    const int resultado = QApplication::exec();
    delete ventana;
    return resultado;
}
