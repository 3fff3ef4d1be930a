# Comprime un archivo con gzip: cmake -DENTRADA=<archivo> -DSALIDA=<archivo.gz> -P Comprimir.cmake
file(ARCHIVE_CREATE OUTPUT "${SALIDA}" PATHS "${ENTRADA}" FORMAT raw COMPRESSION GZip
     COMPRESSION_LEVEL 9)
