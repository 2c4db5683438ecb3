// The register keeps the rows the check face and Print Later name on their
// entries whatever road adds or takes rows: the face never writes into a
// row it does not show.
#include "RegisterTestSupport.h"

#include <functional>

using namespace RegisterRow;

namespace {

TEST_F(CheckRegisterTest, TheFacesRowFollowsItsEntryWhenRowsComeOrGoBeforeIt)
{
    // A register of rows 0 to 5; the face stands at `shown` (6: a new check).
    const struct {
        const char* change;
        int shown;
        std::function<void(ListboxModel&)> apply;
        int after;
    } cases[] = {
        {"a row appended under a new check", 6, [](ListboxModel& r) { r.AddRow(QString()); }, 7},
        {"a row inserted before a new check", 6, [](ListboxModel& r) { r.InsertRow(2); }, 7},
        {"a row appended under the last row", 5, [](ListboxModel& r) { r.AddRow(QString()); }, 5},
        {"a row inserted before the shown row", 3, [](ListboxModel& r) { r.InsertRow(3); }, 4},
        {"a row inserted after the shown row", 3, [](ListboxModel& r) { r.InsertRow(4); }, 3},
        {"a row removed before the shown row", 3, [](ListboxModel& r) { r.RemoveRow(1); }, 2},
        {"a row removed after the shown row", 3, [](ListboxModel& r) { r.RemoveRow(5); }, 3},
        {"the shown row removed", 3, [](ListboxModel& r) { r.RemoveRow(3); }, 5},
        {"a row removed under a new check", 6, [](ListboxModel& r) { r.RemoveRow(5); }, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        Fill({"", "", "", "", "", ""});
        ModuleGlobals::CurrentCheckRow = c.shown;
        ModuleGlobals::LastQueuedRow = c.shown;
        c.apply(rows);
        EXPECT_EQ(ModuleGlobals::CurrentCheckRow, c.after);
        EXPECT_EQ(ModuleGlobals::LastQueuedRow, c.after) << "Print Later's row follows its entry too";
    }
    // Row 0, the opening row, is never queued: 0 names no queued row.
    ModuleGlobals::LastQueuedRow = 0;
    rows.InsertRow(0);
    EXPECT_EQ(ModuleGlobals::LastQueuedRow, 0);
}


} // namespace
