/*
 * Owns one document and renews its layout; a document being replaced or destroyed releases its
 * threads before it is disposed.
 */
#include "formattedtext/model/FTStandardHost.h"

#include "formattedtext/model/FTDocument.h"

FTStandardHost::FTStandardHost() = default;

FTStandardHost::~FTStandardHost()
{
    if (doc) {
        doc->releaseThreads();
        doc->dispose();
    }
}

FTDocument& FTStandardHost::open()
{
    if (doc) {
        doc->releaseThreads();
        doc->dispose();
    }
    doc = std::make_shared<FTDocument>(this, BackgroundColor);
    doc->deleteAll();
    doc->addDefaultTabStops(1, DefaultTabStop <= 0 ? 0.5 : DefaultTabStop);
    doc->markAllParagraphsDirty();
    doc->compose();
    doc->resetInsertionCaret();
    return *doc;
}

void FTStandardHost::setScale(double value, bool update)
{
    FTHost::setScale(value, update);
    // A value of zero or less still reaches the base class, but the document is not laid out for
    // it.
    if (update && doc && value > 0) {
        doc->scale();
        doc->compose();
    }
}
