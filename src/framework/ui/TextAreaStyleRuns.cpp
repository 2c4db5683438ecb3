/*
 * Walks the document block by block and makes one run of each text fragment, then counts the
 * separator that ends every block but the last into that block's final run.
 */
#include "framework/ui/TextAreaStyleRuns.h"
#include "framework/Native.h"

#include "framework/ui/TextArea.h"

#include <QTextBlock>
#include <QTextDocument>

std::vector<TextAreaStyleRun> StyleRuns(const TextArea& area)
{
    std::vector<TextAreaStyleRun> runs;
    const QTextDocument* document = Native::Document(area);
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        const bool lastBlock = !block.next().isValid();
        const size_t first = runs.size();
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.isValid())
                runs.push_back({fragment.position(), fragment.length()});
        }
        // The last block ends in no separator that belongs to the text. "ab", an empty paragraph
        // and "c" give {0, 3}, {3, 1} and {4, 1}.
        if (lastBlock)
            continue;
        // The paragraph separator joins the block's last run (or is one).
        if (runs.size() > first)
            ++runs.back().Length;
        else
            runs.push_back({block.position(), 1});
    }
    return runs;
}
