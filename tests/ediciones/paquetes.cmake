# Los paquetes de Debian, armados con CPack desde una construcción con el preajuste release,
# que es de donde salen.
dalverin_buscar_herramienta(DPKG_SHLIBDEPS dpkg-shlibdeps)
dalverin_buscar_herramienta(DPKG_PARSECHANGELOG dpkg-parsechangelog)
dalverin_buscar_herramienta(LINTIAN lintian)
dalverin_buscar_herramienta(FAKEROOT fakeroot)
dalverin_buscar_herramienta(HARDENING_CHECK hardening-check)
if(DPKG_SHLIBDEPS AND DPKG_PARSECHANGELOG AND LINTIAN AND FAKEROOT AND HARDENING_CHECK)
    dalverin_subconstruccion(publicacion release)
    add_test(NAME paquete_debian
             COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/paquete/prueba_paquete.sh
                     ${CMAKE_BINARY_DIR}/publicacion ${DALVERIN_VERSION}
                     ${PROJECT_SOURCE_DIR}/resources/paquete/changelog ${CMAKE_CXX_COMPILER})
    set_tests_properties(paquete_debian PROPERTIES TIMEOUT 600)
endif()
