#include "rescale/NameLists.h"

#include "framework/core/TextFunctions.h"

#include <gtest/gtest.h>

using namespace Springlay;

namespace {

struct ListCase
{
    QString list;
    QString name;
    bool listMatches;   // KeepRatios, NoContentResizes
    bool ignoreMatches; // Ignore
};

TEST(NameListsTest, MatchingByList)
{
    const QString eol = EndOfLine();
    const ListCase cases[] = {
        {"", "Canvas1", false, false},
        {"Canvas12", "Canvas1", true, true},
        {"Canvas12", "Canvas12", true, true},
        {"Canvas12", "Canvas3", false, false},
        {"canvas12", "CANVAS1", true, true},              // case is ignored
        {"Tf" + eol + "Pb" + eol, "PbOK", true, true},    // the name contains an entry
        {"Tf" + eol + "Pb" + eol, "TfDate", true, true},
        {"Tf" + eol + "Pb" + eol, "Lbl", false, false},
        {"A" + eol + "B", "B", false, true},              // B is no entry, but stands in the text
        {"Tf" + eol + "Pb", "PbOK", false, false},
        {"Tf" + eol + "Pb", "Pb", false, true},
        {"PbOK" + eol, "PbOK", true, true},
        {"PbOK" + eol, "Pb", false, true},                // Ignore finds Pb inside the text
        {"PbOK" + eol, "PbCancel", false, false},
        {eol + eol, "Anything", false, false},            // an empty entry matches nothing
    };
    for (const ListCase& c : cases) {
        EXPECT_EQ(ListNamesControl(c.list, c.name), c.listMatches)
            << c.list.toStdString() << " / " << c.name.toStdString();
        EXPECT_EQ(IgnoreNamesControl(c.list, c.name), c.ignoreMatches)
            << c.list.toStdString() << " / " << c.name.toStdString();
    }
}

} // namespace
