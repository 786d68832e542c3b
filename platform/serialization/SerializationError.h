#pragma once

#include <stdexcept>
#include <string>

namespace Platform::Serialization {

// Base of every error the serialization kit throws. Code that loads data from
// outside catches this type and nothing broader.
class SerializationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Text that is not valid JSON, or JSON that does not fit the record it is read
// into. Path() names the offending member ("$.currencies[1].key.id"; "$" is the
// whole document); Reason() says what is wrong with it.
class ReadError : public SerializationError {
public:
    ReadError(std::string path, std::string reason);

    const std::string& Path() const noexcept { return path_; }
    const std::string& Reason() const noexcept { return reason_; }

private:
    std::string path_;
    std::string reason_;
};

// A value that cannot be written so that it loads again: a non-finite number,
// text that is not UTF-8, an enumerator that is not defined, an object of a
// class missing from its base's list of subtypes.
class WriteError : public SerializationError {
public:
    WriteError(std::string path, std::string reason);

    const std::string& Path() const noexcept { return path_; }
    const std::string& Reason() const noexcept { return reason_; }

private:
    std::string path_;
    std::string reason_;
};

// Bytes or text that a Base64 or Unicode conversion refuses.
class EncodingError : public SerializationError {
public:
    using SerializationError::SerializationError;
};

}  // namespace Platform::Serialization
