// Hace las capturas de docs/: cada ventana como la ve el usuario. Uso: capturas <carpeta>.

#include "Aplicacion.h"
#include "Form1.h"
#include "Numeros.h"
#include "Salirdeltrafo.h"
#include "Ventanas.h"
#include "ayuda/AutordelTrafo.h"
#include "ayuda/Ayuda123.h"
#include "ayuda/VentanasDeTexto.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

void Guardar(QWidget& ventana, const QDir& carpeta, const QString& nombre) {
    QTest::qWait(50);
    ventana.grab().save(carpeta.filePath(nombre + ".png"));
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication aplicacion(argc, argv);
    PrepararAplicacion(aplicacion);
    FijarSeparadorDecimal(".");
    const QDir carpeta(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs"));

    Form1* form = &MostrarVentanaPrincipal();
    const std::pair<const char*, const char*> entradas[] = {
        {"Frecuencia", "50"}, {"Tension1", "220"}, {"Tension2", "12"}, {"Corriente2", "2"}};
    for (const auto& [caja, texto] : entradas)
        QTest::keyClicks(form->findChild<QLineEdit*>(caja), texto);
    QTest::mouseClick(form->findChild<QPushButton*>("Calcular"), Qt::LeftButton);
    Guardar(*form, carpeta, "form1");
    Guardar(Ventanas::Mostrar<Salirdeltrafo>(), carpeta, "salirdeltrafo");
    Guardar(Ventanas::Mostrar<Ayuda123>(), carpeta, "ayuda123");
    Guardar(Ventanas::Mostrar<AyudaSignificado>(), carpeta, "ayudasignificado");
    Guardar(Ventanas::Mostrar<AyudaFormulas>(), carpeta, "ayudaformulas");
    Guardar(Ventanas::Mostrar<Form2>(), carpeta, "form2");
    Guardar(Ventanas::Mostrar<Form3>(), carpeta, "form3");
    Guardar(Ventanas::Mostrar<AutordelTrafo>(), carpeta, "autordeltrafo");

    Ventanas::DestruirTodas();
    return 0;
}
