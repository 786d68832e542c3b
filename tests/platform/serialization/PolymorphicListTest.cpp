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
    tasks.taskDatas.push_back(nullptr);
    tasks.taskDatas.push_back(std::move(fill));

    for (const std::string& text : {WriteEngineJson(tasks), WriteGeneralJson(tasks)}) {
        const auto loaded = ParseJson<TasksData>(text);
        ASSERT_EQ(loaded.taskDatas.size(), 3u);
        EXPECT_EQ(typeid(*loaded.taskDatas[0]), typeid(SimpleTaskData));
        EXPECT_EQ(loaded.taskDatas[1], nullptr);
        EXPECT_EQ(typeid(*loaded.taskDatas[2]), typeid(FillTaskData));
        EXPECT_TRUE(SameTasks(loaded.taskDatas, tasks.taskDatas)) << text;
    }
}

TEST(PolymorphicList, AnEntryMissingMembersGetsItsClassDefaults) {
    const auto loaded = ParseJson<TasksData>(R"({"taskDatas":[{"$type":"FillTaskData"},{"$type":"SimpleTaskData"}]})");
    ASSERT_EQ(loaded.taskDatas.size(), 2u);
    const auto* fill = dynamic_cast<const FillTaskData*>(loaded.taskDatas[0].get());
    ASSERT_NE(fill, nullptr);
    EXPECT_EQ(fill->progress, (Resource<int>{0, 0}));
    EXPECT_FALSE(fill->isClaimed);
    EXPECT_NE(dynamic_cast<const SimpleTaskData*>(loaded.taskDatas[1].get()), nullptr);
}

TEST(PolymorphicList, TheTagMayStandAnywhereInTheEntry) {
    const auto loaded = ParseJson<TasksData>(R"({"taskDatas":[{"guid":"g","isDone":true,"$type":"SimpleTaskData"}]})");
    const auto* simple = dynamic_cast<const SimpleTaskData*>(loaded.taskDatas.at(0).get());
    ASSERT_NE(simple, nullptr);
    EXPECT_EQ(simple->guid, "g");
    EXPECT_TRUE(simple->isDone);
}

TEST(PolymorphicList, WritingAnUnlistedClassFailsSoNothingUnloadableIsSaved) {
    TasksData tasks;
    tasks.taskDatas.push_back(std::make_unique<SimpleTaskData>());
    tasks.taskDatas.push_back(std::make_unique<UnlistedTaskData>());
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

}  // namespace
