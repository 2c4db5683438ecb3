# Run by ctest: a file of src/ includes only files of its own library and of
# the libraries that library links (directly or through another), so that
# no include runs against the link order of src/CMakeLists.txt, the
# framework's libraries among themselves included. Every include is
# followed to the file the compiler opens; a file of src/ that belongs to no
# library (a new folder) must be given its place before the check passes.
#   cmake -DSOURCE_DIR=<project> -DLAYERS=<build>/SourceLayers.cmake -P <this file>
# SourceLayers.cmake is written when the build is configured
# (qm_write_layers, cmake/Quillmark.cmake).
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/ResolveIncludes.cmake)
include(${LAYERS})
get_filename_component(SOURCE_DIR ${SOURCE_DIR} ABSOLUTE)

# Whose is each file: a library's own file, else the library of its folder
# or of the nearest folder above it.
foreach(layer IN LISTS QM_LAYERS)
  foreach(dir IN LISTS QM_LAYER_${layer}_DIRS)
    set("folder_${dir}" ${layer})
  endforeach()
  foreach(file IN LISTS QM_LAYER_${layer}_FILES)
    set("file_${file}" ${layer})
  endforeach()
endforeach()
function(owner out path)
  set(${out} "" PARENT_SCOPE)
  if(DEFINED "file_${path}")
    set(${out} ${file_${path}} PARENT_SCOPE)
    return()
  endif()
  get_filename_component(dir ${path} DIRECTORY)
  while(dir)
    if(DEFINED "folder_${dir}")
      set(${out} ${folder_${dir}} PARENT_SCOPE)
      return()
    endif()
    get_filename_component(dir ${dir} DIRECTORY)
  endwhile()
endfunction()

qm_source_files(sources ${SOURCE_DIR})
set(found "")
set(homeless "")
foreach(source IN LISTS sources)
  file(RELATIVE_PATH shown ${SOURCE_DIR} ${source})
  owner(layer ${shown})
  if(NOT layer)
    get_filename_component(folder ${shown} DIRECTORY)
    list(APPEND homeless "${folder}/ has no library: give it its place in src/CMakeLists.txt")
    continue()
  endif()
  qm_resolve_includes(${source} ${SOURCE_DIR}/src)
  foreach(written opened IN ZIP_LISTS QM_INCLUDED_AS QM_INCLUDED_FILE)
    if(opened STREQUAL "?")
      list(APPEND found "${shown}: an include the check cannot follow: ${written}")
      continue()
    endif()
    string(FIND "${opened}" "${SOURCE_DIR}/src/" inSource)
    if(NOT inSource EQUAL 0)
      continue() # outside src/: Qt's, the library's, the system's
    endif()
    file(RELATIVE_PATH target ${SOURCE_DIR} ${opened})
    owner(used ${target})
    if(NOT used)
      continue() # reported as a file of no library
    endif()
    list(FIND QM_LAYER_${layer}_USES ${used} linked)
    if(linked EQUAL -1)
      list(APPEND found "${shown} (${layer}) includes ${target} (${used}), which ${layer} does not link: #include ${written}")
    endif()
  endforeach()
endforeach()

list(REMOVE_DUPLICATES homeless)
list(APPEND found ${homeless})
list(LENGTH found count)
if(count GREATER 0)
  list(JOIN found "\n" report)
  message("${report}")
  message(FATAL_ERROR "${count} against the order of the libraries")
endif()
