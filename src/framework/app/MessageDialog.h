#pragma once
// The framework's message dialog: a message, an explanation, an icon and
// up to three buttons. ShowModal returns the button pressed.
#include <QString>

class MessageDialogButton
{
public:
    QString Caption;
    bool Visible = true;
    bool Default = false;
    bool Cancel = false;
};

class MessageDialog
{
public:
    enum Icons { GraphicNote = 0, GraphicCaution = 1, GraphicStop = 2, GraphicQuestion = 3 };

    MessageDialog();

    int Icon = GraphicNote;
    QString Title;
    QString Message;
    QString Explanation;
    MessageDialogButton ActionButton;
    MessageDialogButton CancelButton;
    MessageDialogButton AlternateActionButton;

    // Shows the dialog and returns the button that closed it; nullptr when
    // it was closed without a choice and has no cancel button.
    MessageDialogButton* ShowModal();
};
