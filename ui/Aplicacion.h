#pragma once

#include "Numeros.h"

#include <QStringList>

#include <optional>

class Form1;
class QApplication;

// Lo que la aplicación necesita antes de mostrar Form1: el icono de todas sus ventanas, el
// separador decimal del usuario para el cálculo, el nombre de su entrada de escritorio, y que
// el fin lo decida el programa. Las traducciones de Qt al castellano llegan con Form1, tras su
// primera pintura (MostrarVentanaPrincipal). La letra de la aplicación queda la del escritorio,
// para los mensajes, los menús y las ayudas emergentes, que se miden solos; cada ventana fija la
// suya (Ventanas::LetraDeLasVentanas). Devuelve el formato regional con que Form1 leerá y
// escribirá los números.
Formato PrepararAplicacion(QApplication& aplicacion);

// "dalverin --help" y "dalverin --version" responden en la terminal y terminan sin abrir ninguna
// ventana, también sin pantalla: devuelve el estado de salida. Con cualquier otra cosa devuelve
// nullopt y arranca el programa; Qt consume sus propias opciones (-style, -platform...).
std::optional<int> ResponderEnLaTerminal(int argc, char* argv[]);

// "dalverin ARCHIVO.dalverin": abre ese diseño en Varios bobinados, junto a Form1. Los
// argumentos son los que Qt deja tras quitar los suyos (QCoreApplication::arguments()).
void AbrirLoPedido(Form1& principal, const QStringList& argumentos);

// Crea Form1 y la muestra en el centro de la pantalla, como al arrancar el programa.
Form1& MostrarVentanaPrincipal(const Formato& formato);
