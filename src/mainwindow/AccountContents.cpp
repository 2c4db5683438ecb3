#include "mainwindow/AccountContents.h"

#include "app/AccountFiles.h"
#include "app/Alerts.h"
#include "app/ModuleGlobals.h"
#include "app/PreferenceSources.h"
#include "app/Preferences.h"
#include "checkface/CCPersCheck.h"
#include "checkface/CheckHost.h"
#include "checkface/MICRLineBox.h"
#include "checkface/TextBox.h"
#include "checkface/TextFieldBox.h"
#include "framework/core/TextFunctions.h"
#include "framework/io/TextFile.h"
#include "framework/io/UnreadFiles.h"
#include "framework/ui/Canvas.h"
#include "framework/ui/TextArea.h"
#include "framework/ui/TextField.h"
#include "framework/ui/Listbox.h"
#include "layout/LayoutFile.h"
#include "print/CheckFiles.h"
#include "print/PrintQueueFile.h"
#include "register/CheckRegister.h"
#include "register/RegisterModule.h"
#include "register/RegisterRow.h"

#include <optional>
#include <vector>

namespace {

const QString MICRSuffix = QStringLiteral(".MICRLIneBox.dat");

struct Block
{
    TextBlock* block;
    const char* name;
};

std::vector<Block> BlocksOf(CheckFace& face)
{
    return {{face.TextBox1, "TextBox1"}, {face.TextBox2, "TextBox2"}, {face.TextBox3, "TextBox3"},
            {face.TfBxBankNo, "TfBxBankNo"}};
}

QString Suffix(const Block& block)
{
    return QStringLiteral(".") + QLatin1String(block.name) + QStringLiteral(".dat");
}

// What a content file holds: a text block's RTF, or the MICR line's one
// line of a routing number, a TAB and an account number.
enum class Content { BlockRTF, MICRLine };

// Whether a text read from a content file is of its kind; a blank file
// holds an empty block or line.
bool HoldsContent(const QString& text, Content content)
{
    const QStringView rest = QStringView(text).trimmed();
    if (rest.isEmpty())
        return true;
    if (content == Content::BlockRTF)
        return rest.startsWith(QLatin1String("{\\rtf"), Qt::CaseInsensitive);
    const TextFile::LineSpan line = TextFile::LineAt(text, 0);
    const QStringView fields = QStringView(text).left(line.end);
    return line.next == text.size() && fields.count(u'\t') == 1 && !fields.contains(QChar(0));
}

// A content file's text; nothing when it is missing, cannot be read or
// does not hold its kind of content. Such a file is told of once and
// remembered as unread, so that the next save sets it aside instead of
// writing over it.
std::optional<QString> ReadContent(const FolderItem& file, Content content)
{
    if (file.IsNull() || !file.Exists() || UnreadFiles::Contains(file))
        return std::nullopt;
    try {
        QString text = TextFile::ReadAllUTF8Else(file, TextEncoding::MacRoman);
        if (!HoldsContent(text, content))
            throw UnreadFiles::Damaged(file, content == Content::BlockRTF ? QStringLiteral("a text block's RTF")
                                                                         : QStringLiteral("a MICR line"));
        return text;
    } catch (const IOException& error) {
        Alerts::ShowFileError(Alerts::ErrorAccessingFile, error);
        return std::nullopt;
    }
}

// The routing and account numbers the preferences file gave, when it gave
// them as the current account's: that file keeps a copy of the current
// account's MICR line (the checks queued carry it), the same data as the
// account's own file. Nothing when another account is current or the
// numbers were set since.
std::optional<std::pair<QString, QString>> BankNumbersKeptInPreferences()
{
    const auto& prefs = *ModuleGlobals::Prefs;
    const FolderItem file = ModuleGlobals::PreferencesFile();
    QStringList values;
    for (const QString& key : {QStringLiteral("CurrentAccount"), QStringLiteral("Routing"), QStringLiteral("Account")}) {
        values << prefs.Lookup(key, QString());
        if (file.IsNull() || PreferenceSources::Of(key, values.last()) != file)
            return std::nullopt;
    }
    return std::pair(values[1], values[2]);
}

} // namespace

AccountContents::AccountContents(CheckHost& host)
    : host(host)
{
}

void AccountContents::LoadFields()
{
    LoadBankNumbers();
    CCPersCheck* personal = host.PersonalFace();
    if (personal)
        CopyBankNumbers(host, *personal);
    if (ModuleGlobals::PersonalCheck && !personal)
        return;
    LoadTextBlocks(host.FaceInUse());
    fieldsFace = &host.FaceInUse();
}

void AccountContents::LoadFields(CheckFace& face)
{
    LoadTextBlocks(face);
    if (&face != &host) {
        // A personal check opens with the numbers the window shows, which
        // may have been typed since the account's file was written.
        CopyBankNumbers(host, face);
    } else {
        const auto& prefs = *ModuleGlobals::Prefs;
        face.MICRLineBox1->TfRoutingNo->SetText(prefs.Lookup(QStringLiteral("Routing"), QString()));
        face.MICRLineBox1->TfAccountNo->SetText(prefs.Lookup(QStringLiteral("Account"), QString()));
    }
    fieldsFace = &face;
}

void AccountContents::FaceClosed(const CheckFace& face)
{
    if (fieldsFace == &face)
        fieldsFace = nullptr;
}

void AccountContents::LoadTextBlocks(CheckFace& face)
{
    auto& prefs = *ModuleGlobals::Prefs;
    for (const Block& item : BlocksOf(face)) {
        TextArea& editor = *item.block->TextArea1;
        editor.SetText(QString());
        const QString key = item.block->BlockTypeName();
        if (prefs.HasKey(key)) {
            editor.SetRTFData(prefs.Value(key));
            continue;
        }
        if (const std::optional<QString> rtf = ReadContent(AccountFiles::File(Suffix(item)), Content::BlockRTF)) {
            editor.SetRTFData(*rtf);
            item.block->ShowMe->Invalidate(true);
        }
    }
}

void AccountContents::LoadBankNumbers()
{
    MICRLineBox& micr = *host.MICRLineBox1;
    micr.TfRoutingNo->SetText(QString());
    micr.TfAccountNo->SetText(QString());
    const FolderItem file = AccountFiles::File(MICRSuffix);
    if (const std::optional<QString> line = ReadContent(file, Content::MICRLine)) {
        const QStringList pieces = line->split(QLatin1Char('\t'));
        if (pieces.size() == 2) {
            micr.TfRoutingNo->SetText(pieces[0]);
            // The account field drops the line ending itself.
            micr.TfAccountNo->SetText(pieces[1]);
        }
        micr.ShowMe->Invalidate(true);
    } else if (const auto kept = BankNumbersKeptInPreferences(); kept && UnreadFiles::Contains(file)) {
        // The account's file could not be taken (it goes aside as a .bak):
        // the copy stands in, so that the next writes keep the numbers.
        micr.TfRoutingNo->SetText(kept->first);
        micr.TfAccountNo->SetText(kept->second);
        micr.ShowMe->Invalidate(true);
    }
    // A check queued from now on carries this account's numbers.
    auto& prefs = *ModuleGlobals::Prefs;
    prefs.Value(QStringLiteral("Routing"), micr.TfRoutingNo->Text());
    prefs.Value(QStringLiteral("Account"), micr.TfAccountNo->Text());
}

void AccountContents::CopyBankNumbers(CheckFace& from, CheckFace& to)
{
    to.MICRLineBox1->TfRoutingNo->SetText(from.MICRLineBox1->TfRoutingNo->Text());
    to.MICRLineBox1->TfAccountNo->SetText(from.MICRLineBox1->TfAccountNo->Text());
}

std::vector<std::pair<FolderItem, QString>> AccountContents::FieldFiles()
{
    CheckFace& face = fieldsFace ? *fieldsFace : host;
    std::vector<std::pair<FolderItem, QString>> files;
    for (const Block& item : BlocksOf(face)) {
        const FolderItem file = AccountFiles::File(Suffix(item));
        if (!file.IsNull())
            files.emplace_back(file, item.block->TextArea1->RTFData());
    }
    const FolderItem micr = AccountFiles::File(MICRSuffix);
    if (!micr.IsNull())
        files.emplace_back(micr, face.MICRLineBox1->TfRoutingNo->Text() + ModuleGlobals::Tab()
                                     + face.MICRLineBox1->TfAccountNo->Text() + EndOfLine());
    return files;
}

void AccountContents::SaveFields()
{
    for (const auto& [file, text] : FieldFiles())
        TextFile::WriteAll(file, text, TextEncoding::UTF8);
}

void AccountContents::TakeContentFromFiles()
{
    auto& prefs = *ModuleGlobals::Prefs;
    for (const Block& item : BlocksOf(host)) {
        const std::optional<QString> rtf = ReadContent(AccountFiles::File(Suffix(item)), Content::BlockRTF);
        for (const QString& face : {QStringLiteral("WindowLayoutEditor"), QStringLiteral("CCPersCheck")}) {
            const QString key = QStringLiteral("_") + face + QStringLiteral("._wrapper_") + QLatin1String(item.name);
            if (rtf)
                prefs.Value(key, *rtf);
            else if (prefs.HasKey(key))
                prefs.Remove(key);
        }
    }
}

void AccountContents::ReadLayout(const FolderItem& file, LayoutModule::LayoutRead how)
{
    if (file.IsNull() || !file.Exists())
        return;
    try {
        LayoutModule::ReadLayoutFile(file, how);
    } catch (const IOException& error) {
        Alerts::ShowFileError(QStringLiteral("Error accessing the layout."), error);
    }
}

bool AccountContents::SaveBeforeSwitch()
{
    const bool saved = Alerts::SaveOrShowError([this] {
        SaveFields();
        // A layout file that cannot be written is reported and the switch goes on.
        LayoutModule::SaveLayoutFile(AccountFiles::File(QStringLiteral(".tsv")), &host.Face());
        // The register and the queue with the preferences, as one group.
        CheckFiles::Write(CheckFiles::All, true);
    });
    if (!saved) {
        // Written again in full at the next try.
        CheckFiles::Forget();
    }
    return saved;
}

void AccountContents::Enter(const QString& account)
{
    using namespace ModuleGlobals;
    SetCurrentAccount(account);
    TakeContentFromFiles();
    LoadFields();

    const FolderItem registerFile = AccountFiles::File(QStringLiteral(".csv"));
    if (!registerFile.IsNull() && registerFile.Exists()) {
        RegisterModule::LoadRecords(registerFile);
    } else {
        ListboxModel& table = CheckRegister::Current().Rows();
        table.DeleteAllRows();
        RegisterRow::AppendOpeningRow(table, RegisterRow::Opening::RemoveButton);
        CurrentCheckRow = table.ListCount();
    }
    LastQueuedRow = 0;

    const FolderItem queueFile = AccountFiles::File(QStringLiteral(".pq"));
    if (!queueFile.IsNull() && queueFile.Exists())
        PrintModule::LoadPrintQueue(queueFile);
    // What was just read is what the new account's files hold.
    CheckFiles::TakeAsWritten(CheckFiles::Register | CheckFiles::Queue);
}
