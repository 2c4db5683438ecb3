// Replacing every occurrence of a text in the runs themselves, so that an
// occurrence whose characters carry several looks is found and its
// replacement takes the look of its first character.
#include "formattedtext/model/FTDocument.h"

#include "formattedtext/model/FTCodePoints.h"
#include "formattedtext/model/FTStyleRun.h"

#include <algorithm>

int FTDocument::replaceEvery(const QString& find, const QString& replacement)
{
    if (find.isEmpty())
        return 0;
    // Runs hold text only: line endings, tabs and other control characters
    // stand as blanks.
    QString text = replacement;
    std::replace_if(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x20; }, QLatin1Char(' '));
    const FTText with = FTCodePoints::fromQString(text);
    const int found = FTCodePoints::length(find);
    int replaced = 0;
    for (int i = 0; i < getParagraphCount(); ++i) {
        FTParagraph& p = *getParagraph(i);
        for (int at = FTCodePoints::find(p.getText(true), 1, find); at > 0;
             at = FTCodePoints::find(p.getText(true), at + int(with.size()), find)) {
            // All but the first character go; the first becomes the replacement.
            if (found > 1)
                deleteSegment(newInsertionOffset(i, at), newInsertionOffset(i, at - 1 + found));
            p.updatePositions(true);
            int index = -1, inItem = -1;
            p.findRunItem(at, index, inItem);
            FTObjectPtr item = index >= 0 ? p.getItem(index) : nullptr;
            if (!item || item->kind() != FTObject::Kind::StyleRun)
                break;
            auto& run = static_cast<FTStyleRun&>(*item);
            FTText runText = run.text().toText();
            runText.replace(size_t(at - run.getStartPosition()), 1, with);
            run.setText(runText);
            p.updatePositions(true);
            p.makeDirty();
            ++replaced;
        }
    }
    if (replaced > 0) {
        setInsertionPoint(0, 0, false);
        markAllPagesDirty();
    }
    return replaced;
}
