#pragma once

#include <memory>
#include <string>

#include "game/features/rewards/configs/RewardData.h"
#include "platform/serialization/Json.h"

namespace Rewards::Configs {

// One reward of a remote record's list, read so that one bad entry spoils only
// itself: an entry that is null, or that cannot be read (an unknown "$type", a
// member of the wrong kind), holds no reward and keeps the reason, and the
// record around it still loads. The owner of the list leaves such an entry out
// and reports it. Stored as the reward itself (or null).
struct RewardEntry {
    // The reward; null when the entry is null or could not be read.
    std::shared_ptr<RewardData> data;
    // Why the entry could not be read; empty when it was read, or was null.
    std::string readError;

    RewardEntry() = default;
    explicit RewardEntry(std::shared_ptr<RewardData> reward) : data(std::move(reward)) {}
};

// Writes the reward under its "$type" tag, or null. Throws the kit's WriteError for a
// reward of a class that is not listed.
void to_json(Platform::Serialization::Json& json, const RewardEntry& entry);
// Reads the reward; never throws for a malformed entry (see RewardEntry).
void from_json(const Platform::Serialization::Json& json, RewardEntry& entry);

}  // namespace Rewards::Configs
