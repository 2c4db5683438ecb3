#pragma once
// A change of the page size ("Page Size"), in inches.
#include "formattedtext/model/FTUndoSetting.h"

class FTUndoPage : public FTUndoSetting<FTUtilities::DocumentMargins>
{
public:
    FTUndoPage(FTUndoManager* manager, const QString& name, const FTUtilities::DocumentMargins& size)
        : FTUndoSetting(manager, name, size)
    {
    }

private:
    // Every paragraph is laid out again and the page background repainted.
    void apply(const FTUtilities::DocumentMargins& size) override;
};
