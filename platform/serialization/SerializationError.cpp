/*
 * Builds the what() text from path and reason. The base is initialized before the members, so both
 * strings are still intact when it reads them.
 */
#include "platform/serialization/SerializationError.h"

#include <utility>

namespace Platform::Serialization {

ReadError::ReadError(std::string path, std::string reason)
    : SerializationError("cannot read " + path + ": " + reason),
      path_(std::move(path)),
      reason_(std::move(reason)) {}

WriteError::WriteError(std::string path, std::string reason)
    : SerializationError("cannot write " + path + ": " + reason),
      path_(std::move(path)),
      reason_(std::move(reason)) {}

}  // namespace Platform::Serialization
