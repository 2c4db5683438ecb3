#include "RegisterTestSupport.h"

#include "register/ColumnSuggestions.h"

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
    EXPECT_EQ(ModuleGlobals::ColumnSuggestions(table, RegisterRow::CellPayee), (QStringList{"Acme", "bank", "Zed"}));
}

TEST_F(RegisterTest, ColumnSuggestionsSplitCellsHoldingLineBreaks)
{
    table.AddRow(QStringList{"", "", "", "first\nsecond"});
    table.AddRow(QStringList{"", "", "", "Alpha"});
    EXPECT_EQ(ModuleGlobals::ColumnSuggestions(table, RegisterRow::CellMemo), (QStringList{"Alpha", "first", "second"}));
}
