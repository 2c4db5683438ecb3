/*
 * Shows a modal message with a single way out.
 */
#include "app/PrintHelpers.h"

#include "framework/app/MessageDialog.h"

namespace ModuleGlobals {

void ShowOKMessage(const QString& text)
{
    MessageDialog box;
    box.Icon = MessageDialog::GraphicCaution;
    box.ActionButton.Caption = QStringLiteral("OK");
    // With both other buttons hidden there is no choice to report, so the result of ShowModal is
    // not used.
    box.CancelButton.Visible = false;
    box.AlternateActionButton.Visible = false;
    box.AlternateActionButton.Caption = QString();
    box.Message = text;
    box.Explanation = QString();
    box.ShowModal();
}

} // namespace ModuleGlobals
