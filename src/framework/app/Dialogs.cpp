#include "framework/app/Dialogs.h"

#include <QApplication>
#include <QColorDialog>
#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSpacerItem>
#include <QUrl>

namespace {

QString NameFilters(const QList<FileType>& filter)
{
    QStringList filters;
    for (const FileType& type : filter) {
        QStringList patterns;
        for (const QString& extension : type.Extensions.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const QString trimmed = extension.trimmed();
            patterns << QStringLiteral("*") + (trimmed.startsWith(QLatin1Char('.')) ? trimmed : QStringLiteral(".") + trimmed);
        }
        if (!patterns.isEmpty())
            filters << QStringLiteral("%1 (%2)").arg(type.Name, patterns.join(QLatin1Char(' ')));
    }
    return filters.join(QStringLiteral(";;"));
}

// A short message makes a narrow box, whose title bar the window manager
// then cuts ("Quill… rk III"): the box is made wide enough for its title
// (the application's name when it has none of its own), with room for the
// title bar's buttons.
void MakeRoomForTitle(QMessageBox& box)
{
    const QString title = box.windowTitle().isEmpty() ? QGuiApplication::applicationDisplayName() : box.windowTitle();
    QFont font = box.font();
    font.setBold(true);
    constexpr int TitleBarButtons = 160;
    const int width = QFontMetrics(font).horizontalAdvance(title) + TitleBarButtons;
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (grid)
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), grid->rowCount(), 0, 1,
                      grid->columnCount());
}

// A message box over the window in front, on the heap: that window may
// close (and take its children with it) while the box stands.
QMessageBox* NewMessageBox(const MessageRequest& request)
{
    auto* box = new QMessageBox(QApplication::activeWindow());
    static const QMessageBox::Icon icons[] = {QMessageBox::Information, QMessageBox::Warning, QMessageBox::Critical,
                                               QMessageBox::Question};
    box->setIcon(icons[std::clamp(request.icon, 0, 3)]);
    box->setWindowTitle(request.title);
    box->setText(request.message);
    box->setInformativeText(request.explanation);
    return box;
}

// Gives the activation back to the window the keys were typed in should
// the window system make a box shown aside active all the same (the
// offscreen platform makes every window it shows active, and a window
// manager may overlook the hints).
class ActivationKeeper final : public QObject
{
public:
    ActivationKeeper(QWidget* box, QWidget* keeper) : QObject(box), keeper(keeper) { box->installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::WindowActivate && keeper)
            keeper->activateWindow();
        return false;
    }

private:
    QPointer<QWidget> keeper;
};

// The system's own dialogs. The file and colour dialogs stand alone
// (application-modal): a window closing under them cannot take them along.
class SystemDialogs final : public DialogService
{
public:
    int ShowMessage(const MessageRequest& request) override
    {
        // Guarded: the window it stands over may close while the box waits.
        QPointer<QMessageBox> box = NewMessageBox(request);
        QPushButton* action = box->addButton(request.actionCaption, QMessageBox::AcceptRole);
        QPushButton* cancel = request.cancelVisible ? box->addButton(request.cancelCaption, QMessageBox::RejectRole) : nullptr;
        QPushButton* alternate =
            request.alternateVisible ? box->addButton(request.alternateCaption, QMessageBox::DestructiveRole) : nullptr;
        box->setDefaultButton(action);
        if (cancel)
            box->setEscapeButton(cancel);
        MakeRoomForTitle(*box);
        box->exec();
        // Closed by its window's close box, or taken away with its window:
        // that is no choice, never a silent yes to the action button.
        if (!box)
            return cancel ? CancelButton : NoButton;
        const QAbstractButton* clicked = box->clickedButton();
        delete box.data();
        if (clicked == action)
            return ActionButton;
        if (alternate && clicked == alternate)
            return AlternateButton;
        return cancel ? CancelButton : NoButton;
    }

    void ShowAside(const MessageRequest& request) override
    {
        QMessageBox* box = NewMessageBox(request);
        box->addButton(request.actionCaption, QMessageBox::AcceptRole);
        box->setAttribute(Qt::WA_DeleteOnClose);
        // Neither modal nor made the active window, nor ever given the
        // focus: the window the user types in keeps the keys.
        box->setWindowModality(Qt::NonModal);
        box->setAttribute(Qt::WA_ShowWithoutActivating);
        box->setWindowFlag(Qt::WindowDoesNotAcceptFocus);
        new ActivationKeeper(box, QApplication::activeWindow());
        MakeRoomForTitle(*box);
        box->show();
    }

    FolderItem OpenFile(const QString& title, const QList<FileType>& filter, const FolderItem& initialFolder) override
    {
        const QString path = QFileDialog::getOpenFileName(nullptr, title,
                                                          initialFolder.ShellPath(), NameFilters(filter));
        return path.isEmpty() ? FolderItem() : FolderItem(path);
    }

    FolderItem SaveFile(const QString& title, const QList<FileType>& filter, const QString& suggestedName,
                        const FolderItem& initialFolder) override
    {
        const QString start = initialFolder.IsNull() ? suggestedName : initialFolder.Child(suggestedName).ShellPath();
        const QString path = QFileDialog::getSaveFileName(nullptr, title, start, NameFilters(filter));
        return path.isEmpty() ? FolderItem() : FolderItem(path);
    }

    FolderItem SelectFolder(const QString& title, const FolderItem& initialFolder) override
    {
        const QString path = QFileDialog::getExistingDirectory(nullptr, title, initialFolder.ShellPath());
        return path.isEmpty() ? FolderItem() : FolderItem(path);
    }

    std::optional<Color> ChooseColor(const Color& initial, const QString& prompt) override
    {
        const QColor chosen = QColorDialog::getColor(initial.ToQColor(), nullptr, prompt);
        if (!chosen.isValid())
            return std::nullopt;
        return Color::FromQColor(chosen);
    }

    bool OpenAddress(const QString& url) override
    {
        return QDesktopServices::openUrl(QUrl(url));
    }

    void Beep() override { QApplication::beep(); }
};

std::shared_ptr<DialogService>& Installed()
{
    static std::shared_ptr<DialogService> service;
    return service;
}

DialogService& Attended()
{
    if (Installed())
        return *Installed();
    static SystemDialogs system;
    return system;
}

bool unattended = false;

// While no one answers: every dialog is dismissed before it is shown. What
// asks no one (an address handed to the system, the alert sound) goes on.
class UnattendedDialogs final : public DialogService
{
public:
    int ShowMessage(const MessageRequest& request) override { return request.cancelVisible ? CancelButton : NoButton; }
    void ShowAside(const MessageRequest&) override {}
    FolderItem OpenFile(const QString&, const QList<FileType>&, const FolderItem&) override { return {}; }
    FolderItem SaveFile(const QString&, const QList<FileType>&, const QString&, const FolderItem&) override { return {}; }
    FolderItem SelectFolder(const QString&, const FolderItem&) override { return {}; }
    std::optional<Color> ChooseColor(const Color&, const QString&) override { return std::nullopt; }
    bool OpenAddress(const QString& url) override { return Attended().OpenAddress(url); }
    void Beep() override { Attended().Beep(); }
};

} // namespace

DialogService& DialogService::Current()
{
    static UnattendedDialogs dismissing;
    return unattended ? dismissing : Attended();
}

void DialogService::SetUnattended(bool value)
{
    unattended = value;
    if (!value || !qApp)
        return;
    // A popup closing may open none again, but each close is bounded all the same.
    for (int i = 0; i < 16 && QApplication::activePopupWidget(); ++i)
        QApplication::activePopupWidget()->close();
    // The system's dialogs and the message boxes wait in loops of their
    // own; the program's own modal windows close with the quit.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QDialog*>(window); dialog && dialog->isVisible())
            dialog->reject();
}

bool DialogService::Unattended()
{
    return unattended;
}

void DialogService::Install(std::shared_ptr<DialogService> service)
{
    Installed() = std::move(service);
}

// Global calls -------------------------------------------------------------------

void MsgBox(const QString& message)
{
    MessageRequest request;
    request.message = message;
    DialogService::Current().ShowMessage(request);
}

FolderItem GetOpenFolderItem(const QList<FileType>& filter)
{
    return DialogService::Current().OpenFile(QString(), filter, FolderItem());
}

FolderItem GetSaveFolderItem(const QList<FileType>& filter, const QString& suggestedName)
{
    return DialogService::Current().SaveFile(QString(), filter, suggestedName, FolderItem());
}

FolderItem SelectFolder()
{
    return DialogService::Current().SelectFolder(QString(), FolderItem());
}

bool SelectColor(Color& color, const QString& prompt)
{
    const std::optional<Color> chosen = DialogService::Current().ChooseColor(color, prompt);
    if (!chosen)
        return false;
    color = *chosen;
    return true;
}

bool ShowURL(const QString& url)
{
    // Only what a browser, a mail program or a viewer of a local file opens:
    // no other scheme may start a program through this call.
    const QUrl address(url.trimmed(), QUrl::StrictMode);
    if (!address.isValid())
        return false;
    const QString scheme = address.scheme().toLower();
    const bool web = (scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !address.host().isEmpty();
    const bool mail = scheme == QLatin1String("mailto") && !address.path().isEmpty();
    const QString host = address.host().toLower();
    const bool file = scheme == QLatin1String("file") && (host.isEmpty() || host == QLatin1String("localhost"))
                      && !address.path().isEmpty();
    if (!web && !mail && !file)
        return false;
    return DialogService::Current().OpenAddress(address.toString(QUrl::FullyEncoded));
}
