# Shared by the include checks (ProgramFoldersInOrder, QtStaysInTheFramework):
# which library each file of src/ is, and every file the compiler opens
# for it, asked of the compiler itself with the library's own flags, so
# that an include is seen whatever its form (a path, a digraph, a comment
# or a line splice in the directive, a header brought in by another).
#   Needs LAYERS (<build>/SourceLayers.cmake, written by qm_write_layers),
#   COMMANDS (<build>/compile_commands.json), PROJECT_DIR (the tree the
#   build was configured from), SOURCE_DIR (the tree to check) and WORK (a
#   folder of the check's own for the compiler's answers).

include(${LAYERS})

# The files of src/ the checks read: every file a compiler may be handed or
# may include, whatever its suffix; only the build's and the map's own
# files are left out.
function(qm_source_files out sourceDir)
  file(GLOB_RECURSE all ${sourceDir}/src/*)
  list(FILTER all EXCLUDE REGEX "(/CMakeLists\\.txt|\\.cmake|\\.md)$")
  set(${out} ${all} PARENT_SCOPE)
endfunction()

# Whose is each file: a library's own file, else the library of its folder
# or of the nearest folder above it.
foreach(layer IN LISTS QM_LAYERS)
  foreach(dir IN LISTS QM_LAYER_${layer}_DIRS)
    set("qm_folder_${dir}" ${layer})
  endforeach()
  foreach(file IN LISTS QM_LAYER_${layer}_FILES)
    set("qm_file_${file}" ${layer})
  endforeach()
endforeach()

# qm_owner(<out> <path relative to the tree>): the library, or "".
function(qm_owner out path)
  set(${out} "" PARENT_SCOPE)
  if(DEFINED "qm_file_${path}")
    set(${out} ${qm_file_${path}} PARENT_SCOPE)
    return()
  endif()
  get_filename_component(dir ${path} DIRECTORY)
  while(dir)
    if(DEFINED "qm_folder_${dir}")
      set(${out} ${qm_folder_${dir}} PARENT_SCOPE)
      return()
    endif()
    get_filename_component(dir ${dir} DIRECTORY)
  endwhile()
endfunction()

# Each library's compile command, as a list of arguments without the
# launcher, the output, the source, the dependency file and the warnings:
# every source of a library is compiled with the same flags, so a header
# or any other file of it is read as its sources are. Sets
# QM_COMMAND_<library>.
function(qm_read_commands)
  file(STRINGS ${COMMANDS} lines REGEX "^[ \t]*\"(command|file)\":")
  set(command "")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE ",[ \t]*$" "" line "${line}")
    if(line MATCHES "^[ \t]*\"command\":")
      string(JSON command GET "{${line}}" command)
      continue()
    endif()
    string(JSON file GET "{${line}}" file)
    string(FIND "${file}" "${PROJECT_DIR}/src/" inSource)
    if(NOT inSource EQUAL 0)
      continue()
    endif()
    file(RELATIVE_PATH shown ${PROJECT_DIR} ${file})
    qm_owner(layer ${shown})
    if(NOT layer OR DEFINED QM_COMMAND_${layer})
      continue()
    endif()
    separate_arguments(arguments UNIX_COMMAND "${command}")
    set(kept "")
    set(skip FALSE)
    foreach(argument IN LISTS arguments)
      if(skip)
        set(skip FALSE)
      elseif(argument MATCHES "^-(o|c|MT|MF|MQ)$")
        set(skip TRUE)
      elseif(argument MATCHES "^-(W.*|MD|MMD|w)$" OR argument STREQUAL file)
      elseif(NOT kept AND argument MATCHES "(^|/)ccache$")
      else()
        # A scratch tree is read as the project's own tree is.
        string(REPLACE "-I${PROJECT_DIR}/src" "-I${SOURCE_DIR}/src" argument "${argument}")
        list(APPEND kept "${argument}")
      endif()
    endforeach()
    set(QM_COMMAND_${layer} "${kept}" PARENT_SCOPE)
    set(QM_COMMAND_${layer} "${kept}")
  endforeach()
endfunction()

# qm_rule_files(<out> <dependency file> <source>): the files a rule the
# compiler wrote (-M) names, but its source, that match QM_KEPT.
function(qm_rule_files out rules source)
  file(READ ${rules} rule)
  string(REPLACE "\\\n" " " rule "${rule}")
  string(REGEX REPLACE "^[^:]*:[ \t]*" "" rule "${rule}")
  separate_arguments(opened UNIX_COMMAND "${rule}")
  set(normal "")
  foreach(path IN LISTS opened)
    if(path MATCHES "/\\.\\.?/")
      cmake_path(ABSOLUTE_PATH path NORMALIZE)
    endif()
    if(NOT path STREQUAL source AND path MATCHES "${QM_KEPT}")
      list(APPEND normal ${path})
    endif()
  endforeach()
  set(${out} "${normal}" PARENT_SCOPE)
endfunction()

# qm_opened_files(<file>... ): for the i-th file given (absolute, of a
# library) sets QM_OPENED_<i> to the absolute, normalised paths of every
# file the compiler opens for it, headers of headers included, or
# QM_UNREAD_<i> to what the compiler said when it cannot read the file
# (an include it cannot follow, a macro's). Only the paths that match the
# regular expression QM_KEPT are kept, the ones the check looks at. Runs
# the compilers a batch at a time (JOBS, default 8).
function(qm_opened_files)
  if(NOT JOBS)
    set(JOBS 8)
  endif()
  set(work ${WORK})
  file(REMOVE_RECURSE ${work})
  file(MAKE_DIRECTORY ${work})
  set(files ${ARGN})
  list(LENGTH files count)
  set(index 0)
  while(index LESS count)
    set(batch "")
    set(members "")
    set(size 0)
    while(index LESS count AND size LESS JOBS)
      list(GET files ${index} file)
      file(RELATIVE_PATH shown ${SOURCE_DIR} ${file})
      qm_owner(layer ${shown})
      if(NOT DEFINED QM_COMMAND_${layer})
        # A library no source of which is compiled yet.
        set(QM_UNREAD_${index} "no compile command for ${layer}" PARENT_SCOPE)
      else()
        list(APPEND batch COMMAND ${QM_COMMAND_${layer}} -w -x c++ -M -MF ${work}/${index}.d ${file})
        list(APPEND members ${index})
        math(EXPR size "${size} + 1")
      endif()
      math(EXPR index "${index} + 1")
    endwhile()
    if(NOT members)
      continue()
    endif()
    execute_process(${batch} RESULTS_VARIABLE results OUTPUT_QUIET ERROR_QUIET)
    foreach(member result IN ZIP_LISTS members results)
      list(GET files ${member} file)
      if(NOT result EQUAL 0)
        # Asked again alone, for what the compiler says of this file only.
        file(RELATIVE_PATH shown ${SOURCE_DIR} ${file})
        qm_owner(layer ${shown})
        execute_process(COMMAND ${QM_COMMAND_${layer}} -w -x c++ -M -MF ${work}/${member}.d ${file}
                        OUTPUT_QUIET ERROR_VARIABLE said)
        string(STRIP "${said}" said)
        set(QM_UNREAD_${member} "${said}" PARENT_SCOPE)
        continue()
      endif()
      qm_rule_files(opened ${work}/${member}.d ${file})
      set(QM_OPENED_${member} "${opened}" PARENT_SCOPE)
    endforeach()
  endwhile()
  file(REMOVE_RECURSE ${work})
endfunction()

qm_read_commands()
