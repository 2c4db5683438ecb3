# Run by ctest: a file of src/ opens only files of its own library and of
# the libraries that library links (directly or through another), so that
# no include runs against the link order of src/CMakeLists.txt, the
# framework's libraries among themselves included. The compiler says what
# each file opens, headers of headers included (OpenedFiles.cmake); a file
# of src/ that belongs to no library (a new folder) must be given its place
# before the check passes.
#   cmake -DSOURCE_DIR=<project> -DPROJECT_DIR=<project> -DLAYERS=<build>/SourceLayers.cmake
#         -DCOMMANDS=<build>/compile_commands.json -DWORK=<folder> [-DJOBS=<n>] -P <this file>
# SourceLayers.cmake is written when the build is configured
# (qm_write_layers, cmake/Quillmark.cmake).
cmake_minimum_required(VERSION 3.25)
get_filename_component(SOURCE_DIR ${SOURCE_DIR} ABSOLUTE)
include(${CMAKE_CURRENT_LIST_DIR}/OpenedFiles.cmake)

qm_source_files(sources ${SOURCE_DIR})
set(found "")
set(homeless "")
set(checked "")
foreach(source IN LISTS sources)
  file(RELATIVE_PATH shown ${SOURCE_DIR} ${source})
  qm_owner(layer ${shown})
  if(NOT layer)
    get_filename_component(folder ${shown} DIRECTORY)
    list(APPEND homeless "${folder}/ has no library: give it its place in src/CMakeLists.txt")
  else()
    list(APPEND checked ${source})
  endif()
endforeach()

set(QM_KEPT "^${SOURCE_DIR}/src/")
qm_opened_files(${checked})
set(index 0)
foreach(source IN LISTS checked)
  file(RELATIVE_PATH shown ${SOURCE_DIR} ${source})
  qm_owner(layer ${shown})
  if(DEFINED QM_UNREAD_${index})
    list(APPEND found "${shown}: the compiler cannot follow its includes: ${QM_UNREAD_${index}}")
  endif()
  foreach(opened IN LISTS QM_OPENED_${index})
    string(FIND "${opened}" "${SOURCE_DIR}/src/" inSource)
    if(NOT inSource EQUAL 0)
      continue() # outside src/: Qt's, the library's, the system's
    endif()
    file(RELATIVE_PATH target ${SOURCE_DIR} ${opened})
    qm_owner(used ${target})
    if(NOT used)
      continue() # reported as a file of no library
    endif()
    list(FIND QM_LAYER_${layer}_USES ${used} linked)
    if(linked EQUAL -1)
      list(APPEND found "${shown} (${layer}) opens ${target} (${used}), which ${layer} does not link")
    endif()
  endforeach()
  math(EXPR index "${index} + 1")
endforeach()

list(REMOVE_DUPLICATES homeless)
list(APPEND found ${homeless})
list(LENGTH found count)
if(count GREATER 0)
  list(JOIN found "\n" report)
  message("${report}")
  message(FATAL_ERROR "${count} against the order of the libraries")
endif()
