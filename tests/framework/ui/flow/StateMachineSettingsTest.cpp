// The state machine's settings asset, read from its data file.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/ui/flow/FlowAssetTypes.h"
#include "framework/ui/flow/StateMachineSettings.h"
#include "platform/assets/AssetLoader.h"
#include "support/TempDirectory.h"

namespace {

using Modules::States::StateMachineSettings;
using Modules::States::Transition;
using testing::HasSubstr;

// The file needs to exist only while Load runs: the temporary directory and the loader end with
// this call, and the caller keeps the settings through the shared pointer. The flow types are
// registered before the loader is asked for one.
std::shared_ptr<const StateMachineSettings> LoadFrom(const std::string& text) {
    Testing::TempDirectory directory;
    directory.Write("Flow.json", text);
    Platform::AssetTypes types;
    Modules::States::RegisterFlowAssetTypes(types);
    Platform::AssetLoader loader(directory.Path(), types);
    return loader.Load<StateMachineSettings>("Flow.json");
}

TEST(StateMachineSettings, ReadsTheEntryStateAndTheTransitionsInOrder) {
    const auto settings = LoadFrom(R"({"EntryState": "Menu",
        "Transitions": [{"from": "Menu", "to": ["Game", "Shop"]}, {"from": "Game", "to": []}]})");
    EXPECT_EQ(settings->EntryState(), "Menu");
    // The empty "to" list of Game must survive as a transition without targets, not be dropped.
    EXPECT_EQ(settings->Transitions(), (std::vector<Transition>{{"Menu", {"Game", "Shop"}}, {"Game", {}}}));
}

TEST(StateMachineSettings, ABrokenFileIsRefusedNamingWhatIsWrong) {
    // Pairs of file text and the fragment its error must contain. For a list holding the number 7,
    // the message has to give the position, "Transitions[0]".
    const std::pair<const char*, const char*> cases[] = {
        {R"({"Transitions": {"from": "A"}})", "Transitions"},
        {R"({"Transitions": [{"from": "A", "to": "B"}]})", "to"},
        {R"({"Transitions": [7]})", "Transitions[0]"},
        {R"({"EntryState": 3})", "EntryState"},
    };
    for (const auto& [text, fragment] : cases) {
        try {
            LoadFrom(text);
            // ADD_FAILURE does not leave the function, so the remaining cases still run after one
            // fails.
            ADD_FAILURE() << "read " << text;
        } catch (const std::exception& error) {
            EXPECT_THAT(error.what(), HasSubstr(fragment)) << text;
        }
    }
}

}  // namespace
