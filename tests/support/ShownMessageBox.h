#pragma once
// The message box that stands on the screen, whoever showed it: a test
// that goes through the system's dialogs finds the box it expects there.
#include <QApplication>
#include <QMessageBox>

// The visible message box shown last; nullptr when none stands.
inline QMessageBox* ShownMessageBox()
{
    QMessageBox* shown = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(window); box && box->isVisible())
            shown = box;
    return shown;
}
