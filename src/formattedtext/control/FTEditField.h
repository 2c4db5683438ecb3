#pragma once
// The formatted-text control set up as a plain edit field: edit view with
// 0.06-inch margins, no paragraph marks, and never a horizontal scrollbar.
#include "formattedtext/control/FormattedText.h"

class FTEditField : public FormattedText
{
public:
    using FormattedText::FormattedText;
    QString typeName() const override { return QStringLiteral("FTEditField"); }

protected:
    void raiseOpen() override;
    FTScrollbar* Event_GetHorizontalScrollbar() override { return nullptr; }
};
