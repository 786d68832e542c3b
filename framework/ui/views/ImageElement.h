#pragma once

#include <string>

#include "framework/ui/views/Element.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Image.h"

namespace Modules::UI::Views {

// An image of a view.
class ImageElement : public Element {
public:
    ImageElement(std::string key, Platform::UI::Image& image);

    // The image; null once it is gone.
    Platform::UI::Image* Image() const { return image_.Get(); }

    // Shows the named sprite. Throws Platform::DestroyedObjectError once the image is gone.
    void SetSprite(std::string sprite);

private:
    Platform::Handle<Platform::UI::Image> image_;
};

}  // namespace Modules::UI::Views
