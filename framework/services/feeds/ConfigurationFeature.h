#pragma once

#include <string>
#include <utility>

// A data feed: an object that reads or writes data over HTTP, named in its
// editor data.
class ConfigurationFeature {
public:
    virtual ~ConfigurationFeature() = default;

    const std::string& Name() const { return name_; }

    // Starts whatever the feed does first; returns at once.
    virtual void Initialize() = 0;

protected:
    explicit ConfigurationFeature(std::string name) : name_(std::move(name)) {}
    ConfigurationFeature(const ConfigurationFeature&) = delete;
    ConfigurationFeature& operator=(const ConfigurationFeature&) = delete;

private:
    std::string name_;
};
