#include "checkface/FaceTables.h"

#include "app/Messages.h"
#include "checkface/MICRLineBox.h"

namespace FaceTables {

namespace {

const QString System = QStringLiteral("System");
const QString Narrow = QStringLiteral("Arial Narrow");
const QString none;

} // namespace

std::vector<ElementSpec> Standard()
{
    using K = ElementKind;
    const QPoint micr = MICRLineBox::DefaultPosition(false);
    const QString card = QStringLiteral("ColorBackground");
    const QString dollar = QStringLiteral("PicBoxDollar");
    const QString textBox1 = QStringLiteral("TextBox1");
    // name, kind, lies on, rectangle, caption, font, size, tab order, multiline
    return {
        {"BackBox1", K::BackBox, none, {9, 9, 900, 310}},
        {"LblCalendar", K::Label, "BackBox1", {608, 24, 25, 30}, QString(QChar(0xF0A6)), "Webdings", 20, 0, true},
        {"RectWhite", K::Rectangle, none, {-1, 0, 919, 382}},
        {"PbClear", K::PushButton, "RectWhite", {19, 342, 100, 20}, "Reset", System, 0},
        {"MICRLineBox1", K::MICRLineBox, none, {micr.x(), micr.y(), 534, 40}},
        {"RectBorders", K::Rectangle, none, {8, 8, 902, 312}},
        {"ColorBackground", K::RoundRectangle, none, {9, 9, 900, 310}},
        {"MLExactly", K::MovableLabel, card, {29, 187, 68, 27}, "Exactly:", System, 18, 0, true},
        {"TfPayee", K::MovingTextField, card, {100, 135, 510, 27}, "", System, 18, 0},
        {"TfBxBankNo", K::TextFieldBox, none, {324, 24, 84, 35}, "Enter\rBank #"},
        {"LblFor", K::MovableLabel, card, {30, 287, 48, 33}, "For:", System, 18, 0, true},
        {"TfFor", K::MovingTextField, card, {72, 287, 509, 27}, "", System, 18, 2},
        {"LblCheckNo", K::MovableLabel, card, {646, 24, 89, 42}, "Check No", System, 18, 0, true},
        {"PicBxSignature", K::SignatureBox, card, {595, 208, 260, 84}},
        {"MLDate", K::MovableLabel, card, {410, 27, 49, 20}, "Date", System, 18},
        {"TfDate", K::MovingTextField, card, {457, 24, 129, 27}, "Date", System, 18, 3},
        {"MovLineSignature", K::MovingLine, card, {606, 294, 242, 12}},
        {"TfCheckNo", K::MovingTextField, card, {733, 22, 117, 27}, "Number", System, 18, 4},
        {"PicBoxDollar", K::DollarBox, card, {615, 122, 244, 58}},
        {"TfAmount", K::MovingTextField, dollar, {681, 135, 152, 29}, "", System, 21, 0},
        {"MlPay", K::MovableLabel, dollar, {614, 133, 49, 29}, "Pay", System, 20},
        {"ToolbarLayoutEditor1", K::Step},
        {"TextBox3", K::TextBox, none, {30, 181, 224, 197}, "", "", 15},
        {"TextBox2", K::TextBox, none, {325, 30, 224, 348}, "", "", 15},
        {"dlCuttingLine", K::DottedLine, none, {0, 378, 918, 5}},
        {"CvsBadge1", K::CvsBadge, none, {769, -61, 18, 18}},
        {"winMain1", K::Step},
        {"LblCurrentCheck", K::Label, none, {34, -22, 100, 20}, "0/0", System, 10},
        {"TextBox1", K::TextBox, none, {30, -4, 259, 381}, "", "", 18},
        {"LblLetterAmount", K::MovableLabel, textBox1, {100, 166, 510, 53}, "No\rCent", System, 18, 0, true},
        {"LblPayTo", K::MovableLabel, textBox1, {30, 137, 60, 32}, "Pay to:", System, 18, 0, true},
        {"CkbxDontClearNew", K::CheckBox, textBox1, {131, 342, 147, 20}, Messages::DontClearNew(), System, 0, 201},
        {"LblOrder", K::MovableLabel, none, {31, 94, 73, 36}, "Pay to\rthe order of", System, 12, 0, true},
        {"MiniMenu1", K::MiniMenu, none, {925, 332, 261, 34}, "", System, 0, 208},
    };
}

std::vector<ElementSpec> Personal()
{
    using K = ElementKind;
    const QPoint micr = MICRLineBox::DefaultPosition(true);
    const QString card = QStringLiteral("ColorBackground");
    const QString frame = QStringLiteral("RectBorders");
    const QString back = QStringLiteral("BackBox1");
    // name, kind, lies on, rectangle, caption, font, size, tab order, multiline
    return {
        {"LblPayTo", K::MovableLabel, none, {281, 106, 23, 20}, "To:", System, 15},
        {"MovLineSignature", K::MovingLine, none, {648, 237, 208, 12}},
        {"ColorBackground", K::RoundRectangle, none, {272, 9, 637, 240}},
        {"TfBxBankNo", K::TextFieldBox, none, {509, 21, 84, 30}, "12-34\r5678"},
        {"LblCheckNo", K::MovableLabel, card, {665, 21, 72, 20}, "Check No", System, 15},
        {"PicBxSignature", K::SignatureBox, card, {647, 161, 209, 72}},
        {"LblLetterAmount", K::MovableLabel, card, {307, 130, 334, 38}, "No\rCent", Narrow, 13, 0, true},
        {"LblFor", K::MovableLabel, card, {281, 215, 48, 20}, "For:", System, 15},
        {"LblFor1", K::MovableLabel, "LblFor", {281, 215, 48, 20}, "For:", System, 15},
        {"MLExactly", K::MovableLabel, card, {275, 148, 68, 27}, "Exactly:", Narrow, 12, 0, true},
        {"PicBoxDollar", K::DollarBox, card, {643, 93, 214, 58}},
        {"LblPayTo1", K::MovableLabel, card, {281, 106, 23, 20}, "To:", System, 15},
        {"mlDate", K::MovableLabel, none, {30, 26, 217, 20}, "-- Date --", System, 15},
        {"mlNumber", K::MovableLabel, none, {30, 61, 217, 20}, "No", System, 15},
        {"mlPay", K::MovableLabel, none, {30, 96, 217, 20}, "Pay $", System, 15},
        {"mlTo", K::MovableLabel, none, {30, 131, 217, 39}, "To:", System, 15, 0, true},
        {"mlFor", K::MovableLabel, none, {30, 185, 217, 39}, "For:", System, 15, 0, true},
        {"RectBorders", K::Rectangle, none, {271, 8, 639, 242}},
        {"MovLineSignature1", K::MovingLine, frame, {648, 237, 208, 12}},
        {"BackBox1", K::BackBox, frame, {272, 9, 637, 240}},
        {"TfAmount", K::MovingTextField, back, {706, 105, 131, 29}, "", System, 18, 0},
        {"TfDate", K::MovingTextField, back, {738, 56, 117, 27}, "Date", System, 15, 1},
        {"LblCalendar", K::Label, back, {858, 56, 25, 30}, QString(QChar(0xF0A6)), "Webdings", 20, 0, true},
        {"TextBox3", K::TextBox, none, {281, 147, 224, 408}, "", "", 15},
        {"dlVertical", K::DottedLine, none, {259, 0, 7, 306}},
        {"dlCuttingLine", K::DottedLine, none, {0, 306, 918, 5}},
        {"TextBox1", K::TextBox, none, {281, -10, 224, 408}, "", "", 18},
        {"PbClear", K::PushButton, "TextBox1", {281, 335, 100, 20}, "Reset", System, 0},
        {"TextBox2", K::TextBox, none, {501, 20, 224, 408}, "", "", 18},
        {"MICRLineBox1", K::MICRLineBox, none, {micr.x(), micr.y(), 534, 40}},
        {"TfCheckNo", K::MovingTextField, none, {737, 19, 117, 27}, "Number", System, 15, 0},
        {"TfFor", K::MovingTextField, none, {310, 215, 329, 27}, "", System, 15, 0},
        {"TfPayee", K::MovingTextField, none, {327, 108, 313, 27}, "", System, 15, 0},
        {"LblOrder", K::MovableLabel, none, {203, 265, 73, 36}, "Pay to\rthe order of", Narrow, 10, 0, true},
        {"MiniMenu1", K::MiniMenu, none, {932, 321, 261, 34}, "", System, 0, 2},
        {"TAComments", K::MovableTextArea, none, {30, 217, 217, 52}, "", System, 15, 4},
        {"CkbxDontClearNew", K::CheckBox, none, {397, 335, 147, 20}, Messages::DontClearNew(), System, 0, 5},
    };
}

} // namespace FaceTables
