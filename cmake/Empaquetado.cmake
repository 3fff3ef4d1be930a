# Instalación y paquete de Debian. Se incluye desde el CMakeLists.txt principal.
include(GNUInstallDirs)

set(recursos "${PROJECT_SOURCE_DIR}/resources")
set(DALVERIN_ID "org.example.dalverin")

install(TARGETS dalverin dalverin-calc RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES "${recursos}/escritorio/${DALVERIN_ID}.desktop"
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES "${recursos}/escritorio/${DALVERIN_ID}.metainfo.xml"
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(lado IN ITEMS 16 32 48)
    install(FILES "${recursos}/iconos/${lado}.png"
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${lado}x${lado}/apps
            RENAME ${DALVERIN_ID}.png)
endforeach()
install(FILES "${recursos}/dalverin.svg"
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${DALVERIN_ID}.svg)

# Debian quiere comprimidos el registro de cambios y las páginas de manual, sin fecha en el
# gzip para que el paquete salga igual en cada construcción.
set(comprimidos)
foreach(archivo IN ITEMS changelog dalverin.1 dalverin-calc.1)
    set(salida "${CMAKE_BINARY_DIR}/paquete/${archivo}.gz")
    add_custom_command(
        OUTPUT "${salida}"
        COMMAND ${CMAKE_COMMAND} -E make_directory "${CMAKE_BINARY_DIR}/paquete"
        COMMAND gzip -9nc "${recursos}/paquete/${archivo}" > "${salida}"
        DEPENDS "${recursos}/paquete/${archivo}")
    list(APPEND comprimidos "${salida}")
endforeach()
add_custom_target(comprimidos_del_paquete ALL DEPENDS ${comprimidos})
install(FILES "${recursos}/paquete/copyright" "${CMAKE_BINARY_DIR}/paquete/changelog.gz"
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/dalverin)
install(FILES "${CMAKE_BINARY_DIR}/paquete/dalverin.1.gz"
              "${CMAKE_BINARY_DIR}/paquete/dalverin-calc.1.gz"
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME dalverin)
set(CPACK_PACKAGE_VERSION "${DALVERIN_VERSION}")
set(CPACK_PACKAGE_VENDOR "Equipo Dalverin")
set(CPACK_PACKAGE_CONTACT "Equipo Dalverin <dalverin@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "cálculo de transformadores monofásicos pequeños")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Dalverin calcula un transformador monofásico pequeño, de hasta 400 VA:\n"
    "potencia, núcleo, corrientes, espiras, secciones de alambre y calibre AWG\n"
    "de cada bobinado. Incluye dalverin-calc, el mismo cálculo desde una terminal.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://example.org/dalverin")
# Las dependencias las calcula dpkg-shlibdeps a partir de los binarios. El dibujo de la
# ventana del autor lo lee el complemento de SVG, que se carga al abrirla: ningún binario
# enlaza Qt Svg, así que va a mano.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6")
# Las traducciones de Qt no son una biblioteca: sin ellas los botones de Qt salen en inglés.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_STRIP_FILES ON)
include(CPack)
