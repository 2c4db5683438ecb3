#pragma once
// The letter of the start benchmarks: the 200-page letter of the text
// benchmarks kept as the program keeps its letter, and the same letter as
// the HTML Qt writes of it, which a plain Qt program reads by setHtml (Qt
// reads no RTF).
#include "FTLetter.h"

#include "app/DataFolder.h"
#include "formattedtext/model/FTStandardHost.h"
#include "framework/io/TextFile.h"
#include "framework/styled/StyledText.h"

#include <QTextDocument>

namespace LongLetterStart {

// Written into the data folder as the kept letter.
inline FolderItem WriteLetter()
{
    FTStandardHost host;
    const FolderItem file = ModuleGlobals::DataFolder().Child(QStringLiteral("DefaultLetter.rtf"));
    TextFile::WriteBytes(file, FTLetter::rtf(host.open(), FTLetter::Pages));
    return file;
}

// The letter the data folder keeps, as Qt's HTML.
inline QString Html(const FolderItem& letter)
{
    QTextDocument source;
    StyledText(&source).SetRTFData(QString::fromLatin1(TextFile::ReadBytes(letter)));
    return source.toHtml();
}

} // namespace LongLetterStart
