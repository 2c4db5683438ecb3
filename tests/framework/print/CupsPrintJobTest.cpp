// Jobs for a CUPS printer, chosen in the real print dialog, against a print
// server the test starts itself: a job has printed only once the server
// took it. Skipped, with the reason, where cupsd cannot run at all.
#include "framework/gfx/Graphics.h"
#include "framework/print/PrinterSetup.h"
#include "framework/print/SystemPrintBackend.h"
#include "support/CupsServer.h"
#include "support/PdfText.h"
#include "JobOnAFullDisk.h"

#include <QApplication>
#include <QPageLayout>
#include <QPrintDialog>
#include <QSpinBox>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Accepts the print dialog that the next call opens, once `choose` has
// acted in it as the user would.
void AcceptNextPrintDialog(std::function<void(QPrintDialog&)> choose)
{
    auto* watch = new QTimer;
    QObject::connect(watch, &QTimer::timeout, [watch, choose = std::move(choose)] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        watch->deleteLater();
        watch->stop();
        if (choose)
            choose(*dialog);
        dialog->accept();
    });
    watch->start(10);
}

// A job on Letter paper, though the printer's own is A4, through the print
// dialog; nullptr when it did not start.
std::shared_ptr<Graphics> StartJob(SystemPrintBackend& backend, std::function<void(QPrintDialog&)> choose = {})
{
    PrinterSetup setup;
    setup.SetPrinterName(CupsServer::Printer);
    setup.SetPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF()));
    AcceptNextPrintDialog(std::move(choose));
    bool failed = false;
    std::shared_ptr<GraphicsTarget> job = backend.StartJob(setup, true, PrintOrigin::Paper, failed);
    EXPECT_FALSE(failed);
    return job ? std::make_shared<Graphics>(job) : nullptr;
}

void Draw(Graphics& g, const QString& text)
{
    g.SetTextFont(QStringLiteral("DejaVu Sans"));
    g.SetTextSize(40);
    g.DrawString(text, 100, 200);
}

#define START_SERVER(cups)                                                                                         \
    if (const QString why = (cups).Start(); !why.isEmpty())                                                        \
    GTEST_SKIP() << "cupsd cannot run here: " << why.toStdString()

} // namespace

// What the dialog chose reaches the printer with the document: the copies
// and their collation, the CUPS options of its own, and the page setup's
// paper over the printer's.
TEST(CupsPrintJob, APrinterThatTakesTheJobGetsItWithWhatTheDialogChose)
{
    CupsServer cups;
    START_SERVER(cups);
    SystemPrintBackend backend;
    std::shared_ptr<Graphics> g = StartJob(backend, [](QPrintDialog& dialog) {
        for (QSpinBox* copies : dialog.findChildren<QSpinBox*>(QStringLiteral("copies")))
            copies->setValue(2);
    });
    ASSERT_TRUE(g);
    Draw(*g, QStringLiteral("Paid"));
    EXPECT_EQ(cups.Waiting(), QStringList()) << "nothing reaches the printer before the job ends";
    EXPECT_TRUE(g->EndJob()) << g->JobFailure().toStdString();
    EXPECT_EQ(g->JobFailure(), QString());
    ASSERT_TRUE(cups.Printed()) << cups.Log().toStdString();
    EXPECT_EQ(cups.Copies(), "2");
    const QString options = cups.Options();
    for (const char* chosen : {"media=Letter", "Collate", "number-up-layout=lrtb", "sides=one-sided"})
        EXPECT_TRUE(options.contains(QLatin1String(chosen))) << chosen << " in " << options.toStdString();
    const QList<PdfText::Word> words = PdfText::Words(cups.Output());
    ASSERT_EQ(words.size(), 1);
    EXPECT_EQ(words[0].text, "Paid");
}

// A job that the server refuses, or that meets no printer or no server at
// its end, has not printed: it says so, naming the printer and what the
// server said. A stopped queue that holds the job has taken it.
TEST(CupsPrintJob, AJobHasPrintedOnlyOnceTheServerTookIt)
{
    const struct {
        const char* printer;
        std::function<void(CupsServer&)> beforeDialog, inDialog, beforeEnd;
        bool printed;
        QString said; // part of what the server said
    } cases[] = {
        {"refusing jobs", &CupsServer::Reject, {}, {}, false,
         QStringLiteral("Destination \"Checks\" is not accepting jobs. (server-error-not-accepting-jobs)")},
        {"deleted while the dialog is open", {}, &CupsServer::Delete, {}, false, QStringLiteral("client-error-not-found")},
        {"deleted before the job ends", {}, {}, &CupsServer::Delete, false, QStringLiteral("client-error-not-found")},
        {"whose server has gone", {}, {}, &CupsServer::Stop, false, QString()},
        {"stopped", &CupsServer::Pause, {}, {}, true, QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.printer);
        CupsServer cups;
        START_SERVER(cups);
        if (c.beforeDialog)
            c.beforeDialog(cups);
        SystemPrintBackend backend;
        std::shared_ptr<Graphics> g = StartJob(backend, [&](QPrintDialog&) {
            if (c.inDialog)
                c.inDialog(cups);
        });
        ASSERT_TRUE(g);
        Draw(*g, QStringLiteral("Paid"));
        if (c.beforeEnd)
            c.beforeEnd(cups);
        EXPECT_EQ(g->EndJob(), c.printed) << g->JobFailure().toStdString();
        EXPECT_EQ(g->EndJob(), c.printed) << "the answer stays";
        if (c.printed) {
            EXPECT_EQ(g->JobFailure(), QString());
            EXPECT_EQ(cups.Waiting().size(), 1) << "held by the stopped queue";
        } else {
            EXPECT_TRUE(g->JobFailure().startsWith(QStringLiteral("The printer \"Checks\" did not take the job: ")))
                << g->JobFailure().toStdString();
            EXPECT_TRUE(g->JobFailure().contains(c.said)) << g->JobFailure().toStdString();
            EXPECT_GT(g->JobFailure().size(), QStringLiteral("The printer \"Checks\" did not take the job: ").size());
            EXPECT_FALSE(QFile::exists(cups.Output()));
        }
    }
}

// A document that the disk cannot hold whole is never sent: the printer
// would print it cut short.
TEST(CupsPrintJob, ADocumentTheDiskCannotHoldIsNeverSent)
{
    CupsServer cups;
    START_SERVER(cups);
    SystemPrintBackend backend;
    std::shared_ptr<Graphics> g = StartJob(backend);
    ASSERT_TRUE(g);
    EXPECT_FALSE(EndJobOnAFullDisk(*g));
    EXPECT_TRUE(g->JobFailure().startsWith(QStringLiteral("The document for the printer \"Checks\" could not be written")))
        << g->JobFailure().toStdString();
    EXPECT_EQ(cups.Waiting(), QStringList());
    EXPECT_FALSE(QFile::exists(cups.Output()));
}
