/*
 * Ties the store record's tag to its C++ type; remote entries must name exactly that tag.
 */
#include "game/features/store/configs/StoreRemoteRecords.h"

#include <string>

#include "game/features/store/configs/StoreRemoteInfo.h"

namespace Store::Configs {

void RegisterRemoteRecords(Modules::Remote::Settings::RemoteRecordTypes& records) {
    records.Register<StoreRemoteInfo>(std::string(StoreRemoteInfo::TYPE_TAG));
}

}  // namespace Store::Configs
