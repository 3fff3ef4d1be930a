#pragma once

#include "DisenoDeBobinados.h"
#include "Impresion.h"
#include "Numeros.h"
#include "Ventanas.h"

#include <QMap>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class Anunciador;
class DibujoDeBobinados;
class EleccionesDeComprobacion;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QPagedPaintDevice;
class QTableWidget;
class QTextEdit;

// El diseño de un transformador de varios bobinados: f, V1, de uno a ocho secundarios en una
// tabla y las elecciones de la comprobación. Cada cambio que se lee entero se calcula con
// CalcularBobinados y muestra el núcleo, cada secundario, la comprobación y el dibujo; un dato
// que no se lee queda escrito y su mensaje a la vista. El diseño se guarda y se abre en un
// archivo .dalverin, y se imprime en una hoja.
class VariosBobinados : public Ventanas::VentanaSecundaria {
public:
    VariosBobinados();

    // La primera vez que se abre desde Form1: sus cuatro datos como un secundario alterno, si
    // se leen como números; si no, un renglón vacío. El diseño queda sin cambios.
    void EmpezarCon(const Formato& formato, const QString& f, const QString& V1, const QString& V2,
                    const QString& I2);

    // Lee el archivo y muestra su diseño; si no sirve, lo dice en un mensaje, deja el diseño que
    // había y devuelve false. No pregunta por los cambios.
    bool AbrirArchivo(const QString& ruta);
    // Si hay cambios sin guardar, pregunta; devuelve si se puede seguir (guardados o no).
    bool PuedeDescartar();

    // El diseño de la tabla, si todos sus datos se leen.
    std::optional<DisenoDeBobinados> Diseno() const;
    bool Modificado() const { return isWindowModified(); }

    // Al terminar la aplicación, un diseño cambiado pregunta como al cerrar la ventana.
    bool PuedeTerminar() override { return PuedeDescartar(); }
    const QString& Archivo() const { return archivo_; }
    // El texto que muestra una cifra de los resultados, por su clave: la de JSON del núcleo y
    // de la comprobación ("P", "Ku"), o la del secundario tras su nombre ("Alta.Vcc_carga").
    QString CifraMostrada(const QString& clave) const { return mostradas_.value(clave); }
    // Lo que dice el renglón de estado: el primer dato que no se lee, o nada.
    QString Estado() const;

    // Una hoja A4 con los datos, los resultados, la comprobación y el dibujo, a la escala que
    // la hace entrar en una página: en la impresora, o en un QPdfWriter. Los datos son los del
    // diseño de los resultados; si una caja no se lee, la hoja lo dice.
    void ImprimirEn(QPagedPaintDevice& hoja);

    // El diálogo de archivos: guardar o abrir, con la ruta sugerida; vacío si se cancela. Las
    // pruebas lo reemplazan.
    using PedidoDeArchivo = std::function<QString(bool guardar, const QString& sugerida)>;
    static void PedirArchivosCon(PedidoDeArchivo pedido);

protected:
    void closeEvent(QCloseEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    void dragEnterEvent(QDragEnterEvent* evento) override;
    void dropEvent(QDropEvent* evento) override;

private:
    struct FilaDeSecundario {
        QComboBox* tipo = nullptr;
        QLineEdit* nombre = nullptr;
        QLineEdit* tension = nullptr;
        QLineEdit* corriente = nullptr;
        // En Linux un lector de pantalla nombra una lista por la etiqueta que la señala, no
        // por su nombre accesible: esta, oculta, la nombra dentro de la tabla.
        class QLabel* etiquetaDelTipo = nullptr;
    };

    void CrearBotonesDeArchivo(class QBoxLayout& disposicion);
    void CrearDatos(class QBoxLayout& disposicion);
    void CrearTabla(class QBoxLayout& disposicion);
    void CrearResultados(class QBoxLayout& disposicion);

    // Pone un renglón en ese lugar de la tabla, del que se corren los siguientes.
    void AgregarSecundario(const Secundario& secundario, std::size_t lugar);
    void QuitarFila(std::size_t k);
    void Agregar_Click();
    void Quitar_Click();
    // Devuelve el último renglón quitado, con lo escrito en él, a su lugar.
    void Deshacer_Click();
    void RenombrarFilas();
    void PonerDiseno(const DisenoDeBobinados& diseno);
    QString TextoDeCaja(double valor) const;

    // Lee la tabla: el primer mensaje de lo que no se lee, o vacío.
    QString Revisar(std::optional<DisenoDeBobinados>* diseno) const;
    void TrasEditar();
    void Recalcular();
    void ActualizarTitulo();

    // Lo que está a la vista es el diseño guardado en ruta, sin cambios.
    void QuedaGuardadoEn(const QString& ruta);
    bool Guardar_Click();
    void Abrir_Click();
    void Imprimir_Click();

    Formato formato_;
    QLineEdit* f_ = nullptr;
    QLineEdit* V1_ = nullptr;
    QLabel* tituloDeLaTabla_ = nullptr;
    QTableWidget* tabla_ = nullptr;
    std::vector<FilaDeSecundario> filas_;
    // Lo que Control+Z devuelve: cada renglón quitado, tal como estaba escrito.
    struct FilaQuitada {
        std::size_t lugar;
        int tipo;
        QString nombre, tension, corriente;
    };
    std::vector<FilaQuitada> quitadas_;
    QPushButton* agregar_ = nullptr;
    QPushButton* quitar_ = nullptr;
    QLabel* estado_ = nullptr;
    EleccionesDeComprobacion* elecciones_ = nullptr;
    QTextEdit* resultados_ = nullptr;
    DibujoDeBobinados* dibujo_ = nullptr;
    Anunciador* anunciador_ = nullptr;
    QString archivo_;
    // Los resultados a la vista: del diseño que se calculó, en HTML para la hoja impresa. Tras
    // escribir en una caja lo que no se lee, siguen siendo los del último diseño leído entero.
    std::optional<DisenoDeBobinados> calculado_;
    QStringList bloques_;
    QMap<QString, QString> mostradas_;
    QString cambio_; // la elección o el tipo que el usuario acaba de cambiar, para anunciarlo
    bool poniendo_ = false; // el programa escribe la tabla: no es un cambio del usuario
};
