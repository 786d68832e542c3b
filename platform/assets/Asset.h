#pragma once

namespace Platform {

// The base of every editor-made settings asset. Assets are loaded from data by an
// AssetLoader, shared by reference and never changed at run time; lookups by class
// go through dynamic_cast, so the base is polymorphic.
class Asset {
public:
    virtual ~Asset() = default;

protected:
    Asset() = default;
    Asset(const Asset&) = default;
    Asset& operator=(const Asset&) = default;
    Asset(Asset&&) = default;
    Asset& operator=(Asset&&) = default;
};

}  // namespace Platform
