# Los objetivos de libFuzzer, que test.sh corre a la vez, un minuto cada uno.
foreach(objetivo IN ITEMS fuzz_calculo fuzz_numeros fuzz_lote fuzz_diseno)
    add_executable(${objetivo} ${objetivo}.cpp)
    target_link_libraries(${objetivo} PRIVATE dalverin_diseno dalverin_opciones)
    target_link_options(${objetivo} PRIVATE -fsanitize=fuzzer,address,undefined)
endforeach()
# El lote no usa Qt, que esta construcción no tiene: su biblioteca es la de dalverin-calc.
target_link_libraries(fuzz_lote PRIVATE dalverin_lote)

