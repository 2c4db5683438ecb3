#pragma once
// Keys as the window system delivers them: to a window, through the
// application's own key handling (modal windows block them, a popup takes
// them), as a typist's keys arrive.
#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <QtTest/qtestkeyboard.h>

namespace WindowKeys {

struct Key
{
    Qt::Key code;
    QString text;
    Qt::KeyboardModifiers modifiers;
};

// The key that types the character: Tab, Return, letters (shifted when
// capital), and the keys whose code is their character (digits, blank,
// point, comma).
inline Key KeyOf(QChar c, const Key& tab = {Qt::Key_Tab, "\t", Qt::NoModifier})
{
    if (c == '\t')
        return tab;
    if (c == '\r')
        return {Qt::Key_Return, "\r", Qt::NoModifier};
    if (c.isLetter())
        return {Qt::Key(Qt::Key_A + (c.toUpper().unicode() - 'A')), c, c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier};
    return {Qt::Key(c.unicode()), c, Qt::NoModifier};
}

inline void Press(QWindow* window, const Key& key, bool repeat = false)
{
    qt_handleKeyEvent(window, QEvent::KeyPress, key.code, key.modifiers, key.text, repeat);
}

inline void Release(QWindow* window, const Key& key)
{
    qt_handleKeyEvent(window, QEvent::KeyRelease, key.code, key.modifiers, key.text);
}

// Types the text into the window that has the focus as it starts, as a
// tool such as xdotool does: a key every `pace` milliseconds, each on its
// own timer, so that keys keep coming whatever a key opens meanwhile (a
// modal box waits in a loop of its own, where they arrive blocked). Once
// the last key is in, a modal box still open is closed, so that a key
// handler that takes the keys ahead shows as keys lost rather than as a
// test that never ends. Returns when every key was sent.
inline void TypeAhead(QWindow* window, const QString& text, int pace = 5)
{
    for (int i = 0; i < text.size(); ++i) {
        QTimer::singleShot(pace * (i + 1), window, [window, key = KeyOf(text.at(i))] {
            Press(window, key);
            Release(window, key);
        });
    }
    bool done = false;
    QTimer::singleShot(pace * int(text.size() + 10), window, [&done] {
        for (int i = 0; i < 8 && QApplication::activeModalWidget(); ++i) {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
            else
                modal->close();
        }
        done = true;
    });
    while (!done)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 10);
}

} // namespace WindowKeys
