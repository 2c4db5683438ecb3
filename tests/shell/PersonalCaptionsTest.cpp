// What the user sets on the personal check's captions and signature line
// is what prints: each is one element, reached where it shows, and a
// layout stored while the check carried a second copy under each brings
// the settings made on the copy the user reached.
#include "PrintWorkflowTestSupport.h"

#include "app/Messages.h"
#include "checkface/MovableLabel.h"
#include "checkface/MovingLine.h"
#include "framework/app/MenuItem.h"

namespace {

class PersonalCaptionsTest : public PrintWorkflowTest
{
protected:
    CCPersCheck* StartPersonal(const QList<QPair<QString, QString>>& prefs = {})
    {
        QList<QPair<QString, QString>> all{{"Personal", "True"}};
        all += prefs;
        WindowLayoutEditor* main = StartMain(all);
        main_ = main;
        CCPersCheck* personal = main ? main->CCPersonalCheck : nullptr;
        EXPECT_NE(personal, nullptr);
        if (personal) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return personal->Visible(); }, 3000));
        }
        return personal;
    }
    // The element the user right-clicks at the middle of `shown`: the one
    // on top there, once the text blocks' previews over it have painted
    // (where they are empty, they let presses through).
    static RectControl* OnTopAt(CCPersCheck& face, const RectControl& shown)
    {
        QWidget* content = Native::ContentWidget(face);
        const QPoint middle(shown.Left() + shown.Width() / 2, shown.Top() + shown.Height() / 2);
        const auto reached = [&] { return RectControl::FromWidget(content->childAt(middle)); };
        EXPECT_TRUE(QTest::qWaitFor([&] { return reached() && reached()->Name() != QLatin1String("ShowMe"); }, 3000));
        return reached();
    }
    static void DoNotPrint(RectControl& element)
    {
        MenuItem item(Messages::WillNotPrint());
        element.Event_ContextualMenuAction(&item);
    }
    // The words of the printed check right of the stub that read `text`.
    QList<PdfText::Word> OnTheCheckBody(const QString& text) const
    {
        QList<PdfText::Word> found;
        const double stubEdge = 259 * 2.78 * 72 / 300;
        for (const PdfText::Word& w : Find(Words(), text))
            if (w.xMin > stubEdge)
                found << w;
        return found;
    }

    WindowLayoutEditor* main_ = nullptr;
};

TEST_F(PersonalCaptionsTest, CaptionsSetToDoNotPrintWhereTheyShowAreNotOnThePaper)
{
    CCPersCheck* personal = StartPersonal();
    ASSERT_NE(personal, nullptr);
    Fill(*personal, QStringLiteral("Oak Hall"), QStringLiteral("12.00"), QStringLiteral("101"));
    ClickPrint(main_);
    ASSERT_EQ(pdf->Files().size(), 1);
    ASSERT_EQ(OnTheCheckBody(QStringLiteral("To:")).size(), 1) << "printed while it prints";
    ASSERT_EQ(OnTheCheckBody(QStringLiteral("For:")).size(), 1);

    for (RectControl* caption : {static_cast<RectControl*>(personal->LblPayTo), static_cast<RectControl*>(personal->LblFor),
                                 static_cast<RectControl*>(personal->MovLineSignature)}) {
        RectControl* reached = OnTopAt(*personal, *caption);
        ASSERT_NE(reached, nullptr) << caption->Name().toStdString();
        DoNotPrint(*reached);
    }
    EXPECT_TRUE(personal->LblPayTo->Invisible());
    EXPECT_TRUE(personal->LblFor->Invisible());
    EXPECT_TRUE(personal->MovLineSignature->Invisible);
    Fill(*personal, QStringLiteral("Oak Hall"), QStringLiteral("12.00"), QStringLiteral("102"));
    UsePdf(300);
    ClickPrint(main_);
    ASSERT_EQ(pdf->Files().size(), 1);
    EXPECT_TRUE(OnTheCheckBody(QStringLiteral("To:")).isEmpty());
    EXPECT_TRUE(OnTheCheckBody(QStringLiteral("For:")).isEmpty());
    EXPECT_EQ(Find(Words(), QStringLiteral("Oak")).size(), 2) << "the check and its stub printed";
}

// The second copies lay exactly over the captions and the line, so what the
// user set went to them: it now belongs to the one element each.
TEST_F(PersonalCaptionsTest, ALayoutStoredWithTheSecondCopiesGivesTheirSettingsToTheElements)
{
    const QString tab = QStringLiteral("\t");
    const auto key = [&](const char* element, const char* entry) {
        return QStringLiteral("CCPersCheck\t") + QLatin1String(element) + tab + QLatin1String(entry);
    };
    CCPersCheck* personal = StartPersonal({
        {key("LblPayTo", "invisible"), "False"},
        {key("LblPayTo1", "invisible"), "True"},
        {key("LblPayTo1", "left"), "300"},
        {key("LblFor1", "LblFor1.TextSize"), "20"},
        {key("LblFor1", "LblFor1.Bold"), "True"},
        {key("MovLineSignature1", "invisible"), "True"},
    });
    ASSERT_NE(personal, nullptr);
    EXPECT_TRUE(personal->LblPayTo->Invisible());
    EXPECT_EQ(personal->LblPayTo->Left(), 300);
    EXPECT_EQ(personal->LblFor->TextSize(), 20);
    EXPECT_TRUE(personal->LblFor->Bold());
    EXPECT_TRUE(personal->MovLineSignature->Invisible);
    const Dictionary& prefs = *ModuleGlobals::Prefs;
    EXPECT_EQ(prefs.Lookup(key("LblPayTo", "invisible"), QString()), "True");
    EXPECT_EQ(prefs.Lookup(key("LblFor", "LblFor.TextSize"), QString()), "20");
    for (const QString& k : prefs.Keys())
        EXPECT_FALSE(k.contains(QStringLiteral("LblPayTo1")) || k.contains(QStringLiteral("LblFor1"))
                     || k.contains(QStringLiteral("MovLineSignature1")))
            << k.toStdString();
}

} // namespace
