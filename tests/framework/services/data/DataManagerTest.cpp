/*
 * Checks DataManager, which saves records as JSON text in a preferences store, plain or wrapped as
 * Base64 of UTF-16 text, and loads them back. Most tests share one memory store and build managers
 * over it with various settings, so a later manager meets what an earlier one wrote. Round trips
 * run once per format; the other tests pin the stored text, the log lines and the defaults for
 * missing keys. An entry that cannot be read is copied to a key ending in ".unreadable", an error
 * is logged and the caller's default is used.
 */
#include "framework/services/data/DataManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/prefs/FilePreferences.h"
#include "platform/prefs/MemoryPreferences.h"
#include "platform/serialization/ByteCode.h"
#include "platform/serialization/SerializationError.h"
#include "support/LogCapture.h"
#include "support/TempDirectory.h"
#include "support/serialization/SampleRecords.h"

namespace {

using Modules::Data::Managers::DataManager;
using Modules::Data::Settings::DataSettings;
using Modules::Data::Settings::JsonType;
using Platform::LogLevel;
using Samples::CurrencyData;
using Samples::FillTaskData;
using Samples::GameData;
using Samples::PlayerData;
using Samples::SimpleTaskData;
using Samples::TasksData;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Tests below spell out the kept-aside keys, such as player_data_save_key.unreadable, as literals,
// so a key changed here has to be changed there too.
constexpr const char* kPlayerKey = "player_data_save_key";
constexpr const char* kGameKey = "game_data_save_key";
constexpr const char* kTasksKey = "tasks_save_key";

PlayerData SamplePlayer() {
    PlayerData player;
    // Two-byte, three-byte and four-byte (surrogate pair) characters.
    player.nickname = "Zoë Ñandú 火 🐉";
    player.level = 7;
    // 0.1f has no exact binary form, so a record compares equal after a round trip only if the
    // written digits lead back to the same float.
    player.currencies = {{{0, 0}, 125.5f}, {{0, 1}, 0.1f}, {{0, 2}, 3.0f}};
    player.resources = {{{1, 0}, {12.25f, 100.0f}}};
    return player;
}

// Each call builds new task objects, so two samples match in content but not in address. The tests
// therefore compare them with SameTasks.
TasksData SampleTasks() {
    TasksData tasks;
    auto fill = std::make_unique<FillTaskData>();
    fill->guid = "a1";
    fill->progress = {3, 10};
    auto simple = std::make_unique<SimpleTaskData>();
    simple->guid = "b2";
    simple->isClaimed = true;
    simple->isDone = true;
    tasks.taskDatas.push_back(std::move(fill));
    tasks.taskDatas.push_back(std::move(simple));
    return tasks;
}

// A data manager over a memory store; each Run() stands for one run of the
// game with its settings, over the same store.
class DataManagerTest : public ::testing::Test {
protected:
    // The manager works on the fixture's store, not on a copy, so entries outlive it and the next
    // Run finds them. Logging is off unless asked for.
    DataManager Run(JsonType jsonType, bool wrap, bool log = false) {
        return DataManager(std::make_shared<DataSettings>(jsonType, wrap, log), store);
    }
    DataManager Wrapped(bool log = false) { return Run(JsonType::Engine, true, log); }
    DataManager Plain(bool log = false) { return Run(JsonType::Engine, false, log); }

    Platform::MemoryPreferences store;
    // Keeps the error lines of unreadable entries out of the test output.
    Testing::LogCapture quiet;
};

// ---- saving and loading again ------------------------------------------------------------

struct Format {
    JsonType jsonType;
    bool wrap;
    // Becomes the suffix of the generated test names, so it must be unique, not empty, and made of
    // letters and digits.
    const char* name;
};

// Both writers crossed with both wrapping choices. Every TEST_P below runs once for each row, so a
// new row is covered without further code.
const Format kFormats[] = {
    {JsonType::Engine, true, "EngineWrapped"},
    {JsonType::Engine, false, "EnginePlain"},
    {JsonType::General, true, "GeneralWrapped"},
    {JsonType::General, false, "GeneralPlain"},
};

// Uses WithParamInterface because DataManagerTest already derives from testing::Test;
// TestWithParam would bring in that base a second time.
class DataRoundTripTest : public DataManagerTest, public ::testing::WithParamInterface<Format> {
protected:
    DataManager Current() { return Run(GetParam().jsonType, GetParam().wrap); }
};

TEST_P(DataRoundTripTest, EachRecordLoadsBackEqual) {
    DataManager data = Current();
    data.Save(kPlayerKey, SamplePlayer());
    // The value is too large for 32 bits, so narrowing it anywhere on the way would show. It is
    // below 2^53, so even a double holds it exactly.
    data.Save(kGameKey, GameData{1'700'000'000'123});

    std::optional<PlayerData> player;
    std::optional<GameData> game;
    ASSERT_TRUE(data.TryLoad(kPlayerKey, player));
    ASSERT_TRUE(data.TryLoad(kGameKey, game));
    EXPECT_EQ(*player, SamplePlayer());
    EXPECT_EQ(game->lastExit, 1'700'000'000'123);
}

TEST_P(DataRoundTripTest, TextOutsideAsciiComesBackUnitForUnit) {
    DataManager data = Current();
    PlayerData player;
    // Characters of two, three and four UTF-8 bytes, followed by a quote, a backslash and a tab,
    // which JSON text must escape.
    player.nickname = "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80 \"quoted\" \\ tab\t";
    data.Save(kPlayerKey, player);

    EXPECT_EQ(data.Load(kPlayerKey, PlayerData{}).nickname, player.nickname);
}

TEST_P(DataRoundTripTest, APolymorphicListLoadsBackAsTheKindsItWasWrittenAs) {
    DataManager data = Current();
    data.Save(kTasksKey, SampleTasks());

    std::optional<TasksData> tasks;
    ASSERT_TRUE(data.TryLoad(kTasksKey, tasks));
    EXPECT_TRUE(Samples::SameTasks(tasks->taskDatas, SampleTasks().taskDatas));
    // The casts check the class of each element, which the list's static type does not show: the
    // fill task must come back first and the simple one second.
    EXPECT_NE(dynamic_cast<FillTaskData*>(tasks->taskDatas[0].get()), nullptr);
    EXPECT_NE(dynamic_cast<SimpleTaskData*>(tasks->taskDatas[1].get()), nullptr);
}

TEST_P(DataRoundTripTest, ASaveReplacesTheEarlierEntryWhole) {
    DataManager data = Current();
    data.Save(kPlayerKey, SamplePlayer());
    PlayerData smaller;
    smaller.nickname = "x";
    data.Save(kPlayerKey, smaller);

    // The default passed in is the earlier, fuller record, so neither a load that fell back nor
    // one that found the old entry would compare equal.
    EXPECT_EQ(data.Load(kPlayerKey, SamplePlayer()), smaller);
}

INSTANTIATE_TEST_SUITE_P(Formats, DataRoundTripTest, ::testing::ValuesIn(kFormats),
                         [](const auto& test) { return std::string(test.param.name); });

// ---- the stored entry ----------------------------------------------------------------------

struct Golden {
    JsonType jsonType;
    bool wrap;
    const char* entry;
};

TEST_F(DataManagerTest, TheStoredEntryOfASmallRecordIsPinnedInEveryForm) {
    // One record in all four forms. The writers differ in how they print the float: Engine writes
    // 0.1, while General writes the digits of 0.1f widened to a double, 0.10000000149011612. The
    // wrapped rows pin the same two texts after encoding, so any change to the digits, the member
    // order or the spacing fails here.
    const Golden goldens[] = {
        {JsonType::Engine, false, R"({"key":{"id":1,"value":2},"value":0.1})"},
        {JsonType::General, false, R"({"key":{"id":1,"value":2},"value":0.10000000149011612})"},
        {JsonType::Engine, true,
         "ewAiAGsAZQB5ACIAOgB7ACIAaQBkACIAOgAxACwAIgB2AGEAbAB1AGUAIgA6ADIAfQAsACIAdgBhAGwAdQBlACIAOgAwAC4AMQB"
         "9AA=="},
        {JsonType::General, true,
         "ewAiAGsAZQB5ACIAOgB7ACIAaQBkACIAOgAxACwAIgB2AGEAbAB1AGUAIgA6ADIAfQAsACIAdgBhAGwAdQBlACIAOgAwAC4AMQA"
         "wADAAMAAw"
         "ADAAMAAwADEANAA5ADAAMQAxADYAMQAyAH0A"},
    };
    for (const Golden& golden : goldens) {
        SCOPED_TRACE(golden.entry);
        // The temporary manager is gone after this statement, but the entry stays in the store.
        // Each row overwrites the one before it under the same key.
        Run(golden.jsonType, golden.wrap).Save("currency", CurrencyData{{1, 2}, 0.1f});
        EXPECT_EQ(store.GetString("currency"), golden.entry);
    }
}

TEST_F(DataManagerTest, TheEntryIsStoredUnderTheKeyExactlyAsGiven) {
    // The key holds a space, a slash and a letter outside ASCII. The count of one entry shows that
    // no second, altered key was written.
    Plain().Save("Player Data/ü", GameData{1});

    EXPECT_EQ(store.Entries().Size(), 1u);
    EXPECT_EQ(store.GetString("Player Data/ü"), R"({"lastExit":1})");
}

// ---- missing entries -------------------------------------------------------------------------

TEST_F(DataManagerTest, ANeverSavedKeyGivesTheDefaultItselfAndWritesNothing) {
    Testing::LogCapture log;
    // Logging is switched on, so the empty log at the end shows that a missing key is not
    // reported, not that the lines were suppressed.
    DataManager data = Wrapped(/*log=*/true);

    // Starts out filled, so the check after the call proves that a failed TryLoad empties the
    // optional.
    std::optional<PlayerData> player = SamplePlayer();
    EXPECT_FALSE(data.TryLoad(kPlayerKey, player));
    EXPECT_FALSE(player.has_value());

    TasksData fallback = SampleTasks();
    // Taken before the move, because fallback may no longer hold the task afterwards.
    const auto* firstTask = fallback.taskDatas[0].get();
    const TasksData loaded = data.Load(kTasksKey, std::move(fallback));
    EXPECT_EQ(loaded.taskDatas[0].get(), firstTask);  // the very object given, not a copy

    EXPECT_EQ(store.Entries().Size(), 0u);
    EXPECT_THAT(log.Messages(), IsEmpty());
}

// ---- log lines -------------------------------------------------------------------------------

struct LogCase {
    bool wrap;
    bool logSaveEvent;
    // The exact lines expected at Info level or above, in order; an empty list means that nothing
    // may be logged.
    std::vector<std::string> saveLines;
    std::vector<std::string> loadLines;
};

TEST_F(DataManagerTest, SavesAndLoadsLogAsTheWrappingAndTheLogSwitchSay) {
    const std::string json = R"({"lastExit":42})";
    // With the switch on, a load logs the JSON text in both forms, already unwrapped. A save logs
    // it behind "SAVE " only when the entry is plain; a wrapped save stays silent. With the switch
    // off, neither logs anything.
    const LogCase cases[] = {
        {true, true, {}, {json}},
        {true, false, {}, {}},
        {false, true, {"SAVE " + json}, {json}},
        {false, false, {}, {}},
    };
    for (const LogCase& logCase : cases) {
        SCOPED_TRACE(testing::Message() << "wrap " << logCase.wrap << ", log " << logCase.logSaveEvent);
        DataManager data = Run(JsonType::Engine, logCase.wrap, logCase.logSaveEvent);
        {
            // Each capture has its own block, so the lines of the save are not counted among those
            // of the load.
            Testing::LogCapture log;
            data.Save(kGameKey, GameData{42});
            EXPECT_EQ(log.AtLeast(LogLevel::Info), logCase.saveLines);
        }
        {
            Testing::LogCapture log;
            data.Load(kGameKey, GameData{});
            EXPECT_EQ(log.AtLeast(LogLevel::Info), logCase.loadLines);
        }
    }
}

// ---- unreadable entries ----------------------------------------------------------------------

struct UnreadableCase {
    const char* what;
    // The setting of the manager that reads, which need not match the form of the entry: one case
    // hands a wrapped entry to a plain reader.
    bool wrap;
    std::string entry;
};

// The cases fail at successive stages: decoding Base64, turning bytes into UTF-16 text, parsing
// JSON, and fitting values to the members. For example, 4294967296 is 2^32, one more than the
// largest unsigned 32-bit value, so it is valid JSON but does not fit level.
std::vector<UnreadableCase> UnreadableCases() {
    return {
        {"not Base64", true, "this is not Base64!"},
        {"Base64 of an odd number of bytes", true, "ew=="},
        {"Base64 of an unpaired surrogate", true, "ANg="},
        {"wrapped text that is not JSON", true, Platform::Serialization::EncodeByteCode("{\"level\":")},
        {"wrapped JSON of the wrong kind", true,
         Platform::Serialization::EncodeByteCode(R"({"level":"high"})")},
        {"wrapped number out of range", true,
         Platform::Serialization::EncodeByteCode(R"({"level":4294967296})")},
        {"a wrapped entry read plain", false, Platform::Serialization::EncodeByteCode(R"({"level":3})")},
        {"plain text that is not JSON", false, "garbage"},
        {"plain fraction for an integer", false, R"({"level":1.5})"},
        {"plain list instead of a record", false, "[1,2,3]"},
    };
}

TEST_F(DataManagerTest, AnUnreadableEntryIsKeptAsideLoggedOnceAndTheDefaultIsUsed) {
    for (const UnreadableCase& unreadable : UnreadableCases()) {
        SCOPED_TRACE(unreadable.what);
        // Starts each case with an empty store. Otherwise the text kept from the previous case
        // would still hold the ".unreadable" key, and this one would go to ".unreadable.1".
        store = Platform::MemoryPreferences();
        store.SetString(kPlayerKey, unreadable.entry);
        DataManager data = Run(JsonType::Engine, unreadable.wrap, /*log=*/true);
        Testing::LogCapture log;

        std::optional<PlayerData> player;
        EXPECT_FALSE(data.TryLoad(kPlayerKey, player));
        EXPECT_FALSE(player.has_value());
        // A second load of the same bad entry. Its text is already kept, so no further key
        // appears, but the error is logged again.
        EXPECT_EQ(data.Load(kPlayerKey, SamplePlayer()), SamplePlayer());

        EXPECT_EQ(store.GetString(kPlayerKey), unreadable.entry);  // left for the next save to replace
        EXPECT_EQ(store.GetString("player_data_save_key.unreadable"), unreadable.entry);
        EXPECT_FALSE(store.HasKey("player_data_save_key.unreadable.1"));
        const auto errors = log.AtLeast(LogLevel::Error);
        // ASSERT, because the next lines index into errors.
        ASSERT_EQ(errors.size(), 2u);  // one per load
        EXPECT_THAT(errors[0], HasSubstr("\"player_data_save_key\""));
        EXPECT_THAT(errors[0], HasSubstr("\"player_data_save_key.unreadable\""));
        EXPECT_EQ(log.Messages().size(), errors.size());  // no load line for what was not loaded
    }
}

TEST_F(DataManagerTest, TheNextSaveReplacesAnUnreadableEntryAndTheKeptTextStays) {
    store.SetString(kPlayerKey, "not Base64 at all");
    DataManager data = Wrapped();
    EXPECT_EQ(data.Load(kPlayerKey, PlayerData{}), PlayerData{});

    // The load left the bad text under its own key, so this save overwrites it there. The copy
    // lies under a different key and is not touched.
    data.Save(kPlayerKey, SamplePlayer());
    EXPECT_EQ(data.Load(kPlayerKey, PlayerData{}), SamplePlayer());
    EXPECT_EQ(store.GetString("player_data_save_key.unreadable"), "not Base64 at all");
}

TEST_F(DataManagerTest, AnotherUnreadableTextIsKeptBesideTheEarlierOneNeverOverIt) {
    DataManager data = Wrapped();
    // "first bad" takes ".unreadable" and "second bad" takes ".unreadable.1". The repeated "first
    // bad" equals a text already kept and adds nothing, so "third bad" takes ".unreadable.2".
    for (const char* entry : {"first bad", "second bad", "first bad", "third bad"}) {
        store.SetString(kPlayerKey, entry);
        data.Load(kPlayerKey, PlayerData{});
    }

    EXPECT_EQ(store.GetString("player_data_save_key.unreadable"), "first bad");
    EXPECT_EQ(store.GetString("player_data_save_key.unreadable.1"), "second bad");
    EXPECT_EQ(store.GetString("player_data_save_key.unreadable.2"), "third bad");
    EXPECT_FALSE(store.HasKey("player_data_save_key.unreadable.3"));
}

TEST_F(DataManagerTest, AnUnreadableEntryLeavesTheOtherKeysAlone) {
    DataManager data = Wrapped();
    data.Save(kGameKey, GameData{99});
    data.Save(kTasksKey, SampleTasks());
    // Raw text is noted before the bad load, so even a rewrite that would still load as an equal
    // record is caught.
    const std::string gameEntry = store.GetString(kGameKey);
    const std::string tasksEntry = store.GetString(kTasksKey);
    store.SetString(kPlayerKey, "broken");

    EXPECT_EQ(data.Load(kPlayerKey, PlayerData{}), PlayerData{});
    EXPECT_EQ(data.Load(kGameKey, GameData{}).lastExit, 99);
    EXPECT_EQ(store.GetString(kGameKey), gameEntry);
    EXPECT_EQ(store.GetString(kTasksKey), tasksEntry);
    EXPECT_EQ(store.Entries().Size(), 4u);  // the three entries and the kept-aside text
}

TEST_F(DataManagerTest, AnUnknownTypeTagInAPolymorphicListIsUnreadable) {
    store.SetString(kTasksKey, R"({"taskDatas":[{"$type":"FillTaskData","guid":"a"},{"$type":"Bogus"}]})");
    DataManager data = Plain();

    // One unknown tag spoils the whole record: the valid first task is not returned on its own,
    // and the empty default comes back.
    EXPECT_TRUE(data.Load(kTasksKey, TasksData{}).taskDatas.empty());
    EXPECT_TRUE(store.HasKey("tasks_save_key.unreadable"));
}

// A store that refuses every write, as a full disk would.
class RefusingPreferences final : public Platform::Preferences {
public:
    explicit RefusingPreferences(Platform::Preferences& inner) : inner_(inner) {}
    bool HasKey(std::string_view key) const override { return inner_.HasKey(key); }
    std::string GetString(std::string_view key) const override { return inner_.GetString(key); }
    // The exception's text matters, since the test below looks for it in the log line.
    void SetString(std::string_view, std::string_view) override { throw std::runtime_error("disk full"); }
    int GetInt(std::string_view key) const override { return inner_.GetInt(key); }
    void SetInt(std::string_view, int) override { throw std::runtime_error("disk full"); }

private:
    // Only borrowed, so the inner store must outlive this object.
    Platform::Preferences& inner_;
};

TEST_F(DataManagerTest, AnUnreadableEntryThatCannotBeKeptAsideStillGivesTheDefault) {
    // Planted through the inner store, because the refusing one cannot be written to.
    store.SetString(kPlayerKey, "broken");
    RefusingPreferences refusing(store);
    DataManager data(std::make_shared<DataSettings>(), refusing);
    Testing::LogCapture log;

    EXPECT_EQ(data.Load(kPlayerKey, SamplePlayer()), SamplePlayer());
    // Load catches the failed write and reports it within the single error line, with the
    // exception's text in brackets, so the caller still gets the default.
    EXPECT_THAT(log.AtLeast(LogLevel::Error), ElementsAre(HasSubstr("could not be kept aside (disk full)")));
    EXPECT_THROW(data.Save(kPlayerKey, SamplePlayer()),
                 std::runtime_error);  // a save's failure is the caller's
}

// ---- settings changed between runs -----------------------------------------------------------

TEST_F(DataManagerTest, SwitchingTheWrappingBetweenRunsMakesEveryEarlierEntryUnreadableButKept) {
    for (const bool wrapFirst : {false, true}) {
        SCOPED_TRACE(wrapFirst ? "wrapping switched off" : "wrapping switched on");
        store = Platform::MemoryPreferences();
        {
            // The block ends the first manager before the second is built, so the store is all
            // that links the two runs.
            DataManager firstRun = Run(JsonType::Engine, wrapFirst);
            firstRun.Save(kPlayerKey, SamplePlayer());
            firstRun.Save(kGameKey, GameData{5});
        }
        const std::string playerEntry = store.GetString(kPlayerKey);
        // Neither form passes for the other: the braces and quotes of JSON are not Base64
        // characters, and Base64 text is not a JSON object.
        DataManager secondRun = Run(JsonType::Engine, !wrapFirst);
        Testing::LogCapture log;

        EXPECT_EQ(secondRun.Load(kPlayerKey, PlayerData{}), PlayerData{});
        EXPECT_EQ(secondRun.Load(kGameKey, GameData{}).lastExit, 0);
        EXPECT_EQ(store.GetString("player_data_save_key.unreadable"), playerEntry);
        EXPECT_TRUE(store.HasKey("game_data_save_key.unreadable"));
        // One error for each of the two keys, each loaded once.
        EXPECT_EQ(log.AtLeast(LogLevel::Error).size(), 2u);
    }
}

TEST_F(DataManagerTest, SwitchingTheWriterBetweenRunsLoadsEveryEarlierEntry) {
    Run(JsonType::General, true).Save(kPlayerKey, SamplePlayer());

    // The writer setting governs how numbers are printed, not what can be read: the longer digits
    // General writes for 0.1f give the same float here. The wrapping is the same in both runs,
    // which the test above shows to be necessary.
    EXPECT_EQ(Run(JsonType::Engine, true).Load(kPlayerKey, PlayerData{}), SamplePlayer());
}

// ---- errors of a save ------------------------------------------------------------------------

TEST_F(DataManagerTest, ARecordThatWouldNotLoadAgainIsNotSaved) {
    DataManager data = Wrapped();
    data.Save(kPlayerKey, SamplePlayer());
    PlayerData broken;
    broken.nickname = "\xFF";  // not UTF-8

    // The record is turned into text before the store is touched, so the throw leaves the earlier
    // entry whole, as the next load confirms.
    EXPECT_THROW(data.Save(kPlayerKey, broken), Platform::Serialization::WriteError);
    EXPECT_EQ(data.Load(kPlayerKey, PlayerData{}), SamplePlayer());
    // The text the failed save had begun is not part of the next one.
    data.Save(kGameKey, GameData{1});
    EXPECT_EQ(store.GetString(kGameKey), Platform::Serialization::EncodeByteCode(R"({"lastExit":1})"));
}

TEST_F(DataManagerTest, MissingSettingsAreRefused) {
    // Refused when the manager is built, not at the first save or load.
    EXPECT_THROW(DataManager(nullptr, store), std::invalid_argument);
}

// ---- the file store --------------------------------------------------------------------------

TEST(DataManagerFileStoreTest, ARecordSavedThroughOneStoreLoadsThroughTheNextOverTheSameFolder) {
    Testing::TempDirectory folder;
    const auto settings = std::make_shared<DataSettings>();
    {
        // This store is destroyed at the end of the block, so the second one can know the record
        // only from the files in the folder.
        Platform::FilePreferences store(folder.Path());
        DataManager(settings, store).Save(kPlayerKey, SamplePlayer());
    }
    Platform::FilePreferences store(folder.Path());

    EXPECT_EQ(DataManager(settings, store).Load(kPlayerKey, PlayerData{}), SamplePlayer());
}

}  // namespace
