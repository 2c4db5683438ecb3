/*
 * Pairs rows of a register table with queued check records and expects a match just where number,
 * date, payee and amount agree. The helper builds a record from a tab-joined line, the tests add
 * rows to the fixture's table, and the lookups by row index are then compared with positions in
 * the queue. Deposits and the opening row must find no record.
 */
#include "RegisterTestSupport.h"

#include "register/QueueRecordMatch.h"

namespace {

QueueRecord Record(const QString& number, const QString& date, const QString& payee, const QString& amount)
{
    // The first two fields and the memo are the same in each record, so they cannot tell two
    // records apart here.
    return QueueRecord::FromLine(QStringList{"123456789", "123456789012", number, date, payee, amount, "memo"}.join('\t'));
}

} // namespace

TEST_F(RegisterTest, QueueRecordsBelongToTheirOwnChecksOnly)
{
    Row(table, "03/01/17\t\t\tBeginning balance\t\t0.00\t0.00\t");
    for (int r = 1; r <= 6; ++r)
        Row(table, QStringLiteral("03/0%1/17\t%2\tPayee %1\t\t\t+10.00\t\t").arg(r).arg(100 + r)); // deposits
    // Amounts match by value, not spelling: this row groups its thousands with a low quotation
    // mark, yet pairs with 1,234.56, as -5 does with 5.00.
    Row(table, QString::fromUtf8("03/07/2017\t107\tSmith, John\t\t\t-1\u201A234.56\t\t"));
    Row(table, "03/08/2017\t108\tAcme\t\t\t-20.00\t\t");
    Row(table, "03/09/2017\t109\tBank\t\t\t-5\t\t");
    const QList<QueueRecord> queue{Record("107", "03/07/2017", "Smith, John", "1,234.56"),
                            Record("108", "03/08/2017", "Acme", "20.00"),
                            Record("109", "03/09/2017", "Bank", "5.00")};

    EXPECT_EQ(QueueRecordMatch::RecordOfRow(queue, table, 9), 2);
    EXPECT_EQ(QueueRecordMatch::RecordOfRow(queue, table, 7), 0);
    EXPECT_EQ(QueueRecordMatch::RecordOfRow(queue, table, 6), -1);
    EXPECT_EQ(QueueRecordMatch::RecordOfRow(queue, table, 0), -1);
}

TEST_F(RegisterTest, AQueuedCheckNeedsTheSameNumberDatePayeeAndAmount)
{
    Row(table, "03/08/2017\t108\tAcme\t\t\t-20.00\t\t");
    Row(table, "03/08/2017\t108\tAcme\t\t\t+20.00\t\t"); // a deposit of the same amount
    const struct { QueueRecord record; bool belongs; } cases[] = {
        {Record("108", "03/08/2017", "Acme", "20.00"), true},
        {Record("109", "03/08/2017", "Acme", "20.00"), false},
        {Record("108", "03/09/2017", "Acme", "20.00"), false},
        {Record("108", "03/08/2017", "Acme Corp", "20.00"), false},
        {Record("108", "03/08/2017", "Acme", "20.01"), false},
        {QueueRecord::FromLine("r\ta\t108\t03/08/2017\tAcme"), false}, // cut before its amount
        {QueueRecord::FromLine("no record"), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(QueueRecordMatch::Belongs(c.record, table, 0), c.belongs) << c.record.Line().toStdString();
        // Row 1 differs from row 0 only in the amount's sign, so even the record that fits row 0
        // must be refused.
        EXPECT_FALSE(QueueRecordMatch::Belongs(c.record, table, 1)) << c.record.Line().toStdString();
    }
}
