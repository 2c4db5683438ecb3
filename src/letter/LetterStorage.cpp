#include "letter/LetterStorage.h"

#include "app/Alerts.h"
#include "app/DataFolder.h"
#include "app/Messages.h"
#include "formattedtext/control/FormattedText.h"
#include "framework/core/TextCodec.h"
#include "framework/gfx/Picture.h"
#include "framework/io/TextFile.h"
#include "framework/io/UnreadFiles.h"
#include "letter/LetterFiles.h"
#include "letter/LetterInSlices.h"

namespace LetterModule {

namespace {

enum class Read { Replaced, Kept, NoLetter };

// Replaces the letter with the file's when it holds one. A file that could
// not be read has been said already; one that holds no letter is left to
// the caller to say.
Read ReadInto(FormattedText& letter, const FolderItem& f)
{
    std::optional<QByteArray> bytes = ReadLetterFile(f);
    if (!bytes)
        return Read::Kept;
    // A picture or an office file renamed ".rtf" is no letter: the one
    // being written stays.
    const LetterForm form = FormOfLetter(*bytes);
    if (form == LetterForm::None)
        return Read::NoLetter;
    Picture::TakeRefused(); // those of an earlier read were said by it, or are none of this letter's
    try {
        // RTF goes to its reader as the bytes it is: it names the character
        // set of its 8-bit text itself. XML is text, UTF-8 unless older.
        // The blanks before it go in place: a long letter is not copied.
        QByteArray body = std::move(*bytes);
        body.remove(0, body.size() - LetterBody(body).size());
        if (form == LetterForm::XML)
            letter.setXML(TextCodec::DecodeUTF8Else(body, TextEncoding::MacRoman));
        else
            letter.setRTF(body);
    } catch (const RuntimeException&) {
        return Read::NoLetter;
    }
    if (const QList<QSize> refused = Picture::TakeRefused(); !refused.isEmpty()) {
        QStringList sizes;
        for (const QSize& size : refused)
            sizes << QStringLiteral("%1 \u00d7 %2").arg(size.width()).arg(size.height());
        Alerts::Show(Messages::LetterPicturesTooLarge().arg(f.Name()).arg(Picture::MaxReadPixels / 1'000'000).arg(Alerts::FirstOf(sizes)));
    }
    return Read::Replaced;
}

} // namespace

bool LoadLetter(FormattedText& letter, const FolderItem& f)
{
    const Read read = ReadInto(letter, f);
    if (read == Read::NoLetter)
        Alerts::Show(Messages::NotAnRTFLetter().arg(f.Name()));
    return read == Read::Replaced;
}

bool SaveLetter(FormattedText& letter, const FolderItem& f)
{
    if (f.IsNull())
        return false;
    return WriteLetterFile(f, letter.getDoc()->getRTF());
}

bool LoadDefaultLetter(FormattedText& letter)
{
    ModuleGlobals::EnsureDataFolder();
    const FolderItem file = DefaultLetterFile();
    const Read read = ReadInto(letter, file);
    if (read != Read::NoLetter)
        return read == Read::Replaced;
    // The program writes this file again soon: what it held is kept
    // beside it first, never written over.
    UnreadFiles::Remember(file);
    try {
        const FolderItem kept = UnreadFiles::SetAside(file);
        Alerts::Show(Messages::NotAnRTFLetterSetAside().arg(file.Name(), kept.ShellPath()));
    } catch (const IOException& error) {
        // It stays where it is, and nothing is written in its place.
        Alerts::ShowFileError(Messages::NotAnRTFLetter().arg(file.Name()), error);
    }
    return false;
}

void SaveDefaultLetter(FormattedText& letter)
{
    WaitForDefaultLetter(); // an older content never lands after this one
    ModuleGlobals::EnsureDataFolder();
    SaveLetter(letter, DefaultLetterFile());
}

void WaitForDefaultLetter()
{
    FinishDefaultLetterNow();
    DefaultLetterWriter().Wait();
}

BackgroundWriter& DefaultLetterWriter()
{
    static BackgroundWriter writer;
    return writer;
}

} // namespace LetterModule
