/*
 * Asks a question with three buttons in a modal dialog and turns the button pressed into an
 * Answer.
 */
#include "app/DropQuestion.h"

#include "app/Messages.h"
#include "framework/app/MessageDialog.h"

namespace DropQuestion {

Answer Ask(const QString& message, const QString& explanation, const QString& putAwayCaption,
           const QString& dropCaption)
{
    MessageDialog ask;
    ask.Icon = MessageDialog::GraphicCaution;
    ask.Message = message;
    ask.Explanation = explanation;
    ask.ActionButton.Caption = putAwayCaption;
    ask.AlternateActionButton.Visible = true;
    ask.AlternateActionButton.Caption = dropCaption;
    ask.CancelButton.Visible = true;
    ask.CancelButton.Caption = Messages::Cancel();
    // The answer is recognised by the button's address within this dialog, so it is compared while
    // the dialog lives. Anything but the first two buttons counts as GoBack, which drops nothing.
    const MessageDialogButton* answer = ask.ShowModal();
    if (answer == &ask.ActionButton)
        return Answer::PutAway;
    if (answer == &ask.AlternateActionButton)
        return Answer::Drop;
    return Answer::GoBack;
}

} // namespace DropQuestion
