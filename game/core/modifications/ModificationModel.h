#pragma once

namespace Modifications::Models {

// A live modification. Appliers are chosen by the model's exact class.
class ModificationModel {
public:
    virtual ~ModificationModel() = default;

protected:
    ModificationModel() = default;
    ModificationModel(const ModificationModel&) = default;
    ModificationModel& operator=(const ModificationModel&) = default;
};

}  // namespace Modifications::Models
