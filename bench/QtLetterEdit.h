#pragma once
// Qt's peer of the letter control in the benchmarks: a QTextEdit shown at
// the size of FTLetterWindow's display, wrapping at the letter's text
// width, and Qt's paste of the clipboard's RTF at its caret: read through
// the framework's styled-text bridge (the reader the control uses) into a
// document, inserted as a fragment, laid out and drawn.
#include "FTLetterWindow.h"

#include "framework/app/Clipboard.h"
#include "framework/styled/StyledText.h"

#include <QAbstractTextDocumentLayout>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <benchmark/benchmark.h>

struct QtLetterEdit
{
    QtLetterEdit()
    {
        edit.resize(FTLetterWindow::DisplayWidth, FTLetterWindow::DisplayHeight);
        edit.setLineWrapMode(QTextEdit::FixedPixelWidth);
        edit.setLineWrapColumnOrWidth(int(FTLetter::TextWidth));
        edit.document()->setDocumentMargin(0);
        edit.show();
    }

    // The letter read as the edit's whole document.
    void setRtf(const QByteArray& rtf) { StyledText(edit.document()).SetRTFData(QString::fromLatin1(rtf)); }

    void pasteClipboardRtf()
    {
        QTextDocument pasted;
        StyledText(&pasted).SetRTFData(QString::fromLatin1(Clipboard().RawData(QStringLiteral("RTF "))));
        edit.textCursor().insertFragment(QTextDocumentFragment(&pasted));
        layOutAndDraw();
    }

    void layOutAndDraw()
    {
        benchmark::DoNotOptimize(edit.document()->documentLayout()->documentSize());
        edit.viewport()->repaint();
    }

    QTextEdit edit;
};
