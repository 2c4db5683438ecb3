#pragma once
// One tab character: as wide as it takes to reach its tab stop.
#include "formattedtext/model/FTObject.h"

class FTTab : public FTObject
{
public:
    FTTab(FTHost* parent, bool assignId) : FTObject(parent, assignId) {}
    // A tab read from the attributes of its element of the XML form.
    FTTab(FTHost* parent, const XmlAttributes& attributes, bool assignId) : FTObject(parent, attributes, assignId) {}

    Kind kind() const override { return Kind::Tab; }
    std::shared_ptr<FTObject> clone() const override;
    int32_t getLength() const override { return 1; }
    QString getText(bool) const override { return QStringLiteral("\t"); }
    using FTObject::getText;
    // A tab always stays on the line it starts.
    int32_t seekEndPosition(int32_t, int32_t, bool) override { return 1; }
    // An "FTTab" element with the item attributes; its stop comes from layout.
    void getXML(XmlWriter& writer) override;
    // One group holding the attributes and a tab character.
    void getRTF(RTFWriter& writer) override;
    // The stop the tab reaches, inches from the start of its line's text.
    void setTabPosition(double position) { tabPosition = position; }
    double getTabPosition() const { return tabPosition; }

protected:
    void PaintBackground(Graphics& g, int x, int y, int left, int right, double top, double lineHeight,
                         bool printing, double scale) override;
    void PaintForeground(Graphics& g, int x, int y, int left, int right, double beforeSpace, double afterSpace,
                         bool printing, double scale) override;
    double Ascent(double scale) override;
    double Height(double scale) override;
    double Width(double scale, double x) override;
    double PartialWidth(int, int, double scale, double x) override { return Width(scale, x); }

private:
    double tabPosition = 0;
};
