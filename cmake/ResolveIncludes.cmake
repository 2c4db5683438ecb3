# Shared by the include checks (ProgramFoldersInOrder, QtStaysInTheFramework):
# the files a source includes, found as the compiler finds them.

# The files of src/ the checks read: every file a compiler may be handed or
# may include, whatever its suffix; only the build's and the map's own
# files are left out.
function(qm_source_files out sourceDir)
  file(GLOB_RECURSE all ${sourceDir}/src/*)
  list(FILTER all EXCLUDE REGEX "(/CMakeLists\\.txt|\\.cmake|\\.md)$")
  set(${out} ${all} PARENT_SCOPE)
endfunction()

# qm_resolve_includes(<source> <include directory>... )
# Sets QM_INCLUDED_AS (each include as written, "x" or <x>, or the whole
# line where it names no header) and QM_INCLUDED_FILE (the file it opens,
# an absolute path; "-" for a header found nowhere, an outside one; "?" for
# an include that names no header the check can follow, a macro's say).
# A quoted name is looked for in the source's own folder, then along the
# include path; a name in angle brackets along the include path only. The
# first file found is the one included.
function(qm_resolve_includes source)
  get_filename_component(own ${source} DIRECTORY)
  file(STRINGS "${source}" lines REGEX "^[ \t]*#[ \t]*include")
  set(written "")
  set(opened "")
  foreach(line IN LISTS lines)
    if(NOT line MATCHES "^[ \t]*#[ \t]*include[ \t]*([\"<])([^\">]+)[\">]")
      string(STRIP "${line}" shown)
      list(APPEND written "${shown}")
      list(APPEND opened "?")
      continue()
    endif()
    set(name ${CMAKE_MATCH_2})
    if(CMAKE_MATCH_1 STREQUAL "\"")
      set(searched ${own} ${ARGN})
      list(APPEND written "\"${name}\"")
    else()
      set(searched ${ARGN})
      list(APPEND written "<${name}>")
    endif()
    set(found "-")
    foreach(dir IN LISTS searched)
      if(EXISTS "${dir}/${name}" AND NOT IS_DIRECTORY "${dir}/${name}")
        get_filename_component(found "${dir}/${name}" ABSOLUTE)
        break()
      endif()
    endforeach()
    list(APPEND opened "${found}")
  endforeach()
  set(QM_INCLUDED_AS "${written}" PARENT_SCOPE)
  set(QM_INCLUDED_FILE "${opened}" PARENT_SCOPE)
endfunction()
