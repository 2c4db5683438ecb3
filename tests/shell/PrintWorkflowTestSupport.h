#pragma once
// The started program with its real check faces, printing into PDF files
// of a temporary folder at a chosen resolution.
#include "FaceTestSupport.h"

#include "checkface/MICRLineBox.h"
#include "framework/ui/TextField.h"
#include "framework/core/ExceptionGuard.h"
#include "support/print/PdfPrintBackend.h"
#include "print/PrintQueueRun.h"
#include "support/PdfText.h"
#include "mainwindow/ToolbarLayoutEditor.h"

#include <QTemporaryDir>

class PrintWorkflowTest : public FaceTest
{
protected:
    void SetUp() override
    {
        FaceTest::SetUp();
        UsePdf(300);
    }
    void TearDown() override
    {
        PrintModule::EndPrintQueueRun();
        ModuleGlobals::PrinterGraphics.reset();
        ModuleGlobals::PageSetup.reset();
        ModuleGlobals::PageSetupString.clear();
        ModuleGlobals::PrintQueue.clear();
        FaceTest::TearDown();
        // The shell's backend lives until the shell's own tear-down has
        // read its files; a test that starts over gets a new one.
        shellBackend.reset();
    }

    PdfPrintBackend& UsePdf(int dpi)
    {
        auto backend = std::make_unique<PdfPrintBackend>(dir.filePath(QStringLiteral("job.pdf")), dpi);
        pdf = backend.get();
        // The shell's own backend goes back in place when the test ends.
        std::unique_ptr<PrintBackend> shell = PrintBackend::Install(std::move(backend));
        if (!shellBackend)
            shellBackend = std::move(shell);
        ModuleGlobals::PageSetup.reset();
        return *pdf;
    }

    // A check on the face: payee, amount, memo and number, and the
    // account's numbers on its MICR line.
    static void Fill(CheckFace& face, const QString& payee, const QString& amount, const QString& number)
    {
        face.MICRLineBox1->TfRoutingNo->SetText(QStringLiteral("123456789"));
        face.MICRLineBox1->TfAccountNo->SetText(QStringLiteral("123456789012"));
        face.TfPayee->SetText(payee);
        face.TfAmount->SetText(amount);
        face.TfFor->SetText(QStringLiteral("Memo"));
        face.TfCheckNo->SetText(number);
    }
    static void ClickPrint(WindowLayoutEditor* main)
    {
        main->ToolBar_Action(*main->ToolbarLayoutEditor1, main->ToolbarLayoutEditor1->ToolItemPrint);
    }
    // Waits until the queue run has ended.
    static bool RunEnds()
    {
        return QTest::qWaitFor([] { return !PrintModule::PrintQueueRunning(); }, 30000);
    }
    // The words of page `page` of the n-th PDF file printed.
    QList<PdfText::Word> Words(int file = 0, int page = 1) const
    {
        return PdfText::Words(pdf->Files().value(file), page);
    }
    int Pages(int file = 0) const { return PdfText::PageCount(pdf->Files().value(file)); }
    static QList<PdfText::Word> Find(const QList<PdfText::Word>& words, const QString& text)
    {
        QList<PdfText::Word> found;
        for (const PdfText::Word& w : words)
            if (w.text == text)
                found << w;
        return found;
    }

    QTemporaryDir dir;
    PdfPrintBackend* pdf = nullptr;

private:
    std::unique_ptr<PrintBackend> shellBackend;
};
