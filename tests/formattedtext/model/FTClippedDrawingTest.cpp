// A drawing clipped to part of the display (a caret's blink, a keystroke's
// rows) leaves there the pixels a whole drawing leaves, and draws only the
// lines whose ink can reach into it.
#include "FTDrawingSupport.h"

#include "formattedtext/model/FTInsertionPoint.h"
#include "formattedtext/model/FTParagraph.h"
#include "formattedtext/model/FTParagraphProxy.h"
#include "formattedtext/model/FTPicture.h"

#include <QImage>
#include <QRect>

#include <functional>
#include <set>

namespace {

const Color scribble = Color::RGB(0xFF, 0x00, 0xFF);

// Words that do not repeat from line to line, so that no line shows what
// another shows.
QString words(int paragraph, int count)
{
    static const QStringList pool = {QStringLiteral("ledger"), QStringLiteral("amount"), QStringLiteral("payee"),
                                     QStringLiteral("memo"),   QStringLiteral("deposit"), QStringLiteral("bank"),
                                     QStringLiteral("routing"), QStringLiteral("signature"), QStringLiteral("date"),
                                     QStringLiteral("account"), QStringLiteral("check"),   QStringLiteral("void")};
    QStringList out;
    for (int i = 0; i < count; ++i)
        out << pool[(paragraph * 7 + i * 5 + i / 12) % pool.size()] + QString::number(paragraph * 31 + i);
    return out.join(QLatin1Char(' '));
}

class CountingHost : public FTDrawingHost
{
public:
    void callDrawLine(FTParagraphProxy&, FTLine& line, Graphics&, bool, int, int, double, double, int, int, int,
                      bool, double) override
    {
        linesDrawn.insert(&line);
    }
    std::set<const FTLine*> linesDrawn;
};

} // namespace

class FTClippedDrawingTest : public FTModelTestWith<CountingHost>
{
public:
    // The letters of the table below make themselves through these.
    using FTModelTestWith<CountingHost>::doc;
    using FTModelTestWith<CountingHost>::host;

    // Paragraphs of three or four lines each, over two pages and more.
    void plainLetter(int paragraphs = 24)
    {
        QStringList text;
        for (int i = 0; i < paragraphs; ++i)
            text << words(i, 36 + i % 3 * 6);
        doc->deleteAll();
        doc->insertString(text.join(QLatin1Char('\r')), nullptr);
        doc->compose();
    }

    FTParagraph& paragraph(int index) { return *doc->getParagraph(index); }

    // Items of their own in a paragraph, in place of its text.
    void setRuns(int index, const std::vector<std::shared_ptr<FTObject>>& items)
    {
        FTParagraph& p = paragraph(index);
        p.clearItems(-1);
        for (const auto& item : items)
            p.addObject(item);
        p.makeDirty();
        doc->compose();
    }

    std::shared_ptr<FTStyleRun> run(const QString& text, double size, bool italic = false)
    {
        auto r = std::make_shared<FTStyleRun>(&host, text, true);
        r->setFontSize(int(size));
        if (italic)
            r->changeLook([](FTLook& l) { l.italic = true; });
        return r;
    }

    std::shared_ptr<FTPicture> picture(int w, int h)
    {
        QImage image(w, h, QImage::Format_ARGB32);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                image.setPixel(x, y, qRgb((x * 37) % 256, (y * 53) % 256, (x * y) % 256));
        return std::make_shared<FTPicture>(&host, image, true);
    }

    void drawWhole()
    {
        host.moved = true;
        doc->adjustClippingPage();
        Graphics& g = host.display.Graphics();
        g.SetForeColor(Color::RGB(0xA0, 0xAD, 0xCD));
        g.FillRect(0, 0, host.display.Width(), host.display.Height());
        doc->draw(0, host.yPosition, host.display.Height());
        // As the control does: once drawn, the display is drawn over itself.
        host.moved = false;
        doc->draw(0, host.yPosition, host.display.Height());
    }

    std::vector<FTDocument::SheetOnDisplay> sheets() const
    {
        return doc->visibleSheets(0, host.yPosition, host.display.Height());
    }

    // The caret's line and a pixel about it, where the display shows it.
    QRect caretRect()
    {
        FTParagraphProxyPtr proxy = doc->getInsertionPoint().getCurrentProxyParagraph();
        EXPECT_TRUE(proxy);
        EXPECT_GT(host.TIC_hCaret, 0);
        const int top = doc->sheetTop(proxy ? proxy->getPage() : 0, host.yPosition);
        return QRect(host.TIC_xCaret - 2, top + host.TIC_yCaret - 2, 5, host.TIC_hCaret + 4);
    }

    // Where a line of a paragraph lies on the display, from its last drawing.
    QRect lineRect(int paragraphIndex, int lineIndex)
    {
        FTLine* line = paragraph(paragraphIndex).getLine(lineIndex);
        FTParagraphProxyPtr slice = paragraph(paragraphIndex).getProxyItem(paragraph(paragraphIndex).getProxyItemCount() - 1);
        for (int p = 0; p < paragraph(paragraphIndex).getProxyItemCount(); ++p) {
            FTParagraphProxyPtr s = paragraph(paragraphIndex).getProxyItem(p);
            if (s->getLineStart() <= lineIndex && lineIndex <= s->getLineEnd())
                slice = s;
        }
        const int top = doc->sheetTop(slice->getPage(), host.yPosition);
        return QRect(0, top + line->getTop(), doc->sheetSize().width(), line->getBottom() - line->getTop());
    }

    // Scribbles over the rectangle where sheets show, draws it again clipped
    // and expects the display to be what the whole drawing left.
    void expectClippedAsWhole(const QRect& rect, const QString& what)
    {
        const QImage whole = host.display.ToImage().copy();
        Graphics& g = host.display.Graphics();
        g.SetForeColor(scribble);
        for (const FTDocument::SheetOnDisplay& s : sheets()) {
            const QRect part = rect.intersected(QRect(s.left, s.top, s.width, s.height));
            if (!part.isEmpty())
                g.FillRect(part.x(), part.y(), part.width(), part.height());
        }
        ASSERT_TRUE(doc->drawWithin(0, host.yPosition, host.display.Height(), rect)) << what.toStdString();
        const QImage clipped = host.display.ToImage();
        int differ = 0;
        QPoint first;
        for (int y = 0; y < whole.height(); ++y)
            for (int x = 0; x < whole.width(); ++x)
                if (whole.pixel(x, y) != clipped.pixel(x, y) && differ++ == 0)
                    first = QPoint(x, y);
        EXPECT_EQ(differ, 0) << what.toStdString() << ": first at " << first.x() << "," << first.y() << " in "
                             << rect.x() << "," << rect.y() << " " << rect.width() << "x" << rect.height();
    }
};

// A letter of the table: what it holds besides its plain paragraphs, and
// the paragraph whose boundary with the next one a rectangle crosses.
struct ClippedLetter
{
    const char* name;
    std::function<void(FTClippedDrawingTest&)> make;
    int straddled;
};

void PrintTo(const ClippedLetter& letter, std::ostream* out)
{
    *out << letter.name;
}

class FTClippedLetterTest : public FTClippedDrawingTest, public ::testing::WithParamInterface<ClippedLetter>
{
};

// Each letter is drawn whole, then rectangles of it clipped: the caret's,
// one across the boundary of two slices, and a few others.
TEST_P(FTClippedLetterTest, AClippedDrawingLeavesWhatAWholeDrawingLeaves)
{
    const ClippedLetter& letter = GetParam();
    host.focus = true;
    plainLetter();
    letter.make(*this);
    doc->getInsertionPoint().setCaretState(true);
    drawWhole();
    const QRect straddling =
        lineRect(letter.straddled, paragraph(letter.straddled).getLineCount() - 1).adjusted(40, 8, -200, 10);
    // Just under a baseline: in tight lines only the descenders reach there.
    const int baseline = lineRect(2, 1).top() - paragraph(2).getLine(1)->getTop() + paragraph(2).getLine(1)->getYPos();
    const QRect underBaseline(40, baseline + 2, 500, 3);
    std::vector<QRect> rects = {straddling,           underBaseline,          QRect(100, 200, 1, 1),
                                QRect(50, 333, 500, 7), QRect(300, 100, 250, 220)};
    if (!doc->isSelected())
        rects.push_back(caretRect());
    for (const QRect& rect : rects)
        expectClippedAsWhole(rect, QString::fromUtf8(letter.name));
}

INSTANTIATE_TEST_SUITE_P(
    Letters, FTClippedLetterTest,
    ::testing::Values(
        ClippedLetter{"PlainText", [](FTClippedDrawingTest& t) { t.doc->setInsertionPoint(3, 40, true); }, 2},
        // Italics at a line's end, and lines set closer than their glyphs.
        ClippedLetter{"ItalicOverhangAndTightLines",
                      [](FTClippedDrawingTest& t) {
                          t.setRuns(1, {t.run(words(1, 9), 12),
                                        t.run(QStringLiteral("ffjy ffjy ffjy ffjy ffjy ffjy ffjy ffjy"), 36, true),
                                        t.run(words(2, 20), 12)});
                          t.setRuns(2, {t.run(QString::fromUtf8("Tight g\u00c5jy lines ") + words(3, 12), 30)});
                          t.paragraph(2).setLineSpacing(0.5);
                          t.paragraph(2).makeDirty();
                          t.doc->compose();
                          t.doc->setInsertionPoint(1, 60, true);
                      },
                      1},
        // A shadow cast far below its text, over lines that are not its own.
        ClippedLetter{"ShadowCastFarBelow",
                      [](FTClippedDrawingTest& t) {
                          auto cast = t.run(words(1, 40), 12);
                          cast->ChangeShadow(true, Color::RGB(0x40, 0x40, 0xC0), 150, 3, 60, -90);
                          t.setRuns(1, {cast});
                          t.doc->setInsertionPoint(3, 10, true);
                      },
                      2},
        ClippedLetter{"SelectionAcrossSlices", [](FTClippedDrawingTest& t) { t.doc->selectSegment(1, 50, 3, 20); }, 2},
        // One picture in resize mode, with its border and handles.
        ClippedLetter{"Pictures",
                      [](FTClippedDrawingTest& t) {
                          auto tall = t.picture(90, 70);
                          auto resized = t.picture(120, 40);
                          t.setRuns(2, {t.run(words(4, 6), 12), tall, t.run(words(5, 30), 12), resized,
                                        t.run(words(6, 8), 12)});
                          t.doc->setResizePicture(resized.get(), &t.paragraph(2));
                      },
                      2},
        ClippedLetter{"ParagraphBandsAndMarginGuides",
                      [](FTClippedDrawingTest& t) {
                          t.host.ShowMarginGuides = true;
                          for (int i : {1, 2, 4}) {
                              t.paragraph(i).setBackgroundColor(Color::RGB(0xE0, 0xF0, 0xC0 + i * 8));
                              t.paragraph(i).makeDirty();
                          }
                          t.doc->compose();
                          t.doc->setInsertionPoint(2, 3, true);
                      },
                      1},
        ClippedLetter{"Zoom150",
                      [](FTClippedDrawingTest& t) {
                          t.host.setScale(1.5, false);
                          t.setRuns(1, {t.run(words(1, 9), 12),
                                        t.run(QStringLiteral("ffjy ffjy ffjy ffjy ffjy"), 24, true),
                                        t.run(words(2, 14), 12)});
                          t.doc->setInsertionPoint(2, 12, true);
                      },
                      1}),
    [](const ::testing::TestParamInfo<ClippedLetter>& info) { return std::string(info.param.name); });

// A caret on a page's first or last line, with the page's edge and the next
// sheet in view.
TEST_F(FTClippedDrawingTest, ACaretAtAPagesTopOrBottomLineIsDrawnAsAWholeDrawingDrawsIt)
{
    host.focus = true;
    plainLetter();
    ASSERT_GE(doc->getNumberOfPages(), 2);
    host.yPosition = -(doc->sheetSize().height() - 300);
    FTPage& second = *doc->getPage(1);
    FTParagraphProxyPtr top = second.getParagraph(0);
    FTParagraphProxyPtr bottom = doc->getPage(0)->getParagraph(doc->getPage(0)->getParagraphCount() - 1);
    struct Place
    {
        const char* name;
        FTParagraphProxyPtr slice;
        int line;
    };
    for (const Place& place : {Place{"top of page 2", top, top->getLineStart()},
                               Place{"bottom of page 1", bottom, bottom->getLineEnd()}}) {
        SCOPED_TRACE(place.name);
        FTParagraph& p = *place.slice->getParent();
        doc->setInsertionPoint(p.getAbsoluteIndex(), p.getLine(place.line)->getParagraphOffset() + 2, true);
        doc->getInsertionPoint().setCaretState(true);
        drawWhole();
        ASSERT_EQ(doc->getInsertionPoint().getCurrentProxyParagraph(), place.slice);
        expectClippedAsWhole(caretRect(), QString::fromLatin1(place.name));
        doc->getInsertionPoint().setCaretState(false);
        drawWhole();
        expectClippedAsWhole(caretRect(), QString::fromLatin1(place.name) + QStringLiteral(", the caret hidden"));
    }
}

// The caret's blink and a keystroke's rows lay out and draw the lines whose
// ink can reach into them, not the rest of the page.
TEST_F(FTClippedDrawingTest, AClippedDrawingDrawsOnlyTheLinesThatReachIntoIt)
{
    host.focus = true;
    plainLetter();
    doc->setInsertionPoint(6, 100, true);
    doc->getInsertionPoint().setCaretState(true);
    drawWhole();
    const QRect caret = caretRect();
    // Twice a line's height from its baseline, the most a 12-point line's
    // ink reaches.
    const int reach = 2 * 15 + 2;
    auto expectNear = [&](const QRect& rows, const char* what) {
        SCOPED_TRACE(what);
        EXPECT_FALSE(host.linesDrawn.empty());
        EXPECT_LE(host.linesDrawn.size(), 6u);
        for (int i = 0; i < doc->getParagraphCount(); ++i)
            for (int k = 0; k < paragraph(i).getLineCount(); ++k) {
                FTLine* line = paragraph(i).getLine(k);
                if (!host.linesDrawn.count(line))
                    continue;
                const QRect at = lineRect(i, k);
                EXPECT_LT(at.top() - reach, rows.bottom()) << i << ":" << k;
                EXPECT_GT(at.bottom() + reach, rows.top()) << i << ":" << k;
            }
    };
    host.linesDrawn.clear();
    doc->getInsertionPoint().setCaretState(false);
    ASSERT_TRUE(doc->drawWithin(0, host.yPosition, host.display.Height(), caret));
    expectNear(caret, "the caret's blink");

    // The rows of the caret's line, as a keystroke draws them.
    FTParagraph& typed = paragraph(6);
    int lineIndex = 0, inLine = 0;
    typed.findLine(0, 100, true, lineIndex, inLine);
    host.linesDrawn.clear();
    const std::optional<FTDocument::Rows> rows =
        doc->drawLines(typed, lineIndex, lineIndex, 0, host.yPosition, host.display.Height());
    ASSERT_TRUE(rows);
    expectNear(QRect(QPoint(rows->left, rows->top), QPoint(rows->right, rows->bottom)), "a keystroke's rows");
}

// A line laid out again since the display was drawn has no place recorded
// yet: a clipped drawing draws it wherever the clip lies, so that the hit
// tests and the caret find it where it stands.
TEST_F(FTClippedDrawingTest, ALineLaidOutAgainIsDrawnWhereverTheClipLies)
{
    plainLetter();
    drawWhole();
    FTLine* far = paragraph(5).getLine(1);
    const int top = far->getTop(), bottom = far->getBottom(), x = far->getXPos(), baseline = far->getYPos();
    ASSERT_GT(bottom, top);
    doc->markAllParagraphsDirty();
    doc->compose();
    far = paragraph(5).getLine(1);
    ASSERT_EQ(far->getBottom(), far->getTop()) << "a line laid out again has no place yet";
    host.linesDrawn.clear();
    ASSERT_TRUE(doc->drawWithin(0, host.yPosition, host.display.Height(), QRect(100, 80, 20, 10)));
    EXPECT_TRUE(host.linesDrawn.count(far));
    EXPECT_EQ(far->getTop(), top);
    EXPECT_EQ(far->getBottom(), bottom);
    EXPECT_EQ(far->getXPos(), x);
    EXPECT_EQ(far->getYPos(), baseline);
}
