#pragma once
// What the register window needs of the rest of the program, in one place
// so that the program wires it once and tests replace it: whether the
// application is quitting for good, the main window's print-queue badge,
// the save of the register with the files that must agree with it, and
// the check on the face before and after the register is replaced.
#include <functional>

namespace RegisterServices {

// True once the application has begun to quit: the register window then
// really closes instead of hiding (the application's quit writes the
// register with the other check files).
extern std::function<bool()> QuitForGood;
// The print queue changed: the main window redraws its badge (and shows
// the plain Print Later picture when the queue is empty).
extern std::function<void()> PrintQueueChanged;
// Load Records is about to replace the register: a check typed on the face
// and not yet in the register is recorded, discarded or kept, as the user
// answers; false keeps it, and the load does not happen.
extern std::function<bool()> RegisterMayBeReplaced;
// Load Records replaced the register: the face, on a new check after its
// last row, offers the account's next number.
extern std::function<void()> RegisterReplaced;

} // namespace RegisterServices
