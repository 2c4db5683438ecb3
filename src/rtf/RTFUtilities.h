#pragma once
// Small conversions shared by the RTF reader and writer: alignment numbers,
// inches and twips, hexadecimal text, colour-table keys, the escaping of
// text and link targets, and embedded pictures.
#include "framework/core/Color.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <cstdint>
#include <string_view>

namespace RTFUtilities {

// Paragraph alignment as the RTF records carry it; the formatted-text model
// counts 1 left, 2 centre, 3 right.
enum class RTFAlignment : int32_t { Left = 0, Center = 1, Right = 2, Full = 3, Undefined = 4 };

// Whether the text holds a right-to-left character (Hebrew, Arabic ...).
bool holdsRightToLeft(const QString& text);

constexpr int32_t TwipsPerInch = 1440;

// inches × 1440 rounded to the nearest twip, saturating.
int32_t inchesToTwips(double inches);
double twipsToInches(int32_t twips);

// The decimal value of a control-word parameter ("-360", "12"), saturating at
// the bounds of a 32-bit integer; an empty text or a lone "-" gives 0.
int32_t parameterValue(std::string_view text);

// Two upper-case hexadecimal digits per byte.
QByteArray stringToHex(const QByteArray& data);
// The inverse: each pair of characters is one byte, read as a hexadecimal
// number that stops at the first character that is no hex digit ("g1" is
// 0, "1g" is 1); a lone last character is dropped.
QByteArray hexToString(const QByteArray& hex);
// The byte of one such pair.
char hexPairValue(char high, char low);

// Text in RTF form: "\", "{" and "}" escaped, U+00A0 to U+00FF as \'hh,
// everything else outside printable ASCII as \uc0\uN (a character above
// U+FFFF as one \u run of its surrogate pair), so the result is one line of
// ASCII that reads back to exactly the same characters.
QByteArray escapeText(const QString& text);
// The same appended to what is there.
void appendEscapedText(QByteArray& out, const QString& text);
// A symbol font's codes (U+F000 + byte) appended as the font's bytes, \'hh.
void appendSymbolBytes(QByteArray& out, const QString& symbols);
// A link target fit to stand between the quotation marks of a HYPERLINK
// field, as word processors write one: a backslash or a quotation mark of
// the target is preceded by a backslash (the field's own escape), then the
// whole is RTF text (escapeText). Reading the field back undoes both, so
// any target comes back as it was, non-ASCII characters included.
QByteArray escapeLinkTarget(const QString& target);
// The field's escapes undone: "\\" gives a backslash, "\"" a quotation mark.
QString unescapeFieldArgument(const QString& argument);

// The picture as a PNG file; empty for a null picture.
QByteArray pictureToPNG(const QImage& pic);
// "{\pict \pngblip \picwW \pichH " + the PNG in hexadecimal + "}".
QByteArray pictureToRTF(const QImage& pic);
// The same with the size the picture is shown at, in twips (\picwgoal,
// \pichgoal), for pictures shown at another size than their pixels.
QByteArray pictureToRTF(const QImage& pic, int32_t goalWidth, int32_t goalHeight);
// The same for a picture's PNG or JPEG bytes as they stand (\pngblip,
// \jpegblip), of `size` pixels; empty for bytes of another form.
QByteArray encodedPictureToRTF(const QByteArray& encoded, QSize size, int32_t goalWidth, int32_t goalHeight);

// Decodes image data of any format Qt reads, as every picture read is
// (Picture::Decode): one beyond its bound is scaled down as it is read, or
// refused (a null picture) when too large to decode; a null picture too
// when the data does not decode.
QImage pictureFromData(const QByteArray& data);
QImage pictureFromPNG(const QByteArray& data);
QImage pictureFromJPEG(const QByteArray& data);

} // namespace RTFUtilities
