; El instalador de Dalverin para Windows (NSIS 3). scripts/windows.sh lo arma con:
;   VERSION   la versión que ve el usuario ("1.00")
;   CARPETA   la carpeta portátil ya armada, con todo lo que se instala
;   ICONO     el icono de la aplicación, para el instalador y el desinstalador
;   ARCHIVOS  un .nsh con un "Delete" por archivo de CARPETA y un "RMDir" por subcarpeta, de
;             la más honda a la menos: el desinstalador quita justo lo que se instaló y nunca
;             borra a ciegas la carpeta que eligió el usuario, que podría tener otras cosas.
;   SALIDA    el .exe que se escribe
;   IDENTIDAD un .nsh con el nombre, el editor y los derechos de Dalverin, que arma CMake
; De 64 bits, como Dalverin: así el instalador corre también donde no hay capa de 32 bits.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user
; A 150 % o 200 %, nítido y no agrandado como una imagen borrosa, como Dalverin.
ManifestDPIAware true

!include "${IDENTIDAD}"
!define CLAVE_DESINSTALAR "Software\Microsoft\Windows\CurrentVersion\Uninstall\Dalverin"
; Los diseños .dalverin se abren con Dalverin: la extensión apunta a un tipo de archivo propio.
!define CLAVE_EXTENSION "Software\Classes\.dalverin"
!define TIPO_DE_ARCHIVO "Dalverin.Diseno"
!define CLAVE_TIPO "Software\Classes\${TIPO_DE_ARCHIVO}"

Name "${NOMBRE} ${VERSION}"
OutFile "${SALIDA}"
BrandingText "${NOMBRE} ${VERSION}"

; Para todos los usuarios en Archivos de programa si se puede elevar, o solo para quien
; instala en su carpeta, sin permisos de administrador. /AllUsers y /CurrentUser lo deciden
; en una instalación silenciosa (/S).
!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_USE_PROGRAMFILES64
!define MULTIUSER_INSTALLMODE_INSTDIR "${NOMBRE}"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_KEY "${CLAVE_DESINSTALAR}"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_VALUENAME "InstallLocation"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_KEY "${CLAVE_DESINSTALAR}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_VALUENAME "InstallLocation"
!include MultiUser.nsh
!include MUI2.nsh
!include FileFunc.nsh

!define MUI_ICON "${ICONO}"
!define MUI_UNICON "${ICONO}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\dalverin.exe"

!insertmacro MUI_PAGE_LICENSE "${CARPETA}\LICENSE.txt"
; Después de la de Dalverin, las de Qt y de mingw-w64, cuyas DLL también se instalan.
!define MUI_PAGE_HEADER_TEXT "Licencias de terceros"
!define MUI_PAGE_HEADER_SUBTEXT "Dalverin incluye bibliotecas de Qt y de mingw-w64."
!define MUI_LICENSEPAGE_TEXT_TOP "Estas bibliotecas se instalan junto a Dalverin, cada una bajo su licencia."
!define MUI_LICENSEPAGE_TEXT_BOTTOM "Pulse Siguiente para continuar."
!define MUI_LICENSEPAGE_BUTTON "&Siguiente >"
!insertmacro MUI_PAGE_LICENSE "${CARPETA}\TERCEROS.txt"
; El archivo de idioma de NSIS trae "Instación": se corrige aquí.
!define MULTIUSER_INSTALLMODEPAGE_TEXT_ALLUSERS "Instalación para cualquier usuario de este ordenador"
!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Spanish"

VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=${LANG_SPANISH} "ProductName" "${NOMBRE}"
VIAddVersionKey /LANG=${LANG_SPANISH} "CompanyName" "${EDITOR}"
VIAddVersionKey /LANG=${LANG_SPANISH} "FileDescription" "Instalador de ${NOMBRE}"
VIAddVersionKey /LANG=${LANG_SPANISH} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_SPANISH} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_SPANISH} "LegalCopyright" "${DERECHOS}"

Function .onInit
    !insertmacro MULTIUSER_INIT
FunctionEnd

Function un.onInit
    !insertmacro MULTIUSER_UNINIT
FunctionEnd

Section "Dalverin"
    SetOutPath "$INSTDIR"
    File /r "${CARPETA}\*.*"
    WriteUninstaller "$INSTDIR\desinstalar.exe"

    ; El acceso directo toma el icono del propio ejecutable.
    CreateShortcut "$SMPROGRAMS\${NOMBRE}.lnk" "$INSTDIR\dalverin.exe" "" \
        "$INSTDIR\dalverin.exe" 0

    ; La entrada de "Programas y características".
    WriteRegStr SHCTX "${CLAVE_DESINSTALAR}" "DisplayName" "${NOMBRE}"
    WriteRegStr SHCTX "${CLAVE_DESINSTALAR}" "DisplayVersion" "${VERSION}"
    WriteRegStr SHCTX "${CLAVE_DESINSTALAR}" "Publisher" "${EDITOR}"
    WriteRegStr SHCTX "${CLAVE_DESINSTALAR}" "DisplayIcon" "$INSTDIR\dalverin.exe,0"
    WriteRegStr SHCTX "${CLAVE_DESINSTALAR}" "InstallLocation" "$INSTDIR"
    WriteRegStr SHCTX "${CLAVE_DESINSTALAR}" "UninstallString" \
        '"$INSTDIR\desinstalar.exe" /$MultiUser.InstallMode'
    WriteRegStr SHCTX "${CLAVE_DESINSTALAR}" "QuietUninstallString" \
        '"$INSTDIR\desinstalar.exe" /$MultiUser.InstallMode /S'
    WriteRegDWORD SHCTX "${CLAVE_DESINSTALAR}" "NoModify" 1
    WriteRegDWORD SHCTX "${CLAVE_DESINSTALAR}" "NoRepair" 1
    ; La extensión .dalverin, en la rama del modo elegido (todos los usuarios o solo este).
    WriteRegStr SHCTX "${CLAVE_EXTENSION}" "" "${TIPO_DE_ARCHIVO}"
    WriteRegStr SHCTX "${CLAVE_EXTENSION}" "Content Type" "application/x-dalverin-diseno+json"
    WriteRegStr SHCTX "${CLAVE_TIPO}" "" "Diseño de Dalverin"
    WriteRegStr SHCTX "${CLAVE_TIPO}\DefaultIcon" "" "$INSTDIR\dalverin.exe,0"
    WriteRegStr SHCTX "${CLAVE_TIPO}\shell\open\command" "" '"$INSTDIR\dalverin.exe" "%1"'
    ; El Explorador relee las asociaciones (SHCNE_ASSOCCHANGED).
    System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'

    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    IntFmt $0 "0x%08X" $0
    WriteRegDWORD SHCTX "${CLAVE_DESINSTALAR}" "EstimatedSize" "$0"
SectionEnd

Section "Uninstall"
    Delete "$SMPROGRAMS\${NOMBRE}.lnk"
    !include "${ARCHIVOS}"
    Delete "$INSTDIR\desinstalar.exe"
    RMDir "$INSTDIR"
    DeleteRegKey SHCTX "${CLAVE_DESINSTALAR}"
    DeleteRegKey SHCTX "${CLAVE_TIPO}"
    ; La extensión se quita solo si sigue siendo nuestra: otro programa pudo tomarla después.
    ReadRegStr $0 SHCTX "${CLAVE_EXTENSION}" ""
    StrCmp $0 "${TIPO_DE_ARCHIVO}" 0 +2
        DeleteRegKey SHCTX "${CLAVE_EXTENSION}"
    System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd
