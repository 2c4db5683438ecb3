# Builds the source with a warning (tests/CMakeLists.txt,
# a_warning_stops_the_build): the build must fail, on that warning.
#   cmake -DBUILD=<build tree> -P <this file>
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD} --target a_warning
                RESULT_VARIABLE failed OUTPUT_VARIABLE said ERROR_VARIABLE said)
if(NOT failed)
  message(FATAL_ERROR "A warning did not stop the build.")
endif()
if(NOT said MATCHES "Werror[=,]-?W?unused-variable")
  message(FATAL_ERROR "The build fails, but not on the warning:\n${said}")
endif()
