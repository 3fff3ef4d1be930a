// Prueba del mono: arranca la aplicación de verdad, sin pantalla, y durante un número fijo de
// pasos hace cosas al azar con las ventanas que haya: pulsa botones, escribe en las cajas,
// elige de las listas, cierra ventanas y mueve el ratón sobre la ventana del autor. Responde
// los mensajes según llegan. Comprueba que ninguna ventana exista dos veces y que un cálculo
// nunca escriba las entradas; bajo ASan, además, que no haya fallos de memoria ni fugas.
//
// Uso: monkey [--pasos N] [--semilla S]. La semilla se imprime para repetir una corrida.

#include "Aplicacion.h"
#include "Buzon.h"
#include "Form1.h"
#include "Numeros.h"
#include "QtTexto.h"
#include "VariosBobinados.h"
#include "Ventanas.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <chrono>
#include <cstdio>
#include <map>
#include <random>
#include <vector>

namespace {

const char* const NombresDeVentanas[] = {
    "Form1", "Salirdeltrafo", "Ayuda123",      "AyudaSignificado", "AyudaFormulas",
    "Form2", "Form3",         "AutordelTrafo", "VariosBobinados"};

class Mono {
public:
    Mono(unsigned semilla, int pasos, Formato formato)
        : azar_(semilla), total_(pasos), formato_(std::move(formato)) {}

    int Correr() {
        const auto inicio = std::chrono::steady_clock::now();
        while (pasos_ < total_ && fallos_ == 0) {
            form_ = &MostrarVentanaPrincipal(formato_);
            // Un reloj da los pasos; otro responde los mensajes, que llegan dentro de un paso
            // (Qt no vuelve a disparar un reloj mientras corre su propia ranura).
            QTimer reloj;
            QObject::connect(&reloj, &QTimer::timeout, [this] { Paso(); });
            reloj.start(0);
            QTimer respuestas;
            QObject::connect(&respuestas, &QTimer::timeout, [this] { ResponderMensaje(); });
            respuestas.start(0);
            QApplication::exec();
            // Si, o el cuadro de cierre de Form1: ninguna ventana debe quedar a la vista.
            for (const QWidget* w : QApplication::topLevelWidgets())
                if (w->isVisible())
                    Fallo("queda visible " + w->objectName() + " al terminar");
            Ventanas::DestruirTodas();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            ++finales_;
        }
        const double segundos =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
        std::printf("Mono: %d pasos en %.1f s; %d finales de la aplicación, %d cálculos, "
                    "%d mensajes respondidos, %d fallos\n",
                    pasos_, segundos, finales_, calculos_, respondidos_, fallos_);
        return fallos_ == 0 ? 0 : 1;
    }

private:
    void Fallo(const QString& que) {
        ++fallos_;
        std::printf("FALLO en el paso %d: %s\n", pasos_, qPrintable(que));
    }

    int Al(int n) { return std::uniform_int_distribution<int>(0, n - 1)(azar_); }

    // Un mensaje se acepta; la pregunta por los cambios de Varios bobinados se responde con
    // cualquiera de sus botones, y el diálogo de impresión se cancela.
    void ResponderMensaje() {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* caja = qobject_cast<QMessageBox*>(modal)) {
            ++respondidos_;
            if (QAbstractButton* aceptar = caja->button(QMessageBox::Ok)) {
                aceptar->click();
                return;
            }
            const QList<QAbstractButton*> botones = caja->buttons();
            if (!botones.isEmpty())
                botones[Al(static_cast<int>(botones.size()))]->click();
        } else if (auto* dialogo = qobject_cast<QDialog*>(modal)) {
            ++respondidos_;
            dialogo->reject();
        }
    }

    void Paso() {
        if (form_.isNull() || !form_->isVisible())
            return; // la aplicación está terminando
        if (pasos_ >= total_ || fallos_ > 0) {
            Ventanas::TerminarAplicacion();
            return;
        }
        ++pasos_;
        switch (Al(12)) {
        case 0:
        case 1:
        case 2:
        case 3:
            PulsarBoton();
            break;
        case 4:
        case 5:
            Escribir();
            break;
        case 6:
            LlenarEntradas();
            break;
        case 7:
            CerrarVentana();
            break;
        case 8:
            // El detalle y Varios bobinados no tienen botón: se piden con su atajo, desde Form1.
            form_->activateWindow();
            QTest::keyClick(form_, Al(2) == 0 ? Qt::Key_F3 : Qt::Key_F4);
            break;
        case 9:
            ElegirDeUnaLista();
            break;
        default:
            MoverSobreElAutor();
            break;
        }
        ComprobarUnicas();
    }

    template <typename T> std::vector<T*> Visibles() {
        std::vector<T*> hallados;
        for (QWidget* ventana : QApplication::topLevelWidgets()) {
            if (!ventana->isVisible())
                continue;
            for (T* w : ventana->findChildren<T*>())
                if (w->isVisible() && w->isEnabled())
                    hallados.push_back(w);
        }
        return hallados;
    }

    void PulsarBoton() {
        const auto botones = Visibles<QPushButton>();
        if (botones.empty())
            return;
        QPushButton* boton =
            botones[static_cast<std::size_t>(Al(static_cast<int>(botones.size())))];
        const bool calcula = boton->objectName() == "Calcular" && boton->window() == form_;
        std::map<QString, QString> entradas;
        if (calcula) {
            ++calculos_;
            for (QLineEdit* caja : Entradas())
                entradas[caja->objectName()] = caja->text();
        }
        // Con el ratón o, con el foco en el botón, con Enter.
        if (Al(2) == 0) {
            QTest::mouseClick(boton, Qt::LeftButton);
        } else {
            boton->setFocus();
            QTest::keyClick(boton, Al(2) == 0 ? Qt::Key_Return : Qt::Key_Enter);
        }
        if (calcula && !form_.isNull())
            for (const auto& [nombre, texto] : entradas)
                if (form_->findChild<QLineEdit*>(nombre)->text() != texto)
                    Fallo("el cálculo escribió la entrada " + nombre);
    }

    // Casi siempre un número que el cálculo puede leer, para que también llegue a los
    // resultados y a la tabla.
    QString NumeroAlAzar() {
        QString texto = QString::number(Al(Al(2) == 0 ? 20 : 500));
        if (Al(2) == 0)
            texto += QString::fromStdString(formato_.Separador()) + QString::number(Al(1000));
        return texto;
    }

    QString TextoAlAzar() {
        static const QString alfabeto = QString::fromUtf8("0123456789012345.,+-Ee  xyzñá\t");
        const int largo = Al(20) == 0 ? 5000 + Al(20000) : Al(12);
        QString texto;
        texto.reserve(largo);
        for (int k = 0; k < largo; ++k)
            texto += alfabeto[Al(static_cast<int>(alfabeto.size()))];
        return texto;
    }

    void Escribir() {
        std::vector<QWidget*> cajas;
        for (QLineEdit* c : Visibles<QLineEdit>())
            cajas.push_back(c);
        for (QPlainTextEdit* c : Visibles<QPlainTextEdit>())
            cajas.push_back(c);
        if (cajas.empty())
            return;
        QWidget* caja = cajas[static_cast<std::size_t>(Al(static_cast<int>(cajas.size())))];
        auto* soloLectura = qobject_cast<QPlainTextEdit*>(caja);
        // Las cifras del detalle se leen y se copian, pero no se cambian.
        auto* cifra = qobject_cast<QLineEdit*>(caja);
        if (cifra != nullptr && !cifra->isReadOnly())
            cifra = nullptr;
        const QString antes = soloLectura != nullptr ? soloLectura->toPlainText()
                              : cifra != nullptr     ? cifra->text()
                                                     : QString();
        caja->setFocus();
        if (Al(3) == 0)
            QTest::keyClick(caja, Qt::Key_A, Qt::ControlModifier);
        const QString texto = soloLectura == nullptr && Al(3) != 0 ? NumeroAlAzar() : TextoAlAzar();
        if (soloLectura == nullptr && cifra == nullptr && Al(3) != 0)
            qobject_cast<QLineEdit*>(caja)->clear();
        if (texto.size() > 100) {
            // Los textos muy largos llegan pegados, como haría el usuario.
            QApplication::clipboard()->setText(texto);
            QTest::keyClick(caja, Qt::Key_V, Qt::ControlModifier);
        } else {
            for (const QChar c : texto) {
                // QTest solo traduce a teclas el ASCII; lo demás llega como texto.
                if (c.unicode() < 128)
                    QTest::keyClick(caja, c.toLatin1());
                else
                    QTest::sendKeyEvent(QTest::Click, caja, Qt::Key_unknown, QString(c),
                                        Qt::NoModifier);
            }
        }
        if ((soloLectura != nullptr && soloLectura->toPlainText() != antes) ||
            (cifra != nullptr && cifra->text() != antes))
            Fallo("cambió el texto de " + caja->window()->objectName());
    }

    // Una de las elecciones del detalle, con el teclado: la ventana vuelve a comprobar.
    void ElegirDeUnaLista() {
        const auto listas = Visibles<QComboBox>();
        if (listas.empty())
            return;
        QComboBox* lista = listas[static_cast<std::size_t>(Al(static_cast<int>(listas.size())))];
        lista->setFocus();
        QTest::keyClick(lista, Al(2) == 0 ? Qt::Key_Down : Qt::Key_Up);
    }

    // Las cuatro entradas a la vez, con números casi siempre legibles: así los cálculos
    // también llegan a los resultados y a la tabla.
    void LlenarEntradas() {
        for (QLineEdit* caja : Entradas()) {
            caja->clear();
            QTest::keyClicks(caja,
                             Al(8) == 0 ? QStringLiteral("-") + NumeroAlAzar() : NumeroAlAzar());
        }
    }

    void CerrarVentana() {
        std::vector<QWidget*> ventanas;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && (w != form_ || Al(10) == 0))
                ventanas.push_back(w);
        if (!ventanas.empty())
            ventanas[static_cast<std::size_t>(Al(static_cast<int>(ventanas.size())))]->close();
    }

    void MoverSobreElAutor() {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->objectName() == "AutordelTrafo" && w->isVisible() && w->windowHandle()) {
                for (int k = 0; k < 5; ++k)
                    QTest::mouseMove(w->windowHandle(), QPoint(Al(w->width()), Al(w->height())));
                return;
            }
        }
        PulsarPorNombre("Autor");
    }

    void PulsarPorNombre(const char* nombre) {
        if (auto* boton = form_->findChild<QPushButton*>(nombre))
            QTest::mouseClick(boton, Qt::LeftButton);
    }

    void ComprobarUnicas() {
        // Las ventanas cerradas se destruyen más tarde: se deja que ocurra antes de contar.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (const char* nombre : NombresDeVentanas) {
            int n = 0;
            for (const QWidget* w : QApplication::topLevelWidgets())
                n += w->objectName() == nombre ? 1 : 0;
            if (n > 1)
                Fallo(QString("hay %1 ventanas %2").arg(n).arg(nombre));
        }
    }

    // Las cajas de los datos de Form1, en el orden de la hoja.
    std::vector<QLineEdit*> Entradas() const {
        std::vector<QLineEdit*> cajas;
        for (const CampoDeHoja campo : CamposDeDatos)
            cajas.push_back(form_->findChild<QLineEdit*>(Q(CampoDe(campo).Nombre)));
        return cajas;
    }

    std::mt19937 azar_;
    int total_;
    Formato formato_;
    int pasos_ = 0;
    int finales_ = 0;
    int calculos_ = 0;
    int respondidos_ = 0;
    int fallos_ = 0;
    QPointer<Form1> form_;
};

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplicacion(argc, argv);
    const Formato formato = PrepararAplicacion(aplicacion);
#ifdef DALVERIN_IMPRESION_CONSTRUIDA
    UsarModuloDeImpresion(QStringLiteral(DALVERIN_IMPRESION_CONSTRUIDA));
#endif
    // Lo que el mono elige en el detalle no llega a las preferencias del usuario.
    const QTemporaryDir preferencias;
    for (const auto alcance : {QSettings::UserScope, QSettings::SystemScope})
        QSettings::setPath(QSettings::IniFormat, alcance, preferencias.path());

    int pasos = 2000;
    unsigned semilla = std::random_device{}();
    const QStringList argumentos = QCoreApplication::arguments();
    for (int k = 1; k + 1 < argumentos.size(); ++k) {
        if (argumentos[k] == "--pasos")
            pasos = argumentos[k + 1].toInt();
        else if (argumentos[k] == "--semilla")
            semilla = argumentos[k + 1].toUInt();
    }
    std::printf("Mono: semilla %u, %d pasos\n", semilla, pasos);
    std::fflush(stdout);

    // Los correos que se abrirían no llegan a ningún cliente de verdad, y los diálogos de
    // archivos de Varios bobinados se responden solos: una vez un archivo de una carpeta
    // temporal, otra vez cancelados.
    const Buzon buzon;
    const QTemporaryDir carpeta;
    VariosBobinados::PedirArchivosCon([&carpeta, veces = 0](bool, const QString&) mutable {
        return ++veces % 2 == 0 ? carpeta.filePath(QStringLiteral("mono.dalverin")) : QString();
    });
    return Mono(semilla, pasos, formato).Correr();
}
