#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace Common::Errors {

// A broken set-up: the remote defaults hold no record of a class the game cannot
// start without. The message names the record class and its remote key.
class MissingRemoteInfoError : public std::logic_error {
public:
    MissingRemoteInfoError(std::string_view recordName, std::string_view remoteKey)
        : std::logic_error("the remote defaults hold no " + std::string(recordName) + " (\"" +
                           std::string(remoteKey) + "\"); the game cannot start without it"),
          recordName_(recordName),
          remoteKey_(remoteKey) {}

    const std::string& RecordName() const { return recordName_; }
    const std::string& RemoteKey() const { return remoteKey_; }

private:
    std::string recordName_;
    std::string remoteKey_;
};

}  // namespace Common::Errors
