// Printing checks to a PDF file at 600 dots per inch, as the user waits for
// it: one check with a back picture and a signature (Print), and a queue of
// 300 checks three to a page (the print-queue run, tick after tick). The
// counters give the size of the file: per check for the queue, and beyond
// its two pictures for the single check.
#include "BenchMain.h"
#include "app/DataFolder.h"
#include "app/ModuleGlobals.h"
#include "app/Preferences.h"
#include "checkface/BackBox.h"
#include "checkface/MICRLineBox.h"
#include "checkface/MovingTextField.h"
#include "checkface/PicBox.h"
#include "mainwindow/WindowLayoutEditor.h"
#include "framework/app/Application.h"
#include "framework/app/Dialogs.h"
#include "framework/core/Timer.h"
#include "framework/gfx/Graphics.h"
#include "framework/gfx/Picture.h"
#include "framework/print/OpenPrinter.h"
#include "support/app/ScriptedDialogs.h"
#include "support/print/PdfPrintBackend.h"
#include "framework/ui/TextField.h"
#include "print/BackPicture.h"
#include "print/CheckPrintJob.h"
#include "app/PageSetup.h"
#include "print/PrintCheck.h"
#include "print/PrintQueueRun.h"
#include "print/PrintServices.h"
#include "checkface/PrintedPictures.h"

#include <QApplication>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cmath>

namespace {

// Made at the first call and removed with its contents when the program exits. The data folder's
// home and the PDF files of both benchmarks lie in it, so sizes must be read while the program
// still runs.
QTemporaryDir& Folder()
{
    static QTemporaryDir dir;
    return dir;
}

// A photograph-like picture: smooth colour everywhere, so that it does not
// compress to nothing.
std::shared_ptr<Picture> Photo(int w, int h)
{
    auto p = std::make_shared<Picture>(w, h, 32);
    Graphics& g = p->Graphics();
    // Painted in blocks of 4 by 4, so 1800 by 620 takes 450 * 155 = 69,750 rectangles. Red and
    // green swing between 1 and 255, and the remainder keeps blue below 256, so no component
    // leaves its range.
    for (int y = 0; y < h; y += 4)
        for (int x = 0; x < w; x += 4) {
            g.SetForeColor(Color::RGB(int(128 + 127 * std::sin(x / 37.0)), int(128 + 127 * std::cos(y / 23.0)),
                                      (x * y / 97) % 256));
            g.FillRect(x, y, 4, 4);
        }
    return p;
}

std::shared_ptr<Picture> Signature()
{
    auto p = std::make_shared<Picture>(520, 168, 32);
    Graphics& g = p->Graphics();
    g.SetForeColor(Color::RGB(20, 20, 90));
    g.SetPenWidth(4);
    g.SetPenHeight(4);
    // Each stroke starts where the one before it ended: stroke 0 runs from x 20 to 28, stroke 1
    // from 28 to 36, and the last ends at 500. The height stays between 30 and 130, which keeps
    // the whole wave inside the 520 by 168 picture.
    for (int i = 0; i < 60; ++i)
        g.DrawLine(20 + i * 8, 80 + int(50 * std::sin(i / 3.0)), 28 + i * 8, 80 + int(50 * std::sin((i + 1) / 3.0)));
    return p;
}

qint64 PictureBytes(const Picture& p)
{
    return p.GetData(QStringLiteral("public.png")).size();
}

WindowLayoutEditor& Face()
{
    // Set up once, at the first call from a benchmark, and shared by both; what one leaves in the
    // fields or preferences the other finds. Waiting for that call matters, as widgets can be made
    // only once main has its QApplication.
    static WindowLayoutEditor* face = [] {
        // Set before the data folder is first asked for, so that the run keeps to its own
        // temporary folder and leaves the user's data alone.
        qputenv("XDG_DATA_HOME", Folder().filePath(QStringLiteral("data")).toUtf8());
        ModuleGlobals::EnsureDataFolder();
        ModuleGlobals::Prefs = std::make_shared<Dictionary>();
        ModuleGlobals::FillPreferenceDefaults(*ModuleGlobals::Prefs);
        DialogService::Install(std::make_shared<ScriptedDialogs>());
        PrintBackend::Install(std::make_unique<PdfPrintBackend>(Folder().filePath(QStringLiteral("check.pdf")), 600));
        // The queue prints on the main window's face, as the program's wiring finds it.
        ModuleGlobals::ensurePageSetup();
        WindowLayoutEditor* face = WindowLayoutEditor::Instance();
        PrintServices::MainWindow = []() -> CheckHost* { return WindowLayoutEditor::Peek(); };
        face->MICRLineBox1->TfRoutingNo->SetText(QStringLiteral("123456789"));
        face->MICRLineBox1->TfAccountNo->SetText(QStringLiteral("123456789012"));
        face->TfDate->SetText(QStringLiteral("03/14/2026"));
        face->TfCheckNo->SetText(QStringLiteral("1045"));
        face->TfPayee->SetText(QStringLiteral("Jane Q. Sample"));
        face->TfAmount->SetText(QStringLiteral("1,234.50"));
        face->TfFor->SetText(QStringLiteral("Rent March"));
        return face;
    }();
    return *face;
}

void OneCheckWithPictures(benchmark::State& state)
{
    WindowLayoutEditor& face = Face();
    // The face outlives this benchmark, so the pictures are put on it here and taken off again
    // below.
    face.BackBox1->Image = Photo(1800, 620);
    face.PicBxSignature(0)->Image = Signature();
    QString file;
    for (auto _ : state) {
        auto backend = std::make_unique<PdfPrintBackend>(Folder().filePath(QStringLiteral("one.pdf")), 600);
        // Taken before the move, which hands over the pointer and leaves the object where it is,
        // so the files can still be asked for after the job.
        PdfPrintBackend& pdf = *backend;
        PrintBackend::Install(std::move(backend));
        std::shared_ptr<Graphics> g = OpenPrinter(ModuleGlobals::PageSetup, PrintOrigin::Paper);
        // The back picture goes first: later drawing covers earlier, so the check's text lands on
        // top of it.
        PrintModule::PrintBackPicture(g.get(), face, 0);
        PrintModule::PrintCheck(g.get(), face, 0);
        if (!g->EndJob())
            state.SkipWithError("the PDF was not written");
        PrintedPictures::ForgetPrintSources();
        // With no file listed, value(0) gives an empty name instead of failing.
        file = pdf.Files().value(0);
    }
    // Measured while the pictures are still on the face; the two lines that clear them must stay
    // below this.
    const qint64 pictures = PictureBytes(*face.BackBox1->Image) + PictureBytes(*face.PicBxSignature(0)->Image);
    state.counters["pdf_bytes"] = double(QFileInfo(file).size());
    state.counters["png_bytes_of_the_pictures"] = double(pictures);
    face.BackBox1->Image = nullptr;
    face.PicBxSignature(0)->Image = nullptr;
    // The same check printed once more outside the timed loop, now without pictures. Taking this
    // size from pdf_bytes leaves what the pictures add to the file, to be held against their size
    // as PNG.
    PrintBackend::Install(std::make_unique<PdfPrintBackend>(Folder().filePath(QStringLiteral("bare.pdf")), 600));
    std::shared_ptr<Graphics> g = OpenPrinter(ModuleGlobals::PageSetup, PrintOrigin::Paper);
    PrintModule::PrintCheck(g.get(), face, 0);
    g->EndJob();
    state.counters["pdf_bytes_without_pictures"] = double(QFileInfo(Folder().filePath("bare.pdf")).size());
}

void QueueOf300ThreeAPage(benchmark::State& state)
{
    // Called for its setup alone: the preferences written to on the next line are made there, and
    // this benchmark may be run without the other.
    Face();
    ModuleGlobals::Prefs->Value(QStringLiteral("CheckPosition"), QStringLiteral("3"));
    QString file;
    for (auto _ : state) {
        // Filling the queue and installing the backend are kept out of the time; opening the
        // printer and the run itself are in it.
        state.PauseTiming();
        ModuleGlobals::PrintQueue.clear();
        // One tab-separated line for each check, its fields in a fixed order: routing number,
        // account, check number, date, payee, amount and memo. For i = 5 that is check 2005 to
        // Payee 5 for 15.25.
        for (int i = 0; i < 300; ++i)
            ModuleGlobals::PrintQueue << QueueRecord::FromLine(
                QStringList{"123456789", "123456789012", QString::number(2000 + i), "03/14/2026",
                            QStringLiteral("Payee %1").arg(i), QStringLiteral("%1.25").arg(10 + i), "Invoice"}
                    .join(u'\t'));
        auto backend = std::make_unique<PdfPrintBackend>(Folder().filePath(QStringLiteral("queue.pdf")), 600);
        PdfPrintBackend& pdf = *backend;
        PrintBackend::Install(std::move(backend));
        state.ResumeTiming();
        // Must be set before the ticks begin, since the loop below takes a null here as the end of
        // the run.
        ModuleGlobals::PrinterGraphics = OpenPrinter(ModuleGlobals::PageSetup, PrintOrigin::Paper);
        PrintModule::StartPrintQueueTimer();
        // The ticks one after the other, without the 10 ms between them,
        // until the run ends its job.
        Timer ticks;
        // The action is called directly, and it has to clear PrinterGraphics in the end or this
        // never stops.
        while (ModuleGlobals::PrinterGraphics)
            PrintModule::PrintQueueTimerAction(ticks);
        PrintModule::EndPrintQueueRun();
        file = pdf.Files().value(0);
    }
    // The size is that of the last iteration's file. The divisor is the number of checks queued
    // above, and the two must change together.
    state.counters["pdf_bytes_per_check"] = double(QFileInfo(file).size()) / 300;
}

} // namespace

BENCHMARK(OneCheckWithPictures)->Unit(benchmark::kMillisecond);
// The count is fixed, so the library does not pick one by timing: three runs print 900 checks.
BENCHMARK(QueueOf300ThreeAPage)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv)
{
    return RunBenchmarks<QApplication, Application>(argc, argv);
}
