/*
 * Measures, copies and writes out a tab, whose width follows from its stop and its place in the
 * line, while its ascent and height come from the control's default font.
 */
#include "formattedtext/model/FTTab.h"

#include "formattedtext/model/FTHost.h"
#include "formattedtext/model/FTUtilities.h"
#include "rtf/RTFWriter.h"
#include "framework/core/XmlWriter.h"

#include <algorithm>
#include <cmath>

std::shared_ptr<FTObject> FTTab::clone() const
{
    auto c = std::make_shared<FTTab>(parentControl, false);
    copy(*c);
    c->tabPosition = tabPosition;
    return c;
}

double FTTab::Ascent(double scale)
{
    if (!parentControl)
        return 0;
    return FTUtilities::getFontAscent(parentControl->DefaultFont, parentControl->DefaultFontSize, scale);
}

double FTTab::Height(double scale)
{
    if (!parentControl)
        return 0;
    return FTUtilities::getFontHeight(parentControl->DefaultFont, parentControl->DefaultFontSize, scale);
}

double FTTab::Width(double scale, double x)
{
    // Layout is at 72 units per inch everywhere; a tab is never negative.
    return std::max(0.0, std::ceil(tabPosition * 72.0 * scale - x));
}

void FTTab::getXML(XmlWriter& writer)
{
    writer.StartElement(QStringLiteral("FTTab"));
    getBaseXML(writer);
    writer.EndElement();
}

void FTTab::getRTF(RTFWriter& writer)
{
    writer.startGroup();
    FTObject::getRTF(writer);
    writer.setText(QStringLiteral("\t"));
    writer.endGroup();
}
