// expect: abstract
#include <memory>

#include "platform/di/Container.h"
struct AlertController : Platform::DI::DynamicInjection {};
struct ForgotInjectedAs : AlertController {};
std::unique_ptr<AlertController> Make() {
    // Deriving alone compiles; the error comes from creating an object of the class.
    return std::make_unique<ForgotInjectedAs>();
}
