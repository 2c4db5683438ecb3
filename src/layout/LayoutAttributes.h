#pragma once
// The layout entries of one element of a check face: the key of each entry
// after the face's prefix, how the capture reads the element into the
// entry's text, and how the layout application sets the element from a
// stored text. One table serves both ways, so that what is stored is what
// is applied.
#include "layout/LayoutKinds.h"

#include <QString>

#include <functional>
#include <vector>

class Window;

namespace LayoutAttributes {

struct Attribute
{
    QString key;                                // "TfDate" TAB "left", "LblFor" TAB "LblFor.TextFont"
    std::function<QString()> capture;           // the element's value as stored
    std::function<void(const QString&)> apply;  // sets the element from a stored value
};

// The entries of the element at control index i of the face, of the given
// kind, in the order in which they are stored and applied. Empty for the
// back box and for a control of no listed kind, and for an embedding host
// whose name names no block. A host whose container is of another class
// than its name says raises IllegalCastException here; a host with no
// container raises NilObjectException when an entry is first read or set.
std::vector<Attribute> Of(Window& face, int i, LayoutKinds::Kind kind);

// Whether the entry's key names a position or a size ("left", "top",
// "width", "height"), the entries the default positions hold.
bool IsPlacement(const QString& key);

// Whether the entry's key names a measure: a position, a size or a text
// size.
bool IsMeasure(const QString& key);
// Whether a stored measure was applied as it stands: the stored text is a
// finite number within a pixel of the value the element took.
bool AppliedAsStored(const QString& stored, const QString& applied);

// Whether a stored measure can apply as it stands, whatever the face:
// a number, and a position within ±32,000, a size from 0 to 32,000, a text
// size of 0 or from 10 to 42; an entry of any other kind always can.
bool WithinRange(const QString& key, const QString& stored);

// Reading a stored text: positions are whole numbers within ±32,000; a
// flag is true exactly when the text is "True" in any capitals; a caption's
// text size is 0 (the default size) or from 10 layout pixels (the smallest
// caption of the faces' design) to 42 (28 points, the font picker's
// largest); every conversion saturates, and a text that is no number reads
// as 0.
int ReadPosition(const QString& text);
bool ReadFlag(const QString& text);
float ReadTextSize(const QString& text);

// Writing: "True" or "False"; a text size in its shortest form ("12", "12.5").
QString FlagText(bool value);
QString TextSizeText(float value);

} // namespace LayoutAttributes
