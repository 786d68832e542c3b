/*
 * Builds the message texts of the two audio key errors, showing the key's id and value, and keeps
 * the kind and key for callers that catch them.
 */
#include "framework/services/audio/AudioSetUpError.h"

#include <utility>

namespace Modules::Audio {

namespace {

std::string Describe(Common::Key key) {
    return "{id " + std::to_string(key.id) + ", value " + std::to_string(key.value) + "}";
}

}  // namespace

// The base is initialised before kind_, so the message is made while `kind` still holds its text.
MissingAudioKeyError::MissingAudioKeyError(std::string kind, Common::Key key)
    : AudioSetUpError("the audio settings have no " + kind + " with key " + Describe(key)),
      kind_(std::move(kind)),
      key_(key) {}

DuplicateAudioKeyError::DuplicateAudioKeyError(std::string kind, Common::Key key)
    : AudioSetUpError("the audio settings list two " + kind + " entries with key " + Describe(key)),
      kind_(std::move(kind)),
      key_(key) {}

}  // namespace Modules::Audio
