#pragma once

#include <string>
#include <utility>

#include "platform/di/Hooks.h"

namespace Modules::UI::Views {

// A named part of a view (a button, a toggle, an image, a label, a list) that
// code reaches by its key through View::GetElement. The view initialises its
// elements when its object is created and disposes of them when it is destroyed.
class Element : public Platform::DI::IDisposable {
public:
    const std::string& Key() const { return key_; }

    // Called once by the view when its object is created. Does nothing here.
    virtual void Initialize() {}
    // Called once by the view when its object is destroyed. Does nothing here.
    void Dispose() override {}

protected:
    explicit Element(std::string key) : key_(std::move(key)) {}

private:
    std::string key_;
};

}  // namespace Modules::UI::Views
