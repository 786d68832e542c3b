/*
 * Checks DataSettings from three sides: the values of a newly made object, the shipped settings
 * file read through the asset loader, and from_json applied directly to parsed text. from_json
 * changes only the members it finds, so its result depends on the object passed in.
 */
#include "framework/services/data/DataSettings.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "framework/core/common/JsonFields.h"
#include "framework/services/data/DataAssetTypes.h"
#include "platform/assets/AssetLoader.h"
#include "support/SourceDirectory.h"

namespace {

using Modules::Data::Settings::DataSettings;
using Modules::Data::Settings::JsonType;

TEST(DataSettingsTest, ANewAssetWritesWithTheEngineUtilityWrapsAndLogs) {
    const DataSettings settings;
    EXPECT_EQ(settings.JsonType(), JsonType::Engine);
    EXPECT_TRUE(settings.ConvertToByteCode());
    EXPECT_TRUE(settings.LogSaveEvent());
    // Settings files store the writer as this number, so renumbering the enumeration would change
    // what existing files mean.
    EXPECT_EQ(static_cast<int>(JsonType::General), 1);
    EXPECT_EQ(static_cast<int>(JsonType::Engine), 2);
}

TEST(DataSettingsTest, TheShippedAssetWrapsWithTheEngineUtilityAndDoesNotLogEachRecord) {
    Platform::AssetTypes types;
    Modules::Data::Settings::RegisterDataAssetTypes(types);
    Platform::AssetLoader loader(Testing::SourceDirectory() / "assets", std::move(types));

    const auto settings = loader.Load<DataSettings>("settings/DataSettings.json");
    EXPECT_EQ(settings->JsonType(), JsonType::Engine);
    EXPECT_TRUE(settings->ConvertToByteCode());
    // Logging every load would print the whole saved record at every start.
    EXPECT_FALSE(settings->LogSaveEvent());
}

TEST(DataSettingsTest, DataSetsEachMemberPresentAndKeepsTheOthers) {
    DataSettings settings;
    // ConvertToByteCode is absent from the text, so it keeps the true it had from the default
    // constructor.
    from_json(nlohmann::ordered_json::parse(R"({"JsonType": 1, "LogSaveEvent": false})"), settings);
    EXPECT_EQ(settings.JsonType(), JsonType::General);
    EXPECT_TRUE(settings.ConvertToByteCode());
    EXPECT_FALSE(settings.LogSaveEvent());
}

TEST(DataSettingsTest, AWriterOutsideTheEnumerationIsRefused) {
    // The numbers 0 and 3 lie just outside the valid 1 and 2. The other texts give a name for the
    // number, a number for a flag, and a list where an object is needed.
    for (const char* text : {R"({"JsonType": 0})", R"({"JsonType": 3})", R"({"JsonType": "Engine"})",
                             R"({"ConvertToByteCode": 1})", "[]"}) {
        SCOPED_TRACE(text);
        DataSettings settings;
        EXPECT_THROW(from_json(nlohmann::ordered_json::parse(text), settings),
                     Modules::Common::Json::ReadError);
    }
    // The constructor checks the writer itself, so settings made in code are held to the same
    // range, though with a different exception.
    EXPECT_THROW(DataSettings(static_cast<JsonType>(0), true, true), std::invalid_argument);
}

}  // namespace
