# Run by ctest: the program's folders stand in one order, and a file of a
# folder includes headers of its own folder and of the folders before it
# only. The order is the link order of their libraries (src/CMakeLists.txt),
# so an include against it is a cycle in the making. The folders beneath
# the program (the framework, the RTF library, the letter's formatted text,
# rescaling) include none of the program's; a new folder of src/ must take
# its place in one of the two lists before anything may include it.
#   cmake -DSOURCE_DIR=<project> -P <this file>
set(beneath framework rtf formattedtext rescale)
set(order text app register checkface layout print letter windows mainwindow shell)

file(GLOB entries RELATIVE ${SOURCE_DIR}/src ${SOURCE_DIR}/src/*)
set(folders "")
foreach(entry ${entries})
  if(IS_DIRECTORY ${SOURCE_DIR}/src/${entry})
    list(APPEND folders ${entry})
  endif()
endforeach()

set(found "")
foreach(folder ${folders})
  list(FIND order ${folder} rank)
  list(FIND beneath ${folder} isBeneath)
  if(rank EQUAL -1 AND isBeneath EQUAL -1)
    list(APPEND found "src/${folder}/ has no place in the order")
    continue()
  endif()
  # What the folder may include: the folders beneath, then the program's
  # folders up to its own.
  set(allowed ${beneath})
  if(rank GREATER -1)
    foreach(before RANGE ${rank})
      list(GET order ${before} name)
      list(APPEND allowed ${name})
    endforeach()
  endif()
  file(GLOB_RECURSE sources ${SOURCE_DIR}/src/${folder}/*.cpp ${SOURCE_DIR}/src/${folder}/*.h
                            ${SOURCE_DIR}/src/${folder}/*.inc)
  foreach(source ${sources})
    file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line ${includes})
      if(NOT line MATCHES "\"([^/\"]+)/[^\"]+\"")
        continue()
      endif()
      set(used ${CMAKE_MATCH_1})
      list(FIND folders ${used} isFolder)
      list(FIND allowed ${used} isAllowed)
      if(isFolder GREATER -1 AND isAllowed EQUAL -1)
        file(RELATIVE_PATH shown ${SOURCE_DIR} ${source})
        list(APPEND found "${shown} (${folder}/) includes ${used}/: ${line}")
      endif()
    endforeach()
  endforeach()
endforeach()

list(LENGTH found count)
if(count GREATER 0)
  list(JOIN beneath ", " shownBeneath)
  list(JOIN order " < " shownOrder)
  list(JOIN found "\n" report)
  message("The program's folders in order: ${shownBeneath} beneath, then ${shownOrder}.\n${report}")
  message(FATAL_ERROR "${count} against the order")
endif()
