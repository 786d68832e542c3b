#pragma once

#include <typeinfo>

namespace Modifications::Attributes {

// Marks a modification controller class with the model class it applies. A controller
// carries it as a static member and hands it out through its Attribute():
//
//   static inline const ModificationAttribute modification{typeid(BoostModificationModel)};
class ModificationAttribute {
public:
    explicit ModificationAttribute(const std::type_info& modelType) : modelType_(&modelType) {}

    // The exact class of the models the marked controller applies.
    const std::type_info& ModelType() const { return *modelType_; }

private:
    const std::type_info* modelType_;
};

}  // namespace Modifications::Attributes
