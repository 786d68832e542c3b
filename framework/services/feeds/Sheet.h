#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "framework/services/feeds/Cell.h"

// A table of cells addressed by slot or by column and row head. Its number of
// slots is fixed when it is made; slots start empty.
template <class TC, class TR, class TV>
class Sheet {
public:
    using CellType = Modules::Remote::Structures::Cell<TC, TR, TV>;

    explicit Sheet(std::size_t cellsCount) : cells_(cellsCount) {}

    std::size_t CellsCount() const { return cells_.size(); }

    // The cell in slot `i` (empty when none was put there). Throws
    // std::out_of_range for a slot outside the sheet.
    std::optional<CellType>& operator[](std::size_t i) { return cells_.at(i); }
    const std::optional<CellType>& operator[](std::size_t i) const { return cells_.at(i); }

    // The value of the first cell, in slot order, whose row and column heads
    // equal `row` and `column` (exactly); the default TV when none does.
    TV operator()(const TC& column, const TR& row) const {
        TV result{};
        TryGetValue(column, row, result);
        return result;
    }

    // True with the first matching cell's value; false with the default TV.
    bool TryGetValue(const TC& column, const TR& row, TV& result) const {
        for (const auto& cell : cells_) {
            if (cell && cell->Row() == row && cell->Column() == column) {
                result = cell->Value();
                return true;
            }
        }
        result = TV{};
        return false;
    }

private:
    std::vector<std::optional<CellType>> cells_;
};
