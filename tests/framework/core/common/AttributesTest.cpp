/*
 * Checks class and field marks with static_assert, so a wrong mark stops the build instead of
 * failing a run.
 */
#include "framework/core/common/attributes/AddToLibraryAttribute.h"
#include "framework/core/common/attributes/PasswordFieldAttribute.h"
#include "framework/core/common/settings/PublishingSettings.h"

#include <gtest/gtest.h>

namespace {

using namespace Modules::Common;

class PlayerConfigurationSO {
public:
    // Being static and constexpr, the mark is read from the type alone, without creating an
    // object.
    static constexpr AddToLibraryAttribute addToLibrary{"Configs/PlayerConfigurationSO"};
};

class UnlistedConfiguration {};

TEST(AttributesTest, AClassMarkedForTheLibraryCarriesItsSearchName) {
    static_assert(AddedToLibrary<PlayerConfigurationSO>);
    static_assert(!AddedToLibrary<UnlistedConfiguration>);
    static_assert(SearchName<PlayerConfigurationSO>() == "Configs/PlayerConfigurationSO");
}

TEST(AttributesTest, OnlyThePublishingPasswordIsMarkedAsAPasswordField) {
    // A pointer to member identifies the field at compile time.
    static_assert(IsPasswordField<&PublishingSettings::password>);
    static_assert(!IsPasswordField<&PublishingSettings::companyName>);
}

}  // namespace
