#pragma once

#include <cstddef>
#include <iterator>
#include <ranges>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>

namespace Modules::Common::Extensions {

// Every element of the first sequence, then of the second, and so on. Lazy: each walk
// starts the given sequences afresh, so it sees them as they are when it reaches them.
template <std::ranges::view... Vs>
class ConcatSequence {
    static_assert(sizeof...(Vs) > 0, "Concat needs at least one sequence");
    static_assert((std::ranges::forward_range<const Vs> && ...),
                  "Concat walks sequences that can be walked again");

    static constexpr std::size_t Count = sizeof...(Vs);

public:
    using value_type = std::common_type_t<std::ranges::range_value_t<const Vs>...>;
    using reference = std::common_reference_t<std::ranges::range_reference_t<const Vs>...>;

    class iterator {
    public:
        using iterator_concept = std::forward_iterator_tag;
        using iterator_category = std::input_iterator_tag;
        using value_type = ConcatSequence::value_type;
        using difference_type = std::ptrdiff_t;
        using reference = ConcatSequence::reference;

        // A default iterator is a finished walk.
        iterator() : index_(Count) {}

        reference operator*() const {
            return std::visit([](const auto& position) -> reference { return *position; }, current_);
        }
        iterator& operator++() {
            std::visit([](auto& position) { ++position; }, current_);
            Settle<0>();
            return *this;
        }
        iterator operator++(int) {
            iterator previous = *this;
            ++*this;
            return previous;
        }
        // Every finished walk equals the end.
        friend bool operator==(const iterator& left, const iterator& right) {
            if (left.AtEnd() || right.AtEnd()) {
                return left.AtEnd() == right.AtEnd();
            }
            return left.index_ == right.index_ && left.current_ == right.current_;
        }

    private:
        friend class ConcatSequence;

        bool AtEnd() const { return index_ == Count; }

        explicit iterator(const std::tuple<Vs...>& sequences) : sequences_(&sequences), index_(0) {
            current_.template emplace<0>(std::ranges::begin(std::get<0>(sequences)));
            Settle<0>();
        }

        // Steps over exhausted sequences: while the current one is at its end, moves to
        // the start of the next; after the last one the walk is over.
        template <std::size_t I>
        void Settle() {
            if constexpr (I < Count) {
                if (index_ == I) {
                    if (std::get<I>(current_) != std::ranges::end(std::get<I>(*sequences_))) {
                        return;
                    }
                    if constexpr (I + 1 < Count) {
                        index_ = I + 1;
                        current_.template emplace<I + 1>(std::ranges::begin(std::get<I + 1>(*sequences_)));
                    } else {
                        index_ = Count;
                        return;
                    }
                }
                Settle<I + 1>();
            }
        }

        const std::tuple<Vs...>* sequences_ = nullptr;
        std::size_t index_;
        std::variant<std::ranges::iterator_t<const Vs>...> current_;
    };

    explicit ConcatSequence(Vs... sequences) : sequences_(std::move(sequences)...) {}

    iterator begin() const { return iterator(sequences_); }
    iterator end() const { return iterator(); }

private:
    std::tuple<Vs...> sequences_;
};

}  // namespace Modules::Common::Extensions
