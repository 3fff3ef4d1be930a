# Instalación y paquetes de Debian. Se incluye desde el CMakeLists.txt principal.
#
# Dos paquetes, uno por componente: dalverin-calc (la calculadora de terminal, que solo usa
# QtCore) y dalverin (las ventanas y lo que las integra en el escritorio). Así quien solo quiere
# la terminal no se trae Qt GUI, Widgets, Svg ni xcb.
include(GNUInstallDirs)

set(recursos "${PROJECT_SOURCE_DIR}/resources")
# Las páginas de manual están en castellano.
set(manuales "${CMAKE_INSTALL_MANDIR}/es/man1")

# Lo que instala "cmake --install" a secas, y también los paquetes: los programas, la entrada
# de escritorio, los iconos y los datos de AppStream.
install(TARGETS dalverin-calc RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT calc)

install(TARGETS dalverin RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT dalverin)
# La impresión, que el programa busca en ../lib/dalverin/modulos (ui/CMakeLists.txt).
if(TARGET dalverin_impresion)
    install(TARGETS dalverin_impresion LIBRARY DESTINATION ${DALVERIN_CARPETA_DE_MODULOS}
            COMPONENT dalverin)
endif()
install(FILES "${recursos}/escritorio/${DALVERIN_ID}.desktop"
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT dalverin)
# El tipo de los diseños .dalverin, que la entrada de escritorio dice abrir.
install(FILES "${recursos}/escritorio/dalverin.xml" DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
        RENAME ${DALVERIN_ID}.xml COMPONENT dalverin)
install(FILES "${generado}/${DALVERIN_ID}.metainfo.xml"
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT dalverin)
foreach(lado IN ITEMS 16 32 48)
    install(FILES "${recursos}/iconos/${lado}.png"
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${lado}x${lado}/apps
            RENAME ${DALVERIN_ID}.png COMPONENT dalverin)
endforeach()
install(FILES "${recursos}/dalverin.svg"
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${DALVERIN_ID}.svg COMPONENT dalverin)

# Fuera de un paquete, las páginas de manual van sin comprimir, como las espera quien empaqueta
# para una distribución (sus herramientas las comprimen a su modo), y la licencia va como
# LICENSE. Estos dos componentes no entran en ningún .deb: allí lintian daría la licencia por
# repetida, porque ya está en copyright.
install(FILES "${generado}/dalverin.1" "${generado}/dalverin-calc.1" DESTINATION ${manuales}
        COMPONENT manuales)
install(FILES "${PROJECT_SOURCE_DIR}/LICENSE" DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/dalverin
        COMPONENT licencia)

# Lo que es solo de los paquetes de Debian (EXCLUDE_FROM_ALL: solo entra cuando CPack instala
# su componente): el copyright, que trae el texto de la licencia como pide Debian, el registro
# de cambios, las excepciones de lintian y las páginas de manual comprimidas, sin fecha en el
# gzip para que el paquete salga igual en cada construcción.
set(comprimidos)
foreach(archivo IN ITEMS "${recursos}/paquete/changelog" "${generado}/dalverin.1"
                         "${generado}/dalverin-calc.1")
    get_filename_component(nombre "${archivo}" NAME)
    set(salida "${CMAKE_BINARY_DIR}/paquete/${nombre}.gz")
    add_custom_command(
        OUTPUT "${salida}"
        COMMAND ${CMAKE_COMMAND} -E make_directory "${CMAKE_BINARY_DIR}/paquete"
        COMMAND gzip -9nc "${archivo}" > "${salida}"
        DEPENDS "${archivo}")
    list(APPEND comprimidos "${salida}")
endforeach()
add_custom_target(comprimidos_del_paquete ALL DEPENDS ${comprimidos})
install(FILES "${CMAKE_BINARY_DIR}/paquete/dalverin.1.gz" DESTINATION ${manuales}
        COMPONENT dalverin EXCLUDE_FROM_ALL)
install(FILES "${CMAKE_BINARY_DIR}/paquete/dalverin-calc.1.gz" DESTINATION ${manuales}
        COMPONENT calc EXCLUDE_FROM_ALL)
install(FILES "${recursos}/paquete/copyright" "${CMAKE_BINARY_DIR}/paquete/changelog.gz"
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/dalverin COMPONENT dalverin EXCLUDE_FROM_ALL)
install(FILES "${recursos}/paquete/copyright" "${CMAKE_BINARY_DIR}/paquete/changelog.gz"
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/dalverin-calc COMPONENT calc EXCLUDE_FROM_ALL)
# Los binarios y las páginas de manual no hablan inglés, así que no hay página en inglés.
install(FILES "${recursos}/paquete/lintian-dalverin" RENAME dalverin
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides COMPONENT dalverin EXCLUDE_FROM_ALL)
install(FILES "${recursos}/paquete/lintian-dalverin-calc" RENAME dalverin-calc
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides COMPONENT calc EXCLUDE_FROM_ALL)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME dalverin)
set(CPACK_PACKAGE_VERSION "${DALVERIN_VERSION}")
set(CPACK_PACKAGE_VENDOR "${DALVERIN_EDITOR}")
set(CPACK_PACKAGE_CONTACT "${DALVERIN_EDITOR} <${DALVERIN_CONTACTO}>")
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL dalverin calc)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://example.org/dalverin")
# Las dependencias de bibliotecas las calcula dpkg-shlibdeps a partir de los binarios.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Las traducciones de Qt no son una biblioteca: sin ellas los botones de Qt y la ayuda de
# dalverin-calc salen en parte en inglés.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_DALVERIN_PACKAGE_NAME dalverin)
# Sin un escritorio, xdg-mime y xdg-open solo leen la base de tipos MIME (donde el tipo de los
# .dalverin está registrado) con mimetype, de libfile-mimeinfo-perl; sin él toman el tipo que
# da file, application/json, y xdg-open abre el diseño en el navegador.
set(CPACK_DEBIAN_DALVERIN_PACKAGE_RECOMMENDS "qt6-translations-l10n, libfile-mimeinfo-perl")
# Las ventanas están medidas para una letra con las métricas de Liberation Sans. El dibujo de
# la ventana del autor lo lee el complemento de SVG de Qt al abrirla: ningún binario enlaza
# Qt Svg, así que dpkg-shlibdeps no lo ve.
set(CPACK_DEBIAN_DALVERIN_PACKAGE_DEPENDS "fonts-liberation2, libqt6svg6")
string(CONCAT CPACK_DEBIAN_DALVERIN_DESCRIPTION
    "cálculo de transformadores monofásicos pequeños\n"
    "Dalverin calcula un transformador monofásico pequeño, de hasta 400 VA:\n"
    "potencia, núcleo, corrientes, espiras, secciones de alambre y calibre AWG\n"
    "de cada bobinado. El mismo cálculo desde una terminal está en dalverin-calc.")

set(CPACK_DEBIAN_CALC_PACKAGE_NAME dalverin-calc)
string(CONCAT CPACK_DEBIAN_CALC_DESCRIPTION
    "cálculo de transformadores monofásicos pequeños, desde una terminal\n"
    "dalverin-calc hace el cálculo de Dalverin con los cuatro datos dados como\n"
    "argumentos: potencia, núcleo, corrientes, espiras, secciones de alambre y\n"
    "calibre AWG de cada bobinado, para personas o en JSON. No necesita un\n"
    "escritorio.")
include(CPack)
