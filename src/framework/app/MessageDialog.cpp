/*
 * Sets the default buttons, copies the dialog's fields into a request for the current
 * DialogService, and maps the answer back to a button.
 */
#include "framework/app/MessageDialog.h"

#include "framework/app/Dialogs.h"

MessageDialog::MessageDialog()
{
    ActionButton.Caption = QStringLiteral("OK");
    ActionButton.Default = true;
    CancelButton.Caption = QStringLiteral("Cancel");
    CancelButton.Visible = false;
    CancelButton.Cancel = true;
    AlternateActionButton.Visible = false;
}

MessageDialogButton* MessageDialog::ShowModal()
{
    MessageRequest request;
    request.icon = Icon;
    request.title = Title;
    request.message = Message;
    request.explanation = Explanation;
    request.actionCaption = ActionButton.Caption;
    request.cancelCaption = CancelButton.Caption;
    request.cancelVisible = CancelButton.Visible;
    request.alternateCaption = AlternateActionButton.Caption;
    // An alternate button without a caption is not shown, even when marked visible.
    request.alternateVisible = AlternateActionButton.Visible && !AlternateActionButton.Caption.isEmpty();
    // The result points at one of this dialog's own members, so callers can compare addresses but
    // must not use it after the dialog is gone. Answers not listed count as the action button.
    switch (DialogService::Current().ShowMessage(request)) {
    case DialogService::CancelButton: return &CancelButton;
    case DialogService::AlternateButton: return &AlternateActionButton;
    case DialogService::NoButton: return nullptr;
    default: return &ActionButton;
    }
}
