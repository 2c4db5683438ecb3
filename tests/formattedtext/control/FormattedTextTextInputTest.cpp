// The control as a text-input client: flat indexes, inserted and marked
// text from the input method, and the editing commands of the text system.
#include "FTInputSupport.h"

#include <QInputMethodEvent>

namespace {

class FormattedTextTextInputTest : public FTInputTest
{
protected:
    // Drops everything but paragraph and offset, so a position compares directly with a tuple.
    std::tuple<int, int> at(int index)
    {
        FTInsertionOffset p = ft->TIC_GetInsertionOffsetFromOffset(index);
        return {p.paragraph, p.offset};
    }
    void inputMethod(const QString& preedit, const QString& commit = QString())
    {
        QInputMethodEvent event(preedit, {});
        // The commit string is set only when there is one. A call with two empty strings therefore
        // sends an event without marked or committed text, which is how a test discards a
        // composition.
        if (!commit.isEmpty())
            event.setCommitString(commit);
        QCoreApplication::sendEvent(widget(), &event);
    }
};

TEST_F(FormattedTextTextInputTest, FlatIndexesCountEachParagraphEndOnce)
{
    // The indexes run a=0, b=1, end of paragraph=2, c=3, d=4, end of text=5. Index 2 is still in
    // front of the paragraph end and 3 is already behind it; 99 and -4 are held at the two ends of
    // the text.
    ft->setText(QStringLiteral("ab\rcd"));
    EXPECT_EQ(at(0), std::make_tuple(0, 0));
    EXPECT_EQ(at(2), std::make_tuple(0, 2));
    EXPECT_EQ(at(3), std::make_tuple(1, 0));
    EXPECT_EQ(at(5), std::make_tuple(1, 2));
    EXPECT_EQ(at(99), std::make_tuple(1, 2));
    EXPECT_EQ(at(-4), std::make_tuple(0, 0));
    // The way back: two characters and one paragraph end come before paragraph 1, and offset 1
    // makes 2 + 1 + 1 = 4.
    EXPECT_EQ(ft->TIC_GetOffsetFromInsertionOffset(doc->newInsertionOffset(1, 1)), 4);
    // The empty paragraph has just one position, index 3, and its own end moves "cd" on to index
    // 4.
    ft->setText(QStringLiteral("ab\r\rcd"));
    EXPECT_EQ(at(3), std::make_tuple(1, 0)) << "an empty paragraph is reached";
    EXPECT_EQ(at(4), std::make_tuple(2, 0));
}

TEST_F(FormattedTextTextInputTest, MarkedTextIsReplacedByTheCommittedText)
{
    ft->setText(QStringLiteral("ab"));
    ft->setInsertionPoint(0, 1, true);
    inputMethod(QStringLiteral("ni"));
    EXPECT_EQ(text(), "anib") << "the marked text shows in place";
    // The new marked text takes the place of the old one. Were it added instead, the text would
    // read "aninihb".
    inputMethod(QStringLiteral("nih"));
    EXPECT_EQ(text(), "anihb");
    inputMethod(QString(), QStringLiteral("你"));
    EXPECT_EQ(text(), "a你b");
    // With no marked range left, the "x" that follows opens a composition of its own and cannot
    // replace the committed character.
    EXPECT_FALSE(ft->TIC_m_incompleteTextRange);
    inputMethod(QStringLiteral("x"));
    inputMethod(QString());
    EXPECT_EQ(text(), "a你b") << "discarded marked text leaves the document";
}

TEST_F(FormattedTextTextInputTest, InsertedTextOverASelectionRecordsItsDeletion)
{
    ft->setText(QStringLiteral("hello"));
    // Offsets 1 to 4 cover "ell", so "h" + "ipp" + "o" remains after the insertion.
    ft->selectSegment(0, 1, 0, 4);
    ft->callInsertTextEvent(QStringLiteral("ipp"), nullptr);
    EXPECT_EQ(text(), "hippo");
    EXPECT_FALSE(ft->styleBinding);
    // Deletion and insertion are separate steps: the first undo takes out "ipp", the second brings
    // "ell" back.
    ft->editUndoAction();
    ft->editUndoAction();
    EXPECT_EQ(text(), "hello");
}

TEST_F(FormattedTextTextInputTest, ReadOnlyAndAPressInProgressIgnoreText)
{
    ft->setText(QStringLiteral("ab"));
    ft->setInsertionPoint(0, 2, true);
    ft->inMouseDownEvent = true;
    ft->callInsertTextEvent(QStringLiteral("x"), nullptr);
    // The command is reported as handled although it deletes nothing. The text check further down
    // covers this as well as the "x".
    EXPECT_TRUE(ft->callDoCommand(QStringLiteral("deleteBackward:")));
    ft->inMouseDownEvent = false;
    ft->setReadOnly(true);
    // Read after the switch to read-only, so the comparison covers the refused insertion alone.
    const int changes = window->textChanges;
    ft->callInsertTextEvent(QStringLiteral("y"), nullptr);
    EXPECT_EQ(text(), "ab");
    EXPECT_EQ(window->textChanges, changes);
}

TEST_F(FormattedTextTextInputTest, CommandsMapOntoTheKeyHandlers)
{
    ft->setText(QStringLiteral("abc"));
    ft->setInsertionPoint(0, 1, true);
    EXPECT_TRUE(ft->callDoCommand(QStringLiteral("insertTab:")));
    EXPECT_EQ(text(), "a\tbc");
    EXPECT_EQ(undoName(), "Typing");
    // These are accepted and do nothing: true keeps them from counting as unknown, and the text
    // stays as it was.
    for (const char* ignored : {"yank:", "deleteToEndOfLine:", "cancelOperation:"})
        EXPECT_TRUE(ft->callDoCommand(QString::fromLatin1(ignored))) << ignored;
    EXPECT_EQ(text(), "a\tbc");
    EXPECT_TRUE(ft->callDoCommand(QStringLiteral("MOVELEFT:"))) << "selectors compare without case";
    EXPECT_EQ(caret(), std::make_tuple(0, 1));
    // An unknown selector answers false, unlike the ignored ones above.
    EXPECT_FALSE(ft->callDoCommand(QStringLiteral("transpose:")));
    // The caret is at offset 1, so the break falls between "a" and the tab; deleting backward from
    // the start of the new paragraph joins the two again.
    EXPECT_TRUE(ft->callDoCommand(QStringLiteral("insertNewline:")));
    EXPECT_EQ(texts(), QStringList({"a", "\tbc"}));
    EXPECT_TRUE(ft->callDoCommand(QStringLiteral("deleteBackward:")));
    EXPECT_EQ(text(), "a\tbc");
}

TEST_F(FormattedTextTextInputTest, TheHostMayTakeACommand)
{
    ft->setText(QStringLiteral("abc"));
    // Returning true claims the command. The Return key reaches this hook as "insertNewline:", and
    // the paragraph is not split.
    ft->OnDoCommand = [](const QString& c) { return c == QLatin1String("insertNewline:"); };
    ft->setInsertionPoint(0, 1, true);
    key(Qt::Key_Return);
    EXPECT_EQ(text(), "abc");
}

TEST_F(FormattedTextTextInputTest, FontsAtAFlatIndex)
{
    ft->setText(QStringLiteral("abcd"));
    // Courier covers offsets 2 to 4, so the text has two runs that meet at index 2.
    doc->changeFont(QStringLiteral("Courier"), doc->newInsertionOffset(0, 2), doc->newInsertionOffset(0, 4));
    EXPECT_EQ(ft->CallFontNameAtLocation(1), ft->DefaultFont);
    EXPECT_EQ(ft->CallFontNameAtLocation(2), "Courier") << "at the boundary: the run after it";
    EXPECT_EQ(ft->CallFontNameAtLocation(4), "") << "after the last character: no run";
    EXPECT_EQ(ft->callFontSizeAtLocation(4), 0);
}

} // namespace
