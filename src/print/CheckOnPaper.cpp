/*
 * Works in points: the check height and margins come from the preferences, the paper size from the
 * page setup, and element positions from the face's layout pixels. SlotOnPaper judges one slot
 * down the page and serves both ChecksAPage, which counts slots, and OffThePaper, which also
 * measures the span FieldsAcross finds. ChecksOnThePaper combines the two for a run and is the one
 * that speaks to the user.
 */
#include "print/CheckOnPaper.h"

#include "app/Alerts.h"
#include "app/Messages.h"
#include "app/ModuleGlobals.h"
#include "checkface/CheckFace.h"
#include "checkface/MICRLineBox.h"
#include "checkface/MovableLabel.h"
#include "checkface/MovableTextArea.h"
#include "checkface/MovingTextField.h"
#include "framework/app/Dialogs.h"
#include "framework/core/TextFunctions.h"
#include "framework/print/PrinterSetup.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace PrintModule {

namespace {

// Sums of whole points compare exactly; a paper of fractional points is
// not cut by a rounding error.
constexpr double Exactness = 1e-6;

// Looked up again at each call, so a changed margin or height counts the next time a check is
// judged; 0 without preferences.
double Preference(const QString& key)
{
    return ModuleGlobals::Prefs ? Val(ModuleGlobals::Prefs->Lookup(key, QString())) : 0;
}

double CheckHeight(const CheckFace& face)
{
    return Preference(face.IsPersonal() ? QStringLiteral("PersonalCheckHeight")
                                        : QStringLiteral("StandardCheckHeight"));
}

// A number of points as a message gives it: whole, or to a tenth.
QString Points(double value)
{
    return QString::number(std::round(value * 10) / 10);
}

// Needs a page setup: both callers return before this when there is none.
bool SlotOnPaper(double top, double height)
{
    return top >= -Exactness && top + height <= ModuleGlobals::PageSetup->PaperHeightPoints() + Exactness;
}

// From the left edge of the first to the right edge of the last element
// the bank reads that prints, in points across the paper; nothing when
// none prints.
struct Span
{
    double left, right;
};
std::optional<Span> FieldsAcross(const CheckFace& face)
{
    std::optional<Span> span;
    // An element's layout pixels, 1.5 a point.
    const auto take = [&span](bool prints, int left, int width) {
        if (!prints)
            return;
        // Left 150 and width 300 give 100 to 300 points; each printing element then widens the
        // span to hold it.
        const Span element{left / 1.5, (left + width) / 1.5};
        span = span ? Span{std::min(span->left, element.left), std::max(span->right, element.right)} : element;
    };
    for (const MovingTextField* field : {face.TfDate, face.TfCheckNo, face.TfPayee, face.TfAmount, face.TfFor})
        if (field)
            take(!field->Invisible(), field->Left(), field->Width());
    for (const MovableLabel* label : {face.LblLetterAmount, face.mlDate, face.mlNumber, face.mlPay, face.mlTo,
                                      face.mlFor})
        if (label)
            take(!label->Invisible(), label->Left(), label->Width());
    if (const MovableTextArea* comments = face.TAComments)
        take(!comments->Invisible(), comments->Left(), comments->Width());
    if (const MICRLineBox* line = face.MICRLineBox1)
        take(!line->Invisible, line->Left(), line->Width());
    if (span) {
        // The margin moves the whole span, so it is added once, after the elements are joined.
        const double margin = Preference(QStringLiteral("LeftPage"));
        span = Span{span->left + margin, span->right + margin};
    }
    return span;
}

} // namespace

int ChecksAPage(const CheckFace& face)
{
    if (!ModuleGlobals::PageSetup)
        return 3;
    const double height = CheckHeight(face);
    const double top = Preference(QStringLiteral("TopPage"));
    int fit = 0;
    // With top 36, height 252 and paper 792 the slots end at 288, 540 and 792, so 3 fit; with top
    // 40 the third would end at 796, so 2 do. The limit of 3 also ends the loop for a height of 0.
    while (fit < 3 && SlotOnPaper(top + fit * height, height))
        ++fit;
    return fit;
}

QString OffThePaper(const CheckFace& face, int slot)
{
    if (!ModuleGlobals::PageSetup)
        return QString();
    const PrinterSetup& paper = *ModuleGlobals::PageSetup;
    const double height = CheckHeight(face);
    const double top = Preference(QStringLiteral("TopPage")) + slot * height;
    if (!SlotOnPaper(top, height))
        return Messages::CheckOffThePaperDown().arg(Points(height), Points(top), Points(top + height),
                                                    paper.PaperName(), Points(paper.PaperHeightPoints()));
    // When no element prints there is no span, and the width cannot fail.
    const std::optional<Span> across = FieldsAcross(face);
    if (across && (across->left < -Exactness || across->right > paper.PaperWidthPoints() + Exactness))
        return Messages::CheckOffThePaperAcross().arg(Points(Preference(QStringLiteral("LeftPage"))),
                                                      Points(across->left), Points(across->right),
                                                      paper.PaperName(), Points(paper.PaperWidthPoints()));
    return QString();
}

bool ChecksOnThePaper(const CheckFace& face, int position, int count)
{
    if (count < 1)
        return true;
    const bool threeUp = position == 3;
    // Three a page is judged by its top slot alone; the lower slots only reduce the number a page
    // takes.
    const QString off = OffThePaper(face, threeUp ? 0 : position);
    if (!off.isEmpty()) {
        Alerts::Show(off);
        return false;
    }
    const int fit = ChecksAPage(face);
    // With fit 2, two checks go on unasked and three bring the question. Without a page setup
    // ChecksAPage gives 3, so the message below, which reads the page setup, is not reached.
    if (!threeUp || fit == 3 || count <= fit)
        return true;
    MessageRequest ask;
    ask.icon = 1;
    ask.message = Messages::FewerChecksAPage().arg(Points(CheckHeight(face)), ModuleGlobals::PageSetup->PaperName(),
                                                   Points(ModuleGlobals::PageSetup->PaperHeightPoints()), QString::number(fit));
    ask.cancelVisible = true;
    return DialogService::Current().ShowMessage(ask) == DialogService::ActionButton;
}

} // namespace PrintModule
