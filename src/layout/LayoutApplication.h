#pragma once
// Applying the layout held in the preferences to a check face: the extra
// signature boxes, then every element's position, size, print flag, label
// font and picture, then the preferences file.
class Window;

namespace LayoutModule {

// Brings the face (a main window or a personal-check container, shown or
// hidden) into the shape Prefs describes. It is idempotent: the face's
// extra signature boxes are removed and the stored count of them added
// again (indexes 1 to n). An entry that is absent leaves its attribute as
// it is, but for the pictures: a back or signature box without a picture
// entry shows none, as one whose path names no readable picture file. An
// element whose stored place or size was out of range (or no number, or
// put it off the check) goes back to its default place and size
// (DefaultPositions::PutBack), a caption whose text size was out of range
// to its default size, and their entries take the values the element took;
// when any was, the user is told once, the message naming the file each
// such value was read from (PreferenceSources: "Vire.csv" or a layout
// file), which is kept as a .bak before it is written again. Ends by
// writing Prefs to "Vire.csv"; a failure to write it is reported ("Error
// accessing file.") and the caller goes on. Any other
// exception ends the application where it is and reaches the caller,
// "Vire.csv" unwritten.
void ApplyLayout(Window& w);

} // namespace LayoutModule
