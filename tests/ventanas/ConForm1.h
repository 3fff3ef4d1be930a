#pragma once

#include "Aplicacion.h"
#include "Form1.h"
#include "PruebasVentanas.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// Form1 a la vista y activa, y lo que hace con ella el usuario: un clic en una caja, borrar lo
// que hubiera y teclear; los cuatro datos; pulsar un botón.
class ConForm1 : public ConVentanas {
protected:
    void SetUp() override {
        form = &MostrarVentanaPrincipal(FormatoDelUsuario());
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    }

    QLineEdit* Caja(const char* nombre) { return Hijo<QLineEdit>(form, QString::fromUtf8(nombre)); }
    QPushButton* Boton(const char* nombre) { return Hijo<QPushButton>(form, nombre); }

    void Teclear(const char* caja, const QString& texto) {
        QLineEdit* e = Caja(caja);
        QTest::mouseClick(e, Qt::LeftButton);
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Delete);
        QTest::keyClicks(e, texto);
    }
    void Entradas(const QString& f, const QString& v1, const QString& v2, const QString& i2) {
        Teclear("Frecuencia", f);
        Teclear("Tension1", v1);
        Teclear("Tension2", v2);
        Teclear("Corriente2", i2);
    }
    void Pulsar(const char* boton) { QTest::mouseClick(Boton(boton), Qt::LeftButton); }

    Form1* form = nullptr;
};
