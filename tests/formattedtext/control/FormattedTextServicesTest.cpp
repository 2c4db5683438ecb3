// The control's services to its host: autocompletion and its list window,
// search and replace, live spelling.
#include "FTInputSupport.h"

#include "formattedtext/control/FTAutoCompleteWindow.h"
#include "formattedtext/control/FTSpellCheckWord.h"
#include "framework/ui/Listbox.h"

namespace {

class FormattedTextAutoCompleteTest : public FTInputTest
{
protected:
    void configure(FTInputWindow& w) override
    {
        FTInputTest::configure(w);
        w.ft->AutoComplete = true;
    }
    // The text with the caret at its end.
    void typed(const QString& content)
    {
        ft->setText(content);
        const int last = doc->getParagraphCount() - 1;
        ft->setInsertionPoint(last, doc->getParagraph(last)->getLength(), true);
    }
    std::vector<QString> options(const QString& content, QString* prefix = nullptr)
    {
        typed(content);
        QString p;
        std::vector<QString> found;
        ft->getAutoCompleteOptions(p, found);
        if (prefix)
            *prefix = p;
        return found;
    }
};

TEST_F(FormattedTextAutoCompleteTest, CompletionsOfThePrefixInTheCaseOfItsLastLetter)
{
    ft->setAutoCompleteOptions({QStringLiteral("banana"), QStringLiteral("apply"), QStringLiteral("apple")});
    QString prefix;
    EXPECT_EQ(options(QStringLiteral("an app"), &prefix), std::vector<QString>({"apple", "apply"}));
    EXPECT_EQ(prefix, "app");
    EXPECT_EQ(options(QStringLiteral("App")), std::vector<QString>({"apple", "apply"}));
    EXPECT_EQ(options(QStringLiteral("APP")), std::vector<QString>({"APPLE", "APPLY"}));
    EXPECT_TRUE(options(QStringLiteral("cherry")).empty());
    EXPECT_TRUE(options(QStringLiteral("app ")).empty()) << "a blank ends the prefix";
    EXPECT_EQ(options(QStringLiteral("x.ap")).size(), 0u) << "a full stop belongs to the prefix";
}

TEST_F(FormattedTextAutoCompleteTest, TabTypesTheOnlyCompletionOrATab)
{
    ft->setAutoCompleteOptions({QStringLiteral("apple"), QStringLiteral("apples"), QStringLiteral("banana")});
    typed(QStringLiteral("ban"));
    key(Qt::Key_Tab);
    EXPECT_EQ(text(), "banana");
    typed(QStringLiteral("apple"));
    key(Qt::Key_Tab);
    EXPECT_EQ(text(), "apples") << "the entry equal to the prefix is left out";
    typed(QStringLiteral("cherry"));
    key(Qt::Key_Tab);
    EXPECT_EQ(text(), "cherry\t");
    EXPECT_FALSE(ft->isAutoCompleteVisible());
}

TEST_F(FormattedTextAutoCompleteTest, SeveralCompletionsShowAListBesideTheCaret)
{
    ft->setAutoCompleteOptions({QStringLiteral("apple"), QStringLiteral("apply"), QStringLiteral("apricot")});
    typed(QStringLiteral("an ap"));
    key(Qt::Key_Tab);
    ASSERT_TRUE(ft->isAutoCompleteVisible());
    FTAutoCompleteWindow* list = ft->getAutoCompleteWindow();
    ASSERT_TRUE(list);
    settle();
    QTRY_VERIFY(list->Visible());
    EXPECT_EQ(list->lbOption()->ListCount(), 3);
    EXPECT_EQ(list->lbOption()->ListIndex(), 0);
    EXPECT_EQ(list->Width(), 150);
    QTest::keyClick(Native::Widget(*list->lbOption()), Qt::Key_Down);
    QTest::keyClick(Native::Widget(*list->lbOption()), Qt::Key_P);
    EXPECT_EQ(text(), "an app") << "other keys are typed in the control";
    ASSERT_TRUE(ft->isAutoCompleteVisible());
    EXPECT_EQ(ft->getAutoCompleteWindow()->lbOption()->ListCount(), 2) << "the list follows the prefix";
    QTest::keyClick(Native::Widget(*ft->getAutoCompleteWindow()->lbOption()), Qt::Key_Down);
    QTest::keyClick(Native::Widget(*ft->getAutoCompleteWindow()->lbOption()), Qt::Key_Return);
    EXPECT_EQ(text(), "an apply");
    EXPECT_FALSE(ft->isAutoCompleteVisible());
    Flush();
    key(Qt::Key_Space);
    type(QStringLiteral("ap"));
    key(Qt::Key_Tab);
    ASSERT_TRUE(ft->isAutoCompleteVisible());
    QTest::keyClick(Native::Widget(*ft->getAutoCompleteWindow()->lbOption()), Qt::Key_Escape);
    EXPECT_EQ(text(), "an apply ap") << "Escape inserts nothing";
    EXPECT_FALSE(ft->isAutoCompleteVisible());
    Flush();
}

class FormattedTextSearchTest : public FTInputTest
{
protected:
    void SetUp() override
    {
        FTInputTest::SetUp();
        ft->setText(QStringLiteral("a banana here\rno fruit\rend with Banana"));
    }
    std::vector<int> found(const QString& what, FTInsertionOffset start = {}, FTInsertionOffset end = {})
    {
        FTInsertionOffset s, e;
        if (!ft->search(what, start, end, s, e))
            return {};
        return {s.paragraph, s.offset, e.paragraph, e.offset};
    }
};

TEST_F(FormattedTextSearchTest, SearchFindsTheFirstOccurrenceInTheRange)
{
    EXPECT_EQ(found(QStringLiteral("BANANA")), std::vector<int>({0, 2, 0, 8})) << "without regard to case";
    EXPECT_EQ(found(QStringLiteral("banana"), doc->newInsertionOffset(0, 3)), std::vector<int>({2, 9, 2, 15}))
        << "also as the document's last text";
    EXPECT_TRUE(found(QStringLiteral("banana"), doc->newInsertionOffset(0, 3), doc->newInsertionOffset(2, 12)).empty())
        << "a range ending inside the occurrence";
    EXPECT_TRUE(found(QStringLiteral("here\rno")).empty()) << "never across a paragraph end";
    EXPECT_TRUE(found(QStringLiteral("a"), doc->newInsertionOffset(1, 2), doc->newInsertionOffset(1, 2)).empty());
    FTInsertionOffset s = doc->newInsertionOffset(0, 0), e = s;
    EXPECT_FALSE(ft->search(QStringLiteral("zebra"), {}, {}, s, e));
    EXPECT_FALSE(s.isSet());
}

TEST_F(FormattedTextSearchTest, ReplaceAllSkipsItsOwnReplacementsAndUndoesInOneStep)
{
    ft->setText(QStringLiteral("banana\rbanana"));
    ft->replaceAll(QStringLiteral("a"), QStringLiteral("aa"), {}, doc->newInsertionOffset(0, 6));
    EXPECT_EQ(texts(), QStringList({"baanaanaa", "banana"}));
    EXPECT_EQ(undoName(), "Replace All");
    ft->replaceAll(QStringLiteral("N"), QString(), doc->newInsertionOffset(1, 0), {});
    EXPECT_EQ(texts(), QStringList({"baanaanaa", "baaa"})) << "an empty replacement removes";
    ft->editUndoAction();
    ft->editUndoAction();
    EXPECT_EQ(texts(), QStringList({"banana", "banana"}));
}

TEST_F(FormattedTextSearchTest, EmptyingTheDocumentEmptiesItsHistory)
{
    type(QStringLiteral("x"));
    ASSERT_TRUE(ft->undo->isUndoable());
    ft->deleteAll();
    EXPECT_EQ(text(), "");
    EXPECT_FALSE(ft->undo->isUndoable());
}

class FormattedTextSpellingTest : public FTInputTest
{
protected:
    void configure(FTInputWindow& w) override
    {
        FTInputTest::configure(w);
        w.ft->SpellCheckWhileTyping = true;
        w.ft->OnSpellCheckWord = [this](const QString& word) {
            words << word;
            return word == QLatin1String("teh");
        };
        // The paragraph check agrees with the word check.
        w.ft->OnSpellCheckParagraph = [this](const QString& text) {
            paragraphs << text;
            std::vector<FTSpellCheckWord> found = marks;
            for (int at = text.indexOf(QLatin1String("teh")); at >= 0; at = text.indexOf(QLatin1String("teh"), at + 1))
                found.emplace_back(at + 1, at + 3);
            return found;
        };
    }
    QStringList words;
    QStringList paragraphs;
    std::vector<FTSpellCheckWord> marks;
};

TEST_F(FormattedTextSpellingTest, LeavingAWordChecksIt)
{
    type(QStringLiteral("teh "));
    EXPECT_EQ(words, QStringList({"teh"}));
    settle();
    const FTParagraph& p = *doc->getParagraph(0);
    EXPECT_TRUE(static_cast<FTStyleRun&>(*p.getItem(0)).misspelled);
    EXPECT_EQ(p.getItem(0)->getText(false), "teh");
    type(QStringLiteral("the "));
    EXPECT_EQ(words, QStringList({"teh", "the"}));
    words.clear();
    ft->setText(QStringLiteral("word"));
    ft->setInsertionPoint(0, 1, true);
    key(Qt::Key_Right);
    EXPECT_TRUE(words.isEmpty()) << "inside one word";
}

TEST_F(FormattedTextSpellingTest, TheHostsMarksAreDrawnAndCleared)
{
    marks = {FTSpellCheckWord(9, 12)};
    ft->setText(QStringLiteral("this is wrng text"));
    ft->checkSpelling(false);
    EXPECT_TRUE(paragraphs.contains(QStringLiteral("this is wrng text")));
    settle();
    FTParagraph* p = doc->getParagraph(0);
    ASSERT_EQ(p->getItemCount(), 3);
    EXPECT_TRUE(static_cast<FTStyleRun&>(*p->getItem(1)).misspelled);
    EXPECT_EQ(p->getItem(1)->getText(false), "wrng");
    ft->clearMisspelledIndicators();
    EXPECT_EQ(doc->getParagraph(0)->getItemCount(), 1);
}

} // namespace
