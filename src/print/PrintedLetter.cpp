#include "print/PrintedLetter.h"

#include "app/ModuleGlobals.h"
#include "formattedtext/control/FormattedText.h"
#include "formattedtext/model/FTDocument.h"
#include "formattedtext/rtf/RTFUtilities.h"
#include "framework/core/RuntimeException.h"
#include "framework/core/TextFunctions.h"
#include "framework/gfx/Graphics.h"
#include "framework/print/PrinterSetup.h"
#include "print/CheckPrintContext.h"

#include <cmath>

namespace PrintedLetter {

namespace {

// A text as it may stand inside the letter's RTF: a payee with a brace or
// a backslash cannot change the letter around it.
QString Escaped(const QString& text)
{
    return QString::fromLatin1(RTFUtilities::escapeText(text));
}

} // namespace

QString FillPlaceholders(const QString& rtf, const LetterTexts& texts)
{
    QString filled = rtf;
    const std::pair<const char*, const QString*> fields[] = {{"#Date", &texts.date},
                                                             {"#Number", &texts.number},
                                                             {"#Payee", &texts.payee},
                                                             {"#Amount", &texts.amount},
                                                             {"#For", &texts.memo}};
    for (const auto& [placeholder, text] : fields)
        filled = ReplaceAll(filled, QLatin1String(placeholder), Escaped(*text));
    for (int block = 0; block < 3; ++block) {
        const QString& text = texts.blocks[block];
        if (text.isEmpty())
            continue;
        const QStringList lines = text.split(EndOfLine());
        for (int line = 1; line <= 6; ++line)
            filled = ReplaceAll(filled, QStringLiteral("#TextBox%1-L%2").arg(block + 1).arg(line),
                                Escaped(lines.value(line - 1)));
    }
    return filled;
}

Area LetterArea(int position, bool personal, double checkHeight, double printScale, int verticalResolution,
                int pageHeight)
{
    // Each value in the order of its formula, converted once.
    const double below = (position + 1) * checkHeight * printScale + (personal ? 0.2 : 0.3) * verticalResolution;
    Area area;
    if (!personal) {
        area.top = CheckPrintContext::Int(position == 2 ? 0 : below);
        area.height = CheckPrintContext::Int(position == 0 ? pageHeight - checkHeight * printScale
                                                           : 1.5 * checkHeight * printScale);
    } else {
        area.top = CheckPrintContext::Int(position == 2 ? 3 * checkHeight * printScale : below);
        area.height = CheckPrintContext::Int(1.5 * checkHeight * printScale);
    }
    return area;
}

void PrintWithCheck(CheckPrintContext& c, FormattedText& letter)
{
    using namespace ModuleGlobals;
    if (!(c.amount > 0) || c.position == 3 || TestPrintFlag || !PageSetup || !letter.getDoc())
        return;
    const QString heightKey = PersonalCheck ? QStringLiteral("PersonalCheckHeight")
                                            : QStringLiteral("StandardCheckHeight");
    const double checkHeight =
        Val(Prefs ? Prefs->Lookup(heightKey, QString()) : QString());
    const Area area = LetterArea(c.position, PersonalCheck, checkHeight, c.PS, PageSetup->VerticalResolution(),
                                 c.g.Height());

    const QString saved = letter.getDoc()->getRTF();
    std::unique_ptr<Graphics> sheet = c.g.Clip(0, area.top, c.g.Width(), area.height);
    // The letter's printing measures its print margins from the printable
    // area's corner; here its sheet starts at the paper's left edge and at
    // the top of the letter's area, so the margins are widened by the
    // printer's own for the time of the print (a top margin below the
    // printer's would otherwise cut the letter's first lines off).
    const double resolution = PageSetup->HorizontalResolution();
    const float left = letter.myLeftMargin, top = letter.myTopMargin, right = letter.myRightMargin;
    letter.myLeftMargin = float(left + std::abs(PageSetup->PageLeft()) / resolution);
    letter.myRightMargin = float(right - std::abs(PageSetup->PageLeft()) / resolution);
    letter.myTopMargin = float(top + std::abs(PageSetup->PageTop()) / resolution);
    try {
        letter.setRTF(FillPlaceholders(saved, c.kept));
        letter.print(*sheet, PageSetup.get(), 1, 1);
    } catch (const RuntimeException&) {
        // The check prints without its letter.
    }
    letter.myLeftMargin = left;
    letter.myTopMargin = top;
    letter.myRightMargin = right;
    letter.setRTF(saved);
}

} // namespace PrintedLetter
