/*
 * Turns a Qt key into two independent forms: a one-character string made from a whole key event,
 * and a number looked up for a bare key value. FrameworkKey tries its sources in order: fixed
 * characters for editing and navigation keys, then the text Qt typed, then the key value itself
 * when that text starts with a control character. VirtualKeyCode consults a keypad table before
 * the general one. Neither keeps any state beyond these two tables, which are filled on first use.
 */
#include "framework/app/KeyCodes.h"

#include <QHash>
#include <QKeyEvent>

namespace KeyCodes {

QString FrameworkKey(const QKeyEvent& event)
{
    // Only Enter looks at this flag: with it the key gives 3, without it 13 like Return.
    const bool keypad = event.modifiers() & Qt::KeypadModifier;
    // The keys named here are settled before the text is looked at; arrows, for one, type no text
    // and would otherwise come out empty.
    switch (event.key()) {
    case Qt::Key_Backspace: return QString(QChar(8));
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return QString(QChar(9));
    case Qt::Key_Return: return QString(QChar(13));
    case Qt::Key_Enter: return QString(QChar(keypad ? 3 : 13));
    case Qt::Key_Escape: return QString(QChar(27));
    case Qt::Key_Left: return QString(QChar(28));
    case Qt::Key_Right: return QString(QChar(29));
    case Qt::Key_Up: return QString(QChar(30));
    case Qt::Key_Down: return QString(QChar(31));
    case Qt::Key_Home: return QString(QChar(1));
    case Qt::Key_End: return QString(QChar(4));
    case Qt::Key_PageUp: return QString(QChar(11));
    case Qt::Key_PageDown: return QString(QChar(12));
    case Qt::Key_Delete: return QString(QChar(127));
    default: break;
    }
    const QString text = event.text();
    if (!text.isEmpty() && text.at(0).unicode() >= 32)
        return text.left(1);
    // With Ctrl held Qt types a control character; the framework's handlers
    // expect the key's own character, as with the Command key.
    const int key = event.key();
    // For these keys Qt's value equals the ASCII code, with letters in upper case. Ctrl+C types
    // character 3, fails the test above and arrives here as 0x43, which gives "c", or "C" with
    // Shift.
    if (key >= 0x20 && key <= 0x7e) {
        const QChar c(key);
        return (event.modifiers() & Qt::ShiftModifier) ? QString(c) : QString(c.toLower());
    }
    // Reached by keys outside that range: a lone Shift has no text and gives an empty string.
    return text.left(1);
}

int VirtualKeyCode(int qtKey, bool keypad)
{
    if (keypad) {
        static const QHash<int, int> pad = {
            {Qt::Key_0, 82}, {Qt::Key_1, 83}, {Qt::Key_2, 84}, {Qt::Key_3, 85},
            {Qt::Key_4, 86}, {Qt::Key_5, 87}, {Qt::Key_6, 88}, {Qt::Key_7, 89},
            {Qt::Key_8, 91}, {Qt::Key_9, 92}, {Qt::Key_Period, 65}, {Qt::Key_Asterisk, 67},
            {Qt::Key_Plus, 69}, {Qt::Key_Slash, 75}, {Qt::Key_Minus, 78},
            {Qt::Key_Equal, 81}, {Qt::Key_Enter, 76}, {Qt::Key_Clear, 71},
        };
        // A key missing from the keypad table, such as an arrow, falls through to the general one.
        // Key_1 gives 83 with keypad set and 18 without.
        const auto found = pad.constFind(qtKey);
        if (found != pad.constEnd())
            return found.value();
    }
    static const QHash<int, int> codes = {
        {Qt::Key_A, 0}, {Qt::Key_S, 1}, {Qt::Key_D, 2}, {Qt::Key_F, 3}, {Qt::Key_H, 4},
        {Qt::Key_G, 5}, {Qt::Key_Z, 6}, {Qt::Key_X, 7}, {Qt::Key_C, 8}, {Qt::Key_V, 9},
        {Qt::Key_B, 11}, {Qt::Key_Q, 12}, {Qt::Key_W, 13}, {Qt::Key_E, 14}, {Qt::Key_R, 15},
        {Qt::Key_Y, 16}, {Qt::Key_T, 17}, {Qt::Key_1, 18}, {Qt::Key_2, 19}, {Qt::Key_3, 20},
        {Qt::Key_4, 21}, {Qt::Key_6, 22}, {Qt::Key_5, 23}, {Qt::Key_Equal, 24}, {Qt::Key_9, 25},
        {Qt::Key_7, 26}, {Qt::Key_Minus, 27}, {Qt::Key_8, 28}, {Qt::Key_0, 29},
        {Qt::Key_BracketRight, 30}, {Qt::Key_O, 31}, {Qt::Key_U, 32}, {Qt::Key_BracketLeft, 33},
        {Qt::Key_I, 34}, {Qt::Key_P, 35}, {Qt::Key_Return, 36}, {Qt::Key_L, 37}, {Qt::Key_J, 38},
        {Qt::Key_Apostrophe, 39}, {Qt::Key_K, 40}, {Qt::Key_Semicolon, 41},
        {Qt::Key_Backslash, 42}, {Qt::Key_Comma, 43}, {Qt::Key_Slash, 44}, {Qt::Key_N, 45},
        {Qt::Key_M, 46}, {Qt::Key_Period, 47}, {Qt::Key_Tab, 48}, {Qt::Key_Backtab, 48},
        {Qt::Key_Space, 49}, {Qt::Key_QuoteLeft, 50}, {Qt::Key_Backspace, 51},
        {Qt::Key_Escape, 53}, {Qt::Key_Control, 55}, {Qt::Key_Shift, 56},
        {Qt::Key_CapsLock, 57}, {Qt::Key_Alt, 58}, {Qt::Key_Meta, 59}, {Qt::Key_Enter, 76},
        {Qt::Key_F5, 96}, {Qt::Key_F6, 97}, {Qt::Key_F7, 98}, {Qt::Key_F3, 99},
        {Qt::Key_F8, 100}, {Qt::Key_F9, 101}, {Qt::Key_F11, 103}, {Qt::Key_F10, 109},
        {Qt::Key_F12, 111}, {Qt::Key_Home, 115}, {Qt::Key_PageUp, 116},
        {Qt::Key_Delete, 117}, {Qt::Key_F4, 118}, {Qt::Key_End, 119}, {Qt::Key_F2, 120},
        {Qt::Key_PageDown, 121}, {Qt::Key_F1, 122}, {Qt::Key_Left, 123},
        {Qt::Key_Right, 124}, {Qt::Key_Down, 125}, {Qt::Key_Up, 126},
        {Qt::Key_F13, 105}, {Qt::Key_F14, 107}, {Qt::Key_F15, 113}, {Qt::Key_F16, 106},
        // Help stands where a PC keyboard has Insert, which the original
        // platform reports as Help too; Clear is the keypad's, shared with
        // Num Lock on a PC keyboard.
        {Qt::Key_Help, 114}, {Qt::Key_Insert, 114}, {Qt::Key_Clear, 71},
    };
    // 0 is a real code (Key_A), so a miss has to be -1 and callers must not test the result for
    // zero.
    return codes.value(qtKey, -1);
}

} // namespace KeyCodes
