# Helpers that keep every folder's build description to one line.

# Warnings for our own code only; a warning stops the build (QM_WERROR), so
# that none lands unseen.
function(qm_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra $<$<BOOL:${QM_WERROR}>:-Werror>)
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

# qm_library(<target> DIRS <folder>... [FILES <file>...] LINKS <library>... [DEFINES <definition>...])
# A static library of every source in the folders (and of the files named
# outside them); an interface library while the folders hold no .cpp yet,
# so that dependants still link.
function(qm_library target)
  cmake_parse_arguments(A "" "" "DIRS;FILES;LINKS;DEFINES" ${ARGN})
  qm_layer(${target} DIRS ${A_DIRS} FILES ${A_FILES})
  qm_collect(files ${A_DIRS})
  list(FILTER files INCLUDE REGEX "\\.cpp$")
  if(files)
    qm_collect(all ${A_DIRS})
    list(TRANSFORM A_FILES PREPEND ${PROJECT_SOURCE_DIR}/)
    add_library(${target} STATIC ${all} ${A_FILES})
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

# qm_layer(<target> DIRS <folder>... FILES <file>...)
# Records whose the folders and files of src/ are, for the include check
# (qm_write_layers): qm_library records its own; an executable of src/
# records its sources itself.
function(qm_layer target)
  cmake_parse_arguments(A "" "" "DIRS;FILES" ${ARGN})
  set_property(GLOBAL APPEND PROPERTY QM_LAYERS ${target})
  set_property(GLOBAL PROPERTY QM_LAYER_${target}_DIRS ${A_DIRS})
  set_property(GLOBAL PROPERTY QM_LAYER_${target}_FILES ${A_FILES})
endfunction()

# qm_write_layers(<file>)
# Writes, for the ctest program_folders_in_order, each recorded target's
# folders and files and every recorded target it links, directly or
# through another library: what its files may include.
function(qm_write_layers file)
  get_property(layers GLOBAL PROPERTY QM_LAYERS)
  set(text "# Written by qm_write_layers (cmake/Quillmark.cmake) when the build is configured.\n")
  list(JOIN layers " " shown)
  string(APPEND text "set(QM_LAYERS ${shown})\n")
  foreach(layer ${layers})
    get_property(dirs GLOBAL PROPERTY QM_LAYER_${layer}_DIRS)
    get_property(files GLOBAL PROPERTY QM_LAYER_${layer}_FILES)
    set(uses ${layer})
    set(pending ${layer})
    while(pending)
      list(POP_FRONT pending next)
      get_target_property(type ${next} TYPE)
      set(links "")
      if(NOT type STREQUAL "INTERFACE_LIBRARY")
        get_target_property(links ${next} LINK_LIBRARIES)
      endif()
      get_target_property(interface ${next} INTERFACE_LINK_LIBRARIES)
      foreach(link ${links} ${interface})
        if(TARGET ${link} AND NOT link IN_LIST uses)
          list(APPEND uses ${link})
          list(APPEND pending ${link})
        endif()
      endforeach()
    endwhile()
    set(recorded "")
    foreach(use ${uses})
      if(use IN_LIST layers)
        list(APPEND recorded ${use})
      endif()
    endforeach()
    list(JOIN dirs " " dirs)
    list(JOIN files " " files)
    list(JOIN recorded " " recorded)
    string(APPEND text "set(QM_LAYER_${layer}_DIRS ${dirs})\n"
                       "set(QM_LAYER_${layer}_FILES ${files})\n"
                       "set(QM_LAYER_${layer}_USES ${recorded})\n")
  endforeach()
  file(WRITE ${file} "${text}")
endfunction()

# qm_link_tested(<target> <library>...)
# Links the libraries under test, every object of each, not only those the
# target calls: a call from any of them to a library they do not link (one
# above them, declared by hand) fails to link here.
function(qm_link_tested target)
  target_link_libraries(${target} PRIVATE ${ARGN})
  set(whole "")
  foreach(link ${ARGN})
    if(TARGET ${link})
      get_target_property(type ${link} TYPE)
      if(type STREQUAL "STATIC_LIBRARY")
        list(APPEND whole "$<TARGET_FILE:${link}>")
      endif()
    endif()
  endforeach()
  if(whole)
    list(JOIN whole " " whole)
    target_link_options(${target} PRIVATE "SHELL:-Wl,--whole-archive ${whole} -Wl,--no-whole-archive")
  endif()
endfunction()

# qm_test(<target> DIRS <folder>... LINKS <library>... [DOUBLES <library>...] [BELOW_FILES])
# One GoogleTest executable of every test source in the folders, linking
# the libraries of the folders it tests (whole, qm_link_tested) and what
# they link, and the test doubles it installs (tests/support); run by
# ctest headless with its own temporary data folder (see TestMain.cpp).
# BELOW_FILES: the libraries tested are below framework/io, which the
# tests then do not link either (no file is remembered as unread there).
function(qm_test target)
  cmake_parse_arguments(A "BELOW_FILES" "" "DIRS;LINKS;DOUBLES" ${ARGN})
  qm_collect(files ${A_DIRS})
  if(NOT files)
    return()
  endif()
  add_executable(${target} ${files} ${PROJECT_SOURCE_DIR}/tests/support/TestMain.cpp)
  if(NOT A_BELOW_FILES)
    target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support/ForgetUnreadFiles.cpp)
    target_link_libraries(${target} PRIVATE qm_io)
  endif()
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  qm_link_tested(${target} ${A_LINKS})
  set_property(GLOBAL PROPERTY QM_TESTED_${target} ${A_LINKS})
  target_link_libraries(${target} PRIVATE ${A_DOUBLES} GTest::gtest GTest::gmock Qt6::Test)
  target_compile_definitions(${target} PRIVATE
    QM_SOURCE_DIR="${PROJECT_SOURCE_DIR}" QM_FIXTURES_DIR="${PROJECT_SOURCE_DIR}/tests/fixtures")
  qm_warnings(${target})
  # Each case is a ctest test of its own (`ctest -R test_x.Suite.Case`),
  # listed when ctest runs so that building never runs a test program.
  gtest_discover_tests(${target} TEST_PREFIX "${target}." DISCOVERY_MODE PRE_TEST
                       PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
