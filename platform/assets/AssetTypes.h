#pragma once

#include "platform/assets/Asset.h"
#include "platform/assets/AssetLoadError.h"

#include <concepts>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

namespace Platform {

class AssetLoader;

// The classes of settings asset that data may name, each under a type tag, with the
// function that reads its fields. A list of assets in data names each entry by its
// tag, so every entry is built as its own class.
class AssetTypes {
public:
    // Reads the members of `data` into `asset`, which starts with its defaults; a
    // missing member keeps its default. `loader` loads assets that this one refers to.
    template <class T>
    using Reader = std::function<void(const nlohmann::ordered_json& data, T& asset, AssetLoader& loader)>;

    // Registers T under `tag`. Throws AssetTypeError when the tag or the class is
    // already registered.
    template <std::derived_from<Asset> T>
    requires std::default_initializable<T>
    void Register(std::string tag, Reader<T> read);

    // True when `tag` names a registered class.
    bool Contains(std::string_view tag) const { return FindByTag(tag) != nullptr; }

    // One registered class: its tag, its type and how an instance is made from data.
    struct Entry {
        std::string tag;
        std::type_index type;
        std::function<std::shared_ptr<Asset>(const nlohmann::ordered_json&, AssetLoader&)> make;
    };

    // The entry registered under `tag`, or null.
    const Entry* FindByTag(std::string_view tag) const;
    // The entry registered for exactly the class `type`, or null.
    const Entry* FindByType(std::type_index type) const;

private:
    void Add(Entry entry);

    std::vector<Entry> entries_;
};

template <std::derived_from<Asset> T>
requires std::default_initializable<T>
void AssetTypes::Register(std::string tag, Reader<T> read) {
    Add(Entry{std::move(tag), std::type_index(typeid(T)),
              [read = std::move(read)](const nlohmann::ordered_json& data, AssetLoader& loader) {
                  auto asset = std::make_shared<T>();
                  read(data, *asset, loader);
                  return std::shared_ptr<Asset>(std::move(asset));
              }});
}

}  // namespace Platform
