#pragma once

#include <cstddef>
#include <functional>
#include <sstream>
#include <string>

namespace Modules::Remote::Structures {

// One value of a sheet, addressed by its column head and row head. Immutable;
// equal to another cell when all three members are equal.
template <class TC, class TR, class TV>
class Cell {
public:
    Cell(TC column, TR row, TV value)
        : column_(std::move(column)), row_(std::move(row)), value_(std::move(value)) {}

    const TC& Column() const { return column_; }
    const TR& Row() const { return row_; }
    const TV& Value() const { return value_; }

    Cell Clone() const { return *this; }

    friend bool operator==(const Cell&, const Cell&) = default;

    // "Cell { Column = A, Row = x, Value = 1 }".
    std::string ToString() const {
        std::ostringstream text;
        text << "Cell { Column = " << column_ << ", Row = " << row_ << ", Value = " << value_ << " }";
        return text.str();
    }

private:
    TC column_;
    TR row_;
    TV value_;
};

}  // namespace Modules::Remote::Structures

template <class TC, class TR, class TV>
struct std::hash<Modules::Remote::Structures::Cell<TC, TR, TV>> {
    std::size_t operator()(const Modules::Remote::Structures::Cell<TC, TR, TV>& cell) const {
        std::size_t seed = std::hash<TC>{}(cell.Column());
        seed ^= std::hash<TR>{}(cell.Row()) + 0x9e3779b9 + (seed << 6) + (seed >> 2);
        seed ^= std::hash<TV>{}(cell.Value()) + 0x9e3779b9 + (seed << 6) + (seed >> 2);
        return seed;
    }
};
