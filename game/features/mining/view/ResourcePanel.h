#pragma once

#include <string>

#include "framework/core/common/Key.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace Platform::UI {
class Image;
class RichText;
}  // namespace Platform::UI

namespace Mining::View {

// The home window's panel of one resource: a value-over-maximum label and a
// filled image that shows how full the resource is.
class ResourcePanel : public Platform::Component {
public:
    // The resource this panel shows.
    Modules::Common::Key Key() const { return key_; }

    // Writes `text` into the label; nothing when the label is unset or gone.
    void SetResourceText(const std::string& text);
    // Sets the image's fill amount (the image keeps it between 0 and 1); nothing
    // when the image is unset or gone.
    void SetFillImage(float amount);

    // Scene data, set when the panel's object is built.
    void SetKey(Modules::Common::Key key) { key_ = key; }
    void SetResourceTextLabel(Platform::UI::RichText& label);
    void SetFillImageComponent(Platform::UI::Image& image);
    Platform::UI::RichText* ResourceTextLabel() const { return resourceText_.Get(); }
    Platform::UI::Image* FillImage() const { return fillImage_.Get(); }

private:
    Platform::Handle<Platform::UI::RichText> resourceText_;
    Platform::Handle<Platform::UI::Image> fillImage_;
    Modules::Common::Key key_;
};

}  // namespace Mining::View
