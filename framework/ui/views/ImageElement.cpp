/*
 * Forwards sprite changes to a platform image, held by handle because the image can be destroyed
 * before this element.
 */
#include "framework/ui/views/ImageElement.h"

#include <utility>

namespace Modules::UI::Views {

ImageElement::ImageElement(std::string key, Platform::UI::Image& image)
    : Element(std::move(key)), image_(image.GetHandle<Platform::UI::Image>()) {}

void ImageElement::SetSprite(std::string sprite) {
    image_->SetSprite(std::move(sprite));
}

}  // namespace Modules::UI::Views
