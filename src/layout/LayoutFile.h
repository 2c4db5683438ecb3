#pragma once
// Layout files: the layout of one check face outside the preferences (the
// account's "<account>.tsv" and the files the user saves), in the
// key-value file format.
#include "framework/core/Dictionary.h"
#include "framework/io/FolderItem.h"

#include <QStringList>

class Window;

namespace LayoutModule {

// Writes the layout of the face w to f, replacing the file: the entries
// the capture would store, "Personal" "True" for the personal check, and
// copies of the count of added signature boxes and of the picture paths
// that Prefs holds. In personal mode the personal-check container is
// written: w itself when it is one, else the one embedded in w. Nothing
// when f is Nil. A file that cannot be written is reported ("Error
// accessing the layout.") and the caller goes on; a block whose container
// cannot be found raises before the file is touched. Prefs is not changed.
void SaveLayoutFile(const FolderItem& f, Window* w);
// The entries SaveLayoutFile writes for the face w.
Dictionary LayoutFileEntries(Window* w);

// How a layout file's entries meet the layout Prefs holds.
enum class LayoutRead {
    // Over it: what the file does not hold stays. The start reads the
    // account's file so before it lays the face out, keeping what
    // Vire.csv holds beyond it (a box added just before a kill).
    Over,
    // In place of the layout of the face the file was written from (places,
    // sizes, print flags, fonts, the number of added signature boxes and
    // their pictures) and of the back pictures: an entry of them that the
    // file does not hold leaves Prefs, so that the layout applied next has
    // no box or picture the file does not name (an account switch, Load
    // Layout). The other face's entries stay as they are.
    InPlace,
};

// Reads the layout file f into Prefs, as `how` says: "Personal" is there
// afterwards only when f holds it, and every other entry of the check's
// layout that f holds (the face choice, places, sizes, print flags, fonts,
// the number of added signature boxes, the pictures) replaces Prefs's;
// entries of any other kind are not taken. Its numbers are read as the
// preferences' are (brought within their range, PreferenceNumbers, and
// remembered as f's, PreferenceSources); a place or size the check cannot
// take is stored as it stands, for the layout's application to put the
// element back and name f (ApplyLayout), and f is kept as a .bak before it
// is written again (UnreadFiles), applied or not. IOException when f cannot
// be read; Prefs is then as it was.
void ReadLayoutFile(const FolderItem& f, LayoutRead how);

} // namespace LayoutModule
