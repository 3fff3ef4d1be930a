// Mide el arranque: el tiempo desde que se lanzó el proceso (DALVERIN_LANZADO, en ns de
// CLOCK_REALTIME, lo pone quien lo lanza) hasta la primera pintura de la ventana, y el pico
// de memoria residente. Se compila dos veces: con Form1 y con el piso, una ventana del mismo
// tamaño con una etiqueta y una caja de texto en la letra de las ventanas. Una ventana vacía
// no sirve de piso: sin texto que dibujar no carga fontconfig, que cuesta unos 25 ms. Y el
// piso usa la letra de las ventanas porque la primera caja de texto carga, además, la letra
// de la aplicación: con otra letra, el piso cargaría una sola y Form1 dos.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QWidget>

#include "Ventanas.h"

#if defined(ARRANQUE_FORM1)
#include "Aplicacion.h"
#include "Form1.h"
#endif

#if defined(_WIN32)
#include <windows.h>

#include <psapi.h>
#else
#include <sys/resource.h>
#endif

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

// El pico de memoria residente del proceso, en KiB.
long PicoDeMemoria() {
#if defined(_WIN32)
    PROCESS_MEMORY_COUNTERS contadores{};
    GetProcessMemoryInfo(GetCurrentProcess(), &contadores, sizeof contadores);
    return static_cast<long>(contadores.PeakWorkingSetSize / 1024);
#else
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    return uso.ru_maxrss;
#endif
}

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
            std::printf("%.3f %ld\n", static_cast<double>(ahora - inicio) / 1e6, PicoDeMemoria());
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
    ventana->setFont(Ventanas::LetraDeLasVentanas());
    ventana->resize(600, 260);
    (new QLabel(QStringLiteral("f :"), ventana))->move(16, 16);
    (new QLineEdit(ventana))->setGeometry(32, 16, 57, 21);
    ventana->show();
#endif
    // La primera pintura llega después, desde el bucle de eventos.
    ventana->installEventFilter(&filtro);
    const int resultado = QApplication::exec();
    delete ventana;
    return resultado;
}
