#pragma once
// The letter editor's formatted-text control: no contextual menu over the
// letter, and no word of it counts as misspelled.
#include "formattedtext/control/FormattedText.h"

class LetterFormattedText : public FormattedText
{
public:
    LetterFormattedText(::Window* host, const QString& name);
    QString typeName() const override { return QStringLiteral("LetterFormattedText"); }

    bool Event_ConstructContextualMenu(MenuItem& base, int x, int y) override;
    bool Event_ContextualMenuAction(MenuItem* hitItem) override;
};
