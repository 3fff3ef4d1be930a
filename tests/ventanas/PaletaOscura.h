/*
 * Builds a dark palette by value for window tests, leaving the application's own palette untouched
 * until a caller applies it.
 */
#pragma once

#include <QColor>
#include <QPalette>

// Una paleta oscura como la de muchos escritorios: Fusion con la ventana casi negra.
inline QPalette PaletaOscura() {
    const QColor ventana(53, 53, 53), base(42, 42, 42), texto(Qt::white), resalte(42, 130, 218);
    QPalette p;
    p.setColor(QPalette::Window, ventana);
    p.setColor(QPalette::WindowText, texto);
    p.setColor(QPalette::Base, base);
    // Brightness times 1.25: grey 53 becomes about 66, so alternate rows stand out from the base
    // at 42.
    p.setColor(QPalette::AlternateBase, ventana.lighter(125));
    p.setColor(QPalette::ToolTipBase, ventana);
    p.setColor(QPalette::ToolTipText, texto);
    p.setColor(QPalette::PlaceholderText, QColor(160, 160, 160));
    p.setColor(QPalette::Text, texto);
    p.setColor(QPalette::Button, ventana);
    p.setColor(QPalette::ButtonText, texto);
    p.setColor(QPalette::BrightText, Qt::red);
    p.setColor(QPalette::Link, resalte);
    p.setColor(QPalette::Highlight, resalte);
    p.setColor(QPalette::HighlightedText, Qt::black);
    // The calls without a group set every group, Disabled included, so these greys must come after
    // them or they would be overwritten with white.
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(127, 127, 127));
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(127, 127, 127));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(127, 127, 127));
    return p;
}
