#pragma once
// A host without a window: it owns one document and keeps the control's
// properties as plain values. Tests, benchmarks and headless printing use it.
#include "formattedtext/model/FTHost.h"

#include <memory>

class FTStandardHost : public FTHost
{
public:
    FTStandardHost();
    ~FTStandardHost() override;

    FTDocument* getDoc() const override { return doc.get(); }
    // With update the document is laid out again at once (there is no
    // display to redraw).
    void setScale(double value, bool update) override;
    // Makes a new document and prepares it as the control does when it opens:
    // emptied to one paragraph, default tab stops, composed.
    FTDocument& open();

    std::shared_ptr<FTDocument> doc;
};
