#pragma once

#include <string>

namespace Common::Interfaces {

// What a card shows of something it offers: an icon and a short text.
class IInformative {
public:
    virtual ~IInformative() = default;

    // The name of the sprite to show; empty when there is none.
    virtual std::string Icon() const = 0;
    // The short text to show; empty when there is none.
    virtual std::string Description() const = 0;

protected:
    IInformative() = default;
    IInformative(const IInformative&) = default;
    IInformative& operator=(const IInformative&) = default;
};

}  // namespace Common::Interfaces
