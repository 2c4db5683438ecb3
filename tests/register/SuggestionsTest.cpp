#include "RegisterTestSupport.h"

#include "register/ColumnSuggestions.h"

#include <functional>

TEST(Suggestions, MatchingOffersTheCandidatesThatContinueTheText)
{
    const QStringList candidates{"ACME", "Acme Corp", "Bank", "Bankers"};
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
    EXPECT_EQ(RegisterModule::ColumnSuggestions(table, RegisterRow::CellPayee), (QStringList{"Acme", "bank", "Zed"}));
}

TEST_F(RegisterTest, ColumnSuggestionsSplitCellsHoldingLineBreaks)
{
    table.AddRow(QStringList{"", "", "", "first\nsecond"});
    table.AddRow(QStringList{"", "", "", "Alpha"});
    EXPECT_EQ(RegisterModule::ColumnSuggestions(table, RegisterRow::CellMemo), (QStringList{"Alpha", "first", "second"}));
}

TEST_F(CheckRegisterTest, TheRegistersKeptSuggestionsAreAlwaysTheColumnsOwn)
{
    using namespace RegisterRow;
    Fill({"\t\t\tBeginning balance\t\t\t\t", "\t\tAcme\tRent\t\t\t\t", "\t\tbank\tFees\t\t\t\t"});
    const struct {
        const char* change;
        std::function<void(ListboxModel&)> apply;
    } changes[] = {
        {"a check committed", [](ListboxModel& r) { AppendCheck(r, {"", "1", "Zed", "Food", "1.00", ""}); }},
        {"a payee already offered, in another case", [](ListboxModel& r) { AppendCheck(r, {"", "2", "ACME", "rent", "1.00", ""}); }},
        {"a check committed and edited before a field asks",
         [](ListboxModel& r) {
             AppendCheck(r, {"", "3", "Typo", "Misc", "1.00", ""});
             r.SetCell(r.ListCount() - 1, CellPayee, "Fixed");
         }},
        {"a row inserted in the middle", [](ListboxModel& r) { r.InsertRow(1); r.SetCell(1, CellPayee, "Able"); }},
        {"a payee edited", [](ListboxModel& r) { r.SetCell(2, CellPayee, "Baker"); }},
        {"a whole row set", [](ListboxModel& r) { r.SetCell(3, -1, "\t\tCedar\tTrees"); }},
        {"a row removed", [](ListboxModel& r) { r.RemoveRow(1); }},
        {"a balance walked", [](ListboxModel& r) { r.SetCell(1, CellBalance, "+5.00"); }},
        {"the register replaced", [](ListboxModel& r) { r.DeleteAllRows(); r.AddRow(QStringList{"", "", "Dale", "Gift"}); }},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.change);
        for (int column : {CellPayee, CellMemo})
            CheckRegister::Current().Suggestions(column); // kept before the change
        c.apply(rows);
        for (int column : {CellPayee, CellMemo})
            EXPECT_EQ(CheckRegister::Current().Suggestions(column), RegisterModule::ColumnSuggestions(rows, column))
                << column;
    }
}
