#pragma once
#include <QString>

namespace CheckFaceModule {

// The check number at the end of the MICR line the faces draw: the number
// of the check on the face, or of the check being printed.
extern qint64 MICRCheckNumber;

// The MICR font's form of a text: a blank stays a blank, "A" to "D" (case
// ignored) become the transit, amount, on-us and dash symbols (U+00F2 to
// U+00F5), every other character moves up by 198 (the digits land on
// U+00F6 to U+00FF). One character out for every character in; a result
// that would be a surrogate or lie past U+10FFFF is U+FFFD.
QString MICRText(const QString& s);

} // namespace CheckFaceModule
