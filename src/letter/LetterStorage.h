#pragma once
// The letter of the letter editor, read from and written to letter files
// (RTF). A letter that cannot be read never replaces the one being edited.
#include "framework/io/BackgroundWriter.h"
#include "framework/io/FolderItem.h"

class FormattedText;

namespace LetterModule {

// Replaces the letter with the file's (nothing for a nil or missing file):
// RTF, or the editor's own XML form. A file that cannot be read shows
// "Error accessing file."; one that holds neither form (a picture or a
// text renamed ".rtf") or cannot be understood, "... is not an RTF
// letter."; either leaves the letter as it was. True when the letter was
// replaced.
bool LoadLetter(FormattedText& letter, const FolderItem& f);
// Writes the letter into f as RTF; false, after "Error accessing file."
// was shown, when it cannot be written.
bool SaveLetter(FormattedText& letter, const FolderItem& f);
// The letter kept between runs: "DefaultLetter.rtf" in the data folder.
// One that holds no letter is set aside as "DefaultLetter.rtf.bak" (the
// message says where), never written over: the letter begins empty.
// True when the letter was replaced.
bool LoadDefaultLetter(FormattedText& letter);
// Writes it now, after any write still running in the background.
void SaveDefaultLetter(FormattedText& letter);
// The thread that writes it for the write-through (LetterInSlices.h);
// its outcome tells how the writes went.
BackgroundWriter& DefaultLetterWriter();
// Returns once the writes started have ended (their RTF made at once if
// it was still being made: never wait for the writer alone).
void WaitForDefaultLetter();

} // namespace LetterModule
