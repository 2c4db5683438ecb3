#pragma once
// The letter editor's formatted-text control: no contextual menu over the
// letter, no word of it counts as misspelled, and a file pasted or dropped
// that cannot be read gets the message of every file error.
#include "formattedtext/control/FormattedText.h"

class LetterFormattedText : public FormattedText
{
public:
    LetterFormattedText(::Window* host, const QString& name);
    QString typeName() const override { return QStringLiteral("LetterFormattedText"); }

    bool Event_ConstructContextualMenu(MenuItem& base, int x, int y) override;
    bool Event_ContextualMenuAction(MenuItem* hitItem) override;
};
