/*
 * Draws one check on a printer page. Both PrintCheck overloads build a context for the graphics
 * and the face and hand it to Print, which fills in position, scales and origin, then lets the
 * face's elements draw themselves, followed by the optional borders and the letter. The scales
 * come from ModuleGlobals and must be set for the printer beforehand; the page offsets are read
 * from the preferences anew for each check.
 */
#include "print/PrintCheck.h"

#include "app/ModuleGlobals.h"
#include "checkface/CheckFace.h"
#include "checkface/CheckPrintContext.h"
#include "checkface/PrintedElement.h"
#include "framework/core/TextFunctions.h"
#include "framework/gfx/Graphics.h"
#include "framework/ui/ContainerControl.h"
#include "framework/ui/Window.h"
#include "layout/ControlAtIndex.h"
#include "print/PrintServices.h"
#include "print/PrintedLetter.h"

namespace PrintModule {

double PageLeft = 0;
double PageTop = 0;
bool PrintBorders = false;

namespace {

// Without preferences the value is 0; a missing key is read as empty text.
double PreferenceValue(const QString& key)
{
    return ModuleGlobals::Prefs ? Val(ModuleGlobals::Prefs->Lookup(key, QString())) : 0;
}

// Every element of the face prints itself; the face lists a block (text
// block, bank number, MICR line) through the host control that embeds it.
void PrintElement(CheckPrintContext& c, const Window& face, int i)
{
    const LayoutModule::ElementAtIndex found = LayoutModule::ElementAt(face, i);
    auto* element = found.isHost ? dynamic_cast<PrintedElement*>(found.container)
                                 : dynamic_cast<PrintedElement*>(found.control);
    // Controls that are no PrintedElement give a null cast and are passed over.
    if (element)
        element->PrintOn(c);
}

void DrawBorders(CheckPrintContext& c)
{
    Graphics& g = c.g;
    const double LS = c.LS;
    const double PS = c.PS;
    auto I = [](double v) { return CheckPrintContext::Int(v); };
    if (!ModuleGlobals::PersonalCheck) {
        g.DrawRect(I(c.OriginX + 8 * LS), I(c.OriginY + 8 * LS), I(850 * LS), I(312 * LS));
        g.SetForeColor(Color::FromInteger(0x808080));
        // This line is measured in points, not in layout units: at PrintScale 4.17, 252 * 4.17
        // puts it about 1051 dots below the origin.
        g.DrawLine(c.OriginX, I(252 * PS + c.OriginY), I(612 * PS + c.OriginX), I(252 * PS + c.OriginY));
        return;
    }
    g.DrawRect(I(c.OriginX + 271 * LS), I(c.OriginY + 8 * LS), I(587 * LS), I(242 * LS));
    g.SetForeColor(Color::FromInteger(0x808080));
    g.DrawLine(c.OriginX, I(304 * LS + c.OriginY), I(920 * LS + c.OriginX), I(304 * LS + c.OriginY));
    g.DrawLine(I(259 * LS + c.OriginX), c.OriginY, I(259 * LS + c.OriginX), I(300 * LS + c.OriginY));
}

} // namespace

namespace {

void Print(CheckPrintContext& c, int y)
{
    c.position = ModuleGlobals::Prefs && ModuleGlobals::Prefs->HasKey(QStringLiteral("CheckPosition"))
                     ? ToInt32(PreferenceValue(QStringLiteral("CheckPosition")))
                     : 0;
    c.LS = ModuleGlobals::LayoutScale;
    c.PS = ModuleGlobals::PrintScale;
    const QPoint origin = CheckOrigin(y);
    c.OriginX = origin.x();
    c.OriginY = origin.y();
    // DrawBorders leaves the colour grey on these graphics, so black is set again for each check.
    c.g.SetForeColor(Color::FromInteger(0x000000));
    const Window& face = c.face.Face();
    for (int i = 0; i < face.ControlCount(); ++i)
        PrintElement(c, face, i);
    if (PrintBorders)
        DrawBorders(c);
    if (FormattedText* letter = PrintServices::Letter())
        PrintedLetter::PrintWithCheck(c, *letter);
}

} // namespace

QPoint CheckOrigin(int y)
{
    PageLeft = PreferenceValue(QStringLiteral("LeftPage"));
    PageTop = PreferenceValue(QStringLiteral("TopPage"));
    // y is already in dots, so it is added after the scaling: TopPage 9 at scale 4.17 with y 1000
    // gives 1037.53 before Int.
    return QPoint(CheckPrintContext::Int(PageLeft * ModuleGlobals::PrintScale), CheckPrintContext::Int(PageTop * ModuleGlobals::PrintScale + y));
}

void PrintCheck(Graphics* g, CheckFace& check, int y)
{
    if (!g)
        return;
    CheckPrintContext c(*g, check);
    Print(c, y);
}

void PrintCheck(Graphics* g, CheckFace& face, const QueueRecord& record, int y)
{
    if (!g)
        return;
    CheckPrintContext c(*g, face, record);
    Print(c, y);
}

} // namespace PrintModule
