/*
 * Passes the target to the Windows shell; the null verb selects its default action.
 */
#include "CorreoWindows.h"

#include <windows.h>

#include <shellapi.h>

void AbrirConElShell(void* ventana, const char* destinoAnsi) {
    ShellExecuteA(static_cast<HWND>(ventana), nullptr, destinoAnsi, nullptr, nullptr,
                  SW_SHOWNORMAL);
}
