#pragma once
// What the register window needs of the rest of the program, in one place
// so that the program wires it once and tests replace it: the file dialogs
// of its Load and Back Up commands, whether the application is quitting
// for good, and the main window's print-queue badge.
#include "framework/io/FolderItem.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace RegisterServices {

// A file filter of a dialog: its name and its name patterns ("*.tsv").
struct FileFilter {
    QString name;
    QStringList patterns;
};

// The save dialog: the filters and the suggested file name; a nil item
// when the user cancels.
extern std::function<FolderItem(const QList<FileFilter>& filters, const QString& suggestedName)> AskSaveFile;
// The open dialog over the filters; a nil item when the user cancels.
extern std::function<FolderItem(const QList<FileFilter>& filters)> AskOpenFile;
// True once the application has begun to quit: the register window then
// really closes (and saves the register) instead of hiding.
extern std::function<bool()> QuitForGood;
// The print queue changed: the main window redraws its badge (and shows
// the plain Print Later picture when the queue is empty).
extern std::function<void()> PrintQueueChanged;

} // namespace RegisterServices
