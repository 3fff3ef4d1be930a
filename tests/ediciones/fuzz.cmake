# Los objetivos de libFuzzer, que test.sh corre a la vez, un minuto cada uno.
foreach(objetivo IN ITEMS fuzz_calculo fuzz_numeros fuzz_lote)
    add_executable(${objetivo} ${objetivo}.cpp)
    target_link_libraries(${objetivo} PRIVATE dalverin_diseno dalverin_opciones)
    target_link_options(${objetivo} PRIVATE -fsanitize=fuzzer,address,undefined)
endforeach()
# El lote no usa Qt, que esta construcción no tiene: su fuente entra en el objetivo.
target_sources(fuzz_lote PRIVATE ${PROJECT_SOURCE_DIR}/cli/Lote.cpp)
target_include_directories(fuzz_lote PRIVATE ${PROJECT_SOURCE_DIR}/cli)

