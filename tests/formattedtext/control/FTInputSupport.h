#pragma once
// The fixture of the input tests: a shown window hosting the control with
// the keyboard focus, real key and mouse events sent to its widget, a clock
// the test moves by hand (double and triple clicks, the drag delay), and
// helpers that find where a character is drawn.
#include "FTControlSupport.h"

#include "formattedtext/control/FTUpdateTimer.h"
#include "formattedtext/model/FTLine.h"
#include "formattedtext/model/FTStyleRun.h"
#include "formattedtext/model/FTUndoManager.h"
#include "framework/Native.h"
#include "framework/core/Ticks.h"

#include <QFile>
#include <QMainWindow>
#include <QTest>

// The control with the input half's protected state open to the tests.
class FTInputProbe : public FTProbe
{
public:
    using FTProbe::FTProbe;
    using FormattedText::anchorType;
    using FormattedText::caretPointInControl;
    using FormattedText::clickCount;
    using FormattedText::inMouseDownEvent;
    using FormattedText::styleBinding;
    using FormattedText::undo;
    using FormattedText::updateTimer;
};

using FTInputWindow = FTHostWindowOf<FTInputProbe>;

// RTF of other programs with raw 8-bit text, "café 5€" in Windows-1252 and
// in UTF-8: the RTF names its character set, so it reads right only as the
// bytes it is.
inline const char* const EightBitLetters[] = {"cafe-windows-1252.rtf", "cafe-utf-8.rtf"};
inline QString RTFFixture(const char* name)
{
    return QStringLiteral(QM_FIXTURES_DIR "/rtf/") + QLatin1String(name);
}
inline QByteArray RTFFixtureBytes(const char* name)
{
    QFile file(RTFFixture(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class FTInputTest : public FTControlTest
{
protected:
    void SetUp() override
    {
        FTControlTest::SetUp();
        SetMicrosecondsSource([this] { return now; });
        window = open<FTInputWindow>([this](FTInputWindow& w) { configure(w); });
        ft = window->ft;
        window->Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Native::FrameWidget(*window)));
        ft->SetFocus();
        doc = ft->getDoc();
    }
    void TearDown() override
    {
        EXPECT_FALSE(app->log.join(QLatin1Char('\n')).contains(QLatin1String("Unhandled:"))) << app->log.join(QLatin1Char('\n')).toStdString();
        FTControlTest::TearDown();
        SetMicrosecondsSource({});
    }
    // Design values before the control opens.
    virtual void configure(FTInputWindow& w)
    {
        w.ft->AllowPictures = true;
        w.ft->LeftMargin = w.ft->RightMargin = w.ft->TopMargin = w.ft->BottomMargin = 1.0;
    }

    QWidget* widget() const { return Native::Widget(*ft); }
    void type(const QString& text) { QTest::keyClicks(widget(), text); }
    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) { QTest::keyClick(widget(), k, modifiers); }
    // The deferred redraw, at once.
    void settle()
    {
        ft->updateDraw();
        ft->update(true, true);
    }
    void advance(int ticks) { now += int64_t(ticks) * 1000000 / 60; }

    QStringList texts() const
    {
        QStringList out;
        for (int i = 0; i < doc->getParagraphCount(); ++i)
            out << doc->getParagraph(i)->getText(false);
        return out;
    }
    QString text() const { return texts().join(QLatin1Char('\r')); }
    // A paragraph's own tab stops, in inches (the document's defaults left out).
    std::vector<double> ownTabStops(int paragraph) const
    {
        std::vector<double> out;
        for (const auto& stop : doc->getParagraph(paragraph)->getTabStops())
            if (!stop->isDefault())
                out.push_back(stop->getTabStop());
        return out;
    }
    // A letter whose first line sets a tab stop at 3 inches for "Value";
    // the second line's words are plain text to paste.
    static constexpr const char* NameValueLetter =
        "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\pard\\tx4320 Name\\tab Value\\par\\pard plain word\\par}";
    std::tuple<int, int> caret() const
    {
        return {doc->getInsertionOffset().paragraph, doc->getInsertionOffset().offset};
    }
    std::vector<int> selection() const
    {
        if (!doc->isSelected())
            return {};
        FTInsertionOffset s, e;
        doc->getSelectionRange(s, e);
        return {s.paragraph, s.offset, e.paragraph, e.offset};
    }
    QString undoName() const { return ft->undo->getUndoName(); }

    // Where the character boundary at a position is drawn, in the control's
    // coordinates (halfway down its line).
    QPoint pointOf(int paragraph, int offset)
    {
        settle();
        FTParagraph* p = doc->getParagraph(paragraph);
        int line = 0, inLine = 0;
        p->findLine(0, offset, false, line, inLine);
        FTLine* l = p->getLine(line);
        const int shown = offset - (l->getParagraphOffset() - 1);
        const int x = l->getXPos() + int(l->getOffsetWidth(shown, ft->getDisplayScale()));
        const int y = (l->getTop() + l->getBottom()) / 2;
        return ft->caretPointInControl(x, y);
    }
    void click(const QPoint& at, Qt::KeyboardModifiers modifiers = Qt::NoModifier, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(widget(), button, modifiers, at);
    }
    void click(int paragraph, int offset, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        click(pointOf(paragraph, offset), modifiers);
    }
    void press(const QPoint& at) { QTest::mousePress(widget(), Qt::LeftButton, Qt::NoModifier, at); }
    void moveTo(const QPoint& at)
    {
        QMouseEvent move(QEvent::MouseMove, at, widget()->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(widget(), &move);
    }
    void release(const QPoint& at) { QTest::mouseRelease(widget(), Qt::LeftButton, Qt::NoModifier, at); }

    FTInputWindow* window = nullptr;
    FTInputProbe* ft = nullptr;
    FTDocument* doc = nullptr;
    int64_t now = 10'000'000;
};
