#pragma once

#include <string>
#include <string_view>

#include "platform/serialization/Json.h"
#include "platform/serialization/SerializationError.h"
#include "platform/serialization/detail/Path.h"

namespace Platform::Serialization::detail {

[[noreturn]] void ThrowReadError(const PathStep* path, std::string reason);
[[noreturn]] void ThrowWriteError(const PathStep* path, std::string reason);

// "a string", "an object", ...: the kind of a JSON value, for messages.
std::string DescribeKind(const Json& json);

// The message of a library exception without its "[json.exception...]" prefix.
std::string LibraryMessage(const std::exception& error);

// Re-throws a ReadError raised by a nested reader that started its own path at
// "$", with the path of where that reader was called put in front.
[[noreturn]] void RethrowNested(const PathStep* path, const ReadError& error);

// Write-side checks: a value that would not load again stops the write.
void CheckWritableText(std::string_view text, const PathStep* path);
void CheckWritableNumber(double value, const PathStep* path);
// Walks a document made by a type's own conversions: every number finite,
// every text and member name valid UTF-8.
void CheckWritableDocument(const Json& json, const PathStep* path);

}  // namespace Platform::Serialization::detail
