#pragma once

#include <string>
#include <utility>

namespace Platform {

// An audio mixer asset, referred to by name. Sources are not routed through
// mixers yet; settings can still name them.
class AudioMixer {
public:
    AudioMixer() = default;
    explicit AudioMixer(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }

    friend bool operator==(const AudioMixer&, const AudioMixer&) = default;

private:
    std::string name_;
};

}  // namespace Platform
