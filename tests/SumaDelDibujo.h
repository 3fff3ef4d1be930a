#pragma once

// Lo que las pruebas del dibujo piden de las partes frente a la construcción que dibujan: en
// cada cámara, los bobinados y sus cintas con lo libre llenan el espesor útil si el bobinado
// cabe, y son lo ocupado si no cabe; lo que no cabe es lo que sobra; a escala, cada bobinado
// mide su espesor y cada capa el diámetro con esmalte. El porqué de la primera que falla, o
// nada. Lo que se corta en el borde del dibujo ya no suma: de eso se encargan las pruebas del
// corte.

#include "DisenoDeBobinados.h"
#include "PartesDelDibujo.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

inline std::string FallaDeLaSuma(const ResultadoDeBobinados& r, const PartesDelDibujo& p) {
    const Construccion& c = r.comprobacion.construccion;
    const Ajuste& a = r.comprobacion.ajuste;
    const double Wb = *a.Wb;
    const double tolerancia = 1e-9 * Wb;
    const auto distinto = [&](double x, double y) { return !(std::fabs(x - y) <= tolerancia); };
    const std::size_t camaras = c.ocupado_por_camara.size();
    std::vector<double> bandas(camaras, 0), libre(camaras, 0), desborde(camaras, 0);
    std::vector<double> anchoDe(c.bobinados.size(), 0), cintaDe(c.bobinados.size(), 0);
    std::vector<std::vector<double>> capasDe(c.bobinados.size());
    for (const ParteDelDibujo& parte : p.partes) {
        const double ancho = parte.lugar.ancho;
        switch (parte.tipo) {
        case TipoDeParte::Bobinado:
            anchoDe.at(parte.bobinado) += ancho;
            bandas.at(static_cast<std::size_t>(c.bobinados.at(parte.bobinado).camara)) += ancho;
            break;
        case TipoDeParte::Cinta:
            cintaDe.at(parte.bobinado) += ancho;
            bandas.at(static_cast<std::size_t>(c.bobinados.at(parte.bobinado).camara)) += ancho;
            break;
        case TipoDeParte::Capa:
            capasDe.at(parte.bobinado).push_back(ancho);
            break;
        case TipoDeParte::Libre:
            libre.at(parte.bobinado) += ancho;
            break;
        case TipoDeParte::Desborde:
            desborde.at(parte.bobinado) += ancho;
            break;
        default:
            break;
        }
    }
    if (p.Cortado())
        return {};
    const std::size_t llena = static_cast<std::size_t>(
        std::max_element(c.ocupado_por_camara.begin(), c.ocupado_por_camara.end()) -
        c.ocupado_por_camara.begin());
    for (std::size_t k = 0; k < camaras; ++k) {
        const std::string camara = " en la cámara " + std::to_string(k);
        if (a.cabe && distinto(bandas[k] + libre[k], Wb))
            return "los bobinados, sus cintas y lo libre no llenan el espesor útil" + camara;
        if (!a.cabe && (p.aEscala || k == llena) && distinto(bandas[k], c.ocupado_por_camara[k]))
            return "los bobinados y sus cintas no son lo ocupado" + camara;
    }
    if (!a.cabe && distinto(desborde[llena], -*a.libre))
        return "lo que no cabe no es lo que sobra del carrete";
    if (!p.aEscala)
        return {};
    for (std::size_t k = 0; k < c.bobinados.size(); ++k) {
        const BobinadoConstruido& b = c.bobinados[k];
        const std::string bobinado = " del bobinado " + std::to_string(k);
        if (distinto(anchoDe[k], *b.espesor))
            return "el ancho no es el espesor" + bobinado;
        if (distinto(cintaDe[k], b.capas_de_cinta * b.cinta))
            return "la cinta no es la suya" + bobinado;
        const std::size_t capas = static_cast<std::size_t>(*b.capas);
        if (capasDe[k].size() != std::min(capas, CapasDibujadasMaximas))
            return "no tiene sus capas" + bobinado;
        double suma = 0;
        for (const double ancho : capasDe[k]) {
            if (distinto(ancho, *b.d_exterior))
                return "una capa no mide el diámetro con esmalte" + bobinado;
            suma += ancho;
        }
        if (capas <= CapasDibujadasMaximas &&
            distinto(suma + (static_cast<double>(capas) - 1) * *b.papel, *b.espesor))
            return "las capas y su papel no son el espesor" + bobinado;
    }
    return {};
}
