# Run by ctest: the program's code (src/ outside src/framework) opens no Qt
# widget, painting or printing header and not the framework's internal
# header framework/Native.h; what it needs of them goes through the
# framework layer. The compiler says what each file opens, headers of
# headers included (OpenedFiles.cmake), so a header is seen under whatever
# name or form it is included, and however far down another header brings
# it. QApplication is allowed: main() makes the application.
#   cmake -DSOURCE_DIR=<project> -DPROJECT_DIR=<project> -DLAYERS=<build>/SourceLayers.cmake
#         -DCOMMANDS=<build>/compile_commands.json -DWORK=<folder> [-DJOBS=<n>]
#         -DWIDGETS_DIR=<QtWidgets> -DPRINT_DIR=<QtPrintSupport> -DGUI_DIR=<QtGui> -P <this file>
cmake_minimum_required(VERSION 3.25)
get_filename_component(SOURCE_DIR ${SOURCE_DIR} ABSOLUTE)
include(${CMAKE_CURRENT_LIST_DIR}/OpenedFiles.cmake)

set(painting QPainter QPainterPath QPaintEngine QPaintEvent QPen QBrush QPixmap QBitmap
    QFont QFontInfo QFontMetrics QFontDatabase QRawFont QGlyphRun QStaticText
    QTextDocument QTextCursor QTextLayout QTextObject QTextFormat QTextOption QTextDocumentFragment
    QAbstractTextDocumentLayout QPagedPaintDevice QPdfWriter QPageLayout
    QtGui) # the module's header includes every other
list(TRANSFORM painting TOLOWER)
list(TRANSFORM painting APPEND .h)

# Whether a file the compiler opens is past the fence.
function(past_the_fence out file)
  get_filename_component(name ${file} NAME)
  get_filename_component(folder ${file} DIRECTORY)
  set(${out} FALSE PARENT_SCOPE)
  if(file STREQUAL "${SOURCE_DIR}/src/framework/Native.h"
     OR (folder STREQUAL GUI_DIR AND name IN_LIST painting))
    set(${out} TRUE PARENT_SCOPE)
  endif()
  foreach(dir ${WIDGETS_DIR} ${PRINT_DIR})
    if(folder STREQUAL dir)
      set(${out} TRUE PARENT_SCOPE)
    endif()
  endforeach()
endfunction()

qm_source_files(sources ${SOURCE_DIR})
set(program "")
foreach(source IN LISTS sources)
  string(FIND "${source}" "${SOURCE_DIR}/src/framework/" inFramework)
  file(RELATIVE_PATH shown ${SOURCE_DIR} ${source})
  qm_owner(layer ${shown})
  if(NOT inFramework EQUAL 0 AND layer) # a file of no library is the order check's
    list(APPEND program ${source})
  endif()
endforeach()

set(QM_KEPT "^(${SOURCE_DIR}/src/framework/Native\\.h|${GUI_DIR}/|${WIDGETS_DIR}/|${PRINT_DIR}/)")
qm_opened_files(${program})

# The program's main() (the executable's own file) makes the application:
# it may open what <QApplication> opens, and no more.
set(application ${WORK}/MakesTheApplication.cpp)
file(WRITE ${application} "#include <QApplication>\n")
execute_process(COMMAND ${QM_COMMAND_quillmark} -w -x c++ -M -MF ${application}.d ${application}
                RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "The compiler cannot read <QApplication> as the program's main() does")
endif()
qm_rule_files(makesTheApplication ${application}.d ${application})
set(found "")
set(index 0)
foreach(source IN LISTS program)
  file(RELATIVE_PATH shown ${SOURCE_DIR} ${source})
  if(DEFINED QM_UNREAD_${index})
    list(APPEND found "${shown}: the compiler cannot follow its includes: ${QM_UNREAD_${index}}")
  endif()
  qm_owner(layer ${shown})
  set(past "")
  foreach(opened IN LISTS QM_OPENED_${index})
    past_the_fence(fenced ${opened})
    if(fenced AND layer STREQUAL "quillmark" AND opened IN_LIST makesTheApplication)
      set(fenced FALSE)
    endif()
    if(fenced)
      list(APPEND past ${opened})
    endif()
  endforeach()
  if(past)
    list(JOIN past " " past)
    list(APPEND found "${shown} opens ${past}")
  endif()
  math(EXPR index "${index} + 1")
endforeach()
list(LENGTH found count)
if(count GREATER 0)
  list(JOIN found "\n" report)
  message("${report}")
  message(FATAL_ERROR "${count} program files reach Qt beyond the framework layer")
endif()
