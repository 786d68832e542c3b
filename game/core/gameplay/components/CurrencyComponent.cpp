/*
 * Fills the tap's costs and gains from scene data, member by member. Flags are read directly,
 * while lists go through a helper that tells a missing member from a null one.
 */
#include "game/core/gameplay/components/CurrencyComponent.h"

#include <optional>
#include <string_view>

#include "platform/serialization/JsonDocument.h"

namespace Gameplay {
namespace {

// A list member; null stands for the empty list.
template <class T>
void ReadList(const ComponentData& data, std::string_view name, std::vector<T>& list) {
    // Tested first because null also leaves `read` empty below: a missing member keeps the current
    // list, a null one clears it.
    if (!data.contains(name)) {
        return;
    }
    std::optional<std::vector<T>> read;
    Platform::Serialization::ReadMember(data, name, read);
    list = read.has_value() ? std::move(*read) : std::vector<T>{};
}

}  // namespace

// Members are stored as they are read, so an error in "resourcesToAdd" leaves the three before it
// already set.
void CurrencyComponent::ReadFields(const ComponentData& data) {
    using Platform::Serialization::ReadMember;
    ReadMember(data, "shouldAddCurrency", shouldAddCurrency_);
    ReadList(data, "currenciesToAdd", currenciesToAdd_);
    ReadMember(data, "shouldAddResource", shouldAddResource_);
    ReadList(data, "resourcesToAdd", resourcesToAdd_);
    ReadMember(data, "shouldRemoveCurrency", shouldRemoveCurrency_);
    ReadList(data, "currencyToRemove", currencyToRemove_);
    ReadList(data, "resourcesToRemove", resourcesToRemove_);
}

}  // namespace Gameplay
