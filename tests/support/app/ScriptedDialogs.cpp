/*
 * Answers dialog calls from the front of queues and records most of what was asked before
 * answering. The open, save and folder dialogs draw on the same files queue, so a test fills it in
 * the order the dialogs will come.
 */
#include "support/app/ScriptedDialogs.h"

int ScriptedDialogs::ShowMessage(const MessageRequest& request)
{
    messages << request;
    return buttons.isEmpty() ? ActionButton : buttons.takeFirst();
}

FolderItem ScriptedDialogs::OpenFile(const QString&, const QList<FileType>& filter, const FolderItem& initialFolder)
{
    filters << filter;
    initialFolders << initialFolder;
    return files.isEmpty() ? FolderItem() : files.takeFirst();
}

FolderItem ScriptedDialogs::SaveFile(const QString&, const QList<FileType>& filter, const QString& suggestedName,
                                     const FolderItem& initialFolder)
{
    filters << filter;
    initialFolders << initialFolder;
    suggestedNames << suggestedName;
    return files.isEmpty() ? FolderItem() : files.takeFirst();
}

FolderItem ScriptedDialogs::SelectFolder(const QString&, const FolderItem& initialFolder)
{
    // No filter is recorded here, so after a folder dialog the indexes of filters and
    // initialFolders no longer match.
    initialFolders << initialFolder;
    return files.isEmpty() ? FolderItem() : files.takeFirst();
}

std::optional<Color> ScriptedDialogs::ChooseColor(const Color&, const QString&)
{
    // A queued nullopt also answers no colour, but uses up an entry.
    return colors.isEmpty() ? std::nullopt : colors.takeFirst();
}

bool ScriptedDialogs::OpenAddress(const QString& url)
{
    addresses << url;
    return true;
}
