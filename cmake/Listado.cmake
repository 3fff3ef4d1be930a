# Arma el texto de Form2 con el código real del programa: los manejadores de los botones de
# Form1 y el cálculo que llaman. Se corre al construir, así que el listado no puede quedar
# atrás del código. Uso: cmake -DRAIZ=<fuentes> -DSALIDA=<archivo> -P Listado.cmake
set(marca "// Manejadores de los botones")
set(listado "\n")
foreach(parte IN ITEMS "ui/Form1.cpp" "core/Calculo.cpp" "core/TablaAWG.cpp")
    file(READ "${RAIZ}/${parte}" codigo)
    if(parte STREQUAL "ui/Form1.cpp")
        string(FIND "${codigo}" "${marca}" inicio)
        if(inicio EQUAL -1)
            message(FATAL_ERROR "Falta la marca \"${marca}\" en ${parte}")
        endif()
        string(SUBSTRING "${codigo}" ${inicio} -1 codigo)
    endif()
    string(APPEND listado "// ===== ${parte} =====\n\n${codigo}\n")
endforeach()
# Como todos los textos de ayuda: CR LF tras cada renglón.
string(REPLACE "\n" "\r\n" listado "${listado}")
file(WRITE "${SALIDA}" "${listado}")
