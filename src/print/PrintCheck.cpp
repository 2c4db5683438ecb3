#include "print/PrintCheck.h"

#include "app/ModuleGlobals.h"
#include "checkface/DottedLine.h"
#include "checkface/MovableLabel.h"
#include "checkface/MovableTextArea.h"
#include "checkface/MovingLine.h"
#include "checkface/MovingTextField.h"
#include "checkface/PicBox.h"
#include "mainwindow/WindowLayoutEditor.h"
#include "framework/core/TextFunctions.h"
#include "framework/gfx/Graphics.h"
#include "framework/ui/Window.h"
#include "letter/LetterFormattedText.h"
#include "letter/winMain.h"
#include "print/CheckPrintContext.h"
#include "print/ControlAtIndex.h"
#include "print/PrintHelpers.h"
#include "print/PrintedBlocks.h"
#include "print/PrintedFields.h"
#include "print/PrintedLetter.h"
#include "print/PrintedPictures.h"

namespace ModuleGlobals {

namespace {

int PreferenceValue(const QString& key)
{
    return Prefs ? ToInt32(Val(Prefs->Lookup(key, QString()))) : 0;
}

// The element's kind as the engine tells them apart: a picture box by the
// box's own type name (the signature boxes carry their face's), every
// other element by its class.
QString KindName(::Control& element)
{
    if (const auto* box = dynamic_cast<PicBox*>(&element))
        return box->BoxTypeName();
    return element.typeName();
}

template <class T>
T& As(::Control& element)
{
    return dynamic_cast<T&>(element);
}

void PrintElement(CheckPrintContext& c, int i)
{
    ::Control& element = *c.check.Control(i);
    const QString kind = KindName(element);
    auto is = [&kind](const char* name) { return TextEquals(kind, QLatin1String(name)); };
    if (is("WindowLayoutEditor.PicBxSignature") || is("CCPersCheck.PicBxSignature"))
        PrintedPictures::PrintSignatureBox(c, As<PicBox>(element));
    else if (is("PicBox"))
        PrintedPictures::PrintDollarBox(c, As<PicBox>(element));
    else if (is("DottedLine"))
        PrintedPictures::PrintCuttingLine(c, As<DottedLine>(element));
    else if (is("MovingTextField"))
        PrintedFields::PrintDataField(c, As<MovingTextField>(element));
    else if (is("MovingLine"))
        PrintedPictures::PrintSignatureLine(c, As<MovingLine>(element));
    else if (is("MovableLabel"))
        PrintedFields::PrintCaption(c, As<MovableLabel>(element));
    else if (is("MovableTextArea"))
        PrintedFields::PrintCommentArea(c, *ControlAtIndex<MovableTextArea>(c.check, i));
    else if (is("EmbeddedWindowControl"))
        PrintedBlocks::PrintEmbeddedBlock(c, i);
}

void DrawBorders(CheckPrintContext& c)
{
    Graphics& g = c.g;
    const double LS = c.LS;
    const double PS = c.PS;
    auto I = [](double v) { return CheckPrintContext::Int(v); };
    if (!PersonalCheck) {
        g.DrawRect(I(c.OriginX + 8 * LS), I(c.OriginY + 8 * LS), I(850 * LS), I(312 * LS));
        g.SetForeColor(Color::FromInteger(0x808080));
        g.DrawLine(c.OriginX, I(252 * PS + c.OriginY), I(612 * PS + c.OriginX), I(252 * PS + c.OriginY));
        return;
    }
    g.DrawRect(I(c.OriginX + 271 * LS), I(c.OriginY + 8 * LS), I(587 * LS), I(242 * LS));
    g.SetForeColor(Color::FromInteger(0x808080));
    g.DrawLine(c.OriginX, I(304 * LS + c.OriginY), I(920 * LS + c.OriginX), I(304 * LS + c.OriginY));
    g.DrawLine(I(259 * LS + c.OriginX), c.OriginY, I(259 * LS + c.OriginX), I(300 * LS + c.OriginY));
}

// The letter that prints with every check: the one in the main window's
// letter editor, also when a hidden print copy is the face being printed.
FormattedText* MainWindowLetter()
{
    WindowLayoutEditor* main = WindowLayoutEditor::Peek();
    return main && main->winMain1 ? main->winMain1->ft1() : nullptr;
}

} // namespace

void PrintCheck(Graphics* g, Window& check, int y)
{
    if (!g)
        return;
    CheckPrintContext c(*g, check);
    c.position = Prefs && Prefs->HasKey(QStringLiteral("CheckPosition"))
                     ? PreferenceValue(QStringLiteral("CheckPosition"))
                     : 0;
    PageLeft = PreferenceValue(QStringLiteral("LeftPage"));
    PageTop = PreferenceValue(QStringLiteral("TopPage"));
    c.LS = LayoutScale;
    c.PS = PrintScale;
    c.OriginX = CheckPrintContext::Int(PageLeft * PrintScale);
    c.OriginY = CheckPrintContext::Int(PageTop * PrintScale + y);
    c.amount = CheckAmount(check);
    g->SetForeColor(Color::FromInteger(0x000000));
    for (int i = 0; i < check.ControlCount(); ++i)
        PrintElement(c, i);
    if (PrintBorders)
        DrawBorders(c);
    if (FormattedText* letter = MainWindowLetter())
        PrintedLetter::PrintWithCheck(c, *letter);
}

} // namespace ModuleGlobals
