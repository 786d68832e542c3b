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
void Register(Platform::ComponentTypes& types) {
    types.Register(std::string(T::TYPE_TAG),
                   [](Platform::GameObject& object, const Platform::Serialization::Json& data) {
                       object.AddComponent<T>().ReadFields(data);
                   });
}

}  // namespace

void RegisterViewElementTypes(Platform::ComponentTypes& types) {
    Register<CurrencyUIElement>(types);
    Register<FadingTextUIElement>(types);
    Register<WarningUIElement>(types);
    Register<BlackoutUIElement>(types);
    Register<DestroyAfterLifetime>(types);
}

}  // namespace Common::Views
