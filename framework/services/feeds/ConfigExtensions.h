#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/services/feeds/Sheet.h"

namespace Modules::Remote {

class ConfigExtensions {
public:
    ConfigExtensions() = delete;

    // A sheet from a grid whose first row holds the column heads (after its
    // first entry) and whose first column holds the row heads: one cell per
    // entry below and right of the heads, filled row by row, left to right. A
    // grid without rows, or with only heads, gives a sheet without cells.
    // Throws std::invalid_argument naming the row when rows differ in length.
    template <class T>
    static Sheet<T, T, T> ToSheet(const std::vector<std::vector<T>>& grid);
};

template <class T>
Sheet<T, T, T> ConfigExtensions::ToSheet(const std::vector<std::vector<T>>& grid) {
    const std::size_t rows = grid.size();
    const std::size_t columns = rows == 0 ? 0 : grid.front().size();
    for (std::size_t r = 1; r < rows; ++r) {
        if (grid[r].size() != columns) {
            throw std::invalid_argument("the grid's row " + std::to_string(r) + " has " +
                                        std::to_string(grid[r].size()) + " entries, the head row " +
                                        std::to_string(columns));
        }
    }
    if (rows < 2 || columns < 2) {
        return Sheet<T, T, T>(0);
    }
    Sheet<T, T, T> sheet((columns - 1) * (rows - 1));
    for (std::size_t r = 1; r < rows; ++r) {
        for (std::size_t c = 1; c < columns; ++c) {
            sheet[(r - 1) * (columns - 1) + (c - 1)].emplace(grid[0][c], grid[r][0], grid[r][c]);
        }
    }
    return sheet;
}

}  // namespace Modules::Remote
