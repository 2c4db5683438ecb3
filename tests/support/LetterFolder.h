#pragma once
// What the tests of the main window's letter look at: the letter's text, a
// folder of letter files, and the entries the letter commands leave in the
// preferences.
#include "app/ModuleGlobals.h"
#include "formattedtext/model/FTDocument.h"
#include "framework/io/TextFile.h"
#include "letter/LetterFormattedText.h"

#include <QTemporaryDir>

class LetterFolder
{
protected:
    static QString TextOf(LetterFormattedText& letter) { return letter.getDoc()->getText(); }
    static QString Pref(const QString& key) { return ModuleGlobals::Prefs->Lookup(key, QStringLiteral("<none>")); }
    FolderItem Write(const QString& name, const QString& text)
    {
        const FolderItem file(dir.filePath(name));
        TextFile::WriteAll(file, text, TextEncoding::UTF8);
        return file;
    }

    QTemporaryDir dir;
};
