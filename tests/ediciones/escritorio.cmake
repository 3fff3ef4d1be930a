# El programa: sus pruebas en Linux y, compilado con mingw-w64, en Windows bajo wine.
if(WIN32 AND CMAKE_CROSSCOMPILING)
    # mingw-w64 no trae GoogleTest: se compila desde sus fuentes (paquete googletest de Debian).
    set(fuentes_de_gtest /usr/src/googletest)
    if(NOT EXISTS ${fuentes_de_gtest}/CMakeLists.txt)
        message(FATAL_ERROR "Las pruebas necesitan las fuentes de GoogleTest en ${fuentes_de_gtest} "
                            "(paquete googletest); sin pruebas: -DBUILD_TESTING=OFF.")
    endif()
    set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    add_subdirectory(${fuentes_de_gtest} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
else()
    find_package(GTest)
endif()

# GoogleTest y Qt Test no son herramientas sueltas sino el armazón de casi todas las pruebas:
# sin ellos no se construye ninguna, y se dice.
find_package(Qt6 COMPONENTS Test)
if(NOT TARGET GTest::gtest OR NOT Qt6Test_FOUND)
    set(sin_armazon "Las pruebas necesitan GoogleTest (libgtest-dev) y Qt Test (qt6-base-dev)")
    if(DALVERIN_EXIGIR_HERRAMIENTAS)
        message(FATAL_ERROR "${sin_armazon}; sin pruebas: -DBUILD_TESTING=OFF.")
    endif()
    message(STATUS "${sin_armazon}: no se construye ninguna.")
    return()
endif()
include(GoogleTest)

add_executable(pruebas_nucleo test_numeros.cpp test_calculo.cpp test_detalle.cpp test_tabla_awg.cpp
                              test_bobinados.cpp test_equivalencia.cpp test_archivo_de_diseno.cpp
                              test_rectificador.cpp
                              test_vacio.cpp test_nucleo_propio.cpp test_carga_maxima.cpp
                              test_texto_del_nucleo.cpp
                              PruebasNucleo.h)
target_link_libraries(pruebas_nucleo PRIVATE dalverin_diseno dalverin_opciones GTest::gtest_main)

# El lote de dalverin-calc en el mismo proceso; Qt Core solo para leer el JSON que escribe.
add_executable(pruebas_lote test_lote.cpp PruebasNucleo.h)
target_link_libraries(pruebas_lote PRIVATE dalverin_lote dalverin_opciones Qt6::Core
                                           GTest::gtest_main)
# El manual y el README, para ver que documentan cada columna.
target_compile_definitions(pruebas_lote PRIVATE DALVERIN_FUENTES="${PROJECT_SOURCE_DIR}")

add_executable(pruebas_recursos test_recursos.cpp)
target_link_libraries(pruebas_recursos PRIVATE dalverin_opciones GTest::gtest_main)
target_compile_definitions(pruebas_recursos PRIVATE DALVERIN_RECURSOS="${PROJECT_SOURCE_DIR}/resources")

# Ventanas: GoogleTest con una QApplication, sin pantalla. La prueba del separador decimal se
# registra abajo, una vez por configuración regional, y las de X11 van en su propio
# ejecutable, que solo corre bajo xvfb-run.
add_library(pruebas_ventanas_main OBJECT ventanas/main.cpp ventanas/PruebasVentanas.h
                                         ventanas/ConForm1.h)
target_link_libraries(pruebas_ventanas_main PUBLIC dalverin_ui dalverin_opciones Qt6::Test
                                                   GTest::gtest)
add_executable(pruebas_ventanas
    ventanas/test_autor.cpp ventanas/test_ayuda.cpp ventanas/test_carga.cpp
    ventanas/test_cajas.cpp ventanas/test_detalle_del_diseno.cpp ventanas/test_disposicion.cpp
    ventanas/test_form1.cpp ventanas/test_regional.cpp ventanas/test_salir.cpp
    ventanas/test_varios_bobinados.cpp Buzon.h)
set_target_properties(pruebas_ventanas PROPERTIES AUTOMOC ON)
target_include_directories(pruebas_ventanas PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
# dalverin-calc, para comparar lo que copia el detalle con lo que escribe --detalle.
target_compile_definitions(pruebas_ventanas PRIVATE DALVERIN_FUENTES="${PROJECT_SOURCE_DIR}"
                                                    DALVERIN_CALC="$<TARGET_FILE:dalverin-calc>")
target_link_libraries(pruebas_ventanas PRIVATE pruebas_ventanas_main)
add_dependencies(pruebas_ventanas dalverin-calc)

# La calculadora se prueba como en una terminal: se cierran las salidas del hijo, se escribe en
# un disco lleno (en Linux) y se elige el idioma.
add_executable(pruebas_cli test_cli.cpp)
# El diseño, para comparar el bloque de --detalle con el que copia la ventana.
target_link_libraries(pruebas_cli PRIVATE dalverin_diseno dalverin_opciones Qt6::Core
                                          GTest::gtest_main)
target_include_directories(pruebas_cli PRIVATE ${generado} ${PROJECT_SOURCE_DIR}/regional)
target_compile_definitions(pruebas_cli PRIVATE DALVERIN_CALC="$<TARGET_FILE:dalverin-calc>"
                                              DALVERIN_PROGRAMA="$<TARGET_FILE:dalverin>")
add_dependencies(pruebas_cli dalverin-calc dalverin)

if(WIN32)
    include(ediciones/windows.cmake)
    return()
endif()

# Lo que el generador de la página escribe en HTML, JavaScript y JSON: el generador corre en
# la máquina que construye, no en Windows.
add_executable(pruebas_plantilla test_plantilla.cpp)
target_include_directories(pruebas_plantilla PRIVATE ${PROJECT_SOURCE_DIR}/web)
target_link_libraries(pruebas_plantilla PRIVATE dalverin_opciones Qt6::Core GTest::gtest_main)

foreach(objetivo IN ITEMS pruebas_nucleo pruebas_lote pruebas_recursos pruebas_cli
                          pruebas_plantilla)
    gtest_discover_tests(${objetivo})
endforeach()
gtest_discover_tests(pruebas_ventanas TEST_FILTER "-Regional.*"
                     PROPERTIES ENVIRONMENT "LANG=C.UTF-8;QT_QPA_PLATFORM=offscreen")

foreach(regional IN ITEMS "C.UTF-8|." "es_ES.UTF-8|,")
    string(REPLACE "|" ";" partes "${regional}")
    list(GET partes 0 lang)
    list(GET partes 1 separador)
    add_test(NAME separador_${lang}
             COMMAND pruebas_ventanas --gtest_filter=Regional.*)
    set_tests_properties(separador_${lang} PROPERTIES ENVIRONMENT
        "LANG=${lang};LC_ALL=;LC_NUMERIC=;QT_QPA_PLATFORM=offscreen;DALVERIN_SEPARADOR_ESPERADO=${separador}")
endforeach()

# La disposición de las ventanas en las otras escalas de pantalla que da un escritorio; la de
# 1 la prueban las pruebas descubiertas arriba.
foreach(escala IN ITEMS 1.25 1.5 2)
    add_test(NAME disposicion_escala_${escala} COMMAND pruebas_ventanas --gtest_filter=*Disposicion*)
    set_tests_properties(disposicion_escala_${escala} PROPERTIES ENVIRONMENT
        "LANG=C.UTF-8;QT_QPA_PLATFORM=offscreen;QT_SCALE_FACTOR=${escala}")
endforeach()

# Dónde se abren las ventanas, en dos pantallas de escritorio y a cada escala: la pantalla
# sin ventanas la fija un archivo de configuración de la plataforma offscreen.
foreach(pantalla IN ITEMS 1366x768 1920x1080)
    string(REPLACE "x" ";" medidas ${pantalla})
    list(GET medidas 0 ancho)
    list(GET medidas 1 alto)
    set(configuracion ${CMAKE_CURRENT_BINARY_DIR}/pantalla_${pantalla}.json)
    file(WRITE ${configuracion} "{\"screens\": [{\"name\": \"pantalla\", \"x\": 0, \"y\": 0, "
        "\"width\": ${ancho}, \"height\": ${alto}, \"logicalDpi\": 96, "
        "\"logicalBaseDpi\": 96, \"dpr\": 1}]}\n")
    foreach(escala IN ITEMS 1 1.25 1.5 2)
        add_test(NAME pantalla_${pantalla}_escala_${escala}
                 COMMAND pruebas_ventanas --gtest_filter=*EnLaPantalla*)
        set_tests_properties(pantalla_${pantalla}_escala_${escala} PROPERTIES ENVIRONMENT
            "LANG=C.UTF-8;QT_QPA_PLATFORM=offscreen:configfile=${configuracion};QT_SCALE_FACTOR=${escala}"
            TIMEOUT 120)
    endforeach()
endforeach()

if(UNIX AND NOT APPLE)
    add_executable(pruebas_x11 ventanas/test_ventanas_x11.cpp)
    target_compile_definitions(pruebas_x11 PRIVATE DALVERIN_FUENTES="${PROJECT_SOURCE_DIR}")
    target_link_libraries(pruebas_x11 PRIVATE pruebas_ventanas_main ${XCB_LIBRARY})
    target_include_directories(pruebas_x11 PRIVATE ${XCB_INCLUDE_DIR})
    dalverin_buscar_herramienta(XVFB_RUN xvfb-run)
    dalverin_buscar_herramienta(XAUTH xauth)
    if(XVFB_RUN AND XAUTH)
        add_test(NAME ventanas_en_x11 COMMAND ${XVFB_RUN} -a $<TARGET_FILE:pruebas_x11>)
        set_tests_properties(ventanas_en_x11 PROPERTIES ENVIRONMENT
                             "LANG=C.UTF-8;QT_QPA_PLATFORM=xcb")
    endif()
endif()

# El mono: acciones al azar sobre todas las ventanas.
add_executable(monkey monkey/monkey.cpp Buzon.h)
target_include_directories(monkey PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(monkey PRIVATE dalverin_ui dalverin_opciones Qt6::Test)
set_target_properties(monkey PROPERTIES AUTOMOC ON)
# Las pruebas y el mono no corren junto al programa: se les dice dónde quedó el módulo de
# impresión.
if(TARGET dalverin_impresion)
    target_compile_definitions(pruebas_ventanas_main PUBLIC
        DALVERIN_IMPRESION_CONSTRUIDA="$<TARGET_FILE:dalverin_impresion>")
    target_compile_definitions(monkey PRIVATE
        DALVERIN_IMPRESION_CONSTRUIDA="$<TARGET_FILE:dalverin_impresion>")
    add_dependencies(pruebas_ventanas_main dalverin_impresion)
    add_dependencies(monkey dalverin_impresion)
endif()
# Con los sanitizadores, la corrida larga; en dev basta una corta, que ya recorre todas las
# ventanas.
if(DALVERIN_SANITIZADORES)
    set(pasos_del_mono 2000)
else()
    set(pasos_del_mono 300)
endif()
add_test(NAME monkey COMMAND monkey --pasos ${pasos_del_mono})
set_tests_properties(monkey PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 1800)

# No es una prueba: rehace las capturas de docs/ (scripts/capturas.sh).
add_executable(capturas capturas.cpp)
target_link_libraries(capturas PRIVATE dalverin_ui dalverin_opciones Qt6::Test)

# El escritorio, las páginas de manual y lo que instala "cmake --install".
set(escritorio ${PROJECT_SOURCE_DIR}/resources/escritorio)
dalverin_buscar_herramienta(DESKTOP_FILE_VALIDATE desktop-file-validate)
if(DESKTOP_FILE_VALIDATE)
    add_test(NAME entrada_de_escritorio
             COMMAND ${DESKTOP_FILE_VALIDATE} ${escritorio}/org.example.dalverin.desktop)
endif()
dalverin_buscar_herramienta(UPDATE_MIME_DATABASE update-mime-database)
if(UPDATE_MIME_DATABASE)
    add_test(NAME tipo_mime
             COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/paquete/prueba_tipo_mime.sh
                     ${UPDATE_MIME_DATABASE} ${escritorio}/dalverin.xml)
endif()
dalverin_buscar_herramienta(APPSTREAMCLI appstreamcli)
if(APPSTREAMCLI)
    add_test(NAME metainfo
             COMMAND ${APPSTREAMCLI} validate --no-net --pedantic
                     ${generado}/org.example.dalverin.metainfo.xml)
endif()
set(paginas_de_manual ${generado}/dalverin.1 ${generado}/dalverin-calc.1)
dalverin_buscar_herramienta(GROFF groff)
if(GROFF)
    add_test(NAME paginas_de_manual
             COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/paquete/prueba_manuales.sh ${GROFF}
                     ${paginas_de_manual})
endif()
# mandoc es el otro lector de páginas de manual, más estricto con la cabecera .TH.
dalverin_buscar_herramienta(MANDOC mandoc)
if(MANDOC)
    add_test(NAME paginas_de_manual_mandoc
             COMMAND ${MANDOC} -Tlint -W warning ${paginas_de_manual})
endif()
add_test(NAME instalacion
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/paquete/prueba_instalacion.sh ${CMAKE_COMMAND}
                 ${CMAKE_BINARY_DIR} ${DALVERIN_VERSION})

# Las otras ediciones que se prueban desde este árbol, cada grupo si se pide. La página, sin
# sanitizadores: dalverin-calc, con el que se compara, tiene que ser el de siempre.
if(DALVERIN_PRUEBAS_PAQUETES)
    include(ediciones/paquetes.cmake)
endif()
if(DALVERIN_PRUEBAS_WINDOWS)
    include(ediciones/windows.cmake)
endif()
if(DALVERIN_PRUEBAS_WEB AND NOT DALVERIN_SANITIZADORES)
    include(ediciones/web.cmake)
endif()
