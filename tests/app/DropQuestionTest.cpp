// The question before something the user made is dropped offers its three
// answers every time, the way back (Cancel) among them.
#include "app/DropQuestion.h"
#include "app/Messages.h"
#include "framework/app/Dialogs.h"
#include "support/app/ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace {

TEST(DropQuestion, OffersPutAwayDropAndGoBackAndSaysWhichWasChosen)
{
    auto dialogs = std::make_shared<ScriptedDialogs>();
    // From here the question reaches the scripted dialogs, which press the listed button and keep
    // each request for the checks below.
    DialogService::Install(dialogs);
    // The last row is a button the question does not offer: it must count as going back, so that
    // only the alternate button can drop anything.
    const struct {
        int button;
        DropQuestion::Answer answer;
    } cases[] = {
        {DialogService::ActionButton, DropQuestion::Answer::PutAway},
        {DialogService::AlternateButton, DropQuestion::Answer::Drop},
        {DialogService::CancelButton, DropQuestion::Answer::GoBack},
        {DialogService::NoButton, DropQuestion::Answer::GoBack},
    };
    for (const auto& c : cases) {
        // One press for the one question of this turn; the newest message is then the one just
        // asked.
        dialogs->buttons = {c.button};
        EXPECT_EQ(DropQuestion::Ask("Unsaved.", "Or lost.", "Keep", "Throw away"), c.answer) << c.button;
        const MessageRequest& asked = dialogs->messages.last();
        EXPECT_EQ(asked.message, "Unsaved.");
        EXPECT_EQ(asked.explanation, "Or lost.");
        EXPECT_EQ(asked.actionCaption, "Keep");
        EXPECT_TRUE(asked.alternateVisible);
        EXPECT_EQ(asked.alternateCaption, "Throw away");
        EXPECT_TRUE(asked.cancelVisible) << "the way back is always there";
        EXPECT_EQ(asked.cancelCaption, Messages::Cancel());
    }
    // Takes the scripted dialogs out again, so that no later test in the same process is answered
    // by them.
    DialogService::Install(nullptr);
}

} // namespace
