# Run by ctest: the program's code (src/ outside src/framework) includes no
# Qt widget, painting or printing header and not the framework's internal
# header framework/Native.h; what it needs of them goes through the
# framework layer. QApplication is allowed: main() makes the application.
#   cmake -DSOURCE_DIR=<project> -DWIDGETS_DIR=<QtWidgets> -DPRINT_DIR=<QtPrintSupport> -P <this file>
set(painting QPainter QPainterPath QPaintDevice QPaintEngine QPaintEvent QPen QBrush QPixmap QBitmap
    QFont QFontInfo QFontMetrics QFontMetricsF QFontDatabase QRawFont QGlyphRun QStaticText
    QTextDocument QTextCursor QTextLayout QTextLine QTextBlock QTextFormat QTextCharFormat
    QTextBlockFormat QTextDocumentFragment QTextOption QPagedPaintDevice QPdfWriter QPageLayout)
file(GLOB_RECURSE sources ${SOURCE_DIR}/src/*.cpp ${SOURCE_DIR}/src/*.h)
set(found "")
foreach(source ${sources})
  string(FIND "${source}" "${SOURCE_DIR}/src/framework/" inFramework)
  if(inFramework EQUAL 0)
    continue()
  endif()
  file(STRINGS "${source}" includes REGEX "^#include [<\"]")
  foreach(line ${includes})
    if(line MATCHES "framework/Native\\.h")
      list(APPEND found "${source}: ${line}")
    elseif(line MATCHES "^#include <(Q[A-Za-z]+)>")
      set(header ${CMAKE_MATCH_1})
      if(header STREQUAL "QApplication")
        continue()
      endif()
      list(FIND painting ${header} isPainting)
      if(EXISTS "${WIDGETS_DIR}/${header}" OR EXISTS "${PRINT_DIR}/${header}" OR NOT isPainting EQUAL -1)
        list(APPEND found "${source}: ${line}")
      endif()
    endif()
  endforeach()
endforeach()
if(found)
  list(JOIN found "\n" report)
  message(FATAL_ERROR "Qt beyond the framework layer:\n${report}")
endif()
