// A queued check and its line in the queue's file: the fields in their
// places, what a short or long line gives, and what the file gets back.
#include "text/QueueRecord.h"

#include <gtest/gtest.h>

namespace {

TEST(QueueRecord, ALineReadsIntoItsFieldsAndIsWrittenBackTheSame)
{
    const QueueRecord record = QueueRecord::FromLine(QString::fromUtf8("026009593\t0042\t00107\t03/14/2026\tRenée, Inc.\t1,234.50\tRent"));
    EXPECT_EQ(record.routing, "026009593");
    EXPECT_EQ(record.account, "0042");
    EXPECT_EQ(record.check.number, "00107") << "leading zeros kept";
    EXPECT_EQ(record.check.date, "03/14/2026");
    EXPECT_EQ(record.check.payee, QString::fromUtf8("Renée, Inc."));
    EXPECT_EQ(record.check.cents, 123450);
    EXPECT_EQ(record.check.memo, "Rent");
    EXPECT_TRUE(record.IsCheck());
    EXPECT_EQ(record.Line(), QString::fromUtf8("026009593\t0042\t00107\t03/14/2026\tRenée, Inc.\t1,234.50\tRent"));
}

TEST(QueueRecord, WhatEachLineComesBackAs)
{
    const struct { const char* line; const char* written; bool check; } cases[] = {
        {"r\ta\t1\td\tp\t1200\tm", "r\ta\t1\td\tp\t1,200.00\tm", true},      // the amount as its field shows it once left
        {"r\ta\t9", "r\ta\t9\t\t\t\t", true},                              // missing fields are empty
        {"r\ta\t1\td\tp\t1.00\tm\textra", "r\ta\t1\td\tp\t1.00\tm", true}, // fields beyond the seventh go
        {"r\ta\t5\t\t\t\t", "r\ta\t5\t\t\t\t", true},                      // a blank check: no amount
        {"Dear Sir,", "Dear Sir,", false},                                 // no TAB: no record, kept as it was
    };
    for (const auto& c : cases) {
        const QueueRecord record = QueueRecord::FromLine(QString::fromUtf8(c.line));
        EXPECT_EQ(record.Line(), QString::fromUtf8(c.written)) << c.line;
        EXPECT_EQ(record.IsCheck(), c.check) << c.line;
    }
}

TEST(QueueRecord, ABlankCheckCarriesTheBankNumbersAndItsNumberOnly)
{
    const QueueRecord blank = QueueRecord::Blank("026009593", "0042", "100");
    EXPECT_EQ(blank.Line(), "026009593\t0042\t100\t\t\t\t");
    EXPECT_EQ(blank.check.cents, 0);
    EXPECT_EQ(QueueRecord::FromLine(blank.Line()), blank);
}

} // namespace
