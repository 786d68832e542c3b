/*
 * Keeps the list of record classes that library data may name, searched in order by tag or by
 * exact class. Add runs both searches before it stores anything, so tags and classes stay paired
 * one to one and a refused entry leaves the list unchanged.
 */
#include "framework/services/remote/RemoteRecordTypes.h"

#include <utility>

#include "platform/assets/AssetLoadError.h"

namespace Modules::Remote::Settings {

const RemoteRecordTypes::Entry* RemoteRecordTypes::FindByTag(std::string_view tag) const {
    const auto found = std::ranges::find(entries_, tag, &Entry::tag);
    // Points into the vector, so a later Add may leave it dangling.
    return found == entries_.end() ? nullptr : &*found;
}

const RemoteRecordTypes::Entry* RemoteRecordTypes::FindByType(std::type_index type) const {
    const auto found = std::ranges::find(entries_, type, &Entry::type);
    return found == entries_.end() ? nullptr : &*found;
}

void RemoteRecordTypes::Add(Entry entry) {
    if (entry.tag.empty()) {
        throw Platform::AssetTypeError("a remote record class needs a non-empty type tag");
    }
    if (FindByTag(entry.tag) != nullptr) {
        throw Platform::AssetTypeError("the remote record type tag \"" + entry.tag +
                                       "\" is registered already");
    }
    // With a class already under "store", adding it again as "shop" passes the tag check and is
    // stopped here.
    if (FindByType(entry.type) != nullptr) {
        throw Platform::AssetTypeError("the remote record class of tag \"" + entry.tag +
                                       "\" is registered already under another tag");
    }
    entries_.push_back(std::move(entry));
}

}  // namespace Modules::Remote::Settings
