#pragma once
// The framework's dialogs and system services that a user answers or
// sees: message boxes, open and save dialogs, the colour picker, opening
// an address, and the alert sound. They all go through one DialogService,
// which tests replace with a scripted one.
#include "framework/app/Beep.h"
#include "framework/core/Color.h"
#include "framework/io/FileType.h"
#include "framework/io/FolderItem.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

// What a message dialog shows. Buttons: 0 the action button, 1 cancel,
// 2 the alternate action; -1 when it was closed without a choice.
struct MessageRequest
{
    int icon = 0; // 0 note, 1 caution, 2 stop, 3 question
    QString title;
    QString message;
    QString explanation;
    QString actionCaption = QStringLiteral("OK");
    QString cancelCaption = QStringLiteral("Cancel");
    QString alternateCaption;
    bool cancelVisible = false;
    bool alternateVisible = false;
};

class DialogService
{
public:
    enum Buttons { NoButton = -1, ActionButton = 0, CancelButton = 1, AlternateButton = 2 };

    virtual ~DialogService() = default;
    // Shows the message modally; the button pressed.
    virtual int ShowMessage(const MessageRequest& request) = 0;
    // Shows the message without waiting for it and without taking the
    // keys: the box stands over the window in front, which keeps the
    // focus, so that keys typed meanwhile land where they were typed; the
    // box stays until its button is clicked.
    virtual void ShowAside(const MessageRequest& request) = 0;
    // Nil when the user cancels.
    virtual FolderItem OpenFile(const QString& title, const QList<FileType>& filter, const FolderItem& initialFolder) = 0;
    virtual FolderItem SaveFile(const QString& title, const QList<FileType>& filter, const QString& suggestedName,
                                const FolderItem& initialFolder) = 0;
    virtual FolderItem SelectFolder(const QString& title, const FolderItem& initialFolder) = 0;
    // The chosen colour; nothing when cancelled.
    virtual std::optional<Color> ChooseColor(const Color& initial, const QString& prompt) = 0;
    // Hands an address (already checked) to the system.
    virtual bool OpenAddress(const QString& url) = 0;
    virtual void Beep() = 0;

    // The service installed, or the system's; while unattended, one that
    // answers every dialog at once as though it was dismissed without a
    // choice (no button, no file, no colour), unseen.
    static DialogService& Current();
    // Installs a service (nullptr goes back to the system's dialogs).
    static void Install(std::shared_ptr<DialogService> service);

    // No one is there to answer any more: the program ends on a
    // termination signal or with the desktop session. Becoming unattended
    // ends every dialog that is open, as though dismissed without a choice
    // (its caller goes on), and closes every popup.
    static void SetUnattended(bool value);
    static bool Unattended();
};

// The framework's global dialog calls.
void MsgBox(const QString& message);
FolderItem GetOpenFolderItem(const QList<FileType>& filter);
FolderItem GetSaveFolderItem(const QList<FileType>& filter, const QString& suggestedName);
FolderItem SelectFolder();
// True when the user chose a colour, which is then in `color`.
bool SelectColor(Color& color, const QString& prompt);
// Opens http, https and mailto addresses and local files with the system;
// any other address is refused (false) without reaching the system.
bool ShowURL(const QString& url);
