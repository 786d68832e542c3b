#pragma once

#include <utility>

namespace Items::Models {

// A live item: its data record and its display configuration, both owned by the
// model (changing the model changes neither the record it was made from nor the
// configuration asset). The three-parameter form also keeps the item's remote entry.
template <class TKey, class TConfig, class TRemote = void>
class ItemModel;

template <class TKey, class TConfig>
class ItemModel<TKey, TConfig, void> {
public:
    ItemModel(TKey itemData, TConfig itemConfig) : data(std::move(itemData)), config(std::move(itemConfig)) {}

    TKey data;
    TConfig config;
};

template <class TKey, class TConfig, class TRemote>
class ItemModel : public ItemModel<TKey, TConfig, void> {
public:
    ItemModel(TKey itemData, TConfig itemConfig, TRemote itemRemote)
        : ItemModel<TKey, TConfig, void>(std::move(itemData), std::move(itemConfig)),
          remote(std::move(itemRemote)) {}

    TRemote remote;
};

}  // namespace Items::Models
