/*
 * Puts lists of owning base-class pointers through both JSON writers and back through the reader,
 * checking that entries regain their concrete class. The "$type" tag in an entry carries that
 * class, and a subtype list declared for the base maps tags to classes. Sample tasks cover null
 * entries, absent members, tag position and a class missing from the list. The Signal types
 * declared here cover a subtype that has no fields. Both writers are held to the same outcome
 * wherever a test writes a list.
 */
#include <gtest/gtest.h>

#include <typeinfo>

#include "platform/serialization/EngineJsonWriter.h"
#include "platform/serialization/GeneralJsonWriter.h"
#include "platform/serialization/JsonReader.h"
#include "support/serialization/SampleRecords.h"

namespace {

using namespace Platform::Serialization;
using namespace Samples;

TEST(PolymorphicList, EachEntryLoadsBackAsTheClassItWasWrittenAs) {
    TasksData tasks;
    auto fill = std::make_unique<FillTaskData>();
    fill->guid = "fill";
    fill->isClaimed = true;
    fill->progress = {3, 3};
    auto simple = std::make_unique<SimpleTaskData>();
    simple->guid = "simple";
    simple->isDone = true;
    tasks.taskDatas.push_back(std::move(simple));
    // The null sits between two objects so that its place is tested: if it were dropped, the size
    // would be 2 and the fill task would move to index 1.
    tasks.taskDatas.push_back(nullptr);
    tasks.taskDatas.push_back(std::move(fill));

    for (const std::string& text : {WriteEngineJson(tasks), WriteGeneralJson(tasks)}) {
        const auto loaded = ParseJson<TasksData>(text);
        ASSERT_EQ(loaded.taskDatas.size(), 3u);
        // typeid on a reference to a polymorphic class gives the dynamic class, so an entry loaded
        // as a plain TaskData would fail the checks below.
        const TaskData& first = *loaded.taskDatas[0];
        const TaskData& last = *loaded.taskDatas[2];
        EXPECT_EQ(typeid(first), typeid(SimpleTaskData));
        EXPECT_EQ(loaded.taskDatas[1], nullptr);
        EXPECT_EQ(typeid(last), typeid(FillTaskData));
        EXPECT_TRUE(SameTasks(loaded.taskDatas, tasks.taskDatas)) << text;
    }
}

TEST(PolymorphicList, AnEntryMissingMembersGetsItsClassDefaults) {
    const auto loaded =
        ParseJson<TasksData>(R"({"taskDatas":[{"$type":"FillTaskData"},{"$type":"SimpleTaskData"}]})");
    ASSERT_EQ(loaded.taskDatas.size(), 2u);
    const auto* fill = dynamic_cast<const FillTaskData*>(loaded.taskDatas[0].get());
    ASSERT_NE(fill, nullptr);
    // Absent members are no error: progress stays {0, 0} and isClaimed stays false.
    EXPECT_EQ(fill->progress, (Resource<int>{0, 0}));
    EXPECT_FALSE(fill->isClaimed);
    EXPECT_NE(dynamic_cast<const SimpleTaskData*>(loaded.taskDatas[1].get()), nullptr);
}

TEST(PolymorphicList, TheTagMayStandAnywhereInTheEntry) {
    const auto loaded =
        ParseJson<TasksData>(R"({"taskDatas":[{"guid":"g","isDone":true,"$type":"SimpleTaskData"}]})");
    // The tag comes last here, so guid and isDone are met before the class is known and must still
    // reach the object.
    const auto* simple = dynamic_cast<const SimpleTaskData*>(loaded.taskDatas.at(0).get());
    ASSERT_NE(simple, nullptr);
    EXPECT_EQ(simple->guid, "g");
    EXPECT_TRUE(simple->isDone);
}

TEST(PolymorphicList, WritingAnUnlistedClassFailsSoNothingUnloadableIsSaved) {
    TasksData tasks;
    tasks.taskDatas.push_back(std::make_unique<SimpleTaskData>());
    tasks.taskDatas.push_back(std::make_unique<UnlistedTaskData>());
    // Takes either writer as a callable. The path index counts from zero: the listed task at 0
    // passes and the unlisted one at 1 is named. An exception of another type is not caught here
    // and fails the test.
    const auto expectRefused = [&](auto write) {
        try {
            write();
            ADD_FAILURE() << "an unlisted subtype was written";
        } catch (const WriteError& error) {
            EXPECT_EQ(error.Path(), "$.taskDatas[1]");
            EXPECT_EQ(error.Reason(),
                      "class Samples::UnlistedTaskData is not a listed subtype of Samples::TaskData (listed: "
                      "FillTaskData, SimpleTaskData)");
        }
    };
    expectRefused([&] { WriteEngineJson(tasks); });
    expectRefused([&] { WriteGeneralJson(tasks); });
}

// The virtual destructor lets a unique_ptr<Signal> delete a derived object, and makes the class
// polymorphic, which dynamic_cast needs.
struct Signal {
    virtual ~Signal() = default;
};
struct RateSignal : Signal {
    static constexpr auto Fields() { return std::tuple{}; }
};
struct ShareSignal : Signal {
    int count = 0;
    static constexpr auto Fields() { return std::tuple{Field{"count", &ShareSignal::count}}; }
};
// The parameter carries no data; its type picks the overload, so each base class can have its own
// list of subtypes and tags.
constexpr auto PolymorphicSubtypes(std::type_identity<Signal>) {
    return std::tuple{Subtype<RateSignal>{"RateSignal"}, Subtype<ShareSignal>{"ShareSignal"}};
}
struct Signals {
    std::vector<std::unique_ptr<Signal>> list;
    static constexpr auto Fields() { return std::tuple{Field{"list", &Signals::list}}; }
};

TEST(PolymorphicList, ASubtypeWithoutFieldsIsWrittenAsItsTagAlone) {
    Signals signals;
    signals.list.push_back(std::make_unique<RateSignal>());
    signals.list.push_back(std::make_unique<ShareSignal>());
    // Compared character for character, which also fixes the tag as the first member and the
    // absence of spaces.
    const std::string expected = R"({"list":[{"$type":"RateSignal"},{"$type":"ShareSignal","count":0}]})";
    EXPECT_EQ(WriteEngineJson(signals), expected);
    EXPECT_EQ(WriteGeneralJson(signals), expected);
    const auto loaded = ParseJson<Signals>(expected);
    ASSERT_EQ(loaded.list.size(), 2u);
    EXPECT_NE(dynamic_cast<const RateSignal*>(loaded.list[0].get()), nullptr);
    EXPECT_NE(dynamic_cast<const ShareSignal*>(loaded.list[1].get()), nullptr);
    // Written as its own type and not through a Signal pointer, the object gets no tag.
    EXPECT_EQ(WriteEngineJson(RateSignal{}), "{}");
}

}  // namespace
