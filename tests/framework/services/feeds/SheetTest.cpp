// Sheets built from grids, their lookups, and their cells.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <unordered_set>
#include <vector>

#include "framework/services/feeds/ConfigExtensions.h"

namespace {

using Modules::Remote::ConfigExtensions;
using Modules::Remote::Structures::Cell;
using testing::HasSubstr;
using Grid = std::vector<std::vector<std::string>>;
using StringCell = Cell<std::string, std::string, std::string>;

// Two columns and two rows of data, with the heads in row 0 and column 0. The corner cell is not
// data.
const Grid kGrid{{"", "A", "B"}, {"x", "1", "2"}, {"y", "3", "4"}};

TEST(Sheet, FillsItsSlotsRowByRowLeftToRight) {
    const auto sheet = ConfigExtensions::ToSheet(kGrid);
    // The heads take no slots: (3 - 1) rows times (3 - 1) columns gives 4. Row y, column A is slot
    // (2 - 1) * 2 + 0 = 2, as checked below.
    ASSERT_EQ(sheet.CellsCount(), 4u);
    EXPECT_EQ(sheet[0], StringCell("A", "x", "1"));
    EXPECT_EQ(sheet[1], StringCell("B", "x", "2"));
    EXPECT_EQ(sheet[2], StringCell("A", "y", "3"));
    EXPECT_EQ(sheet[3], StringCell("B", "y", "4"));
    // The index is checked: the first one past the end throws instead of reading beyond the slots.
    EXPECT_THROW(static_cast<void>(sheet[4]), std::out_of_range);
}

// Lookups by heads: the first match in slot order, exact and case-sensitive.
struct LookupCase {
    const char* name;
    Grid grid;
    std::string column;
    std::string row;
    // Whether a match is expected. Without one, the value below is the empty default.
    bool found;
    std::string value;
};
// Shows the case's name in failure messages in place of the struct's bytes.
void PrintTo(const LookupCase& value, std::ostream* out) {
    *out << value.name;
}

class SheetLookup : public testing::TestWithParam<LookupCase> {};

TEST_P(SheetLookup, GivesTheFirstMatchingValueOrTheDefault) {
    const auto& lookup = GetParam();
    const auto sheet = ConfigExtensions::ToSheet(lookup.grid);
    // Starts as something neither a match nor the default can give, so a miss that leaves the
    // argument alone is caught; it has to be reset to the empty text.
    std::string value = "unchanged";
    EXPECT_EQ(sheet.TryGetValue(lookup.column, lookup.row, value), lookup.found);
    EXPECT_EQ(value, lookup.value);
    // The call operator has no way to report a miss; it gives the same default, so only
    // TryGetValue can tell an empty cell from an absent one.
    EXPECT_EQ(sheet(lookup.column, lookup.row), lookup.value);
}

// With duplicate heads the slot order decides: "upper" is slot 0 and "lower" slot 1, so the search
// stops at "upper". The cases with an empty head show that the corner is never matched, even when
// the grid has nothing but heads.
INSTANTIATE_TEST_SUITE_P(
    Sheet, SheetLookup,
    testing::Values(LookupCase{"ColumnBRowY", kGrid, "B", "y", true, "4"},
                    LookupCase{"AnUnknownColumn", kGrid, "C", "x", false, ""},
                    LookupCase{"AnUnknownRow", kGrid, "A", "z", false, ""},
                    LookupCase{"TheCornerIsNoHead", kGrid, "", "x", false, ""},
                    LookupCase{"OnlyTheHeadRow", Grid{{"", "A", "B"}}, "A", "", false, ""},
                    LookupCase{"OnlyTheHeadColumn", Grid{{""}, {"x"}, {"y"}}, "", "x", false, ""},
                    LookupCase{"DuplicateRowHeadsGiveTheUpperRow",
                               Grid{{"", "A"}, {"x", "upper"}, {"x", "lower"}}, "A", "x", true, "upper"},
                    LookupCase{"DuplicateColumnHeadsGiveTheLeftColumn",
                               Grid{{"", "A", "A"}, {"x", "left", "right"}}, "A", "x", true, "left"},
                    LookupCase{"RowHeadsDifferingInCaseDoNotMatch", kGrid, "A", "X", false, ""},
                    LookupCase{"ColumnHeadsDifferingInCaseDoNotMatch", kGrid, "b", "x", false, ""}),
    [](const testing::TestParamInfo<LookupCase>& example) { return example.param.name; });

TEST(Sheet, GridsWithoutDataGiveASheetWithoutCells) {
    // No rows, one empty row, heads only in either direction, and two empty rows. The last one is
    // not ragged, since both rows have the same length of zero.
    for (const Grid& grid : {Grid{}, Grid{{}}, Grid{{"", "A", "B"}}, Grid{{""}, {"x"}}, Grid{{}, {}}}) {
        const auto sheet = ConfigExtensions::ToSheet(grid);
        EXPECT_EQ(sheet.CellsCount(), 0u) << grid.size() << " rows";
        std::string value;
        // The empty corner text must not be found as a cell by asking for two empty heads.
        EXPECT_FALSE(sheet.TryGetValue("", "", value));
    }
}

TEST(Sheet, ARaggedGridIsRefusedNamingTheRow) {
    // The first row sets the width. The examples have a row that is too short, a later row that is
    // too long, and a first row of width zero followed by a longer one.
    for (const Grid& grid :
         {Grid{{"", "A", "B"}, {"x", "1"}}, Grid{{"", "A"}, {"x", "1"}, {"y", "2", "3"}}, Grid{{}, {"x"}}}) {
        try {
            ConfigExtensions::ToSheet(grid);
            // Reached only if nothing was thrown; without it a grid accepted by mistake would
            // pass.
            ADD_FAILURE() << "a ragged grid made a sheet";
        } catch (const std::invalid_argument& error) {
            EXPECT_THAT(error.what(), HasSubstr("row"));
        }
    }
}

TEST(Sheet, AnEmptySlotIsSkippedByLookupsAndSlotsCanBeWritten) {
    // Three slots, all empty at first. The lookup has to step over slots 0 and 1 to reach the cell
    // in slot 2.
    Sheet<std::string, std::string, int> sheet(3);
    // A slot is an optional cell, so it is filled by building the cell in place.
    sheet[2].emplace("A", "x", 7);
    int value = 0;
    EXPECT_TRUE(sheet.TryGetValue("A", "x", value));
    EXPECT_EQ(value, 7);
    EXPECT_FALSE(sheet[0].has_value());
}

TEST(Cell, EqualsACellWithTheSameMembersAndPrintsThem) {
    const StringCell cell("A", "x", "1");
    EXPECT_EQ(cell, cell.Clone());
    EXPECT_NE(cell, StringCell("A", "x", "2"));
    EXPECT_NE(cell, StringCell("B", "x", "1"));
    EXPECT_NE(cell, StringCell("A", "y", "1"));
    // Slots are compared as optionals: two empty ones are equal, and an empty one differs from a
    // filled one.
    EXPECT_EQ(std::optional<StringCell>(), std::optional<StringCell>());
    EXPECT_NE(std::optional<StringCell>(cell), std::optional<StringCell>());
    EXPECT_EQ(cell.ToString(), "Cell { Column = A, Row = x, Value = 1 }");
    // Equal cells must have equal hashes for the set to drop the clone: of the three cells put in,
    // two remain.
    const std::unordered_set<StringCell> set{cell, cell.Clone(), StringCell("A", "x", "2")};
    EXPECT_EQ(set.size(), 2u);
}

}  // namespace
