#pragma once

#include <typeinfo>

namespace Rewards::Attributes {

// Marks a reward controller class with the model class it applies. A controller
// carries it as a static member and hands it out through its Attribute():
//
//   static inline const RewardAttribute reward{typeid(CurrencyRewardModel)};
class RewardAttribute {
public:
    explicit RewardAttribute(const std::type_info& modelType) : modelType_(&modelType) {}

    // The exact class of the models the marked controller applies.
    const std::type_info& ModelType() const { return *modelType_; }

private:
    const std::type_info* modelType_;
};

}  // namespace Rewards::Attributes
