// Hace las capturas de docs/: cada ventana como la ve el usuario.
// Uso: capturas [--puntos N] [--oscuro] [carpeta]. --puntos pone la letra del escritorio en N
// puntos antes de crear las ventanas, como lo haría un tema; --oscuro, Fusion con una paleta
// oscura.

#include "Aplicacion.h"
#include "DetalleDelDiseno.h"
#include "Form1.h"
#include "Numeros.h"
#include "QtTexto.h"
#include "Salirdeltrafo.h"
#include "VariosBobinados.h"
#include "Ventanas.h"
#include "ayuda/AutordelTrafo.h"
#include "ayuda/Ayuda123.h"
#include "ayuda/VentanasDeTexto.h"
#include "ventanas/PaletaOscura.h"

#include <QAction>
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QStyleFactory>
#include <QTemporaryDir>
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
    // Las capturas muestran las elecciones de omisión, no las que recuerde quien las hace.
    const QTemporaryDir preferencias;
    for (const auto alcance : {QSettings::UserScope, QSettings::SystemScope})
        QSettings::setPath(QSettings::IniFormat, alcance, preferencias.path());

    QCommandLineParser opciones;
    const QCommandLineOption puntos(QStringLiteral("puntos"),
                                    QStringLiteral("Letra del escritorio en N puntos."),
                                    QStringLiteral("N"));
    const QCommandLineOption oscuro(QStringLiteral("oscuro"),
                                    QStringLiteral("Fusion con una paleta oscura."));
    opciones.addOptions({puntos, oscuro});
    opciones.addPositionalArgument(QStringLiteral("carpeta"), QStringLiteral("Destino."));
    opciones.process(aplicacion);
    if (opciones.isSet(puntos)) {
        QFont letra = QApplication::font();
        letra.setPointSizeF(opciones.value(puntos).toDouble());
        QApplication::setFont(letra);
    }
    if (opciones.isSet(oscuro)) {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QApplication::setPalette(PaletaOscura());
    }
    const QStringList resto = opciones.positionalArguments();
    const QDir carpeta(resto.isEmpty() ? QStringLiteral("docs") : resto.front());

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
    // El detalle del ejemplo típico, pedido desde Form1 como con su atajo.
    for (QAction* accion : form->actions())
        accion->trigger();
    Guardar(Ventanas::Mostrar<DetalleDelDiseno>(), carpeta, "detalledeldiseno");
    // Y su hoja de bobinado, al pie de las cifras.
    auto& detalle = Ventanas::Mostrar<DetalleDelDiseno>();
    if (auto* cifras = detalle.findChild<QScrollArea*>(QStringLiteral("Cifras")))
        cifras->ensureWidgetVisible(detalle.findChild<QWidget*>(QStringLiteral("HojaDeBobinado")));
    Guardar(detalle, carpeta, "hojadebobinado");
    // Varios bobinados con el ejemplo de tres secundarios, abierto de su archivo.
    const QTemporaryDir temporal;
    const QString ejemplo = temporal.filePath(QStringLiteral("ejemplo.dalverin"));
    QFile archivo(ejemplo);
    if (!archivo.open(QIODevice::WriteOnly) ||
        archivo.write(R"({"formato": "dalverin-diseno", "version": 1, "f": 50, "V1": 230,
 "secundarios": [{"nombre": "Filamentos", "tipo": "ca", "V": 6.3, "I": 3},
                 {"nombre": "Alta", "tipo": "puente", "Vcc": 300, "Icc": 0.1},
                 {"nombre": "Baja", "tipo": "toma_central", "Vcc": 15, "Icc": 1}],
 "chapa": "medida", "acero": "desconocido", "clase": "A", "ambiente": 40})") < 0)
        return 1;
    archivo.close();
    VariosBobinados& varios = Ventanas::Mostrar<VariosBobinados>();
    if (!varios.AbrirArchivo(ejemplo))
        return 1;
    // La pantalla sin cabeza es chica: la captura muestra la ventana entera, como en 1366×768.
    varios.resize(1100, 620);
    Guardar(varios, carpeta, "variosbobinados");

    Ventanas::DestruirTodas();
    return 0;
}
