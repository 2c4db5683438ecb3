/*
 * Reads the amount off a check face and shows a caution box with one button.
 */
#include "print/PrintHelpers.h"

#include "checkface/MovingTextField.h"
#include "framework/app/MessageDialog.h"
#include "framework/core/TextFunctions.h"
#include "framework/ui/Window.h"

namespace ModuleGlobals {

double CheckAmount(Window& w)
{
    for (int i = 0; i < w.ControlCount(); ++i) {
        ::Control* control = w.Control(i);
        // The first control of this name ends the search: if it is no MovingTextField the result
        // is 0, even when a later one would fit. Commas go before the conversion, so "1,234.50" is
        // read as 1234.50.
        if (!TextEquals(control->Name(), QStringLiteral("TfAmount")))
            continue;
        const auto* field = dynamic_cast<MovingTextField*>(control);
        return field ? Val(ReplaceAll(field->Text(), QStringLiteral(","), QString())) : 0;
    }
    return 0;
}

void ShowOKMessage(const QString& text)
{
    MessageDialog box;
    box.Icon = MessageDialog::GraphicCaution;
    box.ActionButton.Caption = QStringLiteral("OK");
    box.CancelButton.Visible = false;
    box.AlternateActionButton.Visible = false;
    box.AlternateActionButton.Caption = QString();
    box.Message = text;
    box.Explanation = QString();
    box.ShowModal();
}

} // namespace ModuleGlobals
