#include "letter/LetterFormattedText.h"

#include "formattedtext/control/FTSpellCheckWord.h"

LetterFormattedText::LetterFormattedText(::Window* host, const QString& name) : FormattedText(host, name)
{
    OnSpellCheckParagraph = [](const QString&) { return std::vector<FTSpellCheckWord>(); };
}

bool LetterFormattedText::Event_ConstructContextualMenu(MenuItem& base, int x, int y)
{
    (void)base;
    (void)x;
    (void)y;
    return false;
}

bool LetterFormattedText::Event_ContextualMenuAction(MenuItem* hitItem)
{
    (void)hitItem;
    return false;
}
