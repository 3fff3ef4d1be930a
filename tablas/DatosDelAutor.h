#pragma once

// Los textos de la ventana del autor que el equipo puede cambiar, en un solo lugar. Las
// direcciones usan el dominio reservado example.org hasta que el proyecto tenga las suyas.
namespace DatosDelAutor {

inline constexpr const char* Nombre = " Equipo Dalverin ";
inline constexpr const char* Profesion = "Ingeniería electrónica";
inline constexpr const char* Correo1 = "dalverin@example.org";
inline constexpr const char* Correo2 = "consultas@example.org";
inline constexpr const char* Lugar = "América del Sur";
inline constexpr const char* Anios = "2025-2026";

} // namespace DatosDelAutor
