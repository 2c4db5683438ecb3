#include "RegisterTestSupport.h"

#include "register/ColumnSuggestions.h"
#include "support/ListedTexts.h"

#include <algorithm>
#include <functional>

namespace {

DistinctTexts Candidates(const QStringList& texts)
{
    DistinctTexts candidates;
    for (const QString& text : texts)
        candidates.Add(text);
    return candidates;
}

// The candidates of a column worked out plainly: the whole column's text
// split into lines, sorted by their folded forms (repeats in the rows'
// order), each line that differs from the one before it without regard to
// case kept.
QStringList PlainCandidates(const ListboxModel& table, int column)
{
    QStringList pieces = table.Cell(-1, column).split(QLatin1Char('\n'));
    std::stable_sort(pieces.begin(), pieces.end(),
                     [](const QString& a, const QString& b) { return a.toCaseFolded() < b.toCaseFolded(); });
    QStringList candidates;
    QString previous;
    for (const QString& piece : pieces) {
        if (piece.compare(previous, Qt::CaseInsensitive) != 0)
            candidates << piece;
        previous = piece;
    }
    return candidates;
}

// What the list offers for a typed text, worked out plainly: every
// candidate that begins with it and is not it.
QStringList PlainOffer(const ListboxModel& table, int column, const QString& typed)
{
    QStringList offered;
    for (const QString& candidate : PlainCandidates(table, column))
        if (!typed.isEmpty() && candidate.startsWith(typed, Qt::CaseInsensitive) &&
            candidate.compare(typed, Qt::CaseInsensitive) != 0)
            offered << candidate;
    return offered;
}

} // namespace

TEST(Suggestions, MatchingOffersTheCandidatesThatContinueTheText)
{
    const DistinctTexts candidates = Candidates({"ACME", "Acme Corp", "Bank", "Bankers"});
    const struct { const char* typed; QStringList offered; } cases[] = {
        {"ac", {"ACME", "Acme Corp"}},
        {"acme", {"Acme Corp"}},          // the candidate equal to the text is not offered
        {"ACME CORP", {}},
        {"bank", {"Bankers"}},
        {"z", {}},
        {"", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Suggestions::Matching(candidates, c.typed), c.offered) << c.typed;
}

TEST(Suggestions, ListHeightStaysBetween43And90Pixels)
{
    EXPECT_EQ(Suggestions::ListHeight(16, 1), 43);
    EXPECT_EQ(Suggestions::ListHeight(16, 3), 54);
    EXPECT_EQ(Suggestions::ListHeight(16, 40), 90);
}

TEST_F(RegisterTest, ColumnSuggestionsAreSortedDistinctAndNeverEmpty)
{
    for (const char* payee : {"Acme", "", "bank", "acme", "Zed", "Bank", "Acme"})
        table.AddRow(QStringList{"", "", payee});
    EXPECT_EQ(Listed(RegisterModule::ColumnSuggestions(table, RegisterRow::CellPayee)), (QStringList{"Acme", "bank", "Zed"}));
}

TEST_F(RegisterTest, ColumnSuggestionsSplitCellsHoldingLineBreaks)
{
    table.AddRow(QStringList{"", "", "", "first\nsecond"});
    table.AddRow(QStringList{"", "", "", "Alpha"});
    EXPECT_EQ(Listed(RegisterModule::ColumnSuggestions(table, RegisterRow::CellMemo)), (QStringList{"Alpha", "first", "second"}));
}

// The register keeps its columns' suggestions and brings them up to date as
// checks are committed; whatever changed the rows, a typed text is offered
// what the rows as they stand give.
TEST_F(CheckRegisterTest, TheRegistersKeptSuggestionsAreAlwaysTheColumnsOwn)
{
    using namespace RegisterRow;
    QStringList lines{"\t\t\tBeginning balance\t\t\t\t", "\t\tAcme\tRent\t\t\t\t", "\t\tbank\tFees\t\t\t\t",
                      QString::fromUtf8("\t\tÉcole Noël\tcafé\t\t\t\t"), QString::fromUtf8("\t\t🙂 Smile\tCafé au lait\t\t\t\t")};
    for (int i = 0; i < 40; ++i)
        lines << QStringLiteral("\t\tLandlord\tRent %1\t\t\t\t").arg(i % 3 ? "" : "of March");
    Fill(lines);
    const struct {
        const char* change;
        std::function<void(ListboxModel&)> apply;
    } changes[] = {
        {"nothing yet", [](ListboxModel&) {}},
        {"a check committed", [](ListboxModel& r) { AppendCheck(r, {"", "1", "Zed", "Food", "1.00", ""}); }},
        {"a payee already offered, in another case", [](ListboxModel& r) { AppendCheck(r, {"", "2", "ACME", "rent", "1.00", ""}); }},
        {"a non-ASCII payee in another case",
         [](ListboxModel& r) { AppendCheck(r, {"", "3", QString::fromUtf8("école noël"), QString::fromUtf8("CAFÉ"), "1.00", ""}); }},
        {"a check committed and edited before a field asks",
         [](ListboxModel& r) {
             AppendCheck(r, {"", "4", "Typo", "Misc", "1.00", ""});
             r.SetCell(r.ListCount() - 1, CellPayee, "Fixed");
         }},
        {"a check committed, asked for, then edited away",
         [](ListboxModel& r) {
             AppendCheck(r, {"", "5", "Tyrell", "Misc", "1.00", ""});
             CheckRegister::Current().Suggestions(CellPayee);
             r.SetCell(r.ListCount() - 1, CellPayee, "Tailor");
         }},
        {"a row inserted in the middle", [](ListboxModel& r) { r.InsertRow(1); r.SetCell(1, CellPayee, "Able"); }},
        {"a payee edited", [](ListboxModel& r) { r.SetCell(2, CellPayee, "Baker"); }},
        {"a whole row set", [](ListboxModel& r) { r.SetCell(3, -1, "\t\tCedar\tTrees"); }},
        {"a memo given a second line", [](ListboxModel& r) { r.SetCell(4, CellMemo, "first line\nRenting"); }},
        {"a row removed", [](ListboxModel& r) { r.RemoveRow(1); }},
        {"a balance walked", [](ListboxModel& r) { r.SetCell(1, CellBalance, "+5.00"); }},
        {"the register replaced", [](ListboxModel& r) { r.DeleteAllRows(); r.AddRow(QStringList{"", "", "Dale", "Gift"}); }},
    };
    const QStringList typed{"", "a", "A", "ac", "ACME", QString::fromUtf8("é"), QString::fromUtf8("ÉCOLE"), "caf",
                            QString::fromUtf8("🙂"), "ty", "rent", "r", "land", "z", "d"};
    for (const auto& c : changes) {
        SCOPED_TRACE(c.change);
        for (int column : {CellPayee, CellMemo})
            CheckRegister::Current().Suggestions(column); // kept before the change
        c.apply(rows);
        for (int column : {CellPayee, CellMemo}) {
            const DistinctTexts& kept = CheckRegister::Current().Suggestions(column);
            EXPECT_EQ(Listed(kept), PlainCandidates(rows, column)) << column;
            for (const QString& text : typed)
                EXPECT_EQ(Suggestions::Matching(kept, text), PlainOffer(rows, column, text)) << column << " " << text.toStdString();
        }
    }
}

// A column's suggestions hold their texts and little else, when first made
// and as checks are committed: a long register's distinct memos cost about
// their characters, not a string object each.
TEST_F(CheckRegisterTest, AColumnsSuggestionsTakeAboutWhatTheirTextsHold)
{
    using namespace RegisterRow;
    if (HeapInUse() == 0)
        GTEST_SKIP() << "this allocator tells nothing of its heap";
    constexpr int Rows = 20000;
    rows.DeleteAllRows();
    double characters = 0;
    for (int r = 0; r < Rows; ++r) {
        const QString memo = QStringLiteral("M%1").arg(r);
        characters += double(memo.size());
        rows.AddRow(QStringList{"", "", QStringLiteral("Payee %1").arg(r % 300), memo});
    }
    // Two bytes a character and eight to find each text.
    const double texts = 2 * characters + 8.0 * Rows;
    const double before = HeapInUse();
    CheckRegister::Current().OfferSuggestions(CellMemo);
    const double first = HeapInUse() - before;
    EXPECT_LT(first, 1.5 * texts) << first / Rows << " bytes a text";
    for (int n = 0; n < 10; ++n) {
        AppendCheck(rows, {"", QString::number(n), "Zed", QStringLiteral("Committed %1").arg(n), "1.00", ""});
        CheckRegister::Current().OfferSuggestions(CellMemo);
    }
    const double committed = HeapInUse() - before;
    EXPECT_LT(committed, 3 * texts) << committed / Rows << " bytes a text after ten commits";
    ModuleGlobals::SuggestionList.clear();
}
