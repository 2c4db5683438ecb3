// The next check number stands above every number the account's register
// holds after anything that replaces the register: the start, Load Records
// of a register file or of a backup, an account switch; a stored next
// number already above them stays. The face offers that number.
#include "FaceTestSupport.h"

#include "app/CheckNumbers.h"
#include "mainwindow/ToolbarLayoutEditor.h"

#include <QTemporaryDir>

namespace {

enum class Road { Start, LoadRecords, LoadBackup, AccountSwitch };

struct NumberCase
{
    Road road;
    const char* name;
    int highest;       // the highest number of the register the road brings
    qint64 next;       // the next number afterwards; the stored one is 5
};

void PrintTo(const NumberCase& c, std::ostream* os)
{
    *os << c.name << ", highest " << c.highest;
}

class NextNumberAfterTheRegister : public FaceTest, public testing::WithParamInterface<NumberCase>
{
protected:
    // A register file of checks 1 to `highest` (in the form of the road).
    static QString RegisterText(int highest, bool backup)
    {
        QString text = backup ? QStringLiteral("\n") : QString();
        for (int n = 1; n <= highest; ++n) {
            const QStringList cells{"03/01/26", QString::number(n), QStringLiteral("Payee %1").arg(n), "Memo",
                                    backup ? QString() : QStringLiteral("0"), "-10.00", "", ""};
            text += backup ? (cells + QStringList(5)).join(',') : cells.join('\t');
            text += '\n';
        }
        return text;
    }
};

TEST_P(NextNumberAfterTheRegister, IsAboveEveryNumberItHolds)
{
    const NumberCase& c = GetParam();
    ASSERT_TRUE(ModuleGlobals::EnsureDataFolder());
    QTemporaryDir dir;
    // What is there before the road: a register of checks 1 and 2 and the
    // stored next number 5, for each account.
    TextFile::WriteAll(DataFile("Default.csv"), RegisterText(c.road == Road::Start ? c.highest : 2, false),
                       TextEncoding::UTF8);
    TextFile::WriteAll(DataFile("Savings.csv"), RegisterText(c.highest, false), TextEncoding::UTF8);
    WindowLayoutEditor* main = StartMain({{"Accounts", "Savings"},
                                          {"CurrentCheckNumber.Default", "5"},
                                          {"CurrentCheckNumber.Savings", "5"}});
    ASSERT_NE(main, nullptr);
    switch (c.road) {
    case Road::Start:
        break;
    case Road::LoadRecords: {
        const FolderItem file(dir.filePath("restore.tsv"));
        TextFile::WriteAll(file, RegisterText(c.highest, false), TextEncoding::UTF8);
        dialogs->files << file;
        ASSERT_TRUE(Records::Instance()->_FileLoadRecords_Action());
        break;
    }
    case Road::LoadBackup: {
        const FolderItem file(dir.filePath("VellumarFile.csv"));
        TextFile::WriteAll(file, RegisterText(c.highest, true), TextEncoding::UTF8);
        dialogs->files << file;
        ASSERT_TRUE(main->_FileLoadRecords_Action());
        break;
    }
    case Road::AccountSwitch: {
        MenuItem* menu = main->ToolbarLayoutEditor1->ToolItemBank->DropDownMenu();
        main->ToolBar_DropDownMenuAction(*main->ToolbarLayoutEditor1, main->ToolbarLayoutEditor1->ToolItemBank,
                                         menu->Item(menu->Count() - 1));
        ASSERT_EQ(ModuleGlobals::CurrentAccount(), "Savings");
        break;
    }
    }
    ASSERT_EQ(Register().ListCount(), c.highest) << "the register the road brought";
    EXPECT_EQ(ModuleGlobals::NextCheckNumber(), c.next);
    EXPECT_EQ(main->TfCheckNo->Text(), QString::number(c.next)) << "the face offers it";
    EXPECT_EQ(ModuleGlobals::CurrentCheckRow, Register().ListCount());
    EXPECT_TRUE(alerts.isEmpty()) << alerts.join(' ').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Roads, NextNumberAfterTheRegister,
                         testing::Values(NumberCase{Road::Start, "start", 8, 9}, NumberCase{Road::Start, "start", 3, 5},
                                         NumberCase{Road::Start, "start", 5, 6},
                                         NumberCase{Road::LoadRecords, "Load Records", 8, 9},
                                         NumberCase{Road::LoadRecords, "Load Records", 3, 5},
                                         NumberCase{Road::LoadRecords, "Load Records", 5, 6},
                                         NumberCase{Road::LoadBackup, "a backup loaded", 8, 9},
                                         NumberCase{Road::LoadBackup, "a backup loaded", 3, 5},
                                         NumberCase{Road::LoadBackup, "a backup loaded", 5, 6},
                                         NumberCase{Road::AccountSwitch, "account switch", 8, 9},
                                         NumberCase{Road::AccountSwitch, "account switch", 3, 5},
                                         NumberCase{Road::AccountSwitch, "account switch", 5, 6}));

} // namespace
