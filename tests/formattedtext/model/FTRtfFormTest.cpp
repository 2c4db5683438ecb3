#include "FTRichDocument.h"
#include "FTTestSupport.h"

#include "rtf/RTFUtilities.h"
#include "framework/core/RuntimeException.h"

#include <QBuffer>
#include <QFile>
#include <QImage>

class FTRtfFormTest : public FTModelTest
{
protected:
    static QByteArray rtf(const QByteArray& body)
    {
        return "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0 Helvetica;}{\\f1 Times;}}"
               "{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}"
               + body + "}";
    }

    // The look of every item of a document, as RTF carries it.
    static QStringList summary(FTDocument& d)
    {
        QStringList out;
        for (int i = 0; i < d.getParagraphCount(); ++i) {
            FTParagraph& p = *d.getParagraph(i);
            p.optimizeParagraph();
            QStringList stops;
            for (const auto& stop : p.getTabStops())
                if (!stop->isDefault())
                    stops << QString::number(stop->getTabStop());
            out << QStringLiteral("P a=%1 sb=%2 sa=%3 ls=%4 li=%5 ri=%6 fi=%7 bg=%8 pb=%9 tx=%10")
                       .arg(p.getAlignment())
                       .arg(p.getBeforeParagraphSpace())
                       .arg(p.getAfterParagraphSpace())
                       .arg(p.getLineSpacing())
                       .arg(p.getLeftMargin())
                       .arg(p.getRightMargin())
                       .arg(p.getFirstIndent())
                       .arg(FTUtilities::colorToString(p.getBackgroundColor()))
                       .arg(p.getPageBreak())
                       .arg(stops.join(','));
            for (int k = 0; k < p.getItemCount(); ++k) {
                auto item = p.getItem(k);
                // An empty run beside a tab shows nothing (but in an empty paragraph).
                if (item->kind() == FTObject::Kind::StyleRun && item->getLength() == 0 && p.getLength() > 0)
                    continue;
                if (item->kind() == FTObject::Kind::Tab) {
                    out << QStringLiteral("  tab");
                } else if (item->kind() == FTObject::Kind::Picture) {
                    auto& picture = static_cast<FTPicture&>(*item);
                    out << QStringLiteral("  picture %1x%2 shown %3x%4")
                               .arg(picture.getOriginalPicture().width())
                               .arg(picture.getOriginalPicture().height())
                               .arg(picture.shownWidth())
                               .arg(picture.shownHeight());
                } else if (item->kind() == FTObject::Kind::StyleRun) {
                    auto& r = static_cast<FTStyleRun&>(*item);
                    // A link is written underlined in the link colour for
                    // other programs; its own look is the link's.
                    bool link = r.isHyperlink();
                    out << QStringLiteral("  \"%1\" %2%3%4%5 %6 %7 %8 bg=%9 link=%10 script=%11")
                               .arg(r.getText(false))
                               .arg(r.look().bold ? "b" : "")
                               .arg(r.look().italic ? "i" : "")
                               .arg(r.look().underline && !link ? "u" : "")
                               .arg(r.look().strikeThrough ? "s" : "")
                               .arg(r.font())
                               .arg(r.getFontSize())
                               .arg(link ? QString() : FTUtilities::colorToString(r.look().textColor))
                               .arg(r.useBackgroundColor() ? FTUtilities::colorToString(r.getBackgroundColor()) : "-")
                               .arg(r.link().HyperLink)
                               .arg(r.look().scriptLevel);
                }
            }
        }
        return out;
    }

    template <typename T>
    T& item(int paragraph, FTObject::Kind kind, int which = 0)
    {
        FTParagraph& p = *doc->getParagraph(paragraph);
        for (int i = 0; i < p.getItemCount(); ++i) {
            auto candidate = p.getItem(i);
            bool emptyRun = candidate->kind() == FTObject::Kind::StyleRun && candidate->getLength() == 0;
            if (candidate->kind() == kind && !emptyRun && which-- == 0)
                return static_cast<T&>(*candidate);
        }
        throw std::runtime_error("no such item");
    }
};

TEST_F(FTRtfFormTest, PlainTextJoinsParagraphsWithCR)
{
    EXPECT_EQ(doc->getText(), QString());
    setText(QStringLiteral("ab\rcd"));
    EXPECT_EQ(doc->getText(), QStringLiteral("ab\rcd"));
    doc->setInsertionPoint(0, 1, false);
    doc->insertPicture(QImage(5, 5, QImage::Format_ARGB32));
    doc->setInsertionPoint(1, 1, false);
    doc->insertString(QStringLiteral("\t"), nullptr);
    EXPECT_EQ(doc->getText(), QStringLiteral("a b\rc\td"));
    setText(QStringLiteral("abcdef\rklm\ruvwxyz"));
    struct Case { int sp, so, ep, eo; QString text; };
    const Case cases[] = {{0, 1, 0, 3, "bc"}, {0, 4, 2, 2, "ef\rklm\ruv"}, {0, 6, 1, 0, "\r"},
                          {0, 2, 0, 2, ""}, {0, 0, 9, 1, ""}, {5, 0, 0, 1, ""}};
    for (const auto& c : cases)
        EXPECT_EQ(doc->getText(at(c.sp, c.so), at(c.ep, c.eo)), c.text) << c.sp << "," << c.so << "-" << c.ep << "," << c.eo;
}

TEST_F(FTRtfFormTest, SettingTextMakesOneParagraphPerLine)
{
    struct Case { QString text; QStringList paragraphs; };
    const Case cases[] = {{"", {""}}, {"a\nb\r\nc\rd", {"a", "b", "c", "d"}}, {"end\r", {"end", ""}},
                          {"x\x01y\tz", {"xy\tz"}}};
    for (const auto& c : cases) {
        doc->selectSegment(at(0, 0), at(0, 0));
        doc->setText(c.text);
        EXPECT_EQ(paragraphTexts(), c.paragraphs) << c.text.toStdString();
        EXPECT_EQ(doc->getInsertionOffset().dump(), FTInsertionOffset(doc, 0, 0, true).dump());
        EXPECT_FALSE(doc->isSelected());
    }
    doc->setText(QStringLiteral("tab\there"));
    EXPECT_EQ(doc->getParagraph(0)->getItem(1)->kind(), FTObject::Kind::Tab);
}

TEST_F(FTRtfFormTest, SetRTFTakesThePageSetUpOrTheDefaults)
{
    doc->setPageSize(5, 5);
    doc->setMargins(0.3, 0.3, 0.3, 0.3);
    doc->setRTF(rtf("Hello"));
    EXPECT_EQ(paragraphTexts(), QStringList{"Hello"});
    EXPECT_EQ(doc->getPageWidth(), 8.5);
    EXPECT_EQ(doc->getPageHeight(), 11);
    EXPECT_EQ(doc->getLeftMargin(), 1);
    doc->setRTF(rtf("\\paperw11906\\paperh16838\\margl720\\margr720\\margt1440\\margb1440 A4"));
    EXPECT_NEAR(doc->getPageWidth(), 8.27, 0.01);
    EXPECT_EQ(doc->getLeftMargin(), 0.5);
    EXPECT_EQ(doc->getInsertionOffset().dump(), FTInsertionOffset(doc, 0, 0, true).dump());
}

TEST_F(FTRtfFormTest, InsertingRTFAtTheCaret)
{
    struct Case { const char* name; QString text; int caret; QByteArray body; QStringList paragraphs; int caretParagraph, caretOffset; };
    const Case cases[] = {
        {"into the middle", "XY", 1, "abc", {"XabcY"}, 0, 4},
        {"at the start", "XY", 0, "abc", {"abcXY"}, 0, 3},
        {"two paragraphs", "XY", 1, "a\\par b", {"Xa", "bY"}, 1, 1},
        {"two paragraphs before a tab", "X\tY", 1, "a\\par b", {"Xa", "b\tY"}, 1, 1},
        {"three paragraphs before a tab", "X\tY", 1, "a\\par bc\\par d", {"Xa", "bc", "d\tY"}, 2, 1},
        {"ending with a paragraph end", "XY", 1, "a\\par ", {"Xa", "Y"}, 1, 0},
        {"ending with a paragraph end, at the start", "XY", 0, "a\\par ", {"a", "XY"}, 1, 0},
        {"paragraphs ending with a paragraph end", "XY", 1, "a\\par b\\par ", {"Xa", "b", "Y"}, 2, 0},
        {"no content", "XY", 1, "", {"XY"}, 0, 1},
        {"a line is a paragraph", "", 0, "a\\line b", {"a", "b"}, 1, 1},
        {"special symbols", "", 0, "a\\~b\\_c\\-d", {"a b-cd"}, 0, 6},
        {"cells", "", 0, "3\\cell 450\\cell\\row", {"3\t450", ""}, 1, 0},
        {"among paragraphs", "XY\rZ\rW", 1, "a\\par b\\par c", {"Xa", "b", "cY", "Z", "W"}, 2, 1},
    };
    for (const auto& c : cases) {
        setText(c.text);
        FTParagraph& p = *doc->getParagraph(0);
        p.setAlignment(3);
        p.setTabStops(0, {3.0});
        doc->setInsertionPoint(0, c.caret, false);
        EXPECT_TRUE(doc->insertRtfString(rtf("\\qc\\tx720 " + c.body))) << c.name;
        EXPECT_EQ(paragraphTexts(), c.paragraphs) << c.name;
        EXPECT_EQ(doc->getInsertionOffset().paragraph, c.caretParagraph) << c.name;
        EXPECT_EQ(doc->getInsertionOffset().offset, c.caretOffset) << c.name;
        // Text pasted into a paragraph keeps the paragraph's alignment and
        // tab stops, at its start, in its middle, into it empty, and in the
        // paragraph that holds what stood behind the caret. The RTF's come
        // only with a whole RTF paragraph (one its \par closes) that stands
        // on its own: the first when the caret stood at its paragraph's
        // start, and those between.
        for (int i = 0; i <= c.caretParagraph; ++i) {
            const bool whole = i < c.caretParagraph && (i > 0 || c.caret == 0);
            const FTParagraph& q = *doc->getParagraph(i);
            EXPECT_EQ(q.getAlignment(), whole ? 2 : 3) << c.name << ", paragraph " << i;
            ASSERT_EQ(q.getFormat().tabStops.size(), 1u) << c.name << ", paragraph " << i;
            EXPECT_EQ(q.getFormat().tabStops.front().position, whole ? 0.5 : 3.0) << c.name << ", paragraph " << i;
        }
        for (int i = 0; i < doc->getParagraphCount(); ++i)
            EXPECT_EQ(doc->getParagraph(i)->getAbsoluteIndex(), i) << c.name;
    }
    // A selection is replaced; an empty text changes nothing.
    setText(QStringLiteral("abcd"));
    doc->selectSegment(at(0, 1), at(0, 3));
    EXPECT_FALSE(doc->insertRtfString(QByteArray()));
    EXPECT_TRUE(doc->isSelected());
    doc->insertRtfString(rtf("X"));
    EXPECT_EQ(paragraphTexts(), QStringList{"aXd"});
}

TEST_F(FTRtfFormTest, WhatRTFParagraphsAndRunsBecome)
{
    doc->setRTF(rtf("\\ql a\\par\\qc b\\par\\qr c\\par\\pard d\\par"
                    "\\sl360\\li720\\ri1440 e\\par\\pard\\sl0 f\\par"
                    "\\pard\\f1\\fs40\\b\\par "
                    "\\plain x\\tab y\\par "
                    "{\\field{\\*\\fldinst{HYPERLINK \"http://l/\"}}{\\fldrslt link}}"));
    ASSERT_EQ(doc->getParagraphCount(), 9);
    std::vector<int> alignments;
    for (int i = 0; i < 4; ++i)
        alignments.push_back(doc->getParagraph(i)->getAlignment());
    EXPECT_EQ(alignments, (std::vector<int>{1, 2, 3, 1}));
    EXPECT_EQ(doc->getParagraph(4)->getLineSpacing(), 1.5);
    EXPECT_EQ(doc->getParagraph(4)->getLeftMargin(), 0.5);
    EXPECT_EQ(doc->getParagraph(4)->getRightMargin(), 1);
    EXPECT_EQ(doc->getParagraph(5)->getLineSpacing(), 1.0);
    // An empty paragraph keeps the look current at its end.
    FTStyleRun& empty = static_cast<FTStyleRun&>(*doc->getParagraph(6)->getItem(0));
    EXPECT_EQ(empty.font(), QStringLiteral("Times"));
    EXPECT_EQ(empty.getFontSize(), 20);
    EXPECT_TRUE(empty.look().bold);
    // A tab segment becomes a tab item between runs.
    EXPECT_EQ(doc->getParagraph(7)->getText(true), QStringLiteral("x\ty"));
    EXPECT_EQ(item<FTStyleRun>(8, FTObject::Kind::StyleRun).link().HyperLink, QStringLiteral("http://l/"));
}

TEST_F(FTRtfFormTest, TextReadInPiecesJoinsTheRunItContinues)
{
    // Read as it arrives, before any composition: a piece joins the run
    // before it only when the two look the same.
    doc->setRTF(rtf("caf\\'e9 au {\\b lait}\\'e9 s\\tab t\\tab\\par"));
    FTParagraph& p = *doc->getParagraph(0);
    QStringList items;
    for (int k = 0; k < p.getItemCount(); ++k) {
        auto item = p.getItem(k);
        if (item->kind() == FTObject::Kind::Tab)
            items << QStringLiteral("tab");
        else if (item->getLength() > 0)
            items << (static_cast<FTStyleRun&>(*item).look().bold ? QStringLiteral("bold ") : QString())
                    + item->getText(false);
    }
    EXPECT_EQ(items, (QStringList{QStringLiteral("café au "), QStringLiteral("bold lait"), QStringLiteral("é s"),
                                  QStringLiteral("tab"), QStringLiteral("t"), QStringLiteral("tab")}));

    // Written in two ways that look the same (a font named in another
    // case), the pieces still make one run.
    doc->setRTF(QByteArray("{\\rtf1\\ansi{\\fonttbl{\\f0 Times;}{\\f1 times;}}\\f0 one \\f1 two\\par}"));
    ASSERT_EQ(doc->getParagraph(0)->getItemCount(), 1);
    EXPECT_EQ(doc->getParagraph(0)->getItem(0)->getText(false), QStringLiteral("one two"));
}

TEST_F(FTRtfFormTest, AParagraphIsReadAsComposingLeavesIt)
{
    // Composing a paragraph first tidies its items (empty runs out, runs of
    // one look joined): a paragraph read is tidied as soon as it is read, so
    // that composing frees nothing (the runs it freed were a long letter's
    // holes), while every look stays the one read: an empty paragraph takes
    // the look at the end of the one before it.
    const QByteArray png = RTFUtilities::stringToHex(RTFUtilities::pictureToPNG(FTRichDocument::picture(4, 4)));
    const QByteArray bodies[] = {
        "a\\par\\par",
        "{\\b a}\\par\\par b\\par",
        "{\\i a}{\\b\\par}\\par{\\fs40\\par}\\par",
        "\\tab\\par a\\tab\\par\\tab b\\par",
        "{\\b\\tab}{\\i c}\\par{\\i\\tab}\\par",
        "a{\\b }\\par{\\b\\f1 }\\par",
        "{\\pict\\pngblip " + png + "}\\par x{\\pict\\pngblip " + png + "}\\par{\\b y}\\par\\par",
    };
    auto items = [&] {
        QStringList out;
        for (int i = 0; i < doc->getParagraphCount(); ++i) {
            FTParagraph& p = *doc->getParagraph(i);
            out << QStringLiteral("|");
            for (int k = 0; k < p.getItemCount(); ++k) {
                const FTObject& item = *p.getItem(k);
                out << QStringLiteral("%1 \"%2\" %3%4 %5 %6")
                           .arg(int(item.kind()))
                           .arg(item.getText(false))
                           .arg(item.look().bold ? "b" : "")
                           .arg(item.look().italic ? "i" : "")
                           .arg(item.look().font ? *item.look().font : QString())
                           .arg(item.look().fontSize);
            }
        }
        return out;
    };
    for (const QByteArray& body : bodies) {
        doc->setRTF(rtf(body));
        const QStringList read = items();
        doc->compose();
        EXPECT_EQ(items(), read) << body.left(60).constData();
    }
}

TEST_F(FTRtfFormTest, TextTypedBesideATabTakesTheLookReadThere)
{
    // The look a tab was read in stays with the place after it, where no
    // text follows in that look: typed there, a character takes it.
    struct Case
    {
        const char* body;
        int offset; // the caret in the first paragraph
        bool bold, italic;
    };
    const Case cases[] = {
        {"{\\b a\\tab}\\par", 2, true, false},             // a tab that ends the paragraph
        {"{\\i a\\tab\\tab}b\\par", 2, false, true},       // between two tabs
        {"a\\tab{\\b b}\\par", 2, false, false},           // before text in another look
        {"{\\b\\tab}{\\i c}\\par", 1, true, false},         // a tab that starts the paragraph
    };
    for (const Case& c : cases) {
        doc->setRTF(rtf(c.body));
        doc->compose();
        const QString before = doc->getParagraph(0)->getText(true);
        doc->setInsertionPoint(0, c.offset, false);
        doc->insertString(QStringLiteral("x"), nullptr);
        doc->compose();
        FTParagraph& p = *doc->getParagraph(0);
        ASSERT_EQ(p.getText(true), before.left(c.offset) + "x" + before.mid(c.offset)) << c.body;
        int at = 0;
        for (int k = 0; k < p.getItemCount(); ++k) {
            auto item = p.getItem(k);
            if (item->kind() == FTObject::Kind::StyleRun && at <= c.offset && c.offset < at + item->getLength()) {
                auto& run = static_cast<FTStyleRun&>(*item);
                EXPECT_EQ(run.look().bold, c.bold) << c.body;
                EXPECT_EQ(run.look().italic, c.italic) << c.body;
                break;
            }
            at += item->getLength();
        }
    }
}

TEST_F(FTRtfFormTest, PicturesTablesBackgroundsAndPageBreaksFromOtherWordProcessors)
{
    QImage logo(200, 100, QImage::Format_ARGB32);
    logo.fill(Qt::blue);
    const QByteArray png = RTFUtilities::stringToHex(RTFUtilities::pictureToPNG(logo));
    // A 200 × 100 pixel logo placed 2 inches wide, inside a link.
    doc->setRTF(rtf("{\\field{\\*\\fldinst{HYPERLINK \"x\"}}{\\fldrslt see}}{\\pict\\pngblip\\picw200\\pich100\\picwgoal2880\\pichgoal1440 "
                    + png + "}\\par"
                    "\\trowd\\cellx1000\\cellx3000\\pard\\intbl 3\\cell 450,00\\cell\\row"
                    "{\\chcbpat1 shaded}{\\highlight2 marked}\\par "
                    "page one\\page\\par page two\\par "));
    auto& picture = item<FTPicture>(0, FTObject::Kind::Picture);
    EXPECT_EQ(picture.getOriginalPicture().size(), QSize(200, 100)); // the pixels kept
    EXPECT_DOUBLE_EQ(picture.shownWidth(), 144);
    EXPECT_DOUBLE_EQ(picture.shownHeight(), 72);
    EXPECT_TRUE(picture.link().HyperLink.isEmpty());
    EXPECT_EQ(paragraphTexts(), (QStringList{"see ", "3\t450,00", "shadedmarked", "page one", "page two", ""}));
    EXPECT_EQ(doc->getParagraph(2)->getItemCount() >= 2, true);
    EXPECT_EQ(item<FTStyleRun>(2, FTObject::Kind::StyleRun).getBackgroundColor(), Color::RGB(255, 0, 0));
    EXPECT_EQ(item<FTStyleRun>(2, FTObject::Kind::StyleRun, 1).getBackgroundColor(), Color::RGB(0, 0, 255));
    EXPECT_FALSE(doc->getParagraph(3)->getPageBreak());
    EXPECT_TRUE(doc->getParagraph(4)->getPageBreak());
    EXPECT_FALSE(doc->getParagraph(5)->getPageBreak()) << "the empty paragraph after it makes no page";
    doc->compose();
    EXPECT_EQ(doc->getParagraph(4)->getProxyItem(0)->getPage(), 1);
    EXPECT_EQ(doc->getNumberOfPages(), 2);
    // A picture larger than the text area is fitted into it.
    doc->setRTF(rtf("{\\pict\\pngblip\\picwgoal28800\\pichgoal14400 " + png + "}"));
    auto& big = item<FTPicture>(0, FTObject::Kind::Picture);
    EXPECT_DOUBLE_EQ(big.shownWidth(), 468);
    EXPECT_DOUBLE_EQ(big.shownHeight(), 234);
}

// A picture read keeps the bytes it was read from and decodes them again
// when its pixels are first asked for: whatever asks first, a copy, the
// drawing, the RTF or the XML form, finds the pixels read.
TEST_F(FTRtfFormTest, APictureReadGivesItsPixelsToWhateverAsksFirst)
{
    const QImage source = FTRichDocument::picture(37, 23);
    const QByteArray body = "a{\\pict\\pngblip\\picwgoal1100\\pichgoal680 "
        + RTFUtilities::stringToHex(RTFUtilities::pictureToPNG(source)) + "}b\\par";
    auto read = [&]() -> FTPicture& {
        doc->setRTF(rtf(body));
        doc->compose();
        return item<FTPicture>(0, FTObject::Kind::Picture);
    };
    FTPicture& laidOut = read();
    EXPECT_DOUBLE_EQ(laidOut.shownWidth(), 55); // laid out before its pixels are asked for
    EXPECT_DOUBLE_EQ(laidOut.shownHeight(), 34);
    EXPECT_EQ(laidOut.getOriginalPicture(), source);

    auto copy = std::static_pointer_cast<FTPicture>(read().clone());
    EXPECT_EQ(copy->getOriginalPicture(), source);

    const QByteArray written = (read(), doc->getRTF());
    doc->setRTF(written);
    EXPECT_EQ(item<FTPicture>(0, FTObject::Kind::Picture).getOriginalPicture(), source);

    FTPicture& scaled = read();
    scaled.scalePicture(2);
    EXPECT_EQ(scaled.getOriginalPicture().size(), QSize(110, 68)); // its shown size, twice
}

// A picture read from PNG or JPEG bytes is written back as those bytes,
// neither decoded nor encoded again (a JPEG keeps its quality); bytes of
// another form are written as PNG of their pixels.
TEST_F(FTRtfFormTest, APictureIsWrittenAsTheBytesItWasReadFrom)
{
    const QImage source = FTRichDocument::picture(37, 23);
    auto encoded = [&](const char* format) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        source.save(&buffer, format);
        return bytes;
    };
    struct Case
    {
        const char* format;
        const char* blip;
        QByteArray writtenAs;
    };
    const Case cases[] = {
        {"PNG", "\\pngblip", encoded("PNG")},
        {"JPG", "\\jpegblip", encoded("JPG")},
        {"BMP", "\\pngblip", RTFUtilities::pictureToPNG(source)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        const QByteArray read = encoded(c.format);
        ASSERT_FALSE(read.isEmpty());
        doc->setRTF(rtf("a{\\pict\\pngblip\\picwgoal1100\\pichgoal680 " + RTFUtilities::stringToHex(read) + "}b\\par"));
        const QByteArray written = doc->getRTF();
        EXPECT_TRUE(written.contains(c.blip));
        EXPECT_TRUE(written.contains("\\picw37 \\pich23 \\picwgoal1100 \\pichgoal680 "
                                     + RTFUtilities::stringToHex(c.writtenAs) + "}"));
        doc->setRTF(written);
        EXPECT_EQ(item<FTPicture>(0, FTObject::Kind::Picture).getOriginalPicture().size(), source.size());
    }
}

TEST_F(FTRtfFormTest, PicturesRefusedByTheControlLeaveNothing)
{
    host.AllowPictures = false;
    setText(QStringLiteral("XY"));
    doc->setInsertionPoint(0, 1, false);
    const QByteArray png = RTFUtilities::stringToHex(RTFUtilities::pictureToPNG(FTRichDocument::picture(4, 4)));
    doc->insertRtfString(rtf("a{\\pict\\pngblip " + png + "}b"));
    EXPECT_EQ(paragraphTexts(), QStringList{"XabY"});
    EXPECT_EQ(doc->getInsertionOffset().offset, 3);
}

TEST_F(FTRtfFormTest, InsertedStylesReplaceTheirNamesakesAndLeaveThePage)
{
    auto mine = std::make_shared<FTParagraphStyle>(&host, QStringLiteral("Heading"));
    doc->addParagraphStyle(mine);
    doc->setPageSize(5, 7);
    setText(QStringLiteral("x"));
    doc->insertRtfString(rtf("{\\stylesheet{\\s3\\qc\\fs40 Heading;}{\\*\\cs9\\b Strong;}}\\paperw20000 y"));
    EXPECT_NE(doc->getParagraphStyle(QStringLiteral("Heading")), mine);
    EXPECT_EQ(doc->getParagraphStyle(QStringLiteral("Heading"))->alignment.get(), 2);
    ASSERT_NE(doc->getCharacterStyle(9), nullptr);
    EXPECT_EQ(doc->getCharacterStyle(9)->getStyleName(), QStringLiteral("Strong"));
    EXPECT_EQ(doc->getPageWidth(), 5);
}

TEST_F(FTRtfFormTest, ARangeWritesItsParagraphsWithTheirAttributes)
{
    setText(QStringLiteral("first\rsecond paragraph\rthird"));
    FTParagraph& p = *doc->getParagraph(1);
    p.setAlignment(3);
    p.setLeftMargin(0.5);
    // Written from one copy of the range, as a copy and a drag take it,
    // beside its XML form.
    const FTDocument::RangeForms range = doc->getRangeForms(at(1, 2), at(1, 8));
    EXPECT_EQ(range.xml, doc->getXML(at(1, 2), at(1, 8)));
    FTStandardHost other;
    FTDocument& copy = other.open();
    copy.setRTF(range.rtf);
    ASSERT_EQ(copy.getParagraphCount(), 1);
    EXPECT_EQ(copy.getParagraph(0)->getText(false), QStringLiteral("cond p"));
    EXPECT_EQ(copy.getParagraph(0)->getAlignment(), 3);
    EXPECT_EQ(copy.getParagraph(0)->getLeftMargin(), 0.5);
    // An empty range writes no paragraph.
    copy.setRTF(doc->getRangeForms(at(1, 8), at(1, 8)).rtf);
    EXPECT_EQ(copy.getText(), QString());
}

TEST_F(FTRtfFormTest, ADocumentKeepsItsTextAndLookThroughRTF)
{
    FTRichDocument::fill(*doc, host);
    const QByteArray written = doc->getRTF();
    FTStandardHost other;
    FTDocument& copy = other.open();
    copy.setRTF(written);
    copy.compose();
    EXPECT_EQ(summary(copy), summary(*doc));
    EXPECT_EQ(copy.getText(), doc->getText());
    EXPECT_EQ(copy.getPageHeight(), 14);
    EXPECT_EQ(copy.getRightMargin(), 1.25);
    EXPECT_TRUE(copy.hasParagraphStyle(QStringLiteral("Heading")));
    EXPECT_NE(copy.getCharacterStyle(QStringLiteral("Emphasis")), nullptr);
    // Read back and written again, the RTF stays the same.
    FTStandardHost third;
    FTDocument& again = third.open();
    again.setRTF(copy.getRTF());
    EXPECT_EQ(again.getRTF(), copy.getRTF());
}

// A Hebrew letter as LibreOffice writes it: its paragraphs are read
// right-to-left, each aligned as it says; its title takes the associated
// bold and size (\ab, \afs) of right-to-left text. Written, the letter
// says all of it again, and reads back the same.
TEST_F(FTRtfFormTest, ARightToLeftLetterIsReadAndWrittenRightToLeft)
{
    const QByteArray hebrew = "\\'f9\\'ec\\'e5\\'ed";
    doc->setRTF("{\\rtf1\\ansi\\ansicpg1255{\\fonttbl{\\f0\\fswiss\\fcharset177 Arial;}}"
                "\\pard\\plain\\rtlpar\\qc{\\ltrch \\rtlch\\f0\\afs32\\ab " + hebrew + "}\\par"
                "\\pard\\plain\\rtlpar{\\rtlch\\f0 " + hebrew + ", " + hebrew + ".}\\par"
                "\\pard\\plain\\rtlpar\\qr{\\rtlch\\f0 " + hebrew + "}\\par"
                "\\pard\\plain\\ltrpar\\ql{\\f0 Left}\\par}");
    const QString shalom = QString::fromUtf8("\u05e9\u05dc\u05d5\u05dd");
    const auto firstRun = [](FTParagraph& p) -> FTStyleRun& {
        for (int k = 0; k < p.getItemCount(); ++k)
            if (p.getItem(k)->kind() == FTObject::Kind::StyleRun && p.getItem(k)->getLength() > 0)
                return static_cast<FTStyleRun&>(*p.getItem(k));
        throw RuntimeException(QStringLiteral("no text"));
    };
    const auto check = [&](FTDocument& d, const char* when) {
        ASSERT_GE(d.getParagraphCount(), 4) << when;
        QStringList texts;
        for (int i = 0; i < 4; ++i)
            texts << d.getParagraph(i)->getText(false);
        EXPECT_EQ(texts, QStringList({shalom, shalom + ", " + shalom + ".", shalom, "Left"})) << when;
        const int alignments[] = {2, 1, 3, 1};
        const bool rightToLeft[] = {true, true, true, false};
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(d.getParagraph(i)->getAlignment(), alignments[i]) << when << " paragraph " << i;
            EXPECT_EQ(d.getParagraph(i)->getRightToLeft(), rightToLeft[i]) << when << " paragraph " << i;
        }
        FTStyleRun& title = firstRun(*d.getParagraph(0));
        EXPECT_TRUE(title.look().bold) << when;
        EXPECT_EQ(title.getFontSize(), 16) << when;
        EXPECT_FALSE(firstRun(*d.getParagraph(1)).look().bold) << when;
    };
    check(*doc, "read");
    const QByteArray written = doc->getRTF();
    EXPECT_TRUE(written.contains("{\\pard \\rtlpar \\qc ")) << written.constData();
    EXPECT_TRUE(written.contains("\\fs32 \\b \\rtlch \\afs32 \\ab \\uc0\\u1513 ")) << written.constData();
    EXPECT_TRUE(written.contains("{\\pard \\rtlpar \\ql "));
    EXPECT_TRUE(written.contains("{\\pard \\rtlpar \\qr "));
    EXPECT_TRUE(written.contains("{\\f0 \\fs24 Left}")) << "no associated words for left-to-right text";
    FTStandardHost other;
    FTDocument& copy = other.open();
    copy.setRTF(written);
    copy.compose();
    check(copy, "written and read back");
    EXPECT_EQ(copy.getRTF(), written);
    // The direction goes with the paragraph through the control's own form.
    FTStandardHost third;
    FTDocument& fromXml = third.open();
    fromXml.setXML(doc->getXML());
    check(fromXml, "through the XML form");
}

namespace {
// A control whose default paragraph style cannot be made: reading fails.
class FailingHost : public FTStandardHost
{
public:
    std::shared_ptr<FTParagraphStyle> callDefaultParagraphStyle() override
    {
        if (fail)
            throw RuntimeException(QStringLiteral("no style"));
        return nullptr;
    }
    bool fail = false;
};
} // namespace

TEST_F(FTRtfFormTest, AFailedReadLeavesTheDocumentAsItWas)
{
    FailingHost failing;
    FTDocument& d = failing.open();
    d.insertString(QStringLiteral("the letter\rstays"), nullptr);
    d.selectSegment(FTInsertionOffset(&d, 0, 1, false), FTInsertionOffset(&d, 1, 2, false));
    const QString before = d.getXML();
    failing.fail = true;
    EXPECT_THROW(d.setRTF(rtf("replacement")), RuntimeException);
    EXPECT_THROW(d.insertRtfString(rtf("insertion")), RuntimeException);
    EXPECT_EQ(d.getXML(), before);
    EXPECT_TRUE(d.isSelected());
}

TEST_F(FTRtfFormTest, LettersFromOtherWordProcessorsRead)
{
    for (const char* name : {"word.rtf", "libreoffice.rtf", "textedit.rtf", "wordpad.rtf"}) {
        QFile file(QStringLiteral(QM_SOURCE_DIR "/tests/fixtures/rtf/") + QLatin1String(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        doc->setRTF(file.readAll());
        doc->compose();
        EXPECT_GT(doc->getParagraphCount(), 1) << name;
        EXPECT_FALSE(doc->getText().trimmed().isEmpty()) << name;
        bool link = false;
        for (int i = 0; i < doc->getParagraphCount(); ++i)
            for (int k = 0; k < doc->getParagraph(i)->getItemCount(); ++k)
                link = link || doc->getParagraph(i)->getItem(k)->link().HyperLink.startsWith(QLatin1String("http"));
        EXPECT_EQ(link, QByteArray(name) != "wordpad.rtf") << name;
    }
}

namespace {
QByteArray Fixture(const char* name)
{
    QFile file(QStringLiteral(QM_SOURCE_DIR "/tests/fixtures/rtf/") + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

// A table reads as lines of tab-separated cells, whoever wrote it: one
// paragraph a row, one tab between cells, aligned as the row's first cell.
TEST_F(FTRtfFormTest, ATableReadsAsOneParagraphOfTabSeparatedCellsARow)
{
    struct Case
    {
        const char* fixture;
        QStringList paragraphs;
        std::vector<int> alignments;
    };
    const Case cases[] = {
        {"libreoffice-table.rtf", {"Before", "Consulting, December\t12", "Travel", "After", ""}, {1, 1, 2, 1, 1}},
        {"pandoc-table.rtf", {"Before", "Item\tCost", "Consulting, December\t12", "After", ""}, {1, 3, 1, 1, 1}},
        // Word's row and cell widths (\trftsWidth) are no text; a nested
        // table's cells are cells too.
        {"word-table.rtf", {"Before", "Item\tCost", "Two lines\t30", "Outer\tIn one\tIn two\tend", "After", ""},
         {1, 1, 2, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        doc->setRTF(Fixture(c.fixture));
        EXPECT_EQ(paragraphTexts(), c.paragraphs) << c.fixture;
        std::vector<int> alignments;
        for (int i = 0; i < doc->getParagraphCount(); ++i)
            alignments.push_back(doc->getParagraph(i)->getAlignment());
        EXPECT_EQ(alignments, c.alignments) << c.fixture;
    }
}

// Notes and comments keep their words: each mark stays in the text, each
// note follows the letter after a separator, in its own formatting.
TEST_F(FTRtfFormTest, FootnotesEndnotesAndCommentsFollowTheLetter)
{
    doc->setRTF(Fixture("libreoffice-footnotes.rtf"));
    EXPECT_EQ(paragraphTexts(), (QStringList{"Letter text1 goes oni.", "[1]Next paragraph.", "__________",
                                             "1 Note text one.", "i End note.", "[1] A comment.", ""}));
    EXPECT_EQ(doc->getParagraph(0)->getAlignment(), 2) << "the note's own paragraph leaves the letter's as it was";
    const auto runAt = [&](int paragraph, int offset) {
        return std::static_pointer_cast<FTStyleRun>(doc->getObjectAtOffset(doc->newInsertionOffset(paragraph, offset)));
    };
    EXPECT_NE(runAt(0, 12)->look().scriptLevel, 0) << "the mark is superscript where it stood";
    EXPECT_EQ(runAt(0, 13)->look().scriptLevel, 0);
    EXPECT_NE(runAt(3, 1)->look().scriptLevel, 0) << "the note begins with its mark";
    EXPECT_TRUE(runAt(3, 3)->look().italic) << "in the note's own formatting";
    EXPECT_EQ(runAt(3, 3)->getFontSize(), 10);
}

// A note is numbered by the mark before it, else by a mark in its own
// text; one its writer marked by hand ("*") keeps that mark and takes no
// number from the notes after it.
TEST_F(FTRtfFormTest, NotesAreNumberedByTheirMarks)
{
    struct Case { const char* name; QByteArray body; QStringList paragraphs; };
    const Case cases[] = {
        {"a mark of the writer's beside numbered ones",
         "A{\\super *}{\\footnote\\pard{\\super *} Starred.} B{\\super\\chftn}{\\footnote\\pard{\\super\\chftn} Auto.}"
         " C{\\super\\chftn}{\\footnote\\ftnalt\\pard{\\super\\chftn} End.}\\par",
         {"A* B1 Ci", "__________", "* Starred.", "1 Auto.", "i End."}},
        {"a mark in the note's own text alone",
         "A{\\footnote\\pard{\\super\\chftn} Inside.} B{\\super\\chftn}{\\footnote\\pard Outside.}\\par",
         {"A B2", "__________", "1 Inside.", "2 Outside."}},
        {"no mark at all",
         "A{\\footnote\\pard Unmarked.}\\par", {"A", "__________", "Unmarked."}},
        // A note with nothing to show adds nothing: one written empty, one
        // whose only text, its mark, is hidden.
        {"an empty note beside one that holds text",
         "A{\\footnote} B{\\footnote\\pard Kept.}\\par", {"A B", "__________", "Kept."}},
        {"empty notes alone", "A{\\footnote}{\\v\\footnote\\chftn} B\\par", {"A B"}},
    };
    for (const auto& c : cases) {
        doc->setRTF(rtf("\\aftnnrlc " + c.body));
        QStringList texts = paragraphTexts();
        if (texts.last().isEmpty())
            texts.removeLast();
        EXPECT_EQ(texts, c.paragraphs) << c.name;
    }
}

// A list's numbers and bullets read as text at each paragraph's start: as
// written before the paragraph, or made from the paragraph's numbering
// when the label written is blank (as AbiWord writes it).
TEST_F(FTRtfFormTest, ListLabelsReadAsText)
{
    doc->setRTF(Fixture("abiword-list.rtf"));
    EXPECT_EQ(paragraphTexts(), (QStringList{"Before", "1.\tfirst number", "2.\tsecond number",
                                             QStringLiteral("•\ta bullet"), "3)\twritten label", "After", ""}));
}

// A list whose paragraphs name only their list and level, as Word's do
// without the labels written out: the list table's levels make them.
TEST_F(FTRtfFormTest, ListTableLabelsReadAsText)
{
    doc->setRTF(Fixture("word-list.rtf"));
    EXPECT_EQ(paragraphTexts(), (QStringList{"Dear Sir,", "1.\tThe cheque book", "1.1\tIts cover", "a)\tleather",
                                             "b)\tcloth", "1.2\tIts pages", "2.\tThe deposit slips",
                                             QStringLiteral("•\twith a bullet"), "Yours faithfully", ""}));
}
