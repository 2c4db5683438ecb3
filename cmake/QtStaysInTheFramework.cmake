# Run by ctest: the program's code (src/ outside src/framework) includes no
# Qt widget, painting or printing header and not the framework's internal
# header framework/Native.h; what it needs of them goes through the
# framework layer. Every include is followed to the file the compiler opens,
# whatever it is called (<QPushButton>, <QtWidgets/QPushButton>,
# <qpushbutton.h>, the module's <QtWidgets>). QApplication is allowed:
# main() makes the application.
#   cmake -DSOURCE_DIR=<project> -DQT_INCLUDE=<dir>|<dir>... -DWIDGETS_DIR=<QtWidgets>
#         -DPRINT_DIR=<QtPrintSupport> -DGUI_DIR=<QtGui> -P <this file>
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/ResolveIncludes.cmake)
get_filename_component(SOURCE_DIR ${SOURCE_DIR} ABSOLUTE)
string(REPLACE "|" ";" qtInclude "${QT_INCLUDE}")

set(painting QPainter QPainterPath QPaintDevice QPaintEngine QPaintEvent QPen QBrush QPixmap QBitmap
    QFont QFontInfo QFontMetrics QFontMetricsF QFontDatabase QRawFont QGlyphRun QStaticText
    QTextDocument QTextCursor QTextLayout QTextLine QTextBlock QTextFormat QTextCharFormat
    QTextBlockFormat QTextDocumentFragment QTextOption QPagedPaintDevice QPdfWriter QPageLayout
    QtGui) # the module's header includes every other
set(paintingFiles ${painting})
list(TRANSFORM paintingFiles TOLOWER)
list(TRANSFORM paintingFiles APPEND .h)
list(APPEND painting ${paintingFiles})

# Whether a file the compiler opens is past the fence.
function(past_the_fence out file)
  get_filename_component(name ${file} NAME)
  set(${out} FALSE PARENT_SCOPE)
  if(name STREQUAL "QApplication" OR name STREQUAL "qapplication.h")
    return()
  endif()
  if(file STREQUAL "${SOURCE_DIR}/src/framework/Native.h")
    set(${out} TRUE PARENT_SCOPE)
  endif()
  foreach(dir ${WIDGETS_DIR} ${PRINT_DIR})
    string(FIND "${file}" "${dir}/" under)
    if(under EQUAL 0)
      set(${out} TRUE PARENT_SCOPE)
    endif()
  endforeach()
  get_filename_component(folder ${file} DIRECTORY)
  if(folder STREQUAL GUI_DIR AND name IN_LIST painting)
    set(${out} TRUE PARENT_SCOPE)
  endif()
endfunction()

qm_source_files(sources ${SOURCE_DIR})
set(found "")
foreach(source IN LISTS sources)
  string(FIND "${source}" "${SOURCE_DIR}/src/framework/" inFramework)
  if(inFramework EQUAL 0)
    continue()
  endif()
  qm_resolve_includes(${source} ${SOURCE_DIR}/src ${qtInclude})
  file(RELATIVE_PATH shown ${SOURCE_DIR} ${source})
  foreach(written opened IN ZIP_LISTS QM_INCLUDED_AS QM_INCLUDED_FILE)
    if(opened STREQUAL "?")
      list(APPEND found "${shown}: an include the check cannot follow: ${written}")
    elseif(NOT opened STREQUAL "-")
      past_the_fence(past ${opened})
      if(past)
        list(APPEND found "${shown}: #include ${written} (${opened})")
      endif()
    endif()
  endforeach()
endforeach()
if(found)
  list(JOIN found "\n" report)
  message(FATAL_ERROR "Qt beyond the framework layer:\n${report}")
endif()
