/*
 * Checks how DataFactory joins datable objects to the DataManager: while it is constructed it
 * hands each object with a save-key attribute a stored or default record, and afterwards it saves
 * the records those objects raise. Keeper stands in for such an object by noting what it was given
 * and raising OnSaved by hand. The tests put records in through the manager or raise them from a
 * keeper, then look at the keeper's fields and the store. The last test covers DataHandle, which
 * carries a record without naming its class.
 */
#include "framework/services/data/DataFactory.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/services/data/DataHandle.h"
#include "framework/services/data/GetFromDataAttribute.h"
#include "framework/services/data/IDatable.h"
#include "platform/di/Container.h"
#include "platform/prefs/MemoryPreferences.h"
#include "support/serialization/SampleRecords.h"

namespace {

using Modules::Data::DataHandle;
using Modules::Data::GetFromDataAttribute;
using Modules::Data::IDatable;
using Modules::Data::Managers::DataFactory;
using Modules::Data::Managers::DataManager;
using Modules::Data::Settings::DataSettings;
using Samples::GameData;
using Samples::PlayerData;

// Keeps the record that it was loaded with, and raises OnSaved on request.
template <class Record>
class Keeper : public IDatable {
public:
    using Interfaces = Platform::DI::Types<IDatable>;

    Platform::Sink<std::string_view, const DataHandle&> OnSaved() override { return onSaved; }
    // Gives an owning handle to a new copy, so fallback itself is not shared. The method is const,
    // which is why the counter is mutable.
    DataHandle DefaultData() const override {
        ++defaultReads;
        return DataHandle(std::make_unique<Record>(fallback));
    }
    // Keeps a copy instead of the handle, which may merely borrow its record. GetData gives null
    // for another class, so the handle must hold a Record.
    void OnLoaded(const DataHandle& data) override { loaded.push_back(*data.GetData<Record>()); }

    // Needs an earlier load, since back() on an empty vector is undefined. The handle only borrows
    // the record, which stays in loaded during the raise.
    void RaiseSaved(const std::string& key) { onSaved.Raise(key, DataHandle::Borrowing(loaded.back())); }

    Record fallback;
    std::vector<Record> loaded;
    mutable int defaultReads = 0;
    Platform::Event<std::string_view, const DataHandle&> onSaved;
};

class PlayerKeeper : public Keeper<PlayerData>, public GetFromDataAttribute<PlayerData> {
public:
    PlayerKeeper() : GetFromDataAttribute("player_data_save_key") { fallback.nickname = "new player"; }
};

class GameKeeper : public Keeper<GameData>, public GetFromDataAttribute<GameData> {
public:
    // The -1 tells this default apart from a plain GameData, whose lastExit is 0.
    GameKeeper() : GetFromDataAttribute("game_data_save_key") { fallback.lastExit = -1; }
};

// An IDatable whose class carries no attribute.
class UnmarkedKeeper : public Keeper<GameData> {};

class DataFactoryTest : public ::testing::Test {
protected:
    Platform::MemoryPreferences store;
    // Works on store, so store is declared first and destroyed last.
    DataManager data{std::make_shared<DataSettings>(), store};
};

TEST_F(DataFactoryTest, EachMarkedDatableGetsItsStoredRecordOrItsDefault) {
    PlayerData stored;
    stored.nickname = "returning";
    stored.level = 4;
    // Saved through the manager, so the entry has the form that a load expects. Nothing is stored
    // for the game record, which leaves that keeper with its default.
    data.Save("player_data_save_key", stored);
    PlayerKeeper player;
    GameKeeper game;
    UnmarkedKeeper unmarked;

    DataFactory factory(data, {&player, &unmarked, &game});

    ASSERT_EQ(player.loaded.size(), 1u);
    EXPECT_EQ(player.loaded[0], stored);
    ASSERT_EQ(game.loaded.size(), 1u);
    EXPECT_EQ(game.loaded[0].lastExit, -1);
    EXPECT_EQ(player.defaultReads, 1);  // read before the load, also when a record is stored
    EXPECT_TRUE(unmarked.loaded.empty());
    EXPECT_EQ(unmarked.defaultReads, 0);
    EXPECT_FALSE(unmarked.onSaved.HasConnections());
}

TEST_F(DataFactoryTest, EveryRecordADatableRaisesIsSavedAtOnceUnderTheKeyItCarries) {
    GameKeeper game;
    DataFactory factory(data, {&game});
    // Changed after the factory has done its loading, so 1234 can reach the store only through the
    // raise below.
    game.loaded.back().lastExit = 1234;

    game.RaiseSaved("other_key");
    std::optional<GameData> saved;
    ASSERT_TRUE(data.TryLoad("other_key", saved));
    EXPECT_EQ(saved->lastExit, 1234);
    // The raised key decides where the record goes, not the one in the keeper's attribute. The
    // default handed out at the start was not written either.
    EXPECT_FALSE(store.HasKey("game_data_save_key"));
}

TEST_F(DataFactoryTest, ARecordOfAnotherClassIsRefusedWhenSaved) {
    GameKeeper game;
    DataFactory factory(data, {&game});
    PlayerData wrong;

    // The keeper is marked for GameData, so a PlayerData handle is refused. The exception passes
    // through Raise to whoever raised the event, and nothing is stored.
    EXPECT_THROW(game.onSaved.Raise("game_data_save_key", DataHandle::Borrowing(wrong)),
                 std::invalid_argument);
    EXPECT_FALSE(store.HasKey("game_data_save_key"));
}

TEST_F(DataFactoryTest, TheContainerHandsTheFactoryEveryBoundDatableWhenItStarts) {
    Platform::DI::Container root;
    const std::shared_ptr<const DataSettings> settings = std::make_shared<DataSettings>();
    root.Bind<DataManager>().WithArguments(settings, store).AsSingle();
    root.BindInterfacesTo<GameKeeper>().AsSingle();
    // Nothing below resolves DataFactory, so the load counted at the end happens only because
    // Eager makes Start build it.
    root.Bind<DataFactory>().AsSingle().Eager();
    root.Start();

    auto* game = dynamic_cast<GameKeeper*>(&root.Resolve<IDatable>());
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->loaded.size(), 1u);
    root.Dispose();
}

TEST(DataHandleTest, GivesTheObjectAsItsClassOrABaseAndNullOtherwise) {
    Samples::FillTaskData task;
    const DataHandle handle = DataHandle::Borrowing(task);

    EXPECT_EQ(handle.GetData<Samples::FillTaskData>(), &task);
    // TaskData is a base of FillTaskData, so the same object comes back. The sibling class
    // SimpleTaskData gives null, not a wrong cast.
    EXPECT_EQ(handle.GetData<Samples::TaskData>(), &task);
    EXPECT_EQ(handle.GetData<Samples::SimpleTaskData>(), nullptr);
    EXPECT_EQ(handle.GetData<GameData>(), nullptr);
    // An owning handle refuses an empty pointer when it is built, so a null from GetData means a
    // class mismatch.
    EXPECT_THROW(DataHandle(std::unique_ptr<GameData>()), std::invalid_argument);
}

}  // namespace
