# Builds one upward call (tests/CMakeLists.txt, upward_call_does_not_link):
# the function called is defined in the library above, and linked as the
# calling folder's tests are, the call fails to link, on that function.
#   cmake -DBUILD=<build tree> -DCASE=<case> -DCALLED=<function> -DNM=<nm>
#         -DDEFINER=<the library defining it> -P <this file>
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND ${NM} -C --defined-only ${DEFINER} OUTPUT_VARIABLE defined)
string(FIND "${defined}" " T ${CALLED}\n" there)
if(there EQUAL -1)
  message(FATAL_ERROR "${DEFINER} does not define ${CALLED}: the case calls nothing.")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD} --target upward_${CASE}
                RESULT_VARIABLE failed OUTPUT_VARIABLE said ERROR_VARIABLE said)
if(NOT failed)
  message(FATAL_ERROR "The call to ${CALLED} links where the folder's tests link.")
endif()
string(FIND "${said}" "undefined reference to `${CALLED}'" named)
if(named EQUAL -1)
  message(FATAL_ERROR "The build fails, but not on the call to ${CALLED}:\n${said}")
endif()
