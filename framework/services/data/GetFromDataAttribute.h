#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>

#include "framework/services/data/DataHandle.h"
#include "framework/services/data/DataManager.h"
#include "platform/di/TypeName.h"

namespace Modules::Data {

// What DataFactory reads from an IDatable's class: the save key, the record
// class, and the loads and saves of that class through the data service.
class IGetFromDataAttribute {
public:
    virtual ~IGetFromDataAttribute() = default;

    // The save key.
    virtual std::string_view Key() const = 0;
    // The record class to build on load.
    virtual std::type_index Type() const = 0;

    // The record stored under Key(), as DataManager::TryLoad of Type() gives it;
    // nothing when it gives false.
    virtual std::optional<DataHandle> TryLoadRecord(Managers::DataManager& dataManager) const = 0;
    // Saves the record `data` under `key`. Throws std::invalid_argument when
    // `data` is not of Type().
    virtual void SaveRecord(Managers::DataManager& dataManager, std::string_view key,
                            const DataHandle& data) const = 0;
};

// Marks an IDatable class with its save key and record class; the class
// derives from it and passes its key:
//
//   class ProfileKeeper : public IDatable, public GetFromDataAttribute<ProfileData> {
//   public:
//       ProfileKeeper() : GetFromDataAttribute("profile_save_key") {}
//       ...
//   };
template <class Record>
class GetFromDataAttribute : public IGetFromDataAttribute {
public:
    explicit GetFromDataAttribute(std::string key) : key_(std::move(key)) {}

    std::string_view Key() const override { return key_; }
    std::type_index Type() const override { return typeid(Record); }

    std::optional<DataHandle> TryLoadRecord(Managers::DataManager& dataManager) const override {
        std::optional<Record> loaded;
        if (!dataManager.TryLoad(key_, loaded)) {
            return std::nullopt;
        }
        return DataHandle(std::make_unique<Record>(std::move(*loaded)));
    }

    void SaveRecord(Managers::DataManager& dataManager, std::string_view key,
                    const DataHandle& data) const override {
        const Record* record = data.GetData<Record>();
        if (record == nullptr) {
            throw std::invalid_argument("the record saved under \"" + std::string(key) + "\" is not a " +
                                        Platform::DI::TypeName<Record>());
        }
        dataManager.Save(key, *record);
    }

private:
    std::string key_;
};

}  // namespace Modules::Data
