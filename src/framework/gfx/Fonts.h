#pragma once
// Fonts as the program names them: "System" for the application font,
// families of the original platform mapped to installed metric-compatible
// ones, the symbol fonts "Symbol", "Webdings", "Wingdings" and "Wingdings 3"
// drawn with Unicode symbols, and the program's own font files (the MICR font).
#include <QString>
#include <QStringList>

class QFont;

namespace Fonts {

// Registers every font file in the resources' "fonts" folder (the MICR font
// "zZxkcq") with the application. Safe to call more than once; the drawing
// code calls it before it resolves a font. Needs a QGuiApplication.
void RegisterApplicationFonts();

// The installed font families, sorted without regard to case, the
// program's own fonts included.
QStringList Families();

// The family of the font "System": the first installed of Liberation Sans,
// Helvetica, Arial and Nimbus Sans (Helvetica's metrics, for which the
// program's boxes were designed), else the platform's interface font.
QString SystemFamily();

// Makes the system family the application's font at the platform's size,
// so that the system's own dialogs, menus and tips match the controls.
void UseSystemFontForTheApplication();

// The family that draws a font name: "System", "SmallSystem" and an empty
// name are the system family; "Arial", "Helvetica", "Arial Narrow",
// "Times", "Times New Roman", "Courier", "Courier New" and "Lucida Grande"
// map to an installed equivalent when they are not installed themselves.
// Safe to call from any thread.
QString Family(const QString& name);

// The system text size in points, which on screen are pixels.
double SystemTextSize();

// A text as drawn: the symbol fonts' private-use characters (U+F0xx, or
// the plain character code) become Unicode symbols in an installed font.
// Any other font and text come back unchanged.
struct DrawnText
{
    QString family;
    QString text;
};
DrawnText ForDrawing(const QString& fontName, const QString& text);

// A font of `size` device units on a device of `deviceDpi` dots per inch;
// size 0 (or less) is the system size. For a widget pass its logicalDpiY,
// so that on screen one point is one pixel, as Graphics draws it.
QFont MakeFont(const QString& fontName, double size, bool bold, bool italic, bool underline, double deviceDpi);

} // namespace Fonts
