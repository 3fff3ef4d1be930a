# La página web en el Chromium y el Firefox ESR de Debian, construida con el preajuste web en
# web/ de este árbol. playwright-core, puppeteer-core y axe-core, fijados en
# web/package-lock.json, los instala test.sh con npm ci: una prueba no baja nada de la red.
dalverin_buscar_herramienta(NODE node)
dalverin_buscar_herramienta(EMCC emcc)
dalverin_buscar_herramienta(CHROMIUM chromium)
dalverin_buscar_herramienta(FIREFOX firefox-esr)
# Lee el texto de lo impreso, con la caja de cada palabra.
dalverin_buscar_herramienta(PDFTOTEXT pdftotext)
set(paquetes_de_npm ${PROJECT_SOURCE_DIR}/web/node_modules/.package-lock.json)
if(NOT EXISTS ${paquetes_de_npm})
    if(DALVERIN_EXIGIR_HERRAMIENTAS)
        message(FATAL_ERROR "Faltan los paquetes de npm que necesitan las pruebas de la "
                            "página: npm ci --prefix web")
    endif()
    message(STATUS "Sin los paquetes de npm (npm ci --prefix web): no se registran las "
                   "pruebas de la página.")
elseif(NODE AND EMCC AND CHROMIUM AND FIREFOX AND PDFTOTEXT)
    dalverin_subconstruccion(web web ENTORNO NODE_PATH=/usr/share/nodejs)
    # Los mensajes y los campos que las pruebas comparan, escritos desde el núcleo.
    add_executable(datos_de_las_pruebas web/datos_de_las_pruebas.cpp)
    target_include_directories(datos_de_las_pruebas PRIVATE ${PROJECT_SOURCE_DIR}/web)
    target_link_libraries(datos_de_las_pruebas PRIVATE dalverin_diseno dalverin_opciones)
    set(datos_de_las_pruebas ${CMAKE_BINARY_DIR}/datos_de_las_pruebas.json)
    add_custom_command(OUTPUT ${datos_de_las_pruebas}
                       COMMAND datos_de_las_pruebas ${datos_de_las_pruebas}
                       DEPENDS datos_de_las_pruebas)
    add_custom_target(datos_de_las_pruebas_json ALL DEPENDS ${datos_de_las_pruebas})
    # pagina, solo en Chromium; casos, motores y limpieza (una prueba que falla cierra su
    # navegador), en cada motor.
    foreach(prueba IN ITEMS "pagina|chromium" "casos|chromium" "casos|firefox"
                            "motores|chromium" "motores|firefox" "limpieza|chromium"
                            "limpieza|firefox")
        string(REPLACE "|" ";" partes "${prueba}")
        list(GET partes 0 archivo)
        list(GET partes 1 motor)
        add_test(NAME web_${archivo}_${motor}
                 COMMAND ${NODE} --test ${PROJECT_SOURCE_DIR}/web/pruebas/${archivo}.test.mjs)
        set_tests_properties(web_${archivo}_${motor} PROPERTIES TIMEOUT 900 ENVIRONMENT
            "DALVERIN_CALC=$<TARGET_FILE:dalverin-calc>;DALVERIN_DATOS=${datos_de_las_pruebas};DALVERIN_CHROMIUM=${CHROMIUM};DALVERIN_FIREFOX=${FIREFOX};DALVERIN_PDFTOTEXT=${PDFTOTEXT};DALVERIN_MOTOR=${motor};DALVERIN_PAGINA=${CMAKE_BINARY_DIR}/web/sitio/dalverin.html;DALVERIN_VERSION=${DALVERIN_VERSION}")
    endforeach()
endif()
