/*
 * Builds, for one element of a check face, a list of entries that each pair a key with two
 * closures, one reading the element into text and one setting it from text. Of picks the list by
 * the element's kind and the Add helpers fill it. The closures hold pointers to the live element,
 * so a list must not outlast the element it was built from. The Read functions bring a stored text
 * into range, while WithinRange and AppliedAsStored judge it without changing anything.
 */
#include "layout/LayoutAttributes.h"

#include "app/ModuleGlobals.h"
#include "checkface/MICRLineBox.h"
#include "checkface/MovableLabel.h"
#include "checkface/MovingLine.h"
#include "checkface/MovingTextField.h"
#include "checkface/PicBox.h"
#include "checkface/TextBox.h"
#include "checkface/TextFieldBox.h"
#include "checkface/WinMovableLabelFontPicker.h"
#include "framework/core/RuntimeException.h"
#include "framework/core/TextFunctions.h"
#include "framework/ui/TextField.h"
#include "framework/ui/Window.h"
#include "layout/ControlAtIndex.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace LayoutAttributes {

namespace {

using LayoutKinds::Kind;

// Shared by ReadPosition, which clamps to it, and WithinRange, which tests against it; the two
// must agree, or a value judged in range would still be moved when applied.
constexpr int PositionBound = 32000;
// The picker's largest size; the smallest is the personal check's own
// "Pay to the order of" (10 layout pixels), just under the picker's 7
// points, so that the face as designed is always within range.
constexpr double SmallestTextSize = 10;
constexpr double LargestTextSize = WinMovableLabelFontPicker::LargestPoints * WinMovableLabelFontPicker::PixelsPerPoint;

// The attribute has to stay the last part after a tab, because IsPlacement and WithinRange
// recognise an entry by that part alone.
QString Key(const QString& element, const QString& attribute)
{
    return element + ModuleGlobals::Tab() + attribute;
}

// Sizes run from 1 to four times the face's own size.
int ReadSize(const QString& text, int faceSize)
{
    // On a face 600 wide, "5000" gives 2400 and "0" gives 1. The inner max keeps the upper limit
    // at 1 or more for a face of no width, since std::clamp is undefined when its limits cross.
    return std::clamp(ToInt32(Val(text)), 1, std::max(1, 4 * faceSize));
}

// "left" and "top" of anything placed by Left and Top.
template <class Element>
void AddPlace(std::vector<Attribute>& out, const QString& element, Element* e)
{
    out.push_back({Key(element, QStringLiteral("left")), [e] { return QString::number(e->Left()); },
                   [e](const QString& v) { e->SetLeft(ReadPosition(v)); }});
    out.push_back({Key(element, QStringLiteral("top")), [e] { return QString::number(e->Top()); },
                   [e](const QString& v) { e->SetTop(ReadPosition(v)); }});
}

// A plain stored print flag.
void AddInvisible(std::vector<Attribute>& out, const QString& element, CountedFlag* flag)
{
    // The flag is reached by its address, so applying it writes the element's member directly,
    // with no setter run.
    out.push_back({Key(element, QStringLiteral("invisible")), [flag] { return FlagText(*flag); },
                   [flag](const QString& v) { *flag = ReadFlag(v); }});
}

void AddBox(std::vector<Attribute>& out, const Window& face, const QString& element, PicBox* box)
{
    AddPlace(out, element, box);
    // The face's size is taken when the list is built, not when an entry is applied: after a
    // resize, a list built earlier would still limit boxes by the old size.
    const int faceWidth = face.Width();
    const int faceHeight = face.Height();
    out.push_back({Key(element, QStringLiteral("width")), [box] { return QString::number(box->Width()); },
                   [box, faceWidth](const QString& v) { box->SetWidth(ReadSize(v, faceWidth)); }});
    out.push_back({Key(element, QStringLiteral("height")), [box] { return QString::number(box->Height()); },
                   [box, faceHeight](const QString& v) { box->SetHeight(ReadSize(v, faceHeight)); }});
    AddInvisible(out, element, &box->Invisible);
}

// A print flag that the element shows in its colours: set through its
// setter, which recolours it.
template <class Element>
void AddShownFlag(std::vector<Attribute>& out, const QString& element, Element* e)
{
    out.push_back({Key(element, QStringLiteral("invisible")), [e] { return FlagText(e->Invisible()); },
                   [e](const QString& v) { e->SetInvisible(ReadFlag(v)); }});
}

// The label's place and flag, then its font, under keys that repeat the
// label's name.
void AddLabel(std::vector<Attribute>& out, const QString& name, MovableLabel* label)
{
    AddPlace(out, name, label);
    AddShownFlag(out, name, label);
    // For a label "LblFor" the suffix ".TextSize" gives "LblFor", a tab, then "LblFor.TextSize";
    // IsMeasure knows a text size by that ending.
    const auto font = [&](const char* suffix) { return Key(name, name + QLatin1String(suffix)); };
    out.push_back({font(".TextFont"), [label] { return label->TextFont(); },
                   [label](const QString& v) { label->SetTextFont(v); }});
    out.push_back({font(".TextSize"), [label] { return TextSizeText(float(label->TextSize())); },
                   [label](const QString& v) { label->SetTextSize(ReadTextSize(v)); }});
    out.push_back({font(".Bold"), [label] { return FlagText(label->Bold()); },
                   [label](const QString& v) { label->SetBold(ReadFlag(v)); }});
    out.push_back({font(".Italic"), [label] { return FlagText(label->Italic()); },
                   [label](const QString& v) { label->SetItalic(ReadFlag(v)); }});
    out.push_back({font(".Underline"), [label] { return FlagText(label->Underline()); },
                   [label](const QString& v) { label->SetUnderline(ReadFlag(v)); }});
}

// The control taken as the class its kind names (a checked cast).
template <class T>
T* As(Control* control)
{
    auto* element = dynamic_cast<T*>(control);
    // A mismatch raises while the list is being built, before any closure could use a null
    // pointer.
    if (!element)
        throw IllegalCastException(QStringLiteral("The element ") + control->Name() + QStringLiteral(" is not of its kind's class"));
    return element;
}

template <class Block>
Block& Need(Block* block)
{
    // Called inside the closures rather than when the list is made, so a block without a container
    // still gets its keys and raises only once one of them is read or set.
    if (!block)
        throw NilObjectException(QStringLiteral("The block's container cannot be found"));
    return *block;
}

// A block's top as stored, and a stored top applied: the MICR line's as on
// the check of its face's design height, so that it keeps its place above
// the bottom edge of a check of any height.
int StoredTop(const TextBlock& block)
{
    return block.Top();
}

// The overload is chosen at compile time from the pointer type given to AddBlock, so the MICR line
// must arrive there as MICRLineBox for its own stored top to be used.
int StoredTop(const MICRLineBox& line)
{
    return line.StoredTop();
}

void PlaceAt(TextBlock& block, int top)
{
    block.SetTop(top);
}

// The counterpart of StoredTop: both must measure from the same design height, or the line would
// shift with each save and load.
void PlaceAt(MICRLineBox& line, int top)
{
    line.PlaceAt(top);
}

// A block placed through its host: its container's Left, Top and print
// flag, under the host's name.
template <class Block>
void AddBlock(std::vector<Attribute>& out, const QString& name, Block* block)
{
    out.push_back({Key(name, QStringLiteral("left")), [block] { return QString::number(Need(block).Left()); },
                   [block](const QString& v) { Need(block).SetLeft(ReadPosition(v)); }});
    out.push_back({Key(name, QStringLiteral("top")), [block] { return QString::number(StoredTop(Need(block))); },
                   [block](const QString& v) { PlaceAt(Need(block), ReadPosition(v)); }});
    out.push_back({Key(name, QStringLiteral("invisible")), [block] { return FlagText(Need(block).Invisible); },
                   [block](const QString& v) { Need(block).Invisible = ReadFlag(v); }});
}

// The host's name is matched by substring and the first match wins; it decides which class the
// container is looked up as.
void AddHostedBlock(std::vector<Attribute>& out, Window& face, int i, const QString& name)
{
    if (InStr(name, QStringLiteral("MICRLineBox1")) > 0)
        AddBlock(out, name, LayoutModule::ControlAtIndex<MICRLineBox>(face, i));
    else if (InStr(name, QStringLiteral("TextBox")) > 0)
        AddBlock(out, name, LayoutModule::ControlAtIndex<TextBox>(face, i));
    else if (InStr(name, QStringLiteral("TfBxBankNo")) > 0)
        AddBlock(out, name, LayoutModule::ControlAtIndex<TextFieldBox>(face, i));
}

} // namespace

// The index must be valid and the kind must be that of the control standing there, as KindOf gives
// it; the control is used without a null check.
std::vector<Attribute> Of(Window& face, int i, Kind kind)
{
    std::vector<Attribute> out;
    Control* control = face.Control(i);
    const QString name = control->Name();
    switch (kind) {
    case Kind::StandardSignatureBox:
    case Kind::PersonalSignatureBox:
        // The index is part of the key so that boxes sharing a name keep separate entries: index 2
        // adds "-2" to the name.
        AddBox(out, face, name + QStringLiteral("-") + QString::number(control->Index()),
               As<PicBox>(control));
        break;
    case Kind::PicBox:
        AddBox(out, face, name, As<PicBox>(control));
        break;
    case Kind::MovingTextField: {
        auto* field = As<MovingTextField>(control);
        AddPlace(out, name, field);
        AddShownFlag(out, name, field);
        break;
    }
    case Kind::MovingLine: {
        auto* line = As<MovingLine>(control);
        AddPlace(out, name, line);
        AddInvisible(out, name, &line->Invisible);
        break;
    }
    case Kind::TextField:
        AddPlace(out, name, As<TextField>(control));
        break;
    case Kind::MovableLabel:
        AddLabel(out, name, As<MovableLabel>(control));
        break;
    case Kind::EmbeddedWindowControl:
        AddHostedBlock(out, face, i, name);
        break;
    // The back box has no entries here; its picture goes under a key of its own, which
    // ApplyElement handles separately.
    case Kind::BackBox:
    case Kind::None:
        break;
    }
    return out;
}

bool IsPlacement(const QString& key)
{
    // Taking the last tab-separated part lets this work both on a bare entry key and on one with
    // the face's prefix in front.
    const QString attribute = key.section(ModuleGlobals::Tab(), -1);
    for (const char* word : {"left", "top", "width", "height"})
        if (attribute == QLatin1String(word))
            return true;
    return false;
}

bool IsMeasure(const QString& key)
{
    return IsPlacement(key) || key.endsWith(QLatin1String(".TextSize"), Qt::CaseInsensitive);
}

bool AppliedAsStored(const QString& stored, const QString& applied)
{
    // The stored text is parsed strictly rather than with Val, which reads a non-number as 0 and
    // would make it seem to match an element standing at 0. The margin of under 1 allows for
    // fractions lost in whole pixels: "120.6" still counts as applied, but "40000", brought to
    // 32000, does not.
    bool number = false;
    const double value = stored.trimmed().toDouble(&number);
    return number && std::isfinite(value) && std::abs(value - Val(applied)) < 1;
}

bool WithinRange(const QString& key, const QString& stored)
{
    if (!IsMeasure(key))
        return true;
    bool number = false;
    const double value = stored.trimmed().toDouble(&number);
    if (!number || !std::isfinite(value))
        return false;
    // A measure that is no placement can only be a text size here. 0 passes as the default size;
    // "5" and "42.5" fail.
    if (!IsPlacement(key))
        return value == 0 || (value >= SmallestTextSize && value <= LargestTextSize);
    const QString attribute = key.section(ModuleGlobals::Tab(), -1);
    // Positions may be negative, sizes may not. No face is known here, so the limit of four times
    // the face's size is left to ReadSize.
    const bool size = attribute == QLatin1String("width") || attribute == QLatin1String("height");
    return value >= (size ? 0 : -PositionBound) && value <= PositionBound;
}

int ReadPosition(const QString& text)
{
    // "40000" gives 32000 and "-50000" gives -32000.
    return std::clamp(ToInt32(Val(text)), -PositionBound, PositionBound);
}

bool ReadFlag(const QString& text)
{
    return TextEquals(text, QStringLiteral("True"));
}

float ReadTextSize(const QString& text)
{
    const double size = Val(text);
    // Both cases must be caught before the clamp: it would raise 0, the default size, to 10, and
    // would let a NaN through, as comparisons with NaN are false. Otherwise 5 becomes 10 and 60
    // becomes 42.
    if (size == 0 || std::isnan(size))
        return 0;
    return float(std::clamp(size, SmallestTextSize, LargestTextSize));
}

QString FlagText(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

QString TextSizeText(float value)
{
    char digits[32];
    // to_chars writes the fewest digits that read back as the same float, whatever the locale, and
    // adds no terminating zero, so the length comes from the returned pointer. The buffer is ample
    // for a float's shortest form.
    const auto written = std::to_chars(digits, digits + sizeof digits, value);
    return QString::fromLatin1(digits, written.ptr - digits);
}

} // namespace LayoutAttributes
