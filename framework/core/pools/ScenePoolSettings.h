#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string_view>

#include "framework/core/pools/PoolSettings.h"
#include "platform/engine/ObjectTemplate.h"

namespace Modules::Pool {

// The rows of a ScenePool: object templates and how many of each to make.
// Stored as {"Tuples": [{"Template": template file, "Count": n}, ...]}.
class ScenePoolSettings : public PoolSettings<std::shared_ptr<const Platform::ObjectTemplate>> {
public:
    static constexpr std::string_view TYPE_TAG = "ScenePoolSettings";

    using TemplateSource =
        std::function<std::shared_ptr<const Platform::ObjectTemplate>(std::string_view path)>;

    ScenePoolSettings() = default;
};

// Reads the rows in order, each template through `templates`. Throws
// Common::Json::ReadError naming the row when a member is of the wrong kind or
// a row names no template; a missing "Count" is 0; the template source's own
// error (a missing file) goes on to the caller.
void ReadScenePoolSettings(const nlohmann::ordered_json& data, ScenePoolSettings& settings,
                           const ScenePoolSettings::TemplateSource& templates);

}  // namespace Modules::Pool
