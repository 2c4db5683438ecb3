// Which numbers reach the paper: the bank numbers the face shows, whatever
// face switches came before, and one check number per check within an
// account, through prints, queue runs, blank runs, face switches and
// account switches. Every sequence is played as the user would and the
// numbers are read back from the printed pages.
#include "framework/Native.h"
#include "PrintWorkflowTestSupport.h"

#include "checkface/MICRText.h"
#include "framework/app/MenuItem.h"
#include "framework/core/TextFunctions.h"
#include "framework/ui/PushButton.h"
#include "framework/ui/TextField.h"
#include "print/WinBlankChecks.h"
#include "app/CheckNumbers.h"

#include <QTimer>

#include <cmath>
#include <map>

namespace {

// A MICR text back in plain digits and symbol letters.
QString Plain(const QString& micr)
{
    QString plain;
    for (const QChar c : micr) {
        const ushort u = c.unicode();
        if (u >= 0xF6 && u <= 0xFF)
            plain += QChar(u - 198);
        else if (u >= 0xF2 && u <= 0xF5)
            plain += QChar('A' + (u - 0xF2));
        else
            plain += c;
    }
    return plain;
}

enum class Do {
    Numbers,    // the MICR editor: routing, account, Return
    Switch,     // the face button
    Check,      // payee and amount on the face in use
    PrintNow,   // Print with an empty queue
    Return,     // Return in the memo: the check enters the register and the queue
    PrintQueue, // Print, which prints the queue
    Blank,      // four blank checks from the number the face offers
    ToSavings,  // the account menu
    ToDefault,
};

struct Printed
{
    QString account; // the account current when it printed
    QString routing; // as read on the paper
    QString onUs;    // the account number read on the paper
    qint64 number;
};

class NumbersOnPaperTest : public PrintWorkflowTest
{
protected:
    WindowLayoutEditor* main = nullptr;
    QList<Printed> printed;
    int filesRead = 0;

    CheckFace& Face() { return main->FaceInUse(); }

    void EnterNumbers(const QString& routing, const QString& account)
    {
        MICRLineBox& micr = *Face().MICRLineBox1;
        micr.ShowEditor();
        Flush();
        micr.TfRoutingNo->SetText(QString());
        Type(micr.TfRoutingNo, routing);
        micr.TfAccountNo->SetText(QString());
        Type(micr.TfAccountNo, account);
        Key(micr.TfAccountNo, Qt::Key_Return);
        Flush();
        ASSERT_TRUE(micr.ShowMe->Visible()) << "the editor closed";
    }
    void Pick(const QString& entry)
    {
        ToolButton* item = main->ToolbarLayoutEditor1->ToolItemBank;
        MenuItem* menu = item->DropDownMenu();
        for (int i = 0; i < menu->Count(); ++i)
            if (menu->Item(i)->Text() == entry)
                return main->ToolBar_DropDownMenuAction(*main->ToolbarLayoutEditor1, item, menu->Item(i));
        FAIL() << "no entry " << entry.toStdString();
    }
    void Blank(qint64 from)
    {
        QTimer::singleShot(20, [from] {
            WinBlankChecks* w = WinBlankChecks::Open();
            ASSERT_TRUE(w);
            w->TfNumberOfChecks->SetText(QStringLiteral("4"));
            w->TfNumberToStartAt->SetText(QString::number(from));
            w->PbPrint->Push();
        });
        main->ToolBar_Action(*main->ToolbarLayoutEditor1, main->ToolbarLayoutEditor1->ToolItemPrintBlankChecks);
        ASSERT_TRUE(RunEnds());
        Flush();
    }
    // The MICR lines of the files printed since the last call.
    void ReadNewFiles()
    {
        for (; filesRead < pdf->Files().size(); ++filesRead) {
            for (int page = 1; page <= Pages(filesRead); ++page) {
                QList<PdfText::Word> words = Words(filesRead, page);
                std::sort(words.begin(), words.end(), [](const auto& a, const auto& b) {
                    return std::abs(a.yMin - b.yMin) < 1 ? a.xMin < b.xMin : a.yMin < b.yMin;
                });
                // Each line: the transit field, the on-us field (which a
                // full account joins to it in one word), the check number.
                for (int i = 0; i < words.size(); ++i) {
                    const QString text = Plain(words[i].text);
                    const int closing = int(text.indexOf(QLatin1Char('A'), 1));
                    if (!text.startsWith(QLatin1Char('A')) || closing < 0)
                        continue;
                    const auto nextOnLine = [&](int j) {
                        return j < words.size() && std::abs(words[j].yMin - words[i].yMin) < 1 ? Plain(words[j].text)
                                                                                            : QString();
                    };
                    int j = i + 1;
                    QString onUs = text.mid(closing + 1);
                    if (onUs.isEmpty())
                        onUs = nextOnLine(j++);
                    const int symbol = int(onUs.indexOf(QLatin1Char('C')));
                    QString number = onUs.mid(symbol + 1);
                    if (number.isEmpty())
                        number = nextOnLine(j);
                    printed << Printed{ModuleGlobals::CurrentAccount(), text.left(closing + 1), onUs.left(symbol),
                                       number.toLongLong()};
                }
            }
        }
    }

    void Play(const QList<Do>& steps)
    {
        for (const Do step : steps) {
            switch (step) {
            case Do::Numbers:
                EnterNumbers(QStringLiteral("123456780"), ModuleGlobals::CurrentAccount() == "Default"
                                                              ? QStringLiteral("2222222222")
                                                              : QStringLiteral("3333333333"));
                break;
            case Do::Switch:
                main->ToolBar_Action(*main->ToolbarLayoutEditor1, main->ToolbarLayoutEditor1->ToolItemPersonal);
                Flush();
                break;
            case Do::Check:
                Face().TfPayee->SetText(QStringLiteral("Oak Hall"));
                Face().TfAmount->SetText(QStringLiteral("12.00"));
                break;
            case Do::PrintNow:
            case Do::PrintQueue:
                ClickPrint(main);
                ASSERT_TRUE(RunEnds());
                Flush();
                break;
            case Do::Return:
                Key(Face().TfFor, Qt::Key_Return);
                break;
            case Do::Blank:
                Blank(ToInt64(Val(Face().TfCheckNo->Text())));
                break;
            case Do::ToSavings:
                Pick(QStringLiteral("Savings Bank"));
                break;
            case Do::ToDefault:
                Pick(QStringLiteral("Default account"));
                break;
            }
            ReadNewFiles();
        }
    }
};

struct Sequence
{
    const char* name;
    QList<Do> steps;
};

void PrintTo(const Sequence& sequence, std::ostream* os)
{
    *os << sequence.name;
}

using enum Do;
const Sequence Sequences[] = {
    {"SwitchingTheFaceTwiceThenReturnAndPrint", {Numbers, Switch, Switch, Check, Return, PrintQueue}},
    {"APersonalCheckRightAfterTheNumbers", {Numbers, Switch, Check, PrintNow}},
    {"TwoPersonalChecksThenTheStandardFace",
     {Numbers, Switch, Check, PrintNow, Check, Return, PrintQueue, Switch, Check, PrintNow}},
    {"ASecondAccountAndBack",
     {Numbers, Check, PrintNow, ToSavings, Numbers, Check, PrintNow, ToDefault, Check, PrintNow}},
    {"ABlankRunThenChecks", {Numbers, Blank, Check, PrintNow, Check, Return, PrintQueue}},
    {"EverythingMixed",
     {Numbers, Switch, Check, Return, Switch, Check, Return, PrintQueue, Blank, Switch, Check, PrintNow, ToSavings,
      Numbers, Check, Return, Switch, Check, PrintNow, Blank, ToDefault, Check, PrintNow, Switch, Check, Return,
      PrintQueue}},
};

class UserSequence : public NumbersOnPaperTest, public ::testing::WithParamInterface<Sequence>
{
};

TEST_P(UserSequence, EveryCheckCarriesTheFacesBankNumbersAndItsAccountsNextNumber)
{
    // A data folder of an earlier version: one next number for all
    // accounts, and the numbers Default held when the program last quit.
    ASSERT_TRUE(ModuleGlobals::EnsureDataFolder());
    TextFile::WriteAll(DataFile(QStringLiteral("Default.MICRLIneBox.dat")), QStringLiteral("987654321\t1111111111\n"),
                       TextEncoding::MacRoman);
    main = StartMain({{"CurrentCheckNumber", "123458"}, {"Accounts", "Savings Bank"}});
    ASSERT_EQ(main->MICRLineBox1->TfAccountNo->Text(), "1111111111");
    Play(GetParam().steps);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_FALSE(printed.isEmpty());

    std::map<QString, qint64> next;
    for (const Printed& check : printed) {
        SCOPED_TRACE(check.number);
        EXPECT_EQ(check.routing, "A123456780A");
        EXPECT_EQ(check.onUs, check.account == "Default" ? "2222222222" : "3333333333");
        // Each account's own checkbook: one number after the other, from
        // the number the data folder held.
        const qint64 expected = next.count(check.account) ? next[check.account] : 123458;
        EXPECT_EQ(check.number, expected) << check.account.toStdString();
        next[check.account] = check.number + 1;
    }
    // The register holds each check once.
    QSet<QString> numbers;
    for (int row = 1; row < Register().ListCount(); ++row) {
        const QString number = Register().Cell(row, 1);
        EXPECT_FALSE(numbers.contains(number)) << number.toStdString();
        numbers.insert(number);
    }
    // The face offers the account's next number.
    const qint64 offered = ToInt64(Val(Face().TfCheckNo->Text()));
    EXPECT_EQ(offered, next[ModuleGlobals::CurrentAccount()]);
    EXPECT_EQ(ModuleGlobals::NextCheckNumber(), offered);
}

INSTANTIATE_TEST_SUITE_P(Sequences, UserSequence, ::testing::ValuesIn(Sequences),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
