#pragma once
// The window that holds the check faces: the main window. It is the
// standard face itself, and may hold a personal check laid over it. A face reaches the window around it only
// through this: Return in the memo commits the check there, a typed check
// is settled there before Reset clears it, and the personal check takes
// the window's texts when it opens and hides the window's own fields
// while it lies over them.
#include "checkface/CheckFace.h"

class CCPersCheck;

class CheckHost : public CheckFace
{
public:
    // The face the workflow reads and prepares: the personal check while
    // it is chosen and shown, else this window.
    virtual CheckFace& FaceInUse() = 0;
    // The personal check laid over the window; nullptr in standard mode.
    virtual CCPersCheck* PersonalFace() = 0;

    // Return in the memo: a new check on the face in use is committed to
    // the register and queued, and the face moves on to the next check; a
    // face that shows an existing row stays as it is.
    virtual void ReturnInMemo() = 0;
    // Before the face in use is cleared (Reset): a new check typed on it
    // and not in the register is recorded, discarded or kept, as the user
    // answers the question a quit asks. False when it is kept.
    virtual bool TypedCheckSettled() = 0;

    // A personal check opens over the window: it takes the account's
    // texts and the layout.
    virtual void PersonalCheckOpened(CCPersCheck& container) = 0;
    // The personal check closes: it no longer holds the account's texts.
    virtual void PersonalCheckClosed(CCPersCheck* container) = 0;
    // Shows or hides the window's own data fields and MICR line, which the
    // personal check covers.
    virtual void SetOwnFieldsVisible(bool visible) = 0;
};
