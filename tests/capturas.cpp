// Hace las capturas de docs/: cada ventana como la ve el usuario. Uso: capturas <carpeta>.

#include "Aplicacion.h"
#include "Form1.h"
#include "Numeros.h"
#include "QtTexto.h"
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

#include <array>

namespace {

void Guardar(QWidget& ventana, const QDir& carpeta, const QString& nombre) {
    QTest::qWait(50);
    ventana.grab().save(carpeta.filePath(nombre + ".png"));
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication aplicacion(argc, argv);
    PrepararAplicacion(aplicacion);
    const QDir carpeta(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs"));

    // Con punto decimal en toda configuración regional, para que las capturas no cambien.
    Form1* form = &MostrarVentanaPrincipal(Formato{});
    const std::array<const char*, CamposDeDatos.size()> ejemploTipico{"50", "220", "12", "2"};
    for (std::size_t k = 0; k < ejemploTipico.size(); ++k)
        QTest::keyClicks(form->findChild<QLineEdit*>(Q(CampoDe(CamposDeDatos[k]).Nombre)),
                         ejemploTipico[k]);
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
