# The scratch trees the include checks are shown on (IncludeCheckCase.cmake):
# a tree in order, which the check passes, and for each form of include one
# file more, which it must name. Each entry: the file, then its lines.

# program_folders_in_order, on the project's own libraries and link order.
set(QM_ORDER_TREE
  src/checkface/Low.h [[#pragma once]]
  src/mainwindow/Top.h [[#pragma once]]
  src/print/Printing.h [[#pragma once]]
  src/formattedtext/model/Document.h [[#pragma once]]
  src/framework/app/Pointer.h [[#pragma once]]
  src/framework/core/Base.h [[#pragma once]]
  src/framework/print/Job.h [[#pragma once]]
  src/rtf/Reader.h [[#pragma once]]
  src/mainwindow/InOrder.cpp [[#include "../checkface/Low.h"]] [[#include <checkface/Low.h>]] [[#include "Top.h"]]
                             [[#include "framework/core/Base.h"]] [[#include <QString>]] [[#include "QtCore"]]
  src/formattedtext/model/InOrder.hpp [[#include "../../framework/core/Base.h"]] [[  #  include "rtf/Reader.h"]]
                                      [[#include "framework/print/Job.h"]])
set(QM_ORDER_CASES quoted quoted_relative angle_brackets spaced hpp_file cc_file rtf_above_itself
                   core_above_itself model_above_its_links framework_above_the_program framework_gfx_above_print
                   computed new_folder absolute_path digraph comment_in_directive line_splice
                   through_a_header)
set(QM_ORDER_quoted src/checkface/Bad.cpp [[#include "mainwindow/Top.h"]])
set(QM_ORDER_quoted_relative src/checkface/Bad.cpp [[#include "../mainwindow/Top.h"]])
set(QM_ORDER_angle_brackets src/checkface/Bad.cpp [[#include <mainwindow/Top.h>]])
set(QM_ORDER_spaced src/checkface/Bad.cpp [[  # include "mainwindow/Top.h"]])
set(QM_ORDER_hpp_file src/checkface/Bad.hpp [[#include "mainwindow/Top.h"]])
set(QM_ORDER_cc_file src/checkface/Bad.cc [[#include "mainwindow/Top.h"]])
set(QM_ORDER_rtf_above_itself src/rtf/Bad.cpp [[#include "formattedtext/model/Document.h"]])
set(QM_ORDER_core_above_itself src/framework/core/Bad.h [[#include "formattedtext/model/Document.h"]])
set(QM_ORDER_model_above_its_links src/formattedtext/model/Bad.cpp [[#include "framework/app/Pointer.h"]])
set(QM_ORDER_framework_above_the_program src/framework/ui/Bad.cpp [[#include "checkface/Low.h"]])
# From framework/gfx, "print/..." opens the program's print folder and
# "../print/..." the framework's: neither is the framework's graphics' to use.
set(QM_ORDER_framework_gfx_above_print src/framework/gfx/Bad.cpp [[#include "../print/Job.h"]])
set(QM_ORDER_computed src/checkface/Bad.cpp [[#include QM_HEADER]])
set(QM_ORDER_new_folder src/newfolder/Bad.h [[#pragma once]])
# Forms only the compiler reads as an include.
set(QM_ORDER_absolute_path src/checkface/Bad.cpp [[#include "@SCRATCH@/src/mainwindow/Top.h"]])
set(QM_ORDER_digraph src/checkface/Bad.cpp [[%:include "mainwindow/Top.h"]])
set(QM_ORDER_comment_in_directive src/checkface/Bad.cpp [[#/**/include "mainwindow/Top.h"]])
set(QM_ORDER_line_splice src/checkface/Bad.cpp [[#inc\]] [[lude "mainwindow/Top.h"]])
# A header of the folder's own that brings in one of a folder above.
set(QM_ORDER_through_a_header src/checkface/Bad.cpp [[#include "checkface/Passes.h"]]
                              src/checkface/Passes.h [[#pragma once]] [[#include "mainwindow/Top.h"]])

# qt_stays_in_the_framework, on the Qt headers this build uses.
set(QM_FENCE_TREE
  src/framework/Native.h [[#pragma once]]
  src/framework/ui/PushButton.h [[#pragma once]]
  src/framework/ui/PushButton.cpp [[#include <QPushButton>]] [[#include "framework/Native.h"]] [[#include <QtGui/QPainter>]]
  src/checkface/InOrder.cpp [[#include <QString>]] [[#include <QtCore/QString>]] [[#include <QtCore>]] [[#include <QColor>]]
                            [[#include <QImage>]] [[#include "framework/ui/PushButton.h"]]
  src/main.cpp [[#include <QApplication>]])
set(QM_FENCE_CASES widget widget_by_module widgets_module widget_lowercase widget_quoted painter_by_module
                   painter_lowercase gui_module printer_by_module native native_relative native_angle_brackets
                   hpp_file spaced computed application_elsewhere text_document_layout text_frame_format
                   framework_header_brings_a_widget absolute_path digraph comment_in_directive line_splice)
set(QM_FENCE_widget src/checkface/Bad.cpp [[#include <QPushButton>]])
set(QM_FENCE_widget_by_module src/checkface/Bad.cpp [[#include <QtWidgets/QPushButton>]])
set(QM_FENCE_widgets_module src/checkface/Bad.cpp [[#include <QtWidgets>]])
set(QM_FENCE_widget_lowercase src/checkface/Bad.cpp [[#include <qpushbutton.h>]])
set(QM_FENCE_widget_quoted src/checkface/Bad.cpp [[#include "QPushButton"]])
set(QM_FENCE_painter_by_module src/checkface/Bad.cpp [[#include <QtGui/QPainter>]])
set(QM_FENCE_painter_lowercase src/checkface/Bad.cpp [[#include <qpainter.h>]])
set(QM_FENCE_gui_module src/checkface/Bad.cpp [[#include <QtGui>]])
set(QM_FENCE_printer_by_module src/checkface/Bad.cpp [[#include <QtPrintSupport/QPrinter>]])
set(QM_FENCE_native src/checkface/Bad.cpp [[#include "framework/Native.h"]])
set(QM_FENCE_native_relative src/checkface/Bad.cpp [[#include "../framework/Native.h"]])
set(QM_FENCE_native_angle_brackets src/checkface/Bad.cpp [[#include <framework/Native.h>]])
set(QM_FENCE_hpp_file src/checkface/Bad.hpp [[#include <QPushButton>]])
set(QM_FENCE_spaced src/checkface/Bad.cpp [[ #  include <QPushButton>]])
set(QM_FENCE_computed src/checkface/Bad.cpp [[#include QM_HEADER]])
# Only main() makes the application: elsewhere, what <QApplication> brings
# (QPixmap) is past the fence.
set(QM_FENCE_application_elsewhere src/checkface/Bad.cpp [[#include <QApplication>]])
# Headers that bring fenced classes with them: the text layout brings the
# document, its layouts and cursors; a frame's format the character format.
set(QM_FENCE_text_document_layout src/checkface/Bad.cpp [[#include <QAbstractTextDocumentLayout>]])
set(QM_FENCE_text_frame_format src/checkface/Bad.cpp [[#include <QTextFrameFormat>]])
# A framework header that includes a widget hands it to every program file
# that includes the header.
set(QM_FENCE_framework_header_brings_a_widget src/checkface/Bad.cpp [[#include "framework/ui/Leaky.h"]]
                                              src/framework/ui/Leaky.h [[#pragma once]] [[#include <QWidget>]])
# Forms only the compiler reads as an include.
set(QM_FENCE_absolute_path src/checkface/Bad.cpp [[#include "@SCRATCH@/src/framework/Native.h"]])
set(QM_FENCE_digraph src/checkface/Bad.cpp [[%:include <QPushButton>]])
set(QM_FENCE_comment_in_directive src/checkface/Bad.cpp [[#/**/include <QPushButton>]])
set(QM_FENCE_line_splice src/checkface/Bad.cpp [[#include <QPush\]] [[Button>]])
