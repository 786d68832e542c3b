#include "game/features/common/views/ViewElementTypes.h"

#include <string>

#include "game/features/common/views/BlackoutUIElement.h"
#include "game/features/common/views/CurrencyUIElement.h"
#include "game/features/common/views/DestroyAfterLifetime.h"
#include "game/features/common/views/FadingTextUIElement.h"
#include "game/features/common/views/WarningUIElement.h"
#include "platform/engine/GameObject.h"

namespace Common::Views {
namespace {

template <class T>
void Register(const Platform::RegisterComponentType& registerType) {
    registerType(std::string(T::TYPE_TAG),
                 [](Platform::GameObject& object, const Platform::ComponentData& data) {
                     object.AddComponent<T>().ReadFields(data);
                 });
}

}  // namespace

void RegisterViewElementTypes(const Platform::RegisterComponentType& registerType) {
    Register<CurrencyUIElement>(registerType);
    Register<FadingTextUIElement>(registerType);
    Register<WarningUIElement>(registerType);
    Register<BlackoutUIElement>(registerType);
    Register<DestroyAfterLifetime>(registerType);
}

}  // namespace Common::Views
