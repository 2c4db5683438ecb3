#include "letter/LetterFormattedText.h"

#include "app/Alerts.h"
#include "formattedtext/control/FTSpellCheckWord.h"

LetterFormattedText::LetterFormattedText(::Window* host, const QString& name) : FormattedText(host, name)
{
    OnSpellCheckParagraph = [](const QString&) { return std::vector<FTSpellCheckWord>(); };
    // A file pasted or dropped is told of as Open Letter tells of a file
    // it cannot read.
    OnFileNotRead = [](const IOException& error) { Alerts::ShowFileError(Alerts::ErrorAccessingFile, error); };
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
