// The handler holder of events: small callables kept in place, larger ones on the heap,
// empty sources staying empty, and every callable destroyed exactly once however it moves.

#include "platform/core/InlineFunction.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace {

using Platform::InlineFunction;

// Counts its live copies, so that a test sees every callable destroyed exactly once.
struct Tracked {
    std::shared_ptr<int> live;
    explicit Tracked(std::shared_ptr<int> counter) : live(std::move(counter)) { ++*live; }
    Tracked(const Tracked& other) : live(other.live) { ++*live; }
    Tracked(Tracked&& other) noexcept : live(other.live) { ++*live; }
    ~Tracked() { --*live; }
};

// A callable of `Size` bytes that returns its first byte plus the argument.
template <std::size_t Size>
struct Sized {
    Tracked tracked;
    std::array<unsigned char, Size - sizeof(Tracked)> bytes{};
    int operator()(int value) const { return bytes[0] + value; }
};

int Twice(int value) {
    return 2 * value;
}

TEST(InlineFunction, CallsWhatItWasMadeFromWithTheArguments) {
    const InlineFunction<int(int)> fromFunction = &Twice;
    const InlineFunction<int(int)> fromLambda = [offset = 3](int value) { return value + offset; };
    const InlineFunction<int(int)> fromStdFunction =
        std::function<int(int)>([](int value) { return -value; });
    EXPECT_EQ(fromFunction(5), 10);
    EXPECT_EQ(fromLambda(5), 8);
    EXPECT_EQ(fromStdFunction(5), -5);
}

TEST(InlineFunction, AMutableCallableKeepsItsStateBetweenCalls) {
    const InlineFunction<int()> counter = [count = 0]() mutable { return ++count; };
    counter();
    counter();
    EXPECT_EQ(counter(), 3);
}

TEST(InlineFunction, EmptySourcesMakeAnEmptyOneThatThrowsWhenCalled) {
    int (*nullFunction)(int) = nullptr;
    const InlineFunction<int(int)> cases[] = {
        InlineFunction<int(int)>(),
        InlineFunction<int(int)>(nullptr),
        InlineFunction<int(int)>(nullFunction),
        InlineFunction<int(int)>(std::function<int(int)>()),
    };
    for (const auto& empty : cases) {
        EXPECT_FALSE(empty);
        EXPECT_THROW(empty(1), std::bad_function_call);
    }
    EXPECT_TRUE(InlineFunction<int(int)>(&Twice));
}

// Small callables stay in place and larger ones go to the heap: the two ways of keeping
// them must move and destroy alike.
template <class T>
class InlineFunctionBySize : public testing::Test {};
using Sizes = testing::Types<Sized<InlineFunction<int(int)>::kInlineSize>,
                             Sized<InlineFunction<int(int)>::kInlineSize + 1>, Sized<256>>;
TYPED_TEST_SUITE(InlineFunctionBySize, Sizes);

TYPED_TEST(InlineFunctionBySize, AMoveHandsTheCallableOnAndLeavesTheSourceEmpty) {
    auto live = std::make_shared<int>(0);
    {
        TypeParam callable{Tracked(live)};
        callable.bytes[0] = 40;
        InlineFunction<int(int)> first = std::move(callable);
        InlineFunction<int(int)> second = std::move(first);
        EXPECT_FALSE(first);  // NOLINT(bugprone-use-after-move): a moved-from one is empty
        EXPECT_EQ(second(2), 42);

        InlineFunction<int(int)> third = [](int value) { return value; };
        third = std::move(second);
        EXPECT_EQ(third(2), 42);
        EXPECT_EQ(*live, 2);  // the one in `third` and the source `callable`
    }
    EXPECT_EQ(*live, 0);
}

TYPED_TEST(InlineFunctionBySize, AssigningOverOneDestroysItsCallableOnce) {
    auto live = std::make_shared<int>(0);
    InlineFunction<int(int)> function = TypeParam{Tracked(live)};
    EXPECT_EQ(*live, 1);
    function = nullptr;
    EXPECT_EQ(*live, 0);
    EXPECT_FALSE(function);
}

TEST(InlineFunction, ACallableWhoseMoveMayThrowIsStillHeldAndMoved) {
    struct ThrowingMove {
        std::string text;
        ThrowingMove(std::string value) : text(std::move(value)) {}
        ThrowingMove(ThrowingMove&& other) noexcept(false) : text(std::move(other.text)) {}
        std::string operator()() const { return text; }
    };
    InlineFunction<std::string()> first = ThrowingMove("kept");
    const InlineFunction<std::string()> second = std::move(first);
    EXPECT_EQ(second(), "kept");
}

}  // namespace
