# Otra construcción del proyecto, con uno de sus preajustes, dentro de este árbol de
# construcción: las pruebas de la página y de los paquetes necesitan lo que da ese preajuste
# (emscripten, los binarios de publicación endurecidos), no lo que da este árbol. Es un paso de
# la construcción, no una prueba: ctest no construye nada ni escribe en las fuentes.
#
# Las opciones del anfitrión (CFLAGS, CXXFLAGS, CPPFLAGS, LDFLAGS, como las pone dpkg-buildflags)
# no pasan: son para el compilador de este árbol, y el de WebAssembly, por ejemplo, no enlaza
# con -fstack-protector-strong. Cada preajuste trae sus propias opciones.
include(ExternalProject)

# ENTORNO: variables de entorno para configurar y construir; OPCIONES: más -D para CMake.
function(dalverin_subconstruccion nombre preajuste)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "ENTORNO;OPCIONES")
    set(entorno ${CMAKE_COMMAND} -E env --unset=CFLAGS --unset=CXXFLAGS --unset=CPPFLAGS
                --unset=LDFLAGS ${arg_ENTORNO})
    if(CMAKE_GENERATOR MATCHES "Makefiles")
        set(construir ${entorno} $(MAKE)) # comparte los trabajos de make -j
    else()
        set(construir ${entorno} ${CMAKE_COMMAND} --build <BINARY_DIR>)
    endif()
    ExternalProject_Add(${nombre}
        SOURCE_DIR "${PROJECT_SOURCE_DIR}"
        BINARY_DIR "${CMAKE_BINARY_DIR}/${nombre}"
        PREFIX "${CMAKE_BINARY_DIR}/${nombre}-pasos"
        CONFIGURE_COMMAND ${entorno} ${CMAKE_COMMAND} -S <SOURCE_DIR> -B <BINARY_DIR>
                          --preset ${preajuste} ${arg_OPCIONES}
        BUILD_COMMAND ${construir}
        BUILD_ALWAYS ON
        INSTALL_COMMAND "")
endfunction()
