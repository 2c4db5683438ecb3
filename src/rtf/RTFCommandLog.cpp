/*
 * Writes two plain text logs about RTF input, one that grows with each unlisted command and one
 * that is replaced on each dump. Both go through OpenLog, which asks LogFolder for the directory
 * at every call, so a changed folder takes effect with the next report. No file stays open between
 * calls. Nothing here looks at Enabled, so a caller that wants silence has to test it first.
 */
#include "rtf/RTFCommandLog.h"

#include "rtf/RTFLexer.h"
#include "framework/core/RuntimeException.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTextStream>

#include <memory>

namespace RTFCommandLog {

namespace {

// Held in a function so that it is constructed at first use, whatever the order in which other
// statics are initialised.
QString& FolderOverride()
{
    static QString folder;
    return folder;
}

// The caller's mode decides between adding and replacing; writing and line-end translation are
// added here. QFile creates a missing file but not a missing folder, which therefore ends in the
// IOException. The returned pointer closes the file when it goes out of scope.
std::unique_ptr<QFile> OpenLog(const QString& name, QIODevice::OpenMode mode)
{
    auto file = std::make_unique<QFile>(QDir(LogFolder()).filePath(name));
    if (!file->open(mode | QIODevice::WriteOnly | QIODevice::Text))
        throw IOException(QStringLiteral("Cannot write ") + file->fileName());
    return file;
}

} // namespace

// Built once, at the first call, and shared by reference from then on. The order of the words has
// no meaning, as the list is searched from front to back.
const QStringList& KnownCommands()
{
    static const QStringList commands = [] {
        const char* const words[] = {
            "rtf", "adeff", "adeflang", "aenddoc", "ab", "ai", "aspalpha", "aspnum", "adjustright",
            "af", "afs", "alang", "additive", "author", "bliptag", "blipupi", "box", "brdrsh",
            "brdrart", "brdrw", "brsp", "brdrcf", "brdrframe", "brdrbtw", "brdrnone", "brdrbar",
            "brdrt", "brdrs", "brdrl", "brdrb", "brdrr", "charrsid", "cocoartf", "cocoasubrtf",
            "cgrid", "creatim", "cs", "deff", "deflang", "deflangfe", "deftab", "donotembedsysfont",
            "donotembedlingdata", "dghspace", "dgvspace", "dghorigin", "dgvorigin", "dghshow",
            "dgvshow", "dy", "dbch", "expnd", "expndtw", "edmins", "fbidi", "froman", "fcharset",
            "fprq", "ftnbj", "fet", "faauto", "fcs", "fonttbl", "fswiss", "fmodern", "flomajor",
            "fdbmajor", "fhimajor", "flominor", "fdbminor", "fhiminor", "fbimajor", "fbiminor",
            "fnil", "fldedit", "fldinst", "fldrslt", "field", "f", "grfdocevents", "gutter",
            "horzdoc", "hr", "hich", "ignoremixedcontent", "ilfomacatclnup", "insrsid", "itap",
            "jcompress", "kerning", "keepn", "lang", "langfe", "langnp", "langfenp", "ltrsect",
            "ltrpar", "linex", "lin", "ltrch", "loch", "min", "mo", "noqfpromote", "nowidctlpar",
            "nofpages", "nofwords", "nofchars", "nofcharsws", "outlinelevel", "outl", "operator",
            "pararsid", "pardeftab", "pardirnatural", "picscalex", "picscaley", "piccropl",
            "piccropr", "piccropt", "piccropb", "pict", "relyonvml", "rsidroot", "rtlch", "rin",
            "revtim", "rtlgutter", "saveinvalidxml", "showplaceholdtext", "stshfdbch", "stshfloch",
            "stshfhich", "stshfbi", "showxmlerrors", "sectd", "sectdefaultcl", "sftnbj", "snext",
            "sqformat", "spriority", "sbasedon", "slink", "strokewidth", "strokec", "slocked",
            "ssemihidden", "sunhideused", "themelang", "themelangfe", "themelangcs", "trackmoves",
            "trackformatting", "ts", "tsrowd", "trfts", "trpaddl", "trpaddr", "trpaddfl",
            "trpaddft", "trpaddfb", "trpaddfr", "trcbpat", "trcfpat", "tblind", "tblindtype",
            "tscellwidthfts", "tsvertalt", "tsbrdrt", "tsbrdrl", "tsbrdrb", "tsbrdrr", "tsbrdrdgl",
            "tsbrdrdgr", "tsbrdrh", "tsbrdrv", "up", "upr", "ulc", "validatexml", "vertdoc",
            "viewkind", "viewscale", "version", "vern", "widowctr", "widctlpar", "widowctrl",
            "wrapdefault", "yr",
        };
        // The table holds bare words; the backslash is put in front here, so "par" would be listed
        // as "\par".
        QStringList list;
        for (const char* word : words)
            list.append(QLatin1Char('\\') + QLatin1String(word));
        return list;
    }();
    return commands;
}

QString LogFolder()
{
    if (!FolderOverride().isEmpty())
        return FolderOverride();
    return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
}

// An empty folder removes the override and brings the desktop back.
void SetLogFolder(const QString& folder)
{
    FolderOverride() = folder;
}

// The comparison is exact and case-sensitive, so the command must come with its backslash: "ab"
// would be reported although "\ab" is listed. A known command returns before any file is opened.
// Repeats are not filtered: the same unknown word met three times gives three lines.
void ReportUnknownCommand(const QString& command, const QString& context)
{
    if (KnownCommands().contains(command))
        return;
    const auto file = OpenLog(QStringLiteral("RTF Missing Commands.txt"), QIODevice::Append);
    QTextStream(file.get()) << context << ": " << command << Qt::endl;
}

// The old log is emptied before the first token is read, so an empty text leaves an empty file.
void LogAllCommands(const QByteArray& rtf)
{
    const auto file = OpenLog(QStringLiteral("RTF Command Log.txt"), QIODevice::Truncate);
    // Declared after the file, so the stream is destroyed first, while its device still exists.
    QTextStream out(file.get());
    RTFLexer lexer(rtf);
    RTFLexer::Token token;
    int level = 0;
    while (lexer.NextToken(token)) {
        switch (token.Type) {
        case RTFLexer::TokenControlWord:
            out << "ControlWord: " << lexer.GetText(token.Name) << ": " << lexer.GetText(token.Value) << Qt::endl;
            break;
        case RTFLexer::TokenControlSymbol:
            out << "ControlSymbol: " << lexer.GetText(token.Name) << Qt::endl;
            break;
        case RTFLexer::TokenGroupStart:
            // Raised before the line is written, and lowered after it at the group's end, so both
            // lines of a pair show the same level: {a{b}} gives Begin 1, Begin 2, End 2, End 1.
            ++level;
            out << "Group Begin: Level " << level << Qt::endl;
            break;
        case RTFLexer::TokenGroupEnd:
            out << "Group End:  Level " << level << Qt::endl;
            --level;
            break;
        case RTFLexer::TokenText:
            out << "Text: " << lexer.GetText(token.Value) << " " << lexer.GetText(token.Name) << Qt::endl;
            break;
        case RTFLexer::TokenHexCharacter:
            out << "HexValue: " << lexer.GetText(token.Value) << Qt::endl;
            break;
        case RTFLexer::TokenError:
            out << "Error: " << lexer.GetText(token.Name) << Qt::endl;
            break;
        // Token types without a case above leave no line in the log.
        default:
            break;
        }
    }
}

} // namespace RTFCommandLog
