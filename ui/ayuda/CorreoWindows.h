#pragma once

// Solo en Windows, y sin Qt: la llamada al shell de AbrirCorreo. Abre el destino (texto en la
// página de códigos ANSI del sistema) con la acción por omisión del shell, con la ventana
// dada como dueña de cualquier mensaje que el shell muestre. No se examina el resultado.
void AbrirConElShell(void* ventana, const char* destinoAnsi);
