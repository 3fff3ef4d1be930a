# TERCEROS.txt: las licencias de lo que la carpeta de Windows lleva además de Dalverin, junto a
# sus DLL y en el instalador, tras la licencia de Dalverin. Las DLL de Qt (LGPL-3) se
# compilaron con scripts/qt-windows.sh desde las fuentes de Debian, y las de mingw-w64
# (libstdc++ y libgcc, GPL-3 con la excepción de la biblioteca de GCC; libwinpthread, MIT) son
# las del compilador de Debian: los textos se toman de esos mismos paquetes, que la
# compilación para Windows ya necesita, para que digan lo mismo que las DLL que se entregan.
execute_process(COMMAND dpkg-query -W -f=\${source:Version} libqt6core6
                OUTPUT_VARIABLE version_de_qt_debian RESULT_VARIABLE sin_dpkg)
if(sin_dpkg OR NOT version_de_qt_debian)
    message(FATAL_ERROR "No se sabe de qué paquete de Debian salió el Qt para Windows "
                        "(dpkg-query libqt6core6).")
endif()

set(dll_de_impresion "")
if(TARGET Qt6::PrintSupport)
    set(dll_de_impresion ", Qt6PrintSupport.dll")
endif()
set(terceros "TERCEROS DE DALVERIN PARA WINDOWS

Dalverin se distribuye bajo la licencia MIT (LICENSE.txt). Esta carpeta lleva además
bibliotecas de terceros, cada una bajo su propia licencia, cuyos textos siguen más abajo.

- Qt6Core.dll, Qt6Gui.dll, Qt6Widgets.dll${dll_de_impresion}, platforms/qwindows.dll y
  styles/qwindowsvistastyle.dll: Qt ${Qt6_VERSION}, bajo la GNU Lesser General Public
  License versión 3 (LGPL-3), que remite a la GNU General Public License versión 3 (GPL-3).
  Sus fuentes son las del paquete de fuentes qt6-base de Debian, versión
  ${version_de_qt_debian} (apt-get source qt6-base=${version_de_qt_debian}), compiladas
  para Windows por scripts/qt-windows.sh, que está en las fuentes de Dalverin junto con las
  opciones usadas. Cada DLL de Qt se puede reemplazar por otra compatible, compilada por
  quien la use.
- libstdc++-6.dll y libgcc_s_seh-1.dll: las bibliotecas de ejecución de GCC, bajo la GPL-3
  con la excepción de la biblioteca de ejecución de GCC, versión 3.1 (GCC Runtime Library
  Exception), que permite usarlas con programas de cualquier licencia.
- libwinpthread-1.dll: winpthreads, del proyecto mingw-w64, bajo la licencia MIT (expat).
")
set(textos
    "GNU LESSER GENERAL PUBLIC LICENSE, VERSIÓN 3 (Qt)|/usr/share/common-licenses/LGPL-3"
    "GNU GENERAL PUBLIC LICENSE, VERSIÓN 3 (Qt, GCC)|/usr/share/common-licenses/GPL-3"
    "AUTORES Y LICENCIAS DE QT (paquete qt6-base de Debian)|/usr/share/doc/libqt6core6/copyright"
    "AUTORES Y LICENCIAS DE GCC, CON LA EXCEPCIÓN DE SU BIBLIOTECA DE EJECUCIÓN (paquete gcc-mingw-w64 de Debian)|/usr/share/doc/gcc-mingw-w64-base/copyright"
    "AUTORES Y LICENCIAS DE MINGW-W64, CON WINPTHREADS (paquete mingw-w64 de Debian)|/usr/share/doc/mingw-w64-x86-64-dev/copyright")
foreach(fila IN LISTS textos)
    string(REPLACE "|" ";" partes "${fila}")
    list(GET partes 0 titulo)
    list(GET partes 1 archivo)
    if(NOT EXISTS "${archivo}")
        message(FATAL_ERROR "Falta ${archivo}, la licencia de lo que se entrega para Windows.")
    endif()
    file(READ "${archivo}" texto)
    string(APPEND terceros "\n\n======================================================================\n"
                           "${titulo}\n"
                           "======================================================================\n\n"
                           "${texto}")
endforeach()
# Con saltos de renglón de Windows, como LICENSE.txt, y con la marca de orden de bytes de UTF-8:
# sin ella, el instalador y el Bloc de notas antiguo leerían las tildes en la página de códigos
# ANSI.
string(REPLACE "\r\n" "\n" terceros "${terceros}")
string(REPLACE "\n" "\r\n" terceros "${terceros}")
string(ASCII 239 187 191 marca_utf8)
file(WRITE ${CMAKE_BINARY_DIR}/TERCEROS.txt "${marca_utf8}${terceros}")
