#pragma once

#include "framework/core/extensions/CaseType.h"

#include <string>
#include <string_view>

namespace Modules::Common::Extensions {

// Letter case of identifiers, and the empty-text test. Letters, digits and the
// underscore are word characters; case changes touch ASCII letters only and leave
// every other byte (UTF-8 included) as it is.
class TextExtensions final {
public:
    TextExtensions() = delete;

    // `source` in the case `type`:
    // - None: unchanged.
    // - Pascal: the first character, when it is a word character, and every word
    //   character after one underscore or white-space character, upper-cased, with that
    //   separator dropped: "hello world" -> "HelloWorld", "hello  world" -> "Hello World".
    // - Camel: the Pascal form with its first character lower-cased: "XMLReader" ->
    //   "xMLReader"; the empty text stays empty.
    // - Kebab: a hyphen between each lower-case letter and the capital after it, then
    //   all lower case: "myXMLReader" -> "my-xmlreader".
    // - Snake: an underscore before each capital (not the first character) that starts
    //   a capitalised word or follows a lower-case letter, then all lower case:
    //   "XMLReader" -> "xml_reader", "Hello_World" -> "hello__world".
    // Throws std::out_of_range, naming the value, for a value that is no CaseType.
    static std::string ToCase(std::string_view source, CaseType type);

    // True when `source` is absent (null) or has no characters.
    static bool IsNullOrEmpty(const char* source) { return source == nullptr || *source == '\0'; }
    static bool IsNullOrEmpty(std::string_view source) { return source.empty(); }
};

}  // namespace Modules::Common::Extensions
