#pragma once

#include <memory>

#include "framework/core/common/Key.h"
#include "game/core/items/CurrencyConfig.h"
#include "game/core/items/CurrencyData.h"
#include "game/core/items/ItemModel.h"

namespace Items::Currency::Models {

// A live currency balance: its own copy of the amount, its display configuration, and
// the amount before its last change. The model refuses nothing; the wallet checks
// balances before it changes them.
class CurrencyModel : public Items::Models::ItemModel<Data::CurrencyData, Configs::CurrencyConfig> {
public:
    // A model of `data` whose last change is taken to be from 0.
    CurrencyModel(Data::CurrencyData data, Configs::CurrencyConfig config);

    Modules::Common::Key Key() const { return data.key; }
    float Value() const { return data.value; }
    // The amount before the last Add or Remove (0 until the first one).
    float OldValue() const { return oldValue_; }
    // The change made by the last Add or Remove: Value() - OldValue().
    float Delta() const { return Value() - oldValue_; }

    // Keeps the amount as OldValue(), then adds `value`.
    void Add(float value);
    // Keeps the amount as OldValue(), then takes `value` away; the amount may go below 0.
    void Remove(int value);

    // A new model with the same key, amount and configuration, and an OldValue() of 0.
    std::shared_ptr<CurrencyModel> Copy() const;

private:
    float oldValue_ = 0.0f;
};

}  // namespace Items::Currency::Models
