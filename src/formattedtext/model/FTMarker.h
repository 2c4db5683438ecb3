#pragma once
// A mark of no width and no length that keeps its place while the content
// around it changes (used while moving content).
#include "formattedtext/model/FTObject.h"

class FTMarker : public FTObject
{
public:
    FTMarker(FTHost* parent, int32_t markerType) : FTObject(parent, false), type(markerType) {}

    Kind kind() const override { return Kind::Marker; }
    std::shared_ptr<FTObject> clone() const override
    {
        return std::make_shared<FTMarker>(parentControl, type);
    }
    int32_t getLength() const override { return 0; }
    // A marker only lives while content moves: it has no XML or RTF form.
    void getRTF(RTFWriter&) override {}
    int32_t getType() const { return type; }

private:
    int32_t type;
};
