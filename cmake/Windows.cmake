# La carpeta portátil de Windows, que `cmake --install` arma: los dos .exe, las DLL de Qt y de
# mingw que cargan, los complementos, la traducción de los botones de Qt y la licencia. Nada
# más: ni módulos ni complementos que el programa no carga. De ella salen el .zip y el
# instalador (scripts/windows.sh).

# La biblioteca de C++ del compilador: con mingw-w64, sus tres DLL, donde el mismo compilador
# dice que están; con MSVC, su redistribuible, que CMake sabe encontrar.
set(DALVERIN_DLL_DE_MINGW)
if(MINGW)
    foreach(dll IN ITEMS libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
        execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                        OUTPUT_VARIABLE ruta OUTPUT_STRIP_TRAILING_WHITESPACE)
        if(NOT IS_ABSOLUTE "${ruta}" OR NOT EXISTS "${ruta}")
            message(FATAL_ERROR "El compilador de mingw-w64 no sabe dónde está ${dll}.")
        endif()
        list(APPEND DALVERIN_DLL_DE_MINGW "${ruta}")
    endforeach()
else()
    set(CMAKE_INSTALL_SYSTEM_RUNTIME_DESTINATION .)
    include(InstallRequiredSystemLibraries)
endif()

install(TARGETS dalverin dalverin-calc RUNTIME DESTINATION .)
install(FILES $<TARGET_FILE:Qt6::Core> $<TARGET_FILE:Qt6::Gui> $<TARGET_FILE:Qt6::Widgets>
              ${DALVERIN_DLL_DE_MINGW}
        DESTINATION .)
# La impresión de Varios bobinados, si el Qt para Windows la trae (scripts/qt-windows.sh): su
# módulo, que el programa carga al imprimir, junto a él.
if(TARGET dalverin_impresion)
    install(TARGETS dalverin_impresion LIBRARY DESTINATION .)
    install(FILES $<TARGET_FILE:Qt6::PrintSupport> DESTINATION .)
endif()
# Qt busca sus complementos junto al ejecutable, en carpetas con estos nombres.
install(FILES $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin> DESTINATION platforms)
install(FILES $<TARGET_FILE:Qt6::QWindowsVistaStylePlugin> DESTINATION styles)
# "Aceptar" y los demás textos de Qt. El .qm no depende de la plataforma: al compilar desde
# Debian es el suyo (qt6-translations-l10n).
find_file(DALVERIN_TRADUCCION_DE_QT qtbase_es.qm
          PATHS "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_TRANSLATIONS}" /usr/share/qt6/translations
          NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
if(NOT DALVERIN_TRADUCCION_DE_QT)
    message(FATAL_ERROR "Falta qtbase_es.qm, la traducción de Qt (en Debian, qt6-translations-l10n).")
endif()
install(FILES ${DALVERIN_TRADUCCION_DE_QT} DESTINATION translations)
# Con saltos de renglón de Windows, para que el Bloc de notas la muestre bien.
configure_file(${PROJECT_SOURCE_DIR}/LICENSE ${CMAKE_BINARY_DIR}/LICENSE.txt NEWLINE_STYLE CRLF)
install(FILES ${CMAKE_BINARY_DIR}/LICENSE.txt DESTINATION .)
include(${CMAKE_CURRENT_LIST_DIR}/Terceros.cmake)
install(FILES ${CMAKE_BINARY_DIR}/TERCEROS.txt DESTINATION .)
# Qt toma por prefijo la carpeta de arriba de Qt6Core.dll, que aquí está en la raíz: qt.conf
# le dice que todo está en esta misma carpeta.
file(WRITE ${CMAKE_BINARY_DIR}/qt.conf "[Paths]\r\nPrefix = .\r\nPlugins = .\r\nTranslations = translations\r\n")
install(FILES ${CMAKE_BINARY_DIR}/qt.conf DESTINATION .)
# Para los nombres de lo que scripts/windows.sh entrega, y la identidad para el instalador.
file(WRITE ${CMAKE_BINARY_DIR}/version.txt "${DALVERIN_VERSION}")
file(WRITE ${CMAKE_BINARY_DIR}/identidad.nsh
     "!define NOMBRE \"${DALVERIN_NOMBRE}\"\n!define EDITOR \"${DALVERIN_EDITOR}\"\n"
     "!define DERECHOS \"${DALVERIN_DERECHOS}\"\n")
