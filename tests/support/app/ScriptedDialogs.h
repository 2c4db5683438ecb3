#pragma once
// A dialog service for tests: answers from queues, remembers what was asked.
#include "framework/app/Dialogs.h"

class ScriptedDialogs : public DialogService
{
public:
    int ShowMessage(const MessageRequest& request) override;
    void ShowAside(const MessageRequest& request) override { asides << request; }
    FolderItem OpenFile(const QString& title, const QList<FileType>& filter, const FolderItem& initialFolder) override;
    FolderItem SaveFile(const QString& title, const QList<FileType>& filter, const QString& suggestedName,
                        const FolderItem& initialFolder) override;
    FolderItem SelectFolder(const QString& title, const FolderItem& initialFolder) override;
    std::optional<Color> ChooseColor(const Color& initial, const QString& prompt) override;
    bool OpenAddress(const QString& url) override;
    void Beep() override { ++beeps; }

    // Answers, used front first; when empty: button 0, Nil, no colour.
    QList<int> buttons;
    QList<FolderItem> files;
    QList<std::optional<Color>> colors;
    // What was asked, and what was shown aside.
    QList<MessageRequest> messages;
    QList<MessageRequest> asides;
    QStringList suggestedNames;
    QList<QList<FileType>> filters;
    QList<FolderItem> initialFolders;
    QStringList addresses;
    int beeps = 0;
};
