/*
 * Holds the player's balances as shared models and mirrors them into the player record. Execute
 * fills the two lists from the record; from then on the lists lead, and a save copies them over
 * the record's list of the same kind. The adding and removing methods make their checks before
 * they touch a held model or append a new one, then finish through CommitCurrency or
 * CommitResource. Currencies and resources follow the same path, but only resources have a cap.
 */
#include "game/core/player/controllers/PlayerCurrencyController.h"

#include <algorithm>
#include <cmath>

namespace Player::Controllers {

namespace {

using Items::Currency::Data::CurrencyData;
using Items::Currency::Data::ResourceData;
using Modules::Common::Key;
using Modules::Common::Resource;

// The first model of `models` whose key is `key`, or null.
template <class ModelPtr>
ModelPtr FindFirst(const std::vector<ModelPtr>& models, Key key) {
    // The lists can hold one key twice, because Execute appends without looking for duplicates.
    // The earlier model then takes the changes and the later one stays as loaded.
    const auto found = std::find_if(models.begin(), models.end(),
                                    [key](const ModelPtr& model) { return model->data.key == key; });
    return found == models.end() ? nullptr : *found;
}

// Puts the data of every model, in list order, in place of what `data` held,
// in its memory: the saved lists take no new memory while their lengths stay.
template <class Data, class ModelPtr>
void CopyDataOf(const std::vector<ModelPtr>& models, std::vector<Data>& data) {
    data.clear();
    for (const ModelPtr& model : models) {
        data.push_back(model->data);
    }
}

bool IsFinite(float value) {
    return std::isfinite(value);
}

}  // namespace

PlayerCurrencyController::PlayerCurrencyController(
    PlayerDataController& playerDataController,
    const Items::Currency::Factories::CurrencyFactory& currencyFactory)
    : currencyFactory_(currencyFactory), playerDataController_(playerDataController) {}

void PlayerCurrencyController::Execute() {
    const Data::PlayerData& record = playerDataController_.PlayerData();
    // Nothing in this loop may save: SaveCurrencies clears the very list being walked.
    for (const CurrencyData& data : record.currencies) {
        CurrencyModelPtr model;
        // A balance that gets no model is missing from the list, so the next save of the
        // currencies drops it from the record.
        if (currencyFactory_.TryCreateModel(data, model)) {
            currencies_.push_back(std::move(model));
        }
    }
    for (const ResourceData& data : record.resources) {
        ResourceModelPtr model;
        if (currencyFactory_.TryCreateResourceModel(data, model)) {
            resources_.push_back(std::move(model));
        }
    }
}

bool PlayerCurrencyController::TryGetCurrency(Key key, CurrencyModelPtr& model) const {
    model = FindCurrency(key);
    if (model == nullptr) {
        // The new model stays outside the list, so changing it reaches neither the record nor the
        // event.
        currencyFactory_.TryCreateModel(CurrencyData(key, 0.0f), model);
    }
    return model != nullptr;
}

bool PlayerCurrencyController::TryGetResource(Key key, ResourceModelPtr& model) const {
    model = FindResource(key);
    if (model == nullptr) {
        currencyFactory_.TryCreateResourceModel(ResourceData(key, Resource<float>(0.0f, 0.0f)), model);
    }
    return model != nullptr;
}

bool PlayerCurrencyController::TryAddCurrency(Key currencyKey, float amount, CurrencyModelPtr& result) {
    result = nullptr;
    if (!IsFinite(amount)) {
        return false;
    }
    CurrencyModelPtr model = FindCurrency(currencyKey);
    if (model != nullptr) {
        // Two finite floats can still overflow: 3e38 plus 1e38 passes the float limit of about
        // 3.4e38, and is refused before the model changes.
        if (!IsFinite(model->Value() + amount)) {
            return false;
        }
        model->Add(amount);
    } else {
        if (!currencyFactory_.TryCreateModel(CurrencyData(currencyKey, amount), model)) {
            return false;
        }
        currencies_.push_back(model);
    }
    // A handler run by the commit may take this balance out of the wallet, as the level controller
    // does with experience. The caller then still gets the model, though the list no longer holds
    // it.
    result = model;
    CommitCurrency(model);
    return true;
}

bool PlayerCurrencyController::TryRemoveCurrency(Key currencyKey, int amount) {
    const CurrencyModelPtr model = FindCurrency(currencyKey);
    // The negated comparison also refuses a NaN balance, for which >= is false. A balance equal to
    // the amount is enough.
    if (model == nullptr || !(model->Value() >= static_cast<float>(amount))) {
        return false;
    }
    model->Remove(amount);
    CommitCurrency(model);
    return true;
}

void PlayerCurrencyController::ClearCurrency(Key currencyKey) {
    std::erase_if(currencies_,
                  [currencyKey](const CurrencyModelPtr& model) { return model->data.key == currencyKey; });
    // Raising the currency event here would call the level controller's handler again from inside
    // itself, since that handler clears the experience.
    SaveCurrencies();
}

bool PlayerCurrencyController::TryAddResource(Key resourceKey, float amount, ResourceModelPtr& result) {
    result = nullptr;
    if (!IsFinite(amount)) {
        return false;
    }
    ResourceModelPtr model = FindResource(resourceKey);
    if (model != nullptr) {
        Resource<float>& held = model->data.amount;
        const float sum = held.value + amount;
        // The check looks at the sum before the cap is applied, so an overflowing addition is
        // refused and not turned into a full resource.
        if (!IsFinite(sum)) {
            return false;
        }
        // With 8 held and a cap of 10, adding 5 gives a sum of 13 and stores 10; the surplus of 3
        // is lost.
        held.value = std::min(sum, held.max);
    } else {
        if (!currencyFactory_.TryCreateResourceModel(
                ResourceData(resourceKey, Resource<float>(amount, DEFAULT_RESOURCE_MAX)), model)) {
            return false;
        }
        resources_.push_back(model);
    }
    result = model;
    CommitResource(model);
    return true;
}

bool PlayerCurrencyController::TryRemoveResource(Key resourceKey, float amount) {
    const ResourceModelPtr model = FindResource(resourceKey);
    // The finite check is needed for minus infinity, which would pass the comparison and leave an
    // infinite balance after the subtraction.
    if (model == nullptr || !IsFinite(amount) || !(amount <= model->data.amount.value)) {
        return false;
    }
    model->data.amount.value -= amount;
    CommitResource(model);
    return true;
}

bool PlayerCurrencyController::TryCeilResource(Key resourceKey) {
    const ResourceModelPtr model = FindResource(resourceKey);
    if (model == nullptr) {
        return false;
    }
    model->data.amount.value = model->data.amount.max;
    // A resource that was already full is saved and announced all the same.
    CommitResource(model);
    return true;
}

bool PlayerCurrencyController::TryAddResourceMax(Key resourceKey, float max, ResourceModelPtr& result) {
    result = nullptr;
    if (!IsFinite(max)) {
        return false;
    }
    ResourceModelPtr model = FindResource(resourceKey);
    if (model != nullptr) {
        // Given a max of 5, a held resource at 3 of 10 becomes 3 of 15, while a missing one starts
        // at 5 of 5.
        const float raised = model->data.amount.max + max;
        if (!IsFinite(raised)) {
            return false;
        }
        model->data.amount.max = raised;
    } else {
        if (!currencyFactory_.TryCreateResourceModel(ResourceData(resourceKey, Resource<float>(max, max)),
                                                     model)) {
            return false;
        }
        resources_.push_back(model);
    }
    result = model;
    CommitResource(model);
    return true;
}

PlayerCurrencyController::CurrencyModelPtr PlayerCurrencyController::FindCurrency(Key key) const {
    return FindFirst(currencies_, key);
}

PlayerCurrencyController::ResourceModelPtr PlayerCurrencyController::FindResource(Key key) const {
    return FindFirst(resources_, key);
}

void PlayerCurrencyController::SaveCurrencies() {
    CopyDataOf(currencies_, playerDataController_.PlayerData().currencies);
    // Save writes the whole record, so a level changed in it since the last save goes out too.
    playerDataController_.Save();
}

void PlayerCurrencyController::SaveResources() {
    CopyDataOf(resources_, playerDataController_.PlayerData().resources);
    playerDataController_.Save();
}

void PlayerCurrencyController::CommitCurrency(const CurrencyModelPtr& model) {
    // Saving first lets a handler find the change in the record, and a change made by that handler
    // is saved on top of it.
    SaveCurrencies();
    // The event's copy keeps the model alive for every handler of this raise.
    onCurrencyChanged_.Raise(model);
}

void PlayerCurrencyController::CommitResource(const ResourceModelPtr& model) {
    SaveResources();
    onResourceChanged_.Raise(model);
}

}  // namespace Player::Controllers
