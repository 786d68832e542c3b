#pragma once

#include <filesystem>
#include <functional>

namespace Platform {

// A seam for tests into the file layer (DurableFile): makes the creation of a
// file fail as a folder's permissions or a device would, where a test cannot
// make it fail for real (a process run as root writes into read-only folders).
// Without a rule, every creation goes ahead.
class FileFaults {
public:
    // The error number (errno) the creation of `path` fails with; 0 lets it go ahead.
    using Rule = std::function<int(const std::filesystem::path& path)>;

    // What the rule in force says of creating `path`; 0 without one.
    static int ForCreate(const std::filesystem::path& path);

    // Puts `rule` in force for the scope's life (one at a time; safe to read
    // from any thread while it is in force).
    class Scoped {
    public:
        explicit Scoped(Rule rule);
        ~Scoped();
        Scoped(const Scoped&) = delete;
        Scoped& operator=(const Scoped&) = delete;
    };
};

}  // namespace Platform
