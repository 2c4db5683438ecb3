# Helpers that keep every folder's build description to one line.

# Warnings for our own code only.
function(qm_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
endfunction()

# Collects the sources of the given folders (relative to the project root).
function(qm_collect out)
  set(files)
  foreach(dir ${ARGN})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS
         ${PROJECT_SOURCE_DIR}/${dir}/*.cpp ${PROJECT_SOURCE_DIR}/${dir}/*.h)
    list(APPEND files ${found})
  endforeach()
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# qm_library(<target> DIRS <folder>... LINKS <library>... [DEFINES <definition>...])
# A static library of every source in the folders; an interface library
# while the folders hold no .cpp yet, so that dependants still link.
function(qm_library target)
  cmake_parse_arguments(A "" "" "DIRS;LINKS;DEFINES" ${ARGN})
  qm_collect(files ${A_DIRS})
  list(FILTER files INCLUDE REGEX "\\.cpp$")
  if(files)
    qm_collect(all ${A_DIRS})
    add_library(${target} STATIC ${all})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC ${A_LINKS})
    target_compile_definitions(${target} PUBLIC ${A_DEFINES})
    qm_warnings(${target})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} INTERFACE ${A_LINKS})
    target_compile_definitions(${target} INTERFACE ${A_DEFINES})
  endif()
endfunction()

# qm_test(<target> DIRS <folder>... LINKS <library>...)
# One GoogleTest executable of every test source in the folders, run by
# ctest headless with its own temporary data folder (see TestMain.cpp).
function(qm_test target)
  cmake_parse_arguments(A "" "" "DIRS;LINKS" ${ARGN})
  qm_collect(files ${A_DIRS})
  if(NOT files)
    return()
  endif()
  add_executable(${target} ${files} ${PROJECT_SOURCE_DIR}/tests/support/TestMain.cpp)
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${target} PRIVATE ${A_LINKS} qm_io GTest::gtest GTest::gmock Qt6::Test)
  target_compile_definitions(${target} PRIVATE
    QM_SOURCE_DIR="${PROJECT_SOURCE_DIR}" QM_FIXTURES_DIR="${PROJECT_SOURCE_DIR}/tests/fixtures")
  qm_warnings(${target})
  # Each case is a ctest test of its own (`ctest -R test_x.Suite.Case`),
  # listed when ctest runs so that building never runs a test program.
  gtest_discover_tests(${target} TEST_PREFIX "${target}." DISCOVERY_MODE PRE_TEST
                       PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
