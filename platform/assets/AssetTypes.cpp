/*
 * Keeps the registered asset classes in a list, searched by tag or by type, and admits an entry
 * only when neither is taken.
 */
#include "platform/assets/AssetTypes.h"

#include <algorithm>

namespace Platform {

const AssetTypes::Entry* AssetTypes::FindByTag(std::string_view tag) const {
    auto found = std::ranges::find(entries_, tag, &Entry::tag);
    return found == entries_.end() ? nullptr : &*found;
}

const AssetTypes::Entry* AssetTypes::FindByType(std::type_index type) const {
    auto found = std::ranges::find(entries_, type, &Entry::type);
    return found == entries_.end() ? nullptr : &*found;
}

// Both checks precede the push, so a refused entry changes nothing. Growing the list can move its
// entries, so a pointer from either Find must not be kept across an Add.
void AssetTypes::Add(Entry entry) {
    if (FindByTag(entry.tag) != nullptr) {
        throw AssetTypeError("the asset type tag \"" + entry.tag + "\" is registered twice");
    }
    if (const Entry* other = FindByType(entry.type)) {
        throw AssetTypeError("one asset class is registered under two tags: \"" + other->tag + "\" and \"" +
                             entry.tag + "\"");
    }
    entries_.push_back(std::move(entry));
}

}  // namespace Platform
