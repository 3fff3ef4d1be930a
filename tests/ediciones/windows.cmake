# La edición de Windows. Desde Linux, sin el Qt para Windows, solo su identidad: el recurso,
# compilado con windres de mingw-w64, que pasa el .rc por el preprocesador de su gcc.
if(NOT WIN32)
    dalverin_buscar_herramienta(WINDRES x86_64-w64-mingw32-windres)
    dalverin_buscar_herramienta(MINGW_GCC x86_64-w64-mingw32-gcc)
    if(WINDRES AND MINGW_GCC)
        add_test(NAME recurso_de_windows
                 COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/windows/prueba_recurso.sh ${WINDRES}
                         ${generado} ${DALVERIN_VERSION})
    endif()
    return()
endif()

# Las pruebas de la compilación para Windows, que ctest corre con wine (el emulador de la cadena
# de mingw-w64) dentro de un servidor X: scripts/windows.sh las lanza con xvfb-run y un
# WINEPREFIX nuevo. Cada ejecutable es una sola prueba de ctest: descubrir sus casos al
# compilar costaría un arranque de wine por ejecutable.
if(NOT CMAKE_CROSSCOMPILING_EMULATOR)
    message(FATAL_ERROR "Las pruebas de Windows corren con wine, y no se encontró.")
endif()

# Las DLL de Qt y de mingw se cargan de donde están. Qt halla sus complementos y su traducción
# al lado de Qt6Core.dll, en el Qt de scripts/qt-windows.sh.
set(carpetas_de_dll "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}")
foreach(dll IN LISTS DALVERIN_DLL_DE_MINGW)
    get_filename_component(carpeta "${dll}" DIRECTORY)
    list(APPEND carpetas_de_dll "${carpeta}")
endforeach()
list(REMOVE_DUPLICATES carpetas_de_dll)
string(REPLACE ";" "\\;" ruta_de_wine "${carpetas_de_dll}")
set(entorno_de_wine "WINEPATH=${ruta_de_wine}" "WINEDEBUG=-all")

# El separador de cada idioma se prueba primero, en el wine recién preparado: tras las
# pruebas largas de las ventanas y de la línea de órdenes, un proceso con LC_ALL=es_ES.UTF-8
# tardaba 21 s en arrancar y salía con el punto del inglés.
foreach(regional IN ITEMS "C.UTF-8|." "es_ES.UTF-8|,")
    string(REPLACE "|" ";" partes "${regional}")
    list(GET partes 0 lang)
    list(GET partes 1 separador)
    add_test(NAME separador_en_windows_${lang} COMMAND pruebas_ventanas --gtest_filter=Regional.*)
    set_tests_properties(separador_en_windows_${lang} PROPERTIES
        ENVIRONMENT "${entorno_de_wine};LC_ALL=${lang};DALVERIN_SEPARADOR_ESPERADO=${separador}"
        TIMEOUT 900)
endforeach()

add_test(NAME nucleo_en_windows COMMAND pruebas_nucleo)
add_test(NAME recursos_en_windows COMMAND pruebas_recursos)
add_test(NAME lote_en_windows COMMAND pruebas_lote)
# Las ventanas, con el complemento windows y no sin pantalla. Quedan fuera las que miran
# piezas de Linux: el separador (se prueba abajo, un idioma por corrida), las bibliotecas que
# carga el arranque, el dibujo en SVG y el correo por QDesktopServices (al clic y a la acción
# del lector de pantalla); los dos últimos los prueba solo_windows por el camino de Windows.
set(fuera_en_windows
    Regional.* Carga.* DibujoEnPixeles.* VentanaDelAutor.UnClicEnUnEnlace*
    VentanaDelAutor.UnDobleClic* VentanaDelAutor.LosEnlacesSePulsan*)
list(JOIN fuera_en_windows ":" filtro)
add_test(NAME ventanas_en_windows COMMAND pruebas_ventanas --gtest_filter=-${filtro})

# El idioma de un proceso de wine lo fija LC_ALL al lanzarlo, y sus hijos lo heredan (LANG no
# alcanza sin la configuración regional de glibc generada): cada idioma es una corrida.
# pruebas_cli hace en cada una los casos de su idioma.
foreach(regional IN ITEMS "C.UTF-8|." "es_ES.UTF-8|,")
    string(REPLACE "|" ";" partes "${regional}")
    list(GET partes 0 lang)
    list(GET partes 1 separador)
    add_test(NAME cli_en_windows_${lang} COMMAND pruebas_cli)
    set_tests_properties(cli_en_windows_${lang} PROPERTIES
        ENVIRONMENT "${entorno_de_wine};LC_ALL=${lang};DALVERIN_SEPARADOR_ESPERADO=${separador}"
        TIMEOUT 900)
endforeach()

add_test(NAME consola_en_windows
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/windows/prueba_consola.sh ${CMAKE_CROSSCOMPILING_EMULATOR}
                 $<TARGET_FILE:dalverin-calc>)

add_executable(pruebas_windows windows/test_windows.cpp)
target_link_libraries(pruebas_windows PRIVATE pruebas_ventanas_main)
target_include_directories(pruebas_windows PRIVATE ${CMAKE_CURRENT_SOURCE_DIR} ${generado})
target_compile_definitions(pruebas_windows PRIVATE DALVERIN_PROGRAMA="$<TARGET_FILE:dalverin>")
add_dependencies(pruebas_windows dalverin)
add_test(NAME solo_windows COMMAND pruebas_windows)

# Como en Linux, las demás en C, con punto decimal, sea cual sea el idioma de quien las corre.
set_tests_properties(nucleo_en_windows recursos_en_windows lote_en_windows ventanas_en_windows solo_windows
                     consola_en_windows
                     PROPERTIES ENVIRONMENT "${entorno_de_wine};LC_ALL=C.UTF-8" TIMEOUT 900)
