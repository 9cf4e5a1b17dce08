# Runs the layer check on ROOT and passes when it fails naming exactly the files in EXPECTED.
execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${ROOT}
                        -P ${CMAKE_CURRENT_LIST_DIR}/../../cmake/check_layers.cmake
                RESULT_VARIABLE result ERROR_VARIABLE output)
if(result EQUAL 0)
  message(FATAL_ERROR "The layer check passed a tree with wrong-way includes")
endif()
string(REGEX MATCHALL "[a-z_/]+\\.(h|cpp): #include" named "${output}")
list(TRANSFORM named REPLACE ": #include$" "")
list(SORT named)
string(REPLACE "|" ";" expected "${EXPECTED}")
list(SORT expected)
if(NOT named STREQUAL expected)
  message(FATAL_ERROR "The layer check named '${named}', expected '${expected}':\n${output}")
endif()
message(STATUS "Refused as expected: ${named}")
