/*
 * Builds a check face from live controls and steers printing into a backend whose output a test
 * can read. A test picks a backend with UsePdf or UsePictures, then calls SetUpPage, which needs
 * that backend's resolution, and builds a face; OpenJob then opens a job on the resulting page
 * setup. Page setup, scales, print flags, dialogs and backend are process-wide state, so SetUp
 * puts them at known values and TearDown hands the dialogs and backend back. StandardFace gives
 * tests direct access to the elements, while the CheckFace members say which part each element
 * plays in printing.
 */
#pragma once
// A check face to print, its page setup and a print backend that writes
// PDF files (read back with poppler) or pictures (read pixel by pixel).
// The face holds every printable element of the standard check at its
// design position, as the main window builds it.
#include "checkface/CheckFaceTestSupport.h"

#include "checkface/BackBox.h"
#include "checkface/CheckFace.h"
#include "checkface/DollarBox.h"
#include "checkface/DottedLine.h"
#include "checkface/MICRLineBox.h"
#include "checkface/MovableLabel.h"
#include "checkface/MovingLine.h"
#include "checkface/MovingTextField.h"
#include "checkface/PicBox.h"
#include "checkface/TextBox.h"
#include "checkface/TextFieldBox.h"
#include "framework/app/Dialogs.h"
#include "framework/gfx/Graphics.h"
#include "framework/print/OpenPrinter.h"
#include "support/app/ScriptedDialogs.h"
#include "support/print/PdfPrintBackend.h"
#include "support/print/PicturePrintBackend.h"
#include "framework/print/PrinterSetup.h"
#include "framework/ui/TextField.h"
#include "app/PageSetup.h"
#include "checkface/PrintedPictures.h"
#include "print/PrintCheck.h"
#include "support/PdfText.h"

#include <QTemporaryDir>

// The test window as a check face: the elements a test gives the face's
// members are its data fields, its amount in words and its text blocks.
// Its type name says which face it stands for.
class PrintFace : public TestFace, public CheckFace
{
public:
    ::Window& Face() override { return *this; }
    // Follows faceName at the time of the call, so a test turns a standard face into a personal
    // one by assigning the name, even between two prints.
    bool IsPersonal() const override { return faceName == QStringLiteral("CCPersCheck"); }
    CheckHost* HoldingWindow() override { return nullptr; }
    void CheckLeadingZeros(const QString&) override {}
};

// The standard check's printable elements, by name.
struct StandardFace
{
    // All pointers stay null until MakeStandardFace runs; after MakeFace alone they must not be
    // used. The struct deletes nothing.
    BackBox* BackBox1 = nullptr;
    MICRLineBox* MICRLineBox1 = nullptr;
    MovableLabel* MLExactly = nullptr;
    MovingTextField* TfPayee = nullptr;
    TextFieldBox* TfBxBankNo = nullptr;
    MovableLabel* LblFor = nullptr;
    MovingTextField* TfFor = nullptr;
    MovableLabel* LblCheckNo = nullptr;
    PicBox* PicBxSignature = nullptr;
    MovableLabel* MLDate = nullptr;
    MovingTextField* TfDate = nullptr;
    MovingLine* MovLineSignature = nullptr;
    MovingTextField* TfCheckNo = nullptr;
    PicBox* PicBoxDollar = nullptr;
    MovingTextField* TfAmount = nullptr;
    MovableLabel* MlPay = nullptr;
    TextBox* TextBox3 = nullptr;
    TextBox* TextBox2 = nullptr;
    DottedLine* dlCuttingLine = nullptr;
    TextBox* TextBox1 = nullptr;
    MovableLabel* LblLetterAmount = nullptr;
    MovableLabel* LblPayTo = nullptr;
    MovableLabel* LblOrder = nullptr;
};

class PrintTest : public CheckFaceTest
{
protected:
    void SetUp() override
    {
        CheckFaceTest::SetUp();
        dialogs = std::make_shared<ScriptedDialogs>();
        DialogService::Install(dialogs);
        // Globals outlive a test, so a page setup left by the previous one would otherwise be
        // found here.
        ModuleGlobals::PageSetup.reset();
        ModuleGlobals::PageSetupString.clear();
        // Starting values, with 4.17 being 1.5 times 2.78. SetUpPage sets the scales for the
        // chosen backend, so a test that copies them must do so afterwards.
        ModuleGlobals::PrintScale = 4.17;
        ModuleGlobals::LayoutScale = 2.78;
        // Tests switch these flags on and TearDown does not clear them; without these lines
        // borders or personal layout would leak into the next test.
        PrintModule::PrintBorders = false;
        ModuleGlobals::TestPrintFlag = false;
        ModuleGlobals::PersonalCheck = false;
        ModuleGlobals::PrintQueue.clear();
        ModuleGlobals::PrinterGraphics.reset();
    }
    void TearDown() override
    {
        // The job surface is released while the backend it was printed through is still installed.
        ModuleGlobals::PrinterGraphics.reset();
        PrintedPictures::ForgetPrintSources();
        CheckFaceTest::TearDown();
        DialogService::Install(nullptr);
        // Null when the test chose no backend, and then there is nothing to put back.
        if (previousBackend)
            PrintBackend::Install(std::move(previousBackend));
    }

    // Printing goes into PDF files at dpi (job.pdf, job-2.pdf ...).
    PdfPrintBackend& UsePdf(int dpi)
    {
        auto backend = std::make_unique<PdfPrintBackend>(dir.filePath(QStringLiteral("job.pdf")), dpi);
        // The reference is taken before ownership moves into PrintBackend. Moving the unique_ptr
        // leaves the object where it is, so the reference holds until another backend replaces it.
        PdfPrintBackend& pdf = *backend;
        Install(std::move(backend));
        return pdf;
    }
    // Printing goes into pictures at dpi.
    PicturePrintBackend& UsePictures(int dpi)
    {
        auto backend = std::make_unique<PicturePrintBackend>(dpi);
        PicturePrintBackend& pictures = *backend;
        Install(std::move(backend));
        return pictures;
    }
    // A confirmed page setup at the backend's resolution, with the scales
    // the print commands set from it.
    void SetUpPage()
    {
        // A failed ASSERT returns from this method only; the calling test carries on.
        ASSERT_TRUE(ModuleGlobals::ensurePageSetup());
    }
    // A job as the check prints open it: coordinates from the paper's corner.
    std::shared_ptr<Graphics> OpenJob()
    {
        // SetUp empties PageSetup, so SetUpPage has to come first.
        return OpenPrinter(ModuleGlobals::PageSetup, PrintOrigin::Paper);
    }

    // A bare face to print.
    PrintFace* MakeFace()
    {
        // The inherited face and checkFace point to the same object: the first is used for window
        // work, the second for the CheckFace members that PrintCheck takes.
        checkFace = Window::Create<PrintFace>();
        face = checkFace;
        return checkFace;
    }
    // The standard check with its fields filled (a check for 1,234.50 to
    // Jane Q. Sample), on a hidden test window.
    StandardFace& MakeStandardFace();

    std::shared_ptr<ScriptedDialogs> dialogs;
    StandardFace s;
    PrintFace* checkFace = nullptr;
    QTemporaryDir dir;

private:
    // Keeps only the first backend it replaces. With UsePdf followed by UsePictures,
    // previousBackend still holds the one from before the test, and the PDF backend is destroyed
    // on return.
    void Install(std::unique_ptr<PrintBackend> backend)
    {
        std::unique_ptr<PrintBackend> replaced = PrintBackend::Install(std::move(backend));
        if (!previousBackend)
            previousBackend = std::move(replaced);
    }
    std::unique_ptr<PrintBackend> previousBackend;
};

// Makes a new face, places the elements on it, assigns their parts and fills in the texts last.
// Tests measure ink against these bounds, so moving an element moves what they look for.
inline StandardFace& PrintTest::MakeStandardFace()
{
    MakeFace();
    face->SetHeight(720);
    auto label = [this](const QString& name, int l, int t, int w, int h, const QString& text, double size) {
        auto* lbl = new MovableLabel(face, name);
        lbl->SetBounds(l, t, w, h);
        lbl->SetText(text);
        lbl->SetTextSize(size);
        face->OpenLateControl(lbl);
        return lbl;
    };
    // Leaves the field empty; the texts follow at the end, once all parts are assigned.
    auto field = [this](const QString& name, int l, int t, int w, int h, double size) {
        auto* f = new MovingTextField(face, name);
        f->SetBounds(l, t, w, h);
        f->SetTextSize(size);
        face->OpenLateControl(f);
        return f;
    };
    auto block = [this](const QString& name, int l, int t, int w, int h) {
        auto* b = new TextBox();
        b->SetName(name);
        // Assigned before EmbedWithin, so the handler is in place whenever the box opens. The
        // local b is captured by value because the handler outlives this call.
        b->OnOpen = [this, b] {
            b->ratio = 1.5;
            b->Win = face;
        };
        b->EmbedWithin(face, l, t, w, h);
        return b;
    };
    s.BackBox1 = new BackBox(face, QStringLiteral("BackBox1"));
    s.BackBox1->SetBounds(9, 9, 900, 310);
    s.BackBox1->Win = face;
    face->OpenLateControl(s.BackBox1);
    s.MICRLineBox1 = new MICRLineBox();
    s.MICRLineBox1->SetName(QStringLiteral("MICRLineBox1"));
    // The position comes from MICRLineBox itself, but the do-not-print test looks for the line in
    // a fixed rectangle at 262, 338 of 534 by 40, which must agree with it.
    const QPoint micr = MICRLineBox::DefaultPosition(false);
    s.MICRLineBox1->EmbedWithin(face, micr.x(), micr.y(), 534, 40);
    s.MLExactly = label(QStringLiteral("MLExactly"), 29, 187, 68, 27, QStringLiteral("Exactly:"), 18);
    // Marked as not printing; the do-not-print test counts on this and expects no ink in its
    // bounds.
    s.MLExactly->SetInvisible(true);
    s.TfPayee = field(QStringLiteral("TfPayee"), 100, 135, 510, 27, 18);
    s.TfBxBankNo = new TextFieldBox();
    s.TfBxBankNo->SetName(QStringLiteral("TfBxBankNo"));
    s.TfBxBankNo->EmbedWithin(face, 324, 24, 84, 35);
    s.LblFor = label(QStringLiteral("LblFor"), 30, 287, 48, 33, QStringLiteral("For:"), 18);
    s.TfFor = field(QStringLiteral("TfFor"), 72, 287, 509, 27, 18);
    s.LblCheckNo = label(QStringLiteral("LblCheckNo"), 646, 24, 89, 42, QStringLiteral("Check No"), 18);
    s.PicBxSignature = new PicBox(face, QStringLiteral("PicBxSignature"), 0);
    s.PicBxSignature->SetBounds(595, 208, 260, 84);
    s.PicBxSignature->Win = face;
    face->OpenLateControl(s.PicBxSignature);
    s.MLDate = label(QStringLiteral("MLDate"), 410, 27, 49, 20, QStringLiteral("Date"), 18);
    s.MLDate->SetInvisible(true);
    s.TfDate = field(QStringLiteral("TfDate"), 457, 24, 129, 27, 18);
    s.MovLineSignature = new MovingLine(face, QStringLiteral("MovLineSignature"));
    s.MovLineSignature->SetBounds(606, 294, 242, 12);
    face->OpenLateControl(s.MovLineSignature);
    s.TfCheckNo = field(QStringLiteral("TfCheckNo"), 733, 22, 117, 27, 18);
    // Spans 615 to 859 across and 122 to 180 down, so it surrounds TfAmount (681 to 833, 135 to
    // 164). Ink checks near the amount therefore also meet the dollar box.
    s.PicBoxDollar = new DollarBox(face, QStringLiteral("PicBoxDollar"));
    s.PicBoxDollar->SetBounds(615, 122, 244, 58);
    face->OpenLateControl(s.PicBoxDollar);
    s.TfAmount = field(QStringLiteral("TfAmount"), 681, 135, 152, 29, 21);
    // Overlaps the left end of the dollar box. Tests that read the box's own ink hide this caption
    // and the amount first.
    s.MlPay = label(QStringLiteral("MlPay"), 614, 133, 49, 29, QStringLiteral("Pay"), 20);
    s.TextBox3 = block(QStringLiteral("TextBox3"), 30, 181, 224, 197);
    s.TextBox2 = block(QStringLiteral("TextBox2"), 325, 30, 224, 348);
    s.dlCuttingLine = new DottedLine(face, QStringLiteral("dlCuttingLine"));
    // Far wider than tall, which makes it a level line; a DottedLine as tall as wide prints
    // upright.
    s.dlCuttingLine->SetBounds(0, 378, 918, 5);
    face->OpenLateControl(s.dlCuttingLine);
    s.TextBox1 = block(QStringLiteral("TextBox1"), 30, -4, 259, 381);
    // The words are typed to match the 1,234.50 set below, so change both together.
    s.LblLetterAmount = label(QStringLiteral("LblLetterAmount"), 100, 166, 510, 53,
                              QStringLiteral("One thousand two hundred thirty-four and 50/100"), 18);
    s.LblPayTo = label(QStringLiteral("LblPayTo"), 30, 137, 60, 32, QStringLiteral("Pay to:"), 18);
    s.LblOrder = label(QStringLiteral("LblOrder"), 31, 94, 73, 36, QStringLiteral("Pay to\rthe order of"), 12);
    s.LblOrder->SetInvisible(true);

    // Printing goes by these members, not by element names: a test that swaps TfCheckNo and
    // TfPayee here gets the payee field printed as the number. Elements left out, such as
    // LblPayTo, print as plain captions.
    CheckFace& roles = *checkFace;
    roles.TfDate = s.TfDate;
    roles.TfCheckNo = s.TfCheckNo;
    roles.TfPayee = s.TfPayee;
    roles.TfAmount = s.TfAmount;
    roles.TfFor = s.TfFor;
    roles.LblLetterAmount = s.LblLetterAmount;
    roles.MICRLineBox1 = s.MICRLineBox1;
    roles.TextBox1 = s.TextBox1;
    roles.TextBox2 = s.TextBox2;
    roles.TextBox3 = s.TextBox3;

    s.MICRLineBox1->TfRoutingNo->SetText(QStringLiteral("123456789"));
    s.MICRLineBox1->TfAccountNo->SetText(QStringLiteral("123456789012"));
    s.TfPayee->SetText(QStringLiteral("Jane Q. Sample"));
    // Tests overwrite this to reach other cases: an empty amount gives a blank check with writing
    // lines, and "-5" also leaves out the amount in words.
    s.TfAmount->SetText(QStringLiteral("1,234.50"));
    s.TfDate->SetText(QStringLiteral("03/14/2026"));
    s.TfCheckNo->SetText(QStringLiteral("1045"));
    s.TfFor->SetText(QStringLiteral("Rent March"));
    return s;
}
