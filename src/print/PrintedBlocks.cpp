#include "print/PrintedBlocks.h"

#include "checkface/MICRLineBox.h"
#include "checkface/MovingTextField.h"
#include "checkface/TextBox.h"
#include "checkface/TextFieldBox.h"
#include "framework/core/RuntimeException.h"
#include "framework/core/TextFunctions.h"
#include "framework/gfx/Graphics.h"
#include "framework/ui/TextArea.h"
#include "framework/ui/TextField.h"
#include "layout/ControlAtIndex.h"
#include "print/CheckPrintContext.h"
#include "print/TextAreaPrinting.h"

namespace PrintedBlocks {

namespace {

template <class T>
T& BlockAt(CheckPrintContext& c, int i)
{
    T* block = ModuleGlobals::ControlAtIndex<T>(c.check, i);
    if (!block)
        throw NilObjectException(QStringLiteral("No block behaves as the element ") + c.check.Control(i)->Name());
    return *block;
}

// The check number of the face being printed, from its own number field:
// a hidden print copy and the visible face each print their own.
qint64 CheckNumber(Window& check)
{
    for (int i = 0; i < check.ControlCount(); ++i)
        if (TextEquals(check.Control(i)->Name(), QStringLiteral("TfCheckNo")))
            if (const auto* field = dynamic_cast<MovingTextField*>(check.Control(i)))
                return ToInt64(Val(field->Text()));
    return 0;
}

void PrintMICRLine(CheckPrintContext& c, MICRLineBox& line)
{
    const QString routing = line.TfRoutingNo->Text();
    const QString account = line.TfAccountNo->Text();
    if (line.Invisible || (routing + account).isEmpty())
        return;
    c.g.SetTextFont(QStringLiteral("zZxkcq"));
    c.g.SetTextSize(12 * c.PS);
    // Each character on the E-13B grid, its place computed from the
    // line's origin in the printer's exact units: no rounding accumulates.
    for (const MICRLineBox::Character& character : line.Characters(routing, account, CheckNumber(c.check)))
        c.g.DrawString(QString(character.code), c.OriginX + (line.Left() + character.x) * c.LS,
                       c.Y(line.textTop()));
    c.g.SetTextFont(QStringLiteral("System"));
}

void DrawPrintCopy(CheckPrintContext& c, TextBlock& block)
{
    DrawTextBlock(c.g, *block.TextAreaPrint(0), c.X(block.Left()), c.Y(block.Top() + block.TextArea1->Top()),
                  c.Length(block.Width()));
}

void PrintTextBox(CheckPrintContext& c, TextBox& block, const QString& name)
{
    const QString last = Right(name, 8);
    for (int n = 1; n <= 3; ++n)
        if (TextEquals(last, QStringLiteral("TextBox%1").arg(n)))
            c.kept.blocks[n - 1] = block.TextArea1->Text();
    if (block.Invisible)
        return;
    block.prepareTextPrint(c.LS);
    DrawPrintCopy(c, block);
}

void PrintBankNumber(CheckPrintContext& c, TextFieldBox& block)
{
    if (block.Invisible)
        return;
    // The bank number's sizes take the whole part of the scale only.
    block.prepareTextPrint(CheckPrintContext::Int(c.LS));
    DrawPrintCopy(c, block);
}

} // namespace

void PrintEmbeddedBlock(CheckPrintContext& c, int i)
{
    const QString name = c.check.Control(i)->Name();
    if (InStr(name, QStringLiteral("MICRLineBox1")) > 0)
        PrintMICRLine(c, BlockAt<MICRLineBox>(c, i));
    else if (InStr(name, QStringLiteral("TextBox")) > 0)
        PrintTextBox(c, BlockAt<TextBox>(c, i), name);
    else if (InStr(name, QStringLiteral("TfBxBankNo")) > 0)
        PrintBankNumber(c, BlockAt<TextFieldBox>(c, i));
}

} // namespace PrintedBlocks
