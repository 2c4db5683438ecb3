#pragma once
// Applying the layout held in the preferences to a check face: the extra
// signature boxes, then every element's position, size, print flag, label
// font and picture, then the preferences file.
class Window;

namespace ModuleGlobals {

// Brings the face (a main window or a personal-check container, shown or
// hidden) into the shape Prefs describes. It is idempotent: the face's
// extra signature boxes are removed and the stored count of them added
// again (indexes 1 to n). An entry that is absent leaves its attribute as
// it is. A picture path that names no readable picture file gives no
// picture. Ends by writing Prefs to "Vire.csv"; a failure to write it is
// reported ("Error accessing file.") and the caller goes on. Any other
// exception ends the application where it is and reaches the caller,
// "Vire.csv" unwritten.
void ApplyLayout(Window& w);

} // namespace ModuleGlobals
