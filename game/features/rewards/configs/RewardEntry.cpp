/*
 * Reads and writes one list entry as the bare reward, turning a read failure into text kept on the
 * entry.
 */
#include "game/features/rewards/configs/RewardEntry.h"

#include "platform/serialization/JsonDocument.h"
#include "platform/serialization/SerializationError.h"

namespace Rewards::Configs {

void to_json(Platform::Serialization::Json& json, const RewardEntry& entry) {
    json = entry.data ? Platform::Serialization::ToJson(entry.data) : Platform::Serialization::Json(nullptr);
}

void from_json(const Platform::Serialization::Json& json, RewardEntry& entry) {
    // Clearing first means a reused entry keeps neither an old reward nor an old reason when
    // reading fails.
    entry = RewardEntry();
    try {
        entry.data = Platform::Serialization::FromJson<std::shared_ptr<RewardData>>(json);
    } catch (const Platform::Serialization::ReadError& error) {
        entry.readError = error.what();
    }
}

}  // namespace Rewards::Configs
