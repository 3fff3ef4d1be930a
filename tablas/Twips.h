#pragma once

// Las ventanas se dibujaron en twips: 1440 por pulgada, 15 por píxel a 96 ppp. El escritorio
// y la página web convierten con la misma cuenta; Qt y el navegador escalan después el píxel
// lógico en pantallas de alta densidad.

struct RectTwips {
    int x, y, ancho, alto;
};

struct TamanoTwips {
    int ancho, alto;
};

constexpr int TwipsAPixeles(int twips) { return (twips + 7) / 15; }
