# Arma el texto de Form2 con el código real del programa: los manejadores de los botones de
# Form1 y el cálculo que llaman. Se corre al construir, así que el listado no puede quedar
# atrás del código. Uso: cmake -DRAIZ=<fuentes> -DSALIDA=<archivo> -P Listado.cmake
#
# Incluido desde un CMakeLists.txt, da dalverin_listado(<archivo>), la regla que lo arma; la
# usan la ventana de escritorio y la página web, que muestran el mismo listado.
if(NOT CMAKE_SCRIPT_MODE_FILE)
    function(dalverin_listado salida)
        add_custom_command(
            OUTPUT "${salida}"
            COMMAND ${CMAKE_COMMAND} -DRAIZ=${PROJECT_SOURCE_DIR} -DSALIDA=${salida}
                    -P ${PROJECT_SOURCE_DIR}/cmake/Listado.cmake
            DEPENDS ${PROJECT_SOURCE_DIR}/cmake/Listado.cmake ${PROJECT_SOURCE_DIR}/ui/Form1.cpp
                    ${PROJECT_SOURCE_DIR}/core/Calculo.cpp ${PROJECT_SOURCE_DIR}/core/TablaAWG.cpp
            COMMENT "Listado del código para Form2")
    endfunction()
    return()
endif()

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
