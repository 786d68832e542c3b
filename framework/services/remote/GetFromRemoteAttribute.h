#pragma once

#include <string>
#include <string_view>
#include <typeindex>
#include <utility>

namespace Modules::Remote::Attributes {

// What RemoteManager reads from an IRemotable's class: the remote key and the
// record class it wants. Only Type() is used to find the record.
class IGetFromRemoteAttribute {
public:
    virtual ~IGetFromRemoteAttribute() = default;

    virtual std::string_view Key() const = 0;
    virtual std::type_index Type() const = 0;
};

// Marks an IRemotable class with the remote record it wants; the class derives
// from it and passes the record's remote key:
//
//   class StoreListener : public IRemotable, public GetFromRemoteAttribute<StoreRemoteInfo> {
//   public:
//       StoreListener() : GetFromRemoteAttribute("store_remote_key") {}
//       void OnFetched(RemoteInfoHandle handle) override;
//   };
template <class Record>
class GetFromRemoteAttribute : public IGetFromRemoteAttribute {
public:
    explicit GetFromRemoteAttribute(std::string key) : key_(std::move(key)) {}

    std::string_view Key() const override { return key_; }
    std::type_index Type() const override { return typeid(Record); }

private:
    std::string key_;
};

}  // namespace Modules::Remote::Attributes
