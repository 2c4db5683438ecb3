// The register and the print queue say the same of every queued check in
// the started program: a row removed by its key takes its queued check
// along, and what is printed is what the register holds.
#include "framework/Native.h"
#include "PrintWorkflowTestSupport.h"

#include "app/PreferredText.h"
#include "framework/io/TextFile.h"
#include "framework/ui/PushButton.h"
#include "print/WindowPrintQueue.h"
#include "mainwindow/WriteThrough.h"
#include "support/QueueLines.h"

#include <QAbstractScrollArea>
#include <QLineEdit>
#include <QMainWindow>
#include <QTimer>

namespace {

const QString Payees[] = {"Ames", "Bell", "Cole", "Dunn", "Eyre"};

class QueuedChecksFollowTheRegisterTest : public PrintWorkflowTest
{
protected:
    // A register of checks 1 to 5, each of 10.00 times its number, and
    // checks 3 to 5 queued (or none); the program started over them.
    WindowLayoutEditor* StartOverFiveChecks(bool queued = true)
    {
        EXPECT_TRUE(ModuleGlobals::EnsureDataFolder());
        QString registerText = QStringLiteral("03/01/26\t\t\tBeginning balance\t0\t0.00\t+1000.00\t\n");
        QString queueText;
        for (int n = 1; n <= 5; ++n) {
            const QString date = QStringLiteral("03/%1/26").arg(n, 2, 10, QLatin1Char('0'));
            const QString amount = QStringLiteral("%1.00").arg(10 * n);
            registerText += QStringList{date, QString::number(n), Payees[n - 1], "Memo", "0", "-" + amount, "", ""}
                                .join('\t')
                          + '\n';
            if (queued && n >= 3)
                queueText += QStringList{"123456789", "123456789012", QString::number(n), date, Payees[n - 1],
                                         amount, "Memo"}
                                 .join('\t')
                           + '\n';
        }
        TextFile::WriteAll(DataFile("Default.csv"), registerText, TextEncoding::UTF8);
        if (queued)
            TextFile::WriteAll(DataFile("Default.pq"), queueText, TextEncoding::UTF8);
        return StartMain({{"CurrentCheckNumber", "6"}, {"Routing", "123456789"}, {"Account", "123456789012"}});
    }
    // The payees of the queued checks, in queue order.
    static std::string QueuedPayees()
    {
        QStringList payees;
        for (const QueueRecord& record : ModuleGlobals::PrintQueue)
            payees << record.check.payee;
        return payees.join(' ').toStdString();
    }
    // The payees printed on the last job's pages.
    std::string PrintedPayees() const
    {
        const int file = int(pdf->Files().size()) - 1;
        QStringList printed;
        for (int page = 1; page <= Pages(file); ++page)
            for (const QString& payee : Payees)
                if (!Find(Words(file, page), payee).isEmpty())
                    printed << payee;
        return printed.join(' ').toStdString();
    }
    // The checks of the queue's lines, without their bank numbers.
    static std::string Checks(const QStringList& lines)
    {
        QStringList checks;
        for (const QString& line : lines)
            checks << line.section(u'\t', 2);
        return checks.join(u'\n').toStdString();
    }
    // The queue file as the next write leaves it.
    QStringList QueueFileLines() const
    {
        WriteThrough::WriteCheckFilesNow();
        const FolderItem file = DataFile("Default.pq");
        return file.Exists() ? TextFile::ReadAll(file, TextEncoding::UTF8).split('\n', Qt::SkipEmptyParts)
                             : QStringList();
    }
};

TEST_F(QueuedChecksFollowTheRegisterTest, CtrlRTakesTheRemovedRowsQueuedCheckOffThePaper)
{
    WindowLayoutEditor* main = StartOverFiveChecks();
    ASSERT_EQ(QueuedPayees(), "Cole Dunn Eyre");
    ASSERT_TRUE(app->ChooseMenuItem(Item("WindowRegister")));
    Records* records = Records::Instance();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Native::FrameWidget(*records)));
    records->Record->SetListIndex(4);
    QTest::keyClick(Native::FrameWidget(*records), Qt::Key_R, Qt::ControlModifier);
    Flush();
    EXPECT_EQ(records->Record->ListCount(), 5);
    EXPECT_EQ(QueuedPayees(), "Cole Eyre");
    EXPECT_EQ(QueueFileLines().size(), 2);

    ASSERT_TRUE(app->ChooseMenuItem(Item("WindowCheck")));
    ClickPrint(main);
    ASSERT_TRUE(RunEnds());
    EXPECT_EQ(PrintedPayees(), "Cole Eyre");
}

// Print Later a check to "Jhon Smith" for 50.00, correct it in the
// register: the paper reads what the register says.
TEST_F(QueuedChecksFollowTheRegisterTest, ACorrectionInTheRegisterReachesThePaper)
{
    WindowLayoutEditor* main = StartOverFiveChecks(false);
    Fill(*main, QStringLiteral("Jhon Smith"), QStringLiteral("50.00"), QStringLiteral("6"));
    main->Workflow().PrintLater();
    ASSERT_EQ(QueuedPayees(), "Jhon Smith");
    const int row = Register().ListCount() - 1;

    ASSERT_TRUE(app->ChooseMenuItem(Item("WindowRegister")));
    Records* records = Records::Instance();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Native::FrameWidget(*records)));
    const auto correct = [&](int column, const QString& text) {
        records->Record->EditCell(row, column);
        QLineEdit* editor =
            static_cast<QAbstractScrollArea*>(Native::Widget(*records->Record))->viewport()->findChild<QLineEdit*>();
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
    };
    correct(RegisterRow::CellPayee, QStringLiteral("John Smith"));
    correct(RegisterRow::CellAmount, QStringLiteral("-55.00"));
    ASSERT_EQ(Register().Cell(row, RegisterRow::CellAmount), "-55.00");
    const std::string corrected = "6\t" + ModuleGlobals::FormatDate().toStdString() + "\tJohn Smith\t55.00\tMemo";
    EXPECT_EQ(Checks(QueueLines::Of(ModuleGlobals::PrintQueue)), corrected);
    EXPECT_EQ(Checks(QueueFileLines()), corrected);

    // The face shows the row and writes what is typed on it into the row,
    // and so into its queued check.
    ASSERT_TRUE(app->ChooseMenuItem(Item("WindowCheck")));
    ModuleGlobals::CurrentCheckRow = row;
    main->Workflow().DisplayCheck();
    ASSERT_EQ(main->TfPayee->Text(), "John Smith");
    main->TfFor->SetText(QStringLiteral("Deposit"));
    EXPECT_EQ(ModuleGlobals::PrintQueue.value(0).check.memo, "Deposit");
    // The amount emptied and typed anew, key by key.
    for (const char* typed : {"", "6", "60"})
        main->TfAmount->SetText(QString::fromLatin1(typed));
    EXPECT_EQ(ModuleGlobals::PrintQueue.value(0).check.cents, 6000);

    ClickPrint(main);
    ASSERT_TRUE(RunEnds());
    const QList<PdfText::Word> words = Words(int(pdf->Files().size()) - 1);
    EXPECT_EQ(Find(words, QStringLiteral("John")).size(), 1);
    EXPECT_TRUE(Find(words, QStringLiteral("Jhon")).isEmpty());
    EXPECT_EQ(Find(words, QStringLiteral("60.00")).size(), 1);
    EXPECT_TRUE(Find(words, QStringLiteral("50.00")).isEmpty());
    EXPECT_EQ(Find(words, QStringLiteral("Deposit")).size(), 1);
}

TEST_F(QueuedChecksFollowTheRegisterTest, PrintLaterQueuesARowAgainOnceItsCheckLeftTheQueue)
{
    WindowLayoutEditor* main = StartOverFiveChecks(false);
    const auto printLaterOnCheck3 = [&] {
        ModuleGlobals::CurrentCheckRow = 3;
        main->Workflow().DisplayCheck();
        main->Workflow().PrintLater();
    };
    printLaterOnCheck3();
    printLaterOnCheck3();
    EXPECT_EQ(QueuedPayees(), "Cole") << "once while it waits";

    // Delete All in Manage Print Queue.
    QTimer::singleShot(0, [] {
        WindowPrintQueue* window = WindowPrintQueue::Instance();
        window->PbDeleteAll->Push();
        window->PbOK->Push();
    });
    ASSERT_TRUE(main->RunMenuHandler(QStringLiteral("WindowManagePrintQueue")));
    ASSERT_EQ(QueuedPayees(), "");
    printLaterOnCheck3();
    EXPECT_EQ(QueuedPayees(), "Cole") << "queued again once deleted";
    EXPECT_EQ(QueueFileLines().size(), 1);

    ClickPrint(main);
    ASSERT_TRUE(RunEnds());
    EXPECT_EQ(PrintedPayees(), "Cole");
    ASSERT_EQ(QueuedPayees(), "");
    printLaterOnCheck3();
    EXPECT_EQ(QueuedPayees(), "Cole") << "queued again once printed";
    EXPECT_TRUE(alerts.isEmpty());
    EXPECT_EQ(Register().ListCount(), 6) << "no row was committed";
}

} // namespace
