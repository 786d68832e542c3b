/*
 * Teaches the component registry to build the overlay elements from template data. Add wraps a
 * reader for each type in a factory that creates the component, fills it and refuses leftover
 * fields. The readers copy plain numbers directly and hand object paths to LinkComponent with the
 * setter that receives the component found. An absent number leaves the member's default in place.
 */
#include "game/features/common/views/ViewElementTypes.h"

#include <string>
#include <utility>

#include "game/features/common/views/BlackoutUIElement.h"
#include "game/features/common/views/CurrencyUIElement.h"
#include "game/features/common/views/DestroyAfterLifetime.h"
#include "game/features/common/views/FadingTextUIElement.h"
#include "game/features/common/views/WarningUIElement.h"
#include "platform/assets/ComponentFields.h"
#include "platform/assets/ComponentTypes.h"
#include "platform/engine/GameObject.h"
#include "platform/serialization/Json.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"

namespace Common::Views {
namespace {

using Platform::ComponentFields;
using Platform::UI::RectTransform;

// Registers T under its tag: a new T on the object, its fields read by `read`;
// fields the reader did not ask for are refused.
template <class T, class Read>
void Add(Platform::ComponentTypes& types, Read read) {
    // The tag is copied into a string that the factory captures by value, as the factory is kept
    // in the registry and runs after this function has returned.
    const std::string tag(T::TYPE_TAG);
    types.Register(tag, [tag, read = std::move(read)](Platform::GameObject& object,
                                                      const Platform::Serialization::Json& data) {
        ComponentFields fields(object, data, tag);
        read(fields, object.AddComponent<T>());
        // Must follow the reader: the fields it asked for are what counts as known, so checking
        // earlier would refuse valid ones.
        fields.RejectUnknown();
    });
}

}  // namespace

void RegisterViewElementTypes(Platform::ComponentTypes& types) {
    Add<CurrencyUIElement>(types, [](ComponentFields& fields, CurrencyUIElement& icon) {
        // The arguments are the data's field name, the element to fill, the type tag of the
        // component wanted and the setter to call with it.
        fields.LinkComponent<Platform::UI::Image>(
            "renderer", icon, "Image",
            [](CurrencyUIElement& element, Platform::UI::Image& image) { element.SetRenderer(image); });
    });
    Add<FadingTextUIElement>(types, [](ComponentFields& fields, FadingTextUIElement& text) {
        // Without these two numbers both stay 0: the text moves to local y 0 and fades in no time.
        if (const auto height = fields.Float("height")) {
            text.SetHeight(*height);
        }
        if (const auto duration = fields.Float("duration")) {
            text.SetDuration(*duration);
        }
        fields.LinkComponent<Platform::UI::RichText>(
            "label", text, "RichText",
            [](FadingTextUIElement& element, Platform::UI::RichText& label) { element.SetLabel(label); });
    });
    Add<WarningUIElement>(types, [](ComponentFields& fields, WarningUIElement& warning) {
        // The first "RectTransform" is the field name in the data, the second the component's
        // type; they merely read alike.
        fields.LinkComponent<RectTransform>(
            "RectTransform", warning, "RectTransform",
            [](WarningUIElement& element, RectTransform& rect) { element.SetRectTransform(rect); });
    });
    Add<BlackoutUIElement>(types, [](ComponentFields& fields, BlackoutUIElement& blackout) {
        // Without the field the mask keeps the default factor of 1.1, a tenth larger than its
        // target.
        if (const auto scaleFactor = fields.Float("scaleFactor")) {
            blackout.SetScaleFactor(*scaleFactor);
        }
        fields.LinkComponent<Platform::UI::Image>(
            "maskImage", blackout, "Image",
            [](BlackoutUIElement& element, Platform::UI::Image& image) { element.SetMaskImage(image); });
        fields.LinkComponent<RectTransform>(
            "pointerTransform", blackout, "RectTransform",
            [](BlackoutUIElement& element, RectTransform& rect) { element.SetPointerTransform(rect); });
        // The element stores this rectangle without using it, but the field has to be asked for
        // here, or RejectUnknown would refuse templates that carry it.
        fields.LinkComponent<RectTransform>(
            "blackoutTransform", blackout, "RectTransform",
            [](BlackoutUIElement& element, RectTransform& rect) { element.SetBlackoutTransform(rect); });
        fields.LinkComponent<Platform::UI::Canvas>(
            "canvas", blackout, "Canvas",
            [](BlackoutUIElement& element, Platform::UI::Canvas& canvas) { element.SetCanvas(canvas); });
    });
    Add<DestroyAfterLifetime>(types, [](ComponentFields& fields, DestroyAfterLifetime& lifetime) {
        // Without the field the lifetime stays 0, which keeps the object until something else
        // destroys it.
        if (const auto seconds = fields.Float("lifetime")) {
            lifetime.SetLifetime(*seconds);
        }
    });
}

}  // namespace Common::Views
