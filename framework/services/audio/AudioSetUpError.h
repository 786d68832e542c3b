#pragma once

#include <stdexcept>
#include <string>

#include "framework/core/common/Key.h"

namespace Modules::Audio {

// A broken audio set-up: a key the settings lack, or a key listed twice.
class AudioSetUpError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// An operation named a sound, melody or mixer key that no settings entry has.
class MissingAudioKeyError : public AudioSetUpError {
public:
    MissingAudioKeyError(std::string kind, Common::Key key);

    // "sound", "melody" or "mixer".
    const std::string& kind() const { return kind_; }
    Common::Key key() const { return key_; }

private:
    std::string kind_;
    Common::Key key_;
};

// Two entries of one settings list carry the same key.
class DuplicateAudioKeyError : public AudioSetUpError {
public:
    DuplicateAudioKeyError(std::string kind, Common::Key key);

    const std::string& kind() const { return kind_; }
    Common::Key key() const { return key_; }

private:
    std::string kind_;
    Common::Key key_;
};

}  // namespace Modules::Audio
