// The behaviour every preferences store shares, run against each of them.

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/prefs/FilePreferences.h"
#include "platform/prefs/MemoryPreferences.h"
#include "support/LogCapture.h"
#include "support/TempDirectory.h"

namespace {

using Platform::FilePreferences;
using Platform::MemoryPreferences;
using Platform::Preferences;

struct MemoryStore {
    std::unique_ptr<Preferences> store = std::make_unique<MemoryPreferences>();
};

// Member order matters: the store's initializer reads the directory's path, so the directory has
// to be built first, and it is destroyed only after the store. The log capture is built before
// both and outlives them.
struct FileStore {
    Testing::LogCapture log;
    Testing::TempDirectory directory;
    std::unique_ptr<Preferences> store = std::make_unique<FilePreferences>(directory.Path());
};

template <class Store>
class PreferencesContract : public ::testing::Test {
protected:
    Store fixture;
    // Bound to the store inside the fixture, so it has to stay declared after it. The tests reach
    // it through `this->` because the base class depends on the template parameter.
    Preferences& prefs = *fixture.store;
};

using Stores = ::testing::Types<MemoryStore, FileStore>;
TYPED_TEST_SUITE(PreferencesContract, Stores);

TYPED_TEST(PreferencesContract, AbsentKeysGiveEmptyTextAndZero) {
    EXPECT_FALSE(this->prefs.HasKey("missing"));
    EXPECT_EQ(this->prefs.GetString("missing"), "");
    EXPECT_EQ(this->prefs.GetInt("missing"), 0);
    EXPECT_FALSE(this->prefs.HasKey("missing")) << "a read must not create the entry";
}

TYPED_TEST(PreferencesContract, TextsAndIntegersRoundTrip) {
    const std::string large(200000, 'x');
    // Besides plain text these cover the empty text, which must still count as an entry, two-byte
    // and four-byte UTF-8 sequences, a zero byte kept by the explicit length 3, and a text of
    // 200000 characters.
    const std::string texts[] = {"", "ewB9AA==", "caf\xC3\xA9 \xF0\x9F\x8D\xB5", std::string("a\0b", 3),
                                 large};
    for (const auto& text : texts) {
        this->prefs.SetString("text", text);
        EXPECT_TRUE(this->prefs.HasKey("text"));
        EXPECT_EQ(this->prefs.GetString("text"), text);
    }
    for (const int number : {0, -1, 42, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}) {
        this->prefs.SetInt("number", number);
        EXPECT_EQ(this->prefs.GetInt("number"), number);
    }
}

TYPED_TEST(PreferencesContract, AWriteReplacesTheEntryWhateverItsKind) {
    this->prefs.SetInt("entry", 7);
    this->prefs.SetString("entry", "seven");
    EXPECT_EQ(this->prefs.GetString("entry"), "seven");
    // Reading an entry as the other kind gives the same answer as an absent key, 0 or the empty
    // text, and neither converts nor throws.
    EXPECT_EQ(this->prefs.GetInt("entry"), 0);
    this->prefs.SetInt("entry", 8);
    EXPECT_EQ(this->prefs.GetInt("entry"), 8);
    EXPECT_EQ(this->prefs.GetString("entry"), "");
    EXPECT_TRUE(this->prefs.HasKey("entry"));
}

TYPED_TEST(PreferencesContract, KeysAreExactAndCaseSensitive) {
    this->prefs.SetInt("Key", 1);
    this->prefs.SetInt("key", 2);
    // The trailing space makes this a third key; a store that trimmed or folded its keys would
    // overwrite one of the earlier two.
    this->prefs.SetInt("key ", 3);
    EXPECT_EQ(this->prefs.GetInt("Key"), 1);
    EXPECT_EQ(this->prefs.GetInt("key"), 2);
    EXPECT_EQ(this->prefs.GetInt("key "), 3);
}

TYPED_TEST(PreferencesContract, RefusesTextThatIsNotUtf8AndKeepsTheOldEntry) {
    this->prefs.SetString("name", "old");
    // C3 opens a two-byte sequence whose second byte is absent, and FF occurs nowhere in UTF-8.
    // Keys are held to the same rule as texts, and a refused write must leave "old" in place.
    EXPECT_THROW(this->prefs.SetString("name", "\xC3"), std::invalid_argument);
    EXPECT_THROW(this->prefs.SetString("\xFF", "value"), std::invalid_argument);
    EXPECT_THROW(this->prefs.SetInt("\xFF", 1), std::invalid_argument);
    EXPECT_EQ(this->prefs.GetString("name"), "old");
    EXPECT_FALSE(this->prefs.HasKey("\xFF"));
}

}  // namespace
