// The letter editor's own document operations: the document saved as XML,
// RTF or plain text, as msType names, and printed; with the menu handlers
// that start them.
#include "letter/winMain.h"

#include "app/Alerts.h"
#include "app/FileTypes.h"
#include "formattedtext/control/FormattedText.h"
#include "framework/app/Dialogs.h"
#include "framework/app/MouseCursors.h"
#include "framework/io/TextFile.h"
#include "framework/print/OpenPrinter.h"
#include "letter/LetterFormattedText.h"
#include "letter/LetterServices.h"

namespace {

bool IsForm(const QString& type, const char* form)
{
    return type.compare(QLatin1String(form), Qt::CaseInsensitive) == 0;
}

} // namespace

bool winMain::Save()
{
    mF = GetSaveFolderItem(EditorFileTypes::Types(), QStringLiteral("New Document.") + msType);
    if (mF.IsNull())
        return false;
    SetTitle(mF.Name());
    return WriteDocument();
}

bool winMain::WriteDocument()
{
    if (Host())
        Host()->SetMouseCursor(Cursors::Wait);
    QByteArray bytes;
    if (IsForm(msType, "XML"))
        bytes = mFt1->getDoc()->getXML().toUtf8();
    else if (IsForm(msType, "RTF"))
        bytes = mFt1->getDoc()->getRTF();
    else
        bytes = mFt1->getDoc()->getText().toUtf8();
    bool written = true;
    try {
        TextFile::WriteBytes(mF, bytes);
    } catch (const RuntimeException&) {
        written = false;
    }
    if (Host())
        Host()->SetMouseCursor(Cursors::NoCursor);
    if (!written) {
        Alerts::Show(QStringLiteral("Could not create the output file."));
        return false;
    }
    ContentsChanged = false;
    return true;
}

const PrinterSetup* winMain::getPrinter() const
{
    return LetterServices::Printer().get();
}

void winMain::Handle_Print()
{
    if (!LetterServices::PageSetup(false))
        return;
    std::shared_ptr<Graphics> g = OpenPrinterDialog(LetterServices::Printer());
    if (!g)
        return;
    mFt1->print(*g, getPrinter(), -1, -1);
    Alerts::EndPrintJob(*g);
}

void winMain::AddMenuHandlers()
{
    auto bind = [this](const char* name, std::function<void()> action) {
        AddMenuHandler(QString::fromLatin1(name), [action = std::move(action)] {
            action();
            return true;
        });
    };
    bind("EditSelectAll", [this] { mFt1->selectAll(); });
    bind("FileSave", [this] { Save(); });
    // Save As asks for the file once (Save always asks).
    bind("FileSaveAs", [this] { Save(); });
    bind("FileClose", [this] { Close(); });
    bind("FilePrint", [this] { Handle_Print(); });
    bind("FormatPreventEditing", [this] { mFt1->setReadOnly(!mFt1->ReadOnly); });
    bind("FormatMakePlainText", [this] { mFt1->changePlainStyle(); });
    bind("TextAlignLeft", [this] { mFt1->changeLeftAlignment(); });
    bind("TextAlignCenter", [this] { mFt1->changeCenterAlignment(); });
    bind("TextAlignRight", [this] { mFt1->changeRightAlignment(); });
    for (int size : {9, 10, 12, 14, 18, 24, 36, 48, 72})
        AddMenuHandler(QStringLiteral("TextSize_%1").arg(size), [this, size] {
            mFt1->changeSize(size);
            return true;
        });
    const std::pair<const char*, double> spacings[] = {
        {"LineSpacing_1", 1.0}, {"LineSpacing_15", 1.5}, {"LineSpacing_2", 2.0},
        {"LineSpacing_25", 2.5}, {"LineSpacing_3", 3.0}};
    for (const auto& [name, spacing] : spacings)
        AddMenuHandler(QString::fromLatin1(name), [this, spacing = spacing] {
            mFt1->changeLineSpacing(spacing);
            return true;
        });
}
