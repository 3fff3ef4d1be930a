#pragma once

// Lo único de X11 que el programa hace a mano: marcar el estado de una ventana para que no
// tenga botón en la barra de tareas (Qt no lo ofrece), y comprobarlo.

#include <xcb/xcb.h>

namespace EstadoX11 {

// El átomo de ese nombre, o XCB_ATOM_NONE si el servidor no lo da.
xcb_atom_t Atomo(xcb_connection_t* conexion, const char* nombre);

// Si la propiedad _NET_WM_STATE de la ventana incluye el estado de ese nombre.
bool Tiene(xcb_connection_t* conexion, xcb_window_t ventana, const char* estado);

} // namespace EstadoX11
