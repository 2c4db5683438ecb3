#pragma once
// Shared set-up of the document-model tests: a headless host with the
// fixed-pitch measurer (a 12-point character is 6 units wide, 15 high) and
// helpers that read a document back as plain values.
#include "formattedtext/model/FTDocument.h"
#include "formattedtext/model/FTFixedPitchMeasurer.h"
#include "formattedtext/model/FTStandardHost.h"
#include "formattedtext/model/FTStyleRun.h"
#include "formattedtext/model/FTUtilities.h"
#include "rtf/QtPrinters.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <memory>

// The fixture over any headless host (a host with a display draws).
template <class Host>
class FTModelTestWith : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FTUtilities::setMeasurer(std::make_shared<FTFixedPitchMeasurer>());
        doc = &host.open();
    }
    void TearDown() override { FTUtilities::setMeasurer(nullptr); }

    // Replaces the content with paragraphs typed at the caret.
    void setText(const QString& text)
    {
        doc->deleteAll();
        doc->insertString(text, nullptr);
        doc->compose();
    }

    QStringList paragraphTexts() const
    {
        QStringList out;
        for (int i = 0; i < doc->getParagraphCount(); ++i)
            out << doc->getParagraph(i)->getText(false);
        return out;
    }

    FTInsertionOffset at(int paragraph, int offset) { return FTInsertionOffset(doc, paragraph, offset, false); }

    FTStyleRun& run(int paragraph, int item)
    {
        return static_cast<FTStyleRun&>(*doc->getParagraph(paragraph)->getItem(item));
    }

    // Lines tile the paragraph: offsets follow on, lengths add up.
    static void expectTiled(FTParagraph& p)
    {
        int sum = 0;
        for (int i = 0; i < p.getLineCount(); ++i) {
            auto line = p.getLine(i);
            ASSERT_EQ(line->getParagraphOffset(), sum + 1) << "line " << i;
            sum += line->getLength();
        }
        EXPECT_EQ(sum, p.getLength());
    }

    // Lines as (offset, length, type) for comparing two compositions.
    static std::vector<std::tuple<int, int, int>> lineShape(FTParagraph& p)
    {
        std::vector<std::tuple<int, int, int>> out;
        for (int i = 0; i < p.getLineCount(); ++i)
            out.emplace_back(p.getLine(i)->getParagraphOffset(), p.getLine(i)->getLength(), p.getLine(i)->getLineType());
        return out;
    }

    Host host;
    FTDocument* doc = nullptr;
};

using FTModelTest = FTModelTestWith<FTStandardHost>;
