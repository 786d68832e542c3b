#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <limits>
#include <memory>
#include <numeric>
#include <random>
#include <ranges>
#include <utility>
#include <vector>

namespace Modules::CommonModule::Extensions {

// The elements of a source sequence in a random order, drawn anew on every walk: each
// begin() reads the source as it is then, draws one random key per element from the
// sequence's own generator and orders the elements by key in a stable sort. Two walks
// of one sequence can therefore give two different orders.
template <std::ranges::view V>
requires std::ranges::input_range<V>
class ShuffledSequence {
public:
    using value_type = std::ranges::range_value_t<V>;

    class iterator {
    public:
        using iterator_concept = std::forward_iterator_tag;
        using iterator_category = std::forward_iterator_tag;
        using value_type = ShuffledSequence::value_type;
        using difference_type = std::ptrdiff_t;
        using reference = const value_type&;
        using pointer = const value_type*;

        iterator() = default;

        const value_type& operator*() const { return (*order_)[index_]; }
        const value_type* operator->() const { return &(*order_)[index_]; }
        iterator& operator++() {
            ++index_;
            return *this;
        }
        iterator operator++(int) {
            iterator previous = *this;
            ++index_;
            return previous;
        }
        // Every finished walk equals the end, whichever walk it belongs to.
        friend bool operator==(const iterator& left, const iterator& right) {
            if (left.AtEnd() || right.AtEnd()) {
                return left.AtEnd() == right.AtEnd();
            }
            return left.order_ == right.order_ && left.index_ == right.index_;
        }

    private:
        friend class ShuffledSequence;
        bool AtEnd() const { return order_ == nullptr || index_ >= order_->size(); }
        explicit iterator(std::shared_ptr<const std::vector<value_type>> order) : order_(std::move(order)) {}

        // The walk's own snapshot, kept alive by every iterator of the walk.
        std::shared_ptr<const std::vector<value_type>> order_;
        std::size_t index_ = 0;
    };

    ShuffledSequence(V source, std::shared_ptr<std::mt19937> generator)
        : source_(std::move(source)), generator_(std::move(generator)) {}

    // Starts a walk over a newly drawn order.
    iterator begin() { return iterator(Draw()); }
    iterator end() const { return iterator(); }

private:
    std::shared_ptr<const std::vector<value_type>> Draw() {
        std::vector<value_type> elements(std::ranges::begin(source_), std::ranges::end(source_));
        std::uniform_int_distribution<std::int32_t> keyDistribution(0,
                                                                    std::numeric_limits<std::int32_t>::max());
        std::vector<std::int32_t> keys(elements.size());
        for (auto& key : keys) {
            key = keyDistribution(*generator_);
        }
        std::vector<std::size_t> order(elements.size());
        std::iota(order.begin(), order.end(), std::size_t{0});
        std::ranges::stable_sort(order, {}, [&keys](std::size_t index) { return keys[index]; });

        auto shuffled = std::make_shared<std::vector<value_type>>();
        shuffled->reserve(elements.size());
        for (std::size_t index : order) {
            shuffled->push_back(std::move(elements[index]));
        }
        return shuffled;
    }

    V source_;
    std::shared_ptr<std::mt19937> generator_;
};

}  // namespace Modules::CommonModule::Extensions
