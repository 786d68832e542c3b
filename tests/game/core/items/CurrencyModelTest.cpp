/*
 * Checks the arithmetic of a single currency model: Add and Remove change the value and keep the
 * one from just before it, and Delta is the difference between the two. The tests build their
 * models through Coins, so they differ in the starting amount and in the changes they then make.
 */
#include "game/core/items/CurrencyModel.h"

#include <gtest/gtest.h>

#include "game/core/common/keys/CommonKeys.h"

namespace {

using Common::Keys::CommonKeys;
using Items::Currency::Configs::CurrencyConfig;
using Items::Currency::Data::CurrencyData;
using Items::Currency::Models::CurrencyModel;

CurrencyModel Coins(float value) {
    return CurrencyModel(CurrencyData(CommonKeys::CoinKey, value), CurrencyConfig{"<coin>", "coin"});
}

TEST(CurrencyModel, StartsWithAnOldValueOfZeroSoItsDeltaIsItsWholeAmount) {
    const CurrencyModel model = Coins(7.0f);

    EXPECT_EQ(model.Key(), CommonKeys::CoinKey);
    EXPECT_EQ(model.OldValue(), 0.0f);
    EXPECT_EQ(model.Delta(), 7.0f);
}

TEST(CurrencyModel, KeepsTheAmountBeforeEachChangeAsItsOldValue) {
    CurrencyModel model = Coins(10.0f);

    model.Add(5.0f);
    EXPECT_EQ(model.Value(), 15.0f);
    EXPECT_EQ(model.OldValue(), 10.0f);
    EXPECT_EQ(model.Delta(), 5.0f);

    model.Remove(3);
    EXPECT_EQ(model.Value(), 12.0f);
    EXPECT_EQ(model.OldValue(), 15.0f);
    EXPECT_EQ(model.Delta(), -3.0f);
}

TEST(CurrencyModel, RemovingMoreThanItHoldsGoesBelowZero) {
    CurrencyModel model = Coins(2.0f);

    // The model has no floor of its own, so 2 - 5 gives -3. Refusing to overdraw is left to the
    // wallet's TryRemoveCurrency.
    model.Remove(5);

    EXPECT_EQ(model.Value(), -3.0f);
}

TEST(CurrencyModel, CopyIsANewModelOfTheSameAmountWithNoLastChange) {
    CurrencyModel model = Coins(4.0f);
    model.Add(1.5f);

    const auto copy = model.Copy();

    EXPECT_EQ(copy->Key(), model.Key());
    EXPECT_EQ(copy->Value(), 5.5f);
    EXPECT_EQ(copy->OldValue(), 0.0f);
    EXPECT_EQ(copy->config, model.config);
    // A change to the copy must not reach its source, which stays at 4 + 1.5 = 5.5.
    copy->Add(10.0f);
    EXPECT_EQ(model.Value(), 5.5f);
}

}  // namespace
