#pragma once
// A window that can apply a font to its current text.
#include <QString>

class itrFont
{
public:
    virtual ~itrFont() = default;
    virtual void SetFont(const QString& name) = 0;
};
