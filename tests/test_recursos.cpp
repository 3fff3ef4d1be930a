/*
 * Reads the icon as raw bytes and walks its directory without an image library. Each 16-byte entry
 * gives a size, a depth and the offset of its image, whose own header must agree with them. The
 * size and depth pairs found are then compared with the nine expected.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// A file that cannot be opened gives an empty vector, which the size check in the test stops.
std::vector<unsigned char> Leer(const std::string& ruta) {
    std::ifstream archivo(ruta, std::ios::binary);
    return {std::istreambuf_iterator<char>(archivo), std::istreambuf_iterator<char>()};
}

// Little-endian: bytes 0x28 0x00 give 40. at() throws past the end, so a truncated file fails the
// test.
unsigned Palabra(const std::vector<unsigned char>& b, std::size_t i) {
    return b.at(i) | (b.at(i + 1) << 8);
}
unsigned long Doble(const std::vector<unsigned char>& b, std::size_t i) {
    return Palabra(b, i) | (static_cast<unsigned long>(Palabra(b, i + 2)) << 16);
}

// El directorio del icono y la cabecera de cada imagen: nueve imágenes, 48, 32 y 16 píxeles,
// cada una en 4, 8 y 32 bits por píxel.
TEST(Recursos, IconoDeNueveImagenes) {
    const auto ico = Leer(DALVERIN_RECURSOS "/dalverin.ico");
    ASSERT_GE(ico.size(), 6u);
    EXPECT_EQ(Palabra(ico, 0), 0u);
    EXPECT_EQ(Palabra(ico, 2), 1u); // icono, no cursor
    const unsigned n = Palabra(ico, 4);
    std::set<std::pair<unsigned, unsigned>> vistas;
    for (unsigned k = 0; k < n; ++k) {
        const std::size_t entrada = 6 + 16 * k;
        const unsigned lado = ico.at(entrada) == 0 ? 256 : ico.at(entrada);
        EXPECT_EQ(ico.at(entrada + 1), ico.at(entrada)) << "imagen " << k << " no es cuadrada";
        const unsigned bitsEnDirectorio = Palabra(ico, entrada + 6);
        const std::size_t inicio = Doble(ico, entrada + 12);
        // Cabecera BITMAPINFOHEADER de la imagen: ancho, alto doble y bits por píxel.
        ASSERT_EQ(Doble(ico, inicio), 40u) << "imagen " << k;
        EXPECT_EQ(Doble(ico, inicio + 4), lado);
        // The height counts the colour rows plus the mask rows: 96 for a 48-pixel image.
        EXPECT_EQ(Doble(ico, inicio + 8), 2 * lado);
        const unsigned bits = Palabra(ico, inicio + 14);
        EXPECT_EQ(bitsEnDirectorio, bits) << "imagen " << k;
        vistas.insert({lado, bits});
    }
    const std::set<std::pair<unsigned, unsigned>> esperadas{
        {48, 4}, {48, 8}, {48, 32}, {32, 4}, {32, 8}, {32, 32}, {16, 4}, {16, 8}, {16, 32}};
    // The set drops duplicates, so only this count would reveal a repeated image.
    EXPECT_EQ(n, 9u);
    EXPECT_EQ(vistas, esperadas);
}

} // namespace
