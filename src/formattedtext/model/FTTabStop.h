#pragma once
// A tab stop: a type code and a position in inches. Default stops come from
// the document's interval; explicit ones from the paragraph.
#include "formattedtext/model/FTBase.h"

#include <memory>

class FTTabStop : public FTBase
{
public:
    FTTabStop(FTHost* parent, int32_t type, double position, bool isDefault)
        : FTBase(parent), defaultStop(isDefault), tabType(type), tabStop(position)
    {
    }

    std::shared_ptr<FTTabStop> clone() const
    {
        auto c = std::make_shared<FTTabStop>(*this);
        return c;
    }

    int32_t getType() const { return tabType; }
    int32_t getTabType() const { return tabType; }
    double getTabStop() const { return tabStop; }
    bool isDefault() const { return defaultStop; }

private:
    // The flag first, into what the base leaves of its last word.
    bool defaultStop;
    int32_t tabType;
    double tabStop;
};
