/*
 * Reads one asset file into a JSON object, going from cheap checks to costly ones: file type,
 * size, nesting depth, parsing, then the kind of the top value. Each failed check throws an
 * AssetLoadError that names the relative path.
 */
#include "platform/assets/AssetFile.h"

#include <algorithm>
#include <cstddef>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

#include "platform/assets/AssetLoadError.h"
#include "platform/serialization/JsonText.h"

namespace Platform {

Serialization::Json ReadAssetObject(const std::filesystem::path& root,
                                    const std::filesystem::path& relative) {
    const std::filesystem::path file = root / relative;
    std::error_code error;
    // The error_code overload returns false for a missing or unreachable path instead of throwing,
    // so those cases end in the same AssetLoadError.
    if (!std::filesystem::is_regular_file(file, error)) {
        throw AssetLoadError(relative,
                             "the file cannot be opened: no such file under " + root.generic_string());
    }
    const auto size = std::filesystem::file_size(file, error);
    if (error) {
        throw AssetLoadError(relative, "the file cannot be opened: " + error.message());
    }
    // Tested before any byte is read; a file of exactly the limit, 16777216 bytes, still passes.
    if (size > MaxAssetFileSize) {
        throw AssetLoadError(relative, "the file holds " + std::to_string(size) +
                                           " bytes; an asset file holds at most " +
                                           std::to_string(MaxAssetFileSize));
    }
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        throw AssetLoadError(relative, "the file cannot be opened");
    }
    const std::string text{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    // Works on the raw text, so a document nested too deeply is refused before it is built.
    if (const auto at = Serialization::FindTooDeepNesting(text)) {
        const auto line = 1 + std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(*at), '\n');
        throw AssetLoadError(relative, "arrays and objects nest deeper than " +
                                           std::to_string(Serialization::MaxJsonDepth) + " levels (line " +
                                           std::to_string(line) + ", byte " + std::to_string(*at) + ")");
    }
    Serialization::Json document;
    try {
        document = Serialization::Json::parse(text);
    } catch (const Serialization::Json::exception& parseError) {
        // Turns the JSON library's exception into the loader's own, so the message names the file.
        throw AssetLoadError(relative, std::string("not valid JSON (the file must hold one JSON object): ") +
                                           parseError.what());
    }
    // Valid JSON such as [1] or 5 gets this far and is refused here.
    if (!document.is_object()) {
        throw AssetLoadError(relative, std::string("expected a JSON object, found ") + document.type_name());
    }
    return document;
}

}  // namespace Platform
