// The control's open and close sequences, its events to the host, its
// defaults and the queries it answers about itself.
#include "FTControlSupport.h"

#include "formattedtext/control/FTEditField.h"
#include "formattedtext/control/FTSpellCheckWord.h"
#include "formattedtext/model/FTDocument.h"

namespace {

using FormattedTextLifecycleTest = FTControlTest;

TEST_F(FormattedTextLifecycleTest, AControlWithoutDesignValuesOpensOnAnEmptyLetterPage)
{
    auto* w = open();
    FormattedText& ft = *w->ft;
    ASSERT_TRUE(ft.getDoc());
    EXPECT_TRUE(ft.isInitialized());
    EXPECT_TRUE(ft.isPageViewMode());
    EXPECT_EQ(ft.getDoc()->getPageWidth(), 8.5);
    EXPECT_EQ(ft.getDoc()->getPageHeight(), 11.0);
    EXPECT_EQ(ft.getDoc()->getLeftMargin(), 0.0);
    EXPECT_EQ(ft.getDoc()->getBottomMargin(), 0.0);
    EXPECT_EQ(ft.getDoc()->getParagraphCount(), 1);
    EXPECT_EQ(ft.getDoc()->getDefaultTabStops().front()->getTabStop(), 0.5);
    EXPECT_EQ(ft.getTripleClickTime(), 2 * FTUtilities::getDoubleClickTime());
    EXPECT_EQ(w->log, (QStringList{"GetHorizontalScrollbar", "GetVerticalScrollbar", "Open"}));
    EXPECT_EQ(w->hScroll->getTarget(), &ft);
    EXPECT_EQ(w->vScroll->Parent(), &ft);
    EXPECT_TRUE(w->vScroll->LockBottom);
    EXPECT_FALSE(w->vScroll->LockLeft);
}

TEST_F(FormattedTextLifecycleTest, AHostSuppliedDocumentIsUsedEmptied)
{
    std::shared_ptr<FTDocument> supplied;
    int paragraphsAtOpen = 0;
    auto* w = open<FTHostWindow>([&](FTHostWindow& h) {
        h.ft->OnNewDocument = [&, &ft = *h.ft] {
            supplied = std::make_shared<FTDocument>(&ft, ft.BackgroundColor);
            supplied->insertString(QStringLiteral("old\rtext"), nullptr);
            return supplied;
        };
        h.ft->OnOpen = [&, &ft = *h.ft] { paragraphsAtOpen = ft.getDoc()->getParagraphCount(); };
    });
    EXPECT_EQ(w->ft->getDoc(), supplied.get());
    EXPECT_EQ(paragraphsAtOpen, 1);
}

TEST_F(FormattedTextLifecycleTest, TheHostReadsTheDocumentAtCloseAndNothingIsLeftAfter)
{
    auto* w = open();
    setLines(*w->ft, 2, QStringLiteral("kept"));
    QString atClose;
    w->ft->OnClose = [&] { atClose = w->ft->getDoc()->getParagraph(1)->getText(false); };
    w->ft->Event_Close();
    EXPECT_EQ(atClose, "kept");
    EXPECT_EQ(w->ft->getDoc(), nullptr);
    EXPECT_EQ(w->ft->getDisplayPicture(), nullptr);

    // A control that never opened closes without a Close event.
    auto* unopened = new FTHostWindow();
    bool closed = false;
    unopened->ft->OnClose = [&] { closed = true; };
    unopened->ft->Event_Close();
    EXPECT_FALSE(closed);
}

using EditFieldWindow = FTHostWindowOf<FTEditField>;

TEST_F(FormattedTextLifecycleTest, AnEditFieldOpensInEditViewWithoutMarksOrHorizontalScrollbar)
{
    auto* w = open<EditFieldWindow>([](EditFieldWindow& h) {
        h.ft->Mode = 0;
        h.ft->ShowPilcrows = true;
    });
    FormattedText& ft = *w->ft;
    EXPECT_TRUE(ft.isEditViewMode());
    EXPECT_FALSE(ft.ShowPilcrows);
    EXPECT_EQ(ft.getDoc()->getLeftMargin(), 0.06);
    EXPECT_EQ(ft.getDoc()->getTopMargin(), 0.06);
    EXPECT_EQ(ft.getHScrollbar(), nullptr);
    EXPECT_EQ(ft.getVScrollbar(), w->vScroll);
    EXPECT_EQ(w->log, (QStringList{"GetVerticalScrollbar", "Open"}));
}

TEST_F(FormattedTextLifecycleTest, EventsWithoutHandlersAnswerNo)
{
    auto* bare = open<FTHostWindow>(
        [](FTHostWindow& h) {
            h.ft->OnGetHorizontalScrollbar = nullptr;
            h.ft->OnGetVerticalScrollbar = nullptr;
        },
        false);
    FormattedText& ft = *bare->ft;
    EXPECT_EQ(ft.getHScrollbar(), nullptr);
    EXPECT_EQ(ft.callDefaultParagraphStyle(), nullptr);
    EXPECT_EQ(ft.callNewPage(), nullptr);
    EXPECT_TRUE(ft.callSpellCheckParagraphEvent(QStringLiteral("wrod")).empty());
    EXPECT_EQ(ft.callXmlEncodeTag(ft.getDoc()), QString());
    EXPECT_FALSE(ft.checkPicture(nullptr));
    setLines(ft, 1, QStringLiteral("wrod"));
    EXPECT_EQ(ft.getDoc()->getParagraphCount(), 1);
}

TEST_F(FormattedTextLifecycleTest, ASpellCheckerMarksTheWordsItNames)
{
    auto* w = open();
    FormattedText& ft = *w->ft;
    ft.OnSpellCheckParagraph = [](const QString&) { return std::vector<FTSpellCheckWord>{{1, 4}}; };
    std::vector<std::pair<int, int>> ranges = ft.callSpellCheckParagraph(QStringLiteral("wrod ok"));
    EXPECT_EQ(ranges, (std::vector<std::pair<int, int>>{{1, 4}})) << "from position 1, four characters";
}

TEST_F(FormattedTextLifecycleTest, TagsTravelBase64EncodedOnlyWhenTheHostHandlesThem)
{
    auto* w = open();
    FormattedText& ft = *w->ft;
    QString decoded;
    ft.callXmlDecodeTag(QStringLiteral("aGVsbG8="), ft.getDoc());
    EXPECT_TRUE(decoded.isEmpty());
    ft.OnXmlDecodeTag = [&](const QString& text, FTBase&) { decoded = text; };
    ft.callXmlDecodeTag(QString(), ft.getDoc());
    EXPECT_TRUE(decoded.isEmpty()) << "an empty tag raises nothing";
    ft.callXmlDecodeTag(QStringLiteral("aGVsbG8="), ft.getDoc());
    EXPECT_EQ(decoded, "hello");
}

TEST_F(FormattedTextLifecycleTest, DefaultTextAttributesAreFiltered)
{
    auto* w = open();
    FormattedText& ft = *w->ft;
    struct Case
    {
        QString in, out;
    };
    for (const Case& c : {Case{" Times ", "Times"}, Case{"", "Arial"}, Case{"System", "Arial"},
                          Case{"system", "Arial"}, Case{"SmallSystem", "Arial"}, Case{"Courier", "Courier"}})
        EXPECT_EQ(FormattedText::checkFontName(c.in), c.out) << c.in.toStdString();
    ft.SetDefaultFont(QStringLiteral("System"));
    EXPECT_EQ(ft.DefaultFont, "Arial");
    for (int size : {0, -3}) {
        ft.SetDefaultFontSize(size);
        EXPECT_EQ(ft.DefaultFontSize, 12);
    }
    ft.SetDefaultFontSize(1);
    EXPECT_EQ(ft.DefaultFontSize, 1);
    for (double stop : {0.0, -1.0}) {
        ft.SetDefaultTabStop(stop);
        EXPECT_EQ(ft.DefaultTabStop, 0.5);
    }
    ft.SetDefaultTabStop(0.25);
    const auto& stops = ft.getDoc()->getDefaultTabStops();
    EXPECT_EQ(stops[0]->getTabStop(), 0.25);
    EXPECT_EQ(stops[1]->getTabStop(), 0.5);
    EXPECT_EQ(stops[2]->getTabStop(), 0.75);
}

TEST_F(FormattedTextLifecycleTest, QueriesAboutTheControl)
{
    auto* w = open();
    FormattedText& ft = *w->ft;
    ft.setText(QStringLiteral("one two  three\r"));
    EXPECT_EQ(ft.getWordCount(), 3);
    ft.setText(QStringLiteral("can't ...\r--"));
    EXPECT_EQ(ft.getWordCount(), 1);
    const QString report = ft.getOptimizationData();
    EXPECT_TRUE(report.startsWith(QStringLiteral("Key strokes = 0 Total time = 0.000000000 Average Time = ")));
    EXPECT_TRUE(report.contains(QStringLiteral("Updates = 0 Total time = 0.000000000 Average Time = ")));

    FTHostWindow* other = open();
    auto copy = ft.clone(*other->ft);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->getParagraphCount(), 2);
    EXPECT_EQ(copy->getParagraph(0)->getText(false), "can't ...");
    EXPECT_EQ(other->ft->getDoc()->getParagraphCount(), 1) << "the target's own document is untouched";
}

} // namespace
