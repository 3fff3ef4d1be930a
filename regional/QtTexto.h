#pragma once

#include <QString>

#include <string_view>

// Los textos del núcleo van en UTF-8.
inline QString Q(std::string_view texto) {
    return QString::fromUtf8(texto.data(), static_cast<qsizetype>(texto.size()));
}
