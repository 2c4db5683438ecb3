// The pending character style that the next typed text takes.
#include "formattedtext/control/FormattedText.h"

#include "formattedtext/model/FTCharacterStyle.h"
#include "formattedtext/model/FTParagraph.h"
#include "formattedtext/model/FTStyleRun.h"

// Null drops the pending style and a style run replaces it with a new one made from that run. An
// object of another kind leaves the present binding alone. The kind test is what makes the cast
// valid.
void FormattedText::setStyleBinding(FTObject* source)
{
    if (!source)
        styleBinding.reset();
    else if (source->kind() == FTObject::Kind::StyleRun)
        styleBinding = std::make_shared<FTCharacterStyle>(this, static_cast<FTStyleRun&>(*source));
}

// Takes the style from the object at the selection's end, not its start, so a selection of mixed
// styles passes on its last one.
void FormattedText::setSelectStyleBinding()
{
    if (!doc->isSelected())
        return;
    FTInsertionOffset start, end;
    doc->getSelectionRange(start, end);
    FTObjectPtr item = doc->getObjectAtOffset(end);
    if (item && item->kind() == FTObject::Kind::StyleRun)
        setStyleBinding(item.get());
}

void FormattedText::findInsertionReferences(std::shared_ptr<FTCharacterStyle>& style,
                                            std::shared_ptr<FTStyleRun>& run)
{
    run = doc->getCurrentStyleRun();
    if (!run) {
        FTInsertionOffset caret = doc->getInsertionOffset();
        FTParagraph* paragraph = doc->getParagraph(caret.paragraph);
        run = std::make_shared<FTStyleRun>(this, true);
        if (paragraph) {
            if (caret.offset == 0)
                paragraph->insertObject(0, run, true);
            else
                paragraph->addObject(run);
        }
    }
    // A pending style already set wins over the run's own, so a style chosen before typing isn't
    // lost here.
    if (!styleBinding)
        setStyleBinding(run.get());
    style = styleBinding;
}
