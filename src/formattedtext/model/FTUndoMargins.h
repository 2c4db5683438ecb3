#pragma once
// A change of the four page margins ("Margins"), in inches.
#include "formattedtext/model/FTUndoSetting.h"

class FTUndoMargins : public FTUndoSetting<FTUtilities::DisplayMargins>
{
public:
    FTUndoMargins(FTUndoManager* manager, const QString& name, const FTUtilities::DisplayMargins& margins)
        : FTUndoSetting(manager, name, margins)
    {
    }

private:
    // Every paragraph is laid out again.
    void apply(const FTUtilities::DisplayMargins& margins) override;
};
