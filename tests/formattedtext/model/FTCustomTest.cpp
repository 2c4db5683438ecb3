// Custom inline items: the events a host's item receives and the forms it
// may write itself.
#include "framework/Native.h"
#include "FTTestSupport.h"

#include "formattedtext/model/FTCustom.h"
#include "rtf/RTFWriter.h"
#include "framework/core/ExceptionGuard.h"
#include "framework/core/Ticks.h"
#include "framework/core/XmlDocument.h"
#include "framework/core/XmlElement.h"
#include "framework/core/XmlWriter.h"
#include "framework/gfx/Graphics.h"
#include "framework/gfx/Picture.h"

#include <QTest>

namespace {

// A host's item: paints itself red, keeps a log of its events.
class LoggingItem : public FTCustom
{
public:
    using FTCustom::FTCustom;

    void Open() override { log << "Open"; }
    void Paint(Graphics& g, bool printing, double scale) override
    {
        // The bool prints as 0 or 1 and a whole double without a fraction, so a screen paint at
        // scale 1.0 logs "Paint 0 1" and a print at 2.0 logs "Paint 1 2". The tests compare these
        // strings exactly.
        log << QStringLiteral("Paint %1 %2").arg(printing).arg(scale);
        g.SetForeColor(Color::RGB(200, 0, 0));
        g.FillRect(0, 0, g.Width(), g.Height());
    }
    // The answer is the period of the idle timer, and 0 means no timer. The call itself is not
    // logged, so it never shows up in the expected event lists.
    int GotFocus() override { return focusPeriod; }
    int Idle() override
    {
        log << "Idle";
        // The entry is logged before the throw, so a failing call still leaves its "Idle" behind.
        if (idleFails)
            throw OutOfBoundsException("idle");
        return idlePeriod;
    }
    void LostFocus() override { log << "LostFocus"; }
    void MouseDown(int x, int y) override { log << QStringLiteral("MouseDown %1 %2").arg(x).arg(y); }
    void MouseEnter() override { log << "MouseEnter"; }
    void MouseExit() override { log << "MouseExit"; }
    void MouseMove(int x, int y) override { log << QStringLiteral("MouseMove %1 %2").arg(x).arg(y); }
    // Answering null makes getXML fall back to the picture's own FTPicture element.
    std::shared_ptr<XmlElement> SaveXML(XmlDocument& document) override
    {
        return ownForms ? document.CreateElement(QStringLiteral("Gauge")) : nullptr;
    }
    // The answer tells getRTF whether the item has been written. On false nothing has gone to the
    // writer, and the item is written as a picture instead.
    bool SaveRTF(RTFWriter& writer) override
    {
        if (ownForms) {
            writer.startGroup();
            writer.setText(QStringLiteral("[gauge]"));
            writer.endGroup();
        }
        return ownForms;
    }

    QStringList log;
    int focusPeriod = 0;
    int idlePeriod = 0;
    bool ownForms = false;
    bool idleFails = false;
};

// A host in page view whose pages stand 1000 display pixels apart.
class PagedHost : public FTStandardHost
{
public:
    // Display y 1290 becomes page 1 at y 290, while x passes through unchanged. Two points 1000
    // apart in y therefore differ in nothing but their page.
    void convertDisplayToPageCoordinates(int x, int y, int& page, int& pageX, int& pageY) const override
    {
        page = y / 1000;
        pageX = x;
        pageY = y % 1000;
    }
    void callObjectDoubleClick(FTCustom&) override { ++doubleClicks; }
    int doubleClicks = 0;
};

class FTCustomTest : public FTModelTestWith<PagedHost>
{
protected:
    // A clock set by a test may refer to locals of its body, so it is removed before the next test
    // can read it.
    void TearDown() override
    {
        SetMicrosecondsSource(nullptr);
        FTModelTestWith<PagedHost>::TearDown();
    }

    std::shared_ptr<LoggingItem> item(int w = 40, int h = 20)
    {
        auto made = FTCustom::make<LoggingItem>(&host, w, h, true);
        // With the default 40 by 20 size the item covers x 100 to 140 and y 280 to 300 on page 0.
        // The mouse coordinates in the tests below are all chosen against this box.
        made->setLastDrawnCoordinates(0, 100, 300); // drawn with its bottom at y 300
        return made;
    }
};

} // namespace

TEST_F(FTCustomTest, AMadeItemIsOpenedAndPaintedOnce)
{
    auto custom = item();
    // Virtual calls made in a base constructor do not reach an override, so these entries also
    // show that make() opens and paints the item once it is fully constructed.
    EXPECT_EQ(custom->log, (QStringList{"Open", "Paint 0 1"}));
    EXPECT_EQ(QColor(custom->getOriginalPicture().pixel(5, 5)), QColor(200, 0, 0));

    // Printed, it paints a picture of the printed size with the print scale.
    custom->log.clear();
    Picture page(200, 200);
    custom->drawForeground(page.Graphics(), 0, 10, 100, 0, 200, 0, 0, true, 2.0);
    EXPECT_EQ(custom->log, QStringList{"Paint 1 2"});
    // The item is drawn with its left edge at x 10 and its bottom at y 100, so this pixel lies 5
    // in from the left and 5 above the bottom.
    EXPECT_EQ(QColor(Native::Image(page).pixel(15, 95)), QColor(200, 0, 0));
}

TEST_F(FTCustomTest, ADoubleClickCountsFromTheLastSingleClick)
{
    int64_t now = 1'000'000'000;
    SetMicrosecondsSource([&] { return now; });
    const int64_t tick = 1'000'000 / 60;
    auto custom = item();
    const int interval = FTUtilities::getDoubleClickTime();
    // The third click comes 20 ticks after the first and must still fall within the interval for
    // the table to hold.
    ASSERT_GT(interval, 20);
    struct Click { int ticksLater; int doubleClicks; };
    // The clicks at 10 and 20 ticks both count as double, since both are measured from the first.
    // The fourth comes 20 + interval ticks after it, so it is single and becomes the new starting
    // point; the last, one tick short of the interval, is double again.
    const Click clicks[] = {{0, 0}, {10, 1}, {10, 2}, {interval, 2}, {interval - 1, 3}};
    for (const Click& c : clicks) {
        now += c.ticksLater * tick;
        custom->callMouseDown(110, 295);
        EXPECT_EQ(host.doubleClicks, c.doubleClicks) << c.ticksLater;
    }
    // Entries 0 and 1 are Open and Paint from make(). The item's top is 300 - 20 = 280, so display
    // (110, 295) is local (10, 15).
    EXPECT_EQ(custom->log.at(2), QStringLiteral("MouseDown 10 15")); // local: from the top-left corner
}

TEST_F(FTCustomTest, TheMouseEntersMovesAndLeavesOnTheItemsPage)
{
    auto custom = item();
    custom->log.clear();
    custom->callMouseMovement(90, 290); // left of the picture
    custom->callMouseMovement(140, 290); // on its right edge
    custom->callMouseMovement(141, 290);
    // Moves are reported outside the item too, with negative or oversized local coordinates. Local
    // x 40 still counts as inside a 40-wide item, and Enter and Exit come before the move that
    // caused them.
    EXPECT_EQ(custom->log, (QStringList{"MouseMove -10 10", "MouseEnter", "MouseMove 40 10", "MouseExit",
                                        "MouseMove 41 10"}));
    custom->callMouseMovement(120, 290);
    custom->log.clear();
    // On its own page this point would be y 290, inside the item, so the page alone decides. The
    // item is not even told that the mouse has left.
    custom->callMouseMovement(120, 1290); // another page: nothing at all
    EXPECT_TRUE(custom->log.isEmpty());
    EXPECT_TRUE(custom->isMouseInsideControl());
}

TEST_F(FTCustomTest, TheIdleTimerRunsWhileTheItemHasTheFocus)
{
    auto custom = item();
    custom->setResizeMode(true);
    EXPECT_EQ(custom->getIdleTimer(), nullptr); // GotFocus answered 0
    custom->setResizeMode(false);

    custom->focusPeriod = 250;
    // Entering resize mode is what gives the item the focus; GotFocus is asked anew each time, so
    // the changed period takes effect here.
    custom->setResizeMode(true);
    ASSERT_NE(custom->getIdleTimer(), nullptr);
    EXPECT_TRUE(custom->getIdleTimer()->isRunning());
    EXPECT_EQ(custom->getIdleTimer()->period(), 250);
    custom->getIdleTimer()->fire(); // Idle answers 0: the period stays
    EXPECT_EQ(custom->getIdleTimer()->period(), 250);
    custom->idlePeriod = 100;
    custom->getIdleTimer()->fire();
    EXPECT_EQ(custom->getIdleTimer()->period(), 100);
    custom->setResizeMode(false);
    EXPECT_EQ(custom->getIdleTimer(), nullptr);
    EXPECT_EQ(custom->log.back(), QStringLiteral("LostFocus"));
    EXPECT_FALSE(custom->isMouseInsideControl());
}

TEST_F(FTCustomTest, AnExceptionInTheIdleHandlerReachesTheApplicationsHandler)
{
    QString reported;
    ExceptionGuard::SetHandler([&](const RuntimeException& e) {
        reported = e.Message;
        return true;
    });
    auto custom = item();
    custom->focusPeriod = 1;
    custom->idleFails = true;
    custom->setResizeMode(true);
    // The real timer needs a running event loop, which qWaitFor provides. It returns as soon as
    // the message arrives and gives up after two seconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !reported.isEmpty(); }, 2000));
    custom->setResizeMode(false);
    // The handler refers to a local string, so it has to go before the test returns. The checks
    // above are EXPECTs, which do not return early and skip this.
    ExceptionGuard::SetHandler(nullptr);
    EXPECT_EQ(reported, QStringLiteral("idle"));
}

TEST_F(FTCustomTest, AnItemMayWriteItsOwnForms)
{
    auto custom = item();
    custom->changeBackgroundColor(Color::RGB(1, 2, 3));
    for (bool own : {false, true}) {
        custom->ownForms = own;
        XmlWriter written;
        written.StartElement(QStringLiteral("p"));
        custom->getXML(written);
        written.EndElement();
        const auto root = XmlDocument::LoadXml(written.Text())->DocumentElement();
        // Exactly one child means that the item's own element replaces FTPicture instead of being
        // added beside it.
        ASSERT_EQ(root->ChildCount(), 1);
        auto element = std::static_pointer_cast<XmlElement>(root->Child(0));
        EXPECT_EQ(element->Name(), own ? QStringLiteral("Gauge") : QStringLiteral("FTPicture"));
        EXPECT_FALSE(element->GetAttribute(QStringLiteral("bc")).isEmpty()); // the item attributes either way

        RTFWriter writer;
        writer.newParagraph();
        custom->getRTF(writer);
        const QByteArray rtf = writer.getRTF();
        EXPECT_EQ(rtf.contains("\\pict"), !own);
        EXPECT_EQ(rtf.contains("[gauge]"), own);
    }
}
