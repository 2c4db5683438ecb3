// The key-value file of the preferences ("Vire.csv"), the layout files and
// the crash-report settings: written in UTF-8, read as UTF-8 or, failing
// that, MacRoman. Parsing any text never throws; no entry read holds a line ending or a second separator in its
// value; writing what was read and reading it back keeps every entry that
// needed no cleaning, and after one such round nothing changes any more.
#include "FileFuzzSupport.h"
#include "FuzzCheck.h"

#include "app/KeyValueFile.h"
#include "framework/core/TextCodec.h"
#include "framework/io/TextFile.h"

#include <QSet>

namespace {

bool HasLineEnding(const QString& text)
{
    return text.contains(u'\n') || text.contains(u'\r');
}

// What the writer turns into blanks: line endings, NULs and a TAB next to a ";".
bool NeedsCleaning(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\r' || c == u'\n' || c == u'\0')
            return true;
        if (c == u'\t' && ((i > 0 && text[i - 1] == u';') || (i + 1 < text.size() && text[i + 1] == u';')))
            return true;
    }
    return false;
}

QString Cleaned(QString text)
{
    QString out = text;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\r' || c == u'\n' || c == u'\0'
            || (c == u'\t' && ((i > 0 && text[i - 1] == u';') || (i + 1 < text.size() && text[i + 1] == u';'))))
            out[i] = u' ';
    }
    return out;
}

bool Same(const Dictionary& a, const Dictionary& b)
{
    if (a.Count() != b.Count())
        return false;
    for (int i = 0; i < a.Count(); ++i) {
        if (a.Key(i) != b.Key(i) || a.Value(a.Key(i)) != b.Value(b.Key(i)))
            return false;
    }
    return true;
}

void CheckRead(const QString& text, const Dictionary& read)
{
    FUZZ_CHECK(read.Count() <= TextFile::SplitLines(text).size());
    for (int i = 0; i < read.Count(); ++i) {
        const QString& key = read.Key(i);
        const QString& value = read.Value(key);
        FUZZ_CHECK(!HasLineEnding(key) && !HasLineEnding(value));
        FUZZ_CHECK(!key.contains(KeyValueFile::Separator()) && !value.contains(KeyValueFile::Separator()));
    }
}

// Writes and reads back through the encoding; for text read as MacRoman
// through the file writer (UTF-8) and reader themselves.
Dictionary RoundTrip(const Dictionary& read, TextEncoding encoding)
{
    Dictionary back;
    if (encoding == TextEncoding::MacRoman) {
        const FolderItem file = FileFuzz::Scratch(QStringLiteral("Vire.csv"));
        KeyValueFile::Write(file, read);
        KeyValueFile::ReadInto(file, back);
    } else {
        KeyValueFile::Parse(TextCodec::Decode(TextCodec::Encode(KeyValueFile::Compose(read), encoding), encoding), back);
    }
    return back;
}

void CheckRoundTrip(const Dictionary& read, const Dictionary& back)
{
    // Keys that cleaning may have merged with another key.
    QSet<QString> cleanedKeys;
    bool anyCleaned = false;
    for (int i = 0; i < read.Count(); ++i) {
        const QString& key = read.Key(i);
        if (NeedsCleaning(key) || NeedsCleaning(read.Value(key))) {
            anyCleaned = true;
            cleanedKeys.insert(Cleaned(key).toCaseFolded());
        }
    }
    if (!anyCleaned) {
        FUZZ_CHECK(Same(read, back));
        return;
    }
    FUZZ_CHECK(back.Count() <= read.Count());
    for (int i = 0; i < read.Count(); ++i) {
        const QString& key = read.Key(i);
        if (NeedsCleaning(key) || NeedsCleaning(read.Value(key)) || cleanedKeys.contains(key.toCaseFolded()))
            continue;
        FUZZ_CHECK(back.HasKey(key) && back.Value(key) == read.Value(key));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    for (const TextEncoding encoding : {TextEncoding::MacRoman, TextEncoding::UTF8}) {
        const QString text = TextCodec::Decode(bytes, encoding);
        Dictionary read;
        KeyValueFile::Parse(text, read);
        CheckRead(text, read);

        const Dictionary back = RoundTrip(read, encoding);
        CheckRoundTrip(read, back);

        const Dictionary again = RoundTrip(back, encoding);
        FUZZ_CHECK(Same(back, again));
        FUZZ_CHECK(KeyValueFile::Compose(again) == KeyValueFile::Compose(back));
    }
    return 0;
}
