/*
 * Asks the X server, with a blocking round trip per query, whether a window carries a given state;
 * replies are allocated by xcb and released with free.
 */
#include "EstadoX11.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace EstadoX11 {

xcb_atom_t Atomo(xcb_connection_t* conexion, const char* nombre) {
    // The 0 means the atom is created if it does not exist yet.
    const auto cookie =
        xcb_intern_atom(conexion, 0, static_cast<uint16_t>(std::strlen(nombre)), nombre);
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> respuesta(
        xcb_intern_atom_reply(conexion, cookie, nullptr), &std::free);
    return respuesta ? respuesta->atom : xcb_atom_t{XCB_ATOM_NONE};
}

bool Tiene(xcb_connection_t* conexion, xcb_window_t ventana, const char* estado) {
    const xcb_atom_t propiedad = Atomo(conexion, "_NET_WM_STATE");
    const xcb_atom_t buscado = Atomo(conexion, estado);
    if (propiedad == XCB_ATOM_NONE || buscado == XCB_ATOM_NONE)
        return false;
    const auto cookie = xcb_get_property(conexion, 0, ventana, propiedad, XCB_ATOM_ATOM, 0, 64);
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> respuesta(
        xcb_get_property_reply(conexion, cookie, nullptr), &std::free);
    // A window without the property answers with format 0, which counts as not having the state.
    if (!respuesta || respuesta->format != 32)
        return false;
    const auto* atomos = static_cast<const xcb_atom_t*>(xcb_get_property_value(respuesta.get()));
    // The length comes in bytes and each atom takes 4, so 12 bytes are 3 atoms.
    const int n = xcb_get_property_value_length(respuesta.get()) / 4;
    return std::find(atomos, atomos + n, buscado) != atomos + n;
}

} // namespace EstadoX11
