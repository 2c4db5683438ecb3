/*
 * Supplies the two check faces as lists of element rows, built afresh and returned by value on
 * each call. ElementBuilder walks a list from front to back, so a row's parent must stand above
 * it; the rectangles are in the face's own coordinates, those of rows with a parent too. Names are
 * keys matched by exact case: MLDate in one table and mlDate in the other are two names, and a
 * name without a member in the face makes the build throw.
 */
#include "checkface/FaceTables.h"

#include "app/Messages.h"
#include "checkface/MICRLineBox.h"

namespace FaceTables {

namespace {

const QString System = QStringLiteral("System");
// Only the Personal table uses this font, for LblLetterAmount, MLExactly and LblOrder.
const QString Narrow = QStringLiteral("Arial Narrow");

} // namespace

// RectBorders (8, 8, 902, 312) is one pixel larger on each side than the card ColorBackground, and
// BackBox1 has the card's own rectangle, so the three change together. The cutting line's top,
// 378, is also the designed height in MICRLineBox::PlaceAt and must change with it. The two Step
// rows have no rectangle: they call a function of the face at that point of the order, and no row
// can lie on them.
std::vector<ElementSpec> Standard()
{
    using K = ElementKind;
    // The box works out its characters' places from this same default position, so another place
    // typed into the row would shift the line on its grid. Here it is (262, 338): with the row's
    // height of 40 the element ends at 378, on the cutting line.
    const QPoint micr = MICRLineBox::DefaultPosition(false);
    // A parent is looked up by name among the rows already made; a name misspelt or made later
    // raises no error but leaves the element without a parent.
    const QString card = QStringLiteral("ColorBackground");
    // The dollar box lies on the card and carries TfAmount and MlPay, so its row has to stay
    // between theirs and the card's.
    const QString dollar = QStringLiteral("PicBoxDollar");
    // Made near the end of the table, so the two labels and the check box that lie on it come
    // after it, apart from the card's other labels.
    const QString textBox1 = QStringLiteral("TextBox1");
    return {
        {.name = "BackBox1", .kind = K::BackBox, .at = {9, 9, 900, 310}},
        {.name = "LblCalendar", .kind = K::Label, .parent = "BackBox1", .at = {608, 24, 25, 30},
         .caption = QString(QChar(0xF0A6)), .font = "Webdings", .size = 20, .multiline = true},
        {.name = "RectWhite", .kind = K::Rectangle, .at = {-1, 0, 919, 382}},
        {.name = "PbClear", .kind = K::PushButton, .parent = "RectWhite", .at = {19, 342, 100, 20},
         .caption = "Reset", .font = System},
        {.name = "MICRLineBox1", .kind = K::MICRLineBox, .at = {micr.x(), micr.y(), 534, 40}},
        {.name = "RectBorders", .kind = K::Rectangle, .at = {8, 8, 902, 312}},
        {.name = "ColorBackground", .kind = K::RoundRectangle, .at = {9, 9, 900, 310}},
        {.name = "MLExactly", .kind = K::MovableLabel, .parent = card, .at = {29, 187, 68, 27},
         .caption = "Exactly:", .font = System, .size = 18, .multiline = true},
        {.name = "TfPayee", .kind = K::MovingTextField, .parent = card, .at = {100, 135, 510, 27},
         .font = System, .size = 18},
        {.name = "TfBxBankNo", .kind = K::TextFieldBox, .at = {324, 24, 84, 35}, .caption = "Enter\rBank #"},
        {.name = "LblFor", .kind = K::MovableLabel, .parent = card, .at = {30, 287, 48, 33},
         .caption = "For:", .font = System, .size = 18, .multiline = true},
        {.name = "TfFor", .kind = K::MovingTextField, .parent = card, .at = {72, 287, 509, 27},
         .font = System, .size = 18, .tabIndex = 2},
        {.name = "LblCheckNo", .kind = K::MovableLabel, .parent = card, .at = {646, 24, 89, 42},
         .caption = "Check No", .font = System, .size = 18, .multiline = true},
        {.name = "PicBxSignature", .kind = K::SignatureBox, .parent = card, .at = {595, 208, 260, 84}},
        {.name = "MLDate", .kind = K::MovableLabel, .parent = card, .at = {410, 27, 49, 20},
         .caption = "Date", .font = System, .size = 18},
        {.name = "TfDate", .kind = K::MovingTextField, .parent = card, .at = {457, 24, 129, 27},
         .caption = "Date", .font = System, .size = 18, .tabIndex = 3},
        {.name = "MovLineSignature", .kind = K::MovingLine, .parent = card, .at = {606, 294, 242, 12}},
        {.name = "TfCheckNo", .kind = K::MovingTextField, .parent = card, .at = {733, 22, 117, 27},
         .caption = "Number", .font = System, .size = 18, .tabIndex = 4},
        {.name = "PicBoxDollar", .kind = K::DollarBox, .parent = card, .at = {615, 122, 244, 58}},
        {.name = "TfAmount", .kind = K::MovingTextField, .parent = dollar, .at = {681, 135, 152, 29},
         .font = System, .size = 21},
        {.name = "MlPay", .kind = K::MovableLabel, .parent = dollar, .at = {614, 133, 49, 29},
         .caption = "Pay", .font = System, .size = 20},
        {.name = "ToolbarLayoutEditor1", .kind = K::Step},
        {.name = "TextBox3", .kind = K::TextBox, .at = {30, 181, 224, 197}, .size = 15},
        {.name = "TextBox2", .kind = K::TextBox, .at = {325, 30, 224, 348}, .size = 15},
        {.name = "dlCuttingLine", .kind = K::DottedLine, .at = {0, 378, 918, 5}},
        {.name = "CvsBadge1", .kind = K::CvsBadge, .at = {769, -61, 18, 18}},
        {.name = "winMain1", .kind = K::Step},
        {.name = "LblCurrentCheck", .kind = K::Label, .at = {34, -22, 100, 20},
         .caption = "0/0", .font = System, .size = 10},
        {.name = "TextBox1", .kind = K::TextBox, .at = {30, -4, 259, 381}, .size = 18},
        {.name = "LblLetterAmount", .kind = K::MovableLabel, .parent = textBox1, .at = {100, 166, 510, 53},
         .caption = "No\rCent", .font = System, .size = 18, .multiline = true},
        {.name = "LblPayTo", .kind = K::MovableLabel, .parent = textBox1, .at = {30, 137, 60, 32},
         .caption = "Pay to:", .font = System, .size = 18, .multiline = true},
        {.name = "CkbxDontClearNew", .kind = K::CheckBox, .parent = textBox1, .at = {131, 342, 147, 20},
         .caption = Messages::DontClearNew(), .font = System, .tabIndex = 201},
        {.name = "LblOrder", .kind = K::MovableLabel, .at = {31, 94, 73, 36},
         .caption = "Pay to\rthe order of", .font = System, .size = 12, .multiline = true},
        {.name = "MiniMenu1", .kind = K::MiniMenu, .at = {925, 332, 261, 34}, .font = System, .tabIndex = 208},
    };
}

// The check takes the right part only: its card runs from 272 to 272 + 637 = 909, the same right
// edge as on the standard face. The elements left of the dotted line at 259 share left 30 and
// width 217 and so end at 247. The cutting line at 306 is the designed height MICRLineBox::PlaceAt
// uses for this face, and dlVertical is just as long.
std::vector<ElementSpec> Personal()
{
    using K = ElementKind;
    // This is (282, 268): the element reaches 308, two pixels past the cutting line's top, but its
    // preview, 24 pixels high, ends at 292.
    const QPoint micr = MICRLineBox::DefaultPosition(true);
    // The card is only the third row here, so LblPayTo and MovLineSignature, made before it,
    // cannot name it as their parent.
    const QString card = QStringLiteral("ColorBackground");
    const QString frame = QStringLiteral("RectBorders");
    // TfAmount lies on the back box here, yet by its numbers it falls within the dollar box, 706
    // to 837 inside 643 to 857, so the two rows are moved together.
    const QString back = QStringLiteral("BackBox1");
    return {
        {.name = "LblPayTo", .kind = K::MovableLabel, .at = {281, 106, 23, 20},
         .caption = "To:", .font = System, .size = 15},
        {.name = "MovLineSignature", .kind = K::MovingLine, .at = {648, 237, 208, 12}},
        {.name = "ColorBackground", .kind = K::RoundRectangle, .at = {272, 9, 637, 240}},
        {.name = "TfBxBankNo", .kind = K::TextFieldBox, .at = {509, 21, 84, 30}, .caption = "12-34\r5678"},
        {.name = "LblCheckNo", .kind = K::MovableLabel, .parent = card, .at = {665, 21, 72, 20},
         .caption = "Check No", .font = System, .size = 15},
        {.name = "PicBxSignature", .kind = K::SignatureBox, .parent = card, .at = {647, 161, 209, 72}},
        {.name = "LblLetterAmount", .kind = K::MovableLabel, .parent = card, .at = {307, 130, 334, 38},
         .caption = "No\rCent", .font = Narrow, .size = 13, .multiline = true},
        {.name = "LblFor", .kind = K::MovableLabel, .parent = card, .at = {281, 215, 48, 20},
         .caption = "For:", .font = System, .size = 15},
        {.name = "MLExactly", .kind = K::MovableLabel, .parent = card, .at = {275, 148, 68, 27},
         .caption = "Exactly:", .font = Narrow, .size = 12, .multiline = true},
        {.name = "PicBoxDollar", .kind = K::DollarBox, .parent = card, .at = {643, 93, 214, 58}},
        {.name = "mlDate", .kind = K::MovableLabel, .at = {30, 26, 217, 20},
         .caption = "-- Date --", .font = System, .size = 15},
        {.name = "mlNumber", .kind = K::MovableLabel, .at = {30, 61, 217, 20},
         .caption = "No", .font = System, .size = 15},
        {.name = "mlPay", .kind = K::MovableLabel, .at = {30, 96, 217, 20},
         .caption = "Pay $", .font = System, .size = 15},
        {.name = "mlTo", .kind = K::MovableLabel, .at = {30, 131, 217, 39},
         .caption = "To:", .font = System, .size = 15, .multiline = true},
        {.name = "mlFor", .kind = K::MovableLabel, .at = {30, 185, 217, 39},
         .caption = "For:", .font = System, .size = 15, .multiline = true},
        {.name = "RectBorders", .kind = K::Rectangle, .at = {271, 8, 639, 242}},
        {.name = "BackBox1", .kind = K::BackBox, .parent = frame, .at = {272, 9, 637, 240}},
        {.name = "TfAmount", .kind = K::MovingTextField, .parent = back, .at = {706, 105, 131, 29},
         .font = System, .size = 18},
        {.name = "TfDate", .kind = K::MovingTextField, .parent = back, .at = {738, 56, 117, 27},
         .caption = "Date", .font = System, .size = 15, .tabIndex = 1},
        {.name = "LblCalendar", .kind = K::Label, .parent = back, .at = {858, 56, 25, 30},
         .caption = QString(QChar(0xF0A6)), .font = "Webdings", .size = 20, .multiline = true},
        {.name = "TextBox3", .kind = K::TextBox, .at = {281, 147, 224, 408}, .size = 15},
        {.name = "dlVertical", .kind = K::DottedLine, .at = {259, 0, 7, 306}},
        {.name = "dlCuttingLine", .kind = K::DottedLine, .at = {0, 306, 918, 5}},
        {.name = "TextBox1", .kind = K::TextBox, .at = {281, -10, 224, 408}, .size = 18},
        {.name = "PbClear", .kind = K::PushButton, .parent = "TextBox1", .at = {281, 335, 100, 20},
         .caption = "Reset", .font = System},
        {.name = "TextBox2", .kind = K::TextBox, .at = {501, 20, 224, 408}, .size = 18},
        {.name = "MICRLineBox1", .kind = K::MICRLineBox, .at = {micr.x(), micr.y(), 534, 40}},
        {.name = "TfCheckNo", .kind = K::MovingTextField, .at = {737, 19, 117, 27},
         .caption = "Number", .font = System, .size = 15},
        {.name = "TfFor", .kind = K::MovingTextField, .at = {310, 215, 329, 27}, .font = System, .size = 15},
        {.name = "TfPayee", .kind = K::MovingTextField, .at = {327, 108, 313, 27}, .font = System, .size = 15},
        {.name = "LblOrder", .kind = K::MovableLabel, .at = {203, 265, 73, 36},
         .caption = "Pay to\rthe order of", .font = Narrow, .size = 10, .multiline = true},
        {.name = "MiniMenu1", .kind = K::MiniMenu, .at = {932, 321, 261, 34}, .font = System, .tabIndex = 2},
        {.name = "TAComments", .kind = K::MovableTextArea, .at = {30, 217, 217, 52},
         .font = System, .size = 15, .tabIndex = 4},
        {.name = "CkbxDontClearNew", .kind = K::CheckBox, .at = {397, 335, 147, 20},
         .caption = Messages::DontClearNew(), .font = System, .tabIndex = 5},
    };
}

} // namespace FaceTables
