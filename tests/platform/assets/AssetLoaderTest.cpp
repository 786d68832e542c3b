/*
 * Checks how an asset loader turns JSON files under a temporary root into shared, typed objects,
 * and how it reports the files it refuses. Small asset classes are registered with reader
 * functions, and the fixture gives that registry and the root to one loader. A test writes its
 * files, calls Load, then looks at the returned object or at the error. The reader for lists hands
 * its entries back to the loader, so caching, depth limits and the file named in an error are
 * tested across several files too.
 */
#include "platform/assets/AssetLoader.h"

#include "platform/assets/AssetFile.h"
#include "support/TempDirectory.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using nlohmann::ordered_json;
using Platform::Asset;
using Platform::AssetLoader;
using Platform::AssetLoadError;
using Platform::AssetTypeError;
using Platform::AssetTypes;
using ::testing::HasSubstr;

class NumberConfig : public Asset {
public:
    // These defaults differ from the values the tests write, so a member left alone can be told
    // from one that was read.
    int number = 7;
    std::string name = "default";
};

// Derives from another registered class, so a test can tell an object of the exact class from one
// that is merely some NumberConfig.
class LabelledNumberConfig : public NumberConfig {
public:
    std::string label;
};

class AssetList : public Asset {
public:
    // Shared ownership lets two entries, or a list and a direct load, hold the same object. A null
    // pointer stands for a null entry in the file.
    std::vector<std::shared_ptr<const Asset>> entries;
};

// Looks for each member before reading it, so an absent one leaves the default in place. It takes
// the base class by reference, which lets the reader of the derived class reuse it.
void ReadNumberConfig(const ordered_json& data, NumberConfig& config, AssetLoader&) {
    if (data.contains("number")) {
        config.number = data.at("number").get<int>();  // Throws for a non-number.
    }
    if (data.contains("name")) {
        config.name = data.at("name").get<std::string>();
    }
}

AssetTypes TestTypes() {
    AssetTypes types;
    types.Register<NumberConfig>("NumberConfig", ReadNumberConfig);
    types.Register<LabelledNumberConfig>(
        "LabelledNumberConfig",
        [](const ordered_json& data, LabelledNumberConfig& config, AssetLoader& loader) {
            // Fills the inherited number and name first; only the label is left to read here.
            ReadNumberConfig(data, config, loader);
            config.label = data.value("label", "");
        });
    types.Register<AssetList>("AssetList",
                              [](const ordered_json& data, AssetList& list, AssetLoader& loader) {
                                  // at() throws when "entries" is absent, so a list file must have
                                  // that member.
                                  for (const auto& reference : data.at("entries")) {
                                      // Loads the referenced file while this list is still being
                                      // read, which is how chains and cycles of files arise. One
                                      // push per entry, null ones included, keeps the positions of
                                      // the file.
                                      list.entries.push_back(loader.LoadReference(reference));
                                  }
                              });
    return types;
}

class AssetLoaderTest : public ::testing::Test {
protected:
    // Must stay above the loader: members are built in this order and the loader takes the
    // directory's path.
    Testing::TempDirectory root;
    AssetLoader loader{root.Path(), TestTypes()};
};

TEST_F(AssetLoaderTest, LoadsTheMembersOfAnAssetFromItsFile) {
    root.Write("configs/number.json", R"({"number": 42, "name": "answer"})");

    auto config = loader.Load<NumberConfig>("configs/number.json");

    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->number, 42);
    EXPECT_EQ(config->name, "answer");
}

TEST_F(AssetLoaderTest, MembersMissingFromTheFileKeepTheirDefaults) {
    root.Write("number.json", R"({"name": "only a name"})");

    auto config = loader.Load<NumberConfig>("number.json");

    EXPECT_EQ(config->number, 7);
    EXPECT_EQ(config->name, "only a name");
}

TEST_F(AssetLoaderTest, LoadingOnePathTwiceGivesTheSameAsset) {
    root.Write("number.json", R"({"number": 1})");

    // Compares the two pointers, not the contents, so both spellings of the path must lead to one
    // object.
    EXPECT_EQ(loader.Load<NumberConfig>("number.json"), loader.Load<NumberConfig>("./number.json"));
}

struct BrokenFileCase {
    // Becomes the end of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    const char* description;
    const char* text;  // Null: the file is not written at all.
    // Only this part of the message is required, which leaves the rest of the wording free.
    const char* reasonPart;
};

class AssetLoaderBrokenFileTest : public AssetLoaderTest,
                                  public ::testing::WithParamInterface<BrokenFileCase> {};

// Runs once per BrokenFileCase. Only AssetLoadError is caught, so an error thrown by the parser or
// by a reader must have been turned into one before it gets here; any other exception fails the
// test.
TEST_P(AssetLoaderBrokenFileTest, FailsWithAnErrorThatNamesTheFile) {
    const BrokenFileCase& brokenCase = GetParam();
    if (brokenCase.text != nullptr) {
        root.Write("settings/broken.json", brokenCase.text);
    }

    try {
        loader.Load<NumberConfig>("settings/broken.json");
        FAIL() << "loading " << brokenCase.description << " did not fail";
    } catch (const AssetLoadError& error) {
        EXPECT_EQ(error.File(), "settings/broken.json");
        EXPECT_THAT(error.what(), HasSubstr("\"settings/broken.json\""));
        EXPECT_THAT(error.what(), HasSubstr(brokenCase.reasonPart));
    }
}

// The last case is valid JSON that fails inside the reader: get<int>() throws on "four", and the
// resulting message must name the class being read.
INSTANTIATE_TEST_SUITE_P(
    Files, AssetLoaderBrokenFileTest,
    ::testing::Values(BrokenFileCase{"Missing", "a missing file", nullptr, "no such file"},
                      BrokenFileCase{"CutOff", "a cut-off document", R"({"number": 4)", "not valid JSON"},
                      BrokenFileCase{"Empty", "an empty file", "", "not valid JSON"},
                      BrokenFileCase{"NotAnObject", "a document that is not an object", "[1, 2]",
                                     "expected a JSON object"},
                      BrokenFileCase{"WrongMemberKind", "a member of the wrong kind", R"({"number": "four"})",
                                     "NumberConfig"}),
    [](const ::testing::TestParamInfo<BrokenFileCase>& test) { return std::string(test.param.name); });

TEST_F(AssetLoaderTest, AFileNestedTwentyThousandLevelsDeepIsAnErrorNamingTheFileAndTheLine) {
    // The object is level 1, so the 200th bracket opens level 201. Before it stand 14 bytes for
    // the first line with its newline, 8 for the "list" key with its colon and space, and 199
    // brackets: 221 in all, the byte the message must give.
    root.Write("settings/deep.json",
               "{\"number\": 1,\n\"list\": " + std::string(20000, '[') + std::string(20000, ']') + "}");
    try {
        loader.Load<NumberConfig>("settings/deep.json");
        FAIL() << "loaded a file nested too deep";
    } catch (const AssetLoadError& error) {
        EXPECT_EQ(error.File(), "settings/deep.json");
        EXPECT_THAT(error.what(), HasSubstr("nest deeper than 200 levels (line 2, byte 221)"));
    }
}

TEST_F(AssetLoaderTest, AFileBeyondTheSizeLimitIsRefusedBeforeItIsRead) {
    root.Write("settings/huge.json", "{}");
    // Grows the two-byte file to one byte over the limit without writing the content out. The
    // message then has to give both sizes, 16777217 and 16777216.
    std::filesystem::resize_file(root / "settings/huge.json", Platform::MaxAssetFileSize + 1);
    try {
        loader.Load<NumberConfig>("settings/huge.json");
        FAIL() << "loaded a file beyond the size limit";
    } catch (const AssetLoadError& error) {
        EXPECT_EQ(error.File(), "settings/huge.json");
        EXPECT_THAT(error.what(), HasSubstr("holds 16777217 bytes; an asset file holds at most 16777216"));
    }
}

TEST_F(AssetLoaderTest, AChainOfReferencesThroughTooManyFilesIsAnErrorNamingTheFileReached) {
    // One file more than the limit. With the 32 that the message speaks of, the files are 0 to 32,
    // each refers to the next, and the error must name chain/32.json.
    const std::size_t files = AssetLoader::MaxReferenceDepth + 1;
    for (std::size_t i = 0; i < files; ++i) {
        root.Write("chain/" + std::to_string(i) + ".json",
                   i + 1 < files ? R"({"entries": [{"type": "AssetList", "path": "chain/)" +
                                       std::to_string(i + 1) + R"(.json"}]})"
                                 : "{}");
    }
    try {
        loader.Load<AssetList>("chain/0.json");
        FAIL() << "followed the whole chain";
    } catch (const AssetLoadError& error) {
        EXPECT_EQ(error.File(), "chain/" + std::to_string(files - 1) + ".json");
        // The last file has no "entries" and would fail in the reader as well, so this text is
        // what shows that the depth limit stopped the load.
        EXPECT_THAT(error.what(), HasSubstr("more than 32 files"));
    }
}

TEST_F(AssetLoaderTest, RefusesPathsThatLeaveTheAssetRoot) {
    // The file exists inside the root, so a loader that merely dropped the leading ".." would find
    // it and fail this test.
    root.Write("inside.json", "{}");
    for (const char* path : {"../inside.json", "folder/../../inside.json", "/etc/hostname", ""}) {
        EXPECT_THROW(loader.Load<NumberConfig>(path), AssetLoadError) << path;
    }
}

TEST_F(AssetLoaderTest, AListKeepsTheClassOfEachEntryAndItsEmptyEntries) {
    root.Write("plain.json", R"({"number": 1})");
    root.Write("labelled.json", R"({"number": 2, "label": "second"})");
    root.Write("list.json", R"({"entries": [
        {"type": "NumberConfig", "path": "plain.json"},
        null,
        {"type": "LabelledNumberConfig", "path": "labelled.json"}]})");

    auto list = loader.Load<AssetList>("list.json");

    ASSERT_EQ(list->entries.size(), 3u);
    // typeid on a dereferenced polymorphic pointer gives the class of the object itself, so a
    // derived class would not pass here as it would with dynamic_cast.
    EXPECT_EQ(typeid(*list->entries[0]), typeid(NumberConfig));
    EXPECT_EQ(list->entries[1], nullptr);
    const auto* labelled = dynamic_cast<const LabelledNumberConfig*>(list->entries[2].get());
    ASSERT_NE(labelled, nullptr);
    EXPECT_EQ(labelled->number, 2);
    EXPECT_EQ(labelled->label, "second");
}

TEST_F(AssetLoaderTest, AnAssetListedTwiceIsOneSharedObject) {
    root.Write("plain.json", R"({"number": 1})");
    root.Write("list.json", R"({"entries": [
        {"type": "NumberConfig", "path": "plain.json"},
        {"type": "NumberConfig", "path": "plain.json"}]})");

    auto list = loader.Load<AssetList>("list.json");

    EXPECT_EQ(list->entries[0], list->entries[1]);
    // A direct load must find the object that the list's reference created, so both ways of
    // loading share one cache.
    EXPECT_EQ(list->entries[0], loader.Load<NumberConfig>("plain.json"));
}

TEST_F(AssetLoaderTest, AReferenceWithAnUnknownTypeNamesTheListFileAndTheType) {
    root.Write("list.json", R"({"entries": [{"type": "Nonexistent", "path": "plain.json"}]})");

    try {
        loader.Load<AssetList>("list.json");
        FAIL() << "an unknown type tag was accepted";
    } catch (const AssetLoadError& error) {
        // The tag stands in the list, so the list is named and not plain.json, which was not even
        // written.
        EXPECT_EQ(error.File(), "list.json");
        EXPECT_THAT(error.what(), HasSubstr("\"Nonexistent\""));
    }
}

TEST_F(AssetLoaderTest, AReferenceOfAnotherShapeNamesTheListFile) {
    for (const char* entry :
         {R"({"type": "NumberConfig"})", R"({"type": 3, "path": "x.json"})", "12", R"("x")"}) {
        root.Write("list.json", std::string(R"({"entries": [)") + entry + "]}");
        // A new loader for each text keeps the rounds apart, since they all rewrite the same path.
        AssetLoader freshLoader(root.Path(), TestTypes());
        try {
            freshLoader.Load<AssetList>("list.json");
            // Records the failure and goes on, so the remaining entries are still tried; FAIL
            // would leave the test.
            ADD_FAILURE() << "the reference " << entry << " was accepted";
        } catch (const AssetLoadError& error) {
            EXPECT_EQ(error.File(), "list.json") << entry;
        }
    }
}

TEST_F(AssetLoaderTest, AMissingReferencedFileIsNamedInTheError) {
    root.Write("list.json", R"({"entries": [{"type": "NumberConfig", "path": "gone.json"}]})");

    try {
        loader.Load<AssetList>("list.json");
        FAIL() << "a missing referenced file was accepted";
    } catch (const AssetLoadError& error) {
        // The error names the file that is at fault, not the list through which it was reached.
        EXPECT_EQ(error.File(), "gone.json");
    }
}

// While a.json is being read, b.json asks for it again. Only the error class is checked, so it
// does not matter which rule of the loader ends the loop.
TEST_F(AssetLoaderTest, AListThatRefersBackToItselfFailsInsteadOfRecursingForever) {
    root.Write("a.json", R"({"entries": [{"type": "AssetList", "path": "b.json"}]})");
    root.Write("b.json", R"({"entries": [{"type": "AssetList", "path": "a.json"}]})");

    EXPECT_THROW(loader.Load<AssetList>("a.json"), AssetLoadError);
}

// A path stands for one shared object, and that object is already a NumberConfig, so it cannot
// also be handed out as the derived class.
TEST_F(AssetLoaderTest, AFileLoadedAsOneClassCannotBeLoadedAsAnother) {
    root.Write("number.json", R"({"number": 1})");
    loader.Load<NumberConfig>("number.json");

    EXPECT_THROW(loader.Load<LabelledNumberConfig>("number.json"), AssetLoadError);
}

// A failed load must leave nothing behind under its path, or the second Load would not see the new
// text.
TEST_F(AssetLoaderTest, AFailedLoadCanBeRetriedOnceTheFileIsMended) {
    root.Write("number.json", R"({"number": )");
    EXPECT_THROW(loader.Load<NumberConfig>("number.json"), AssetLoadError);

    root.Write("number.json", R"({"number": 5})");
    EXPECT_EQ(loader.Load<NumberConfig>("number.json")->number, 5);
}

TEST_F(AssetLoaderTest, LoadsByTypeTagAsTheRegisteredClass) {
    root.Write("labelled.json", R"({"label": "by tag"})");

    auto asset = loader.Load("LabelledNumberConfig", "labelled.json");

    ASSERT_NE(dynamic_cast<const LabelledNumberConfig*>(asset.get()), nullptr);
    // An unknown tag is a load error, whereas a class missing from the registry raises
    // AssetTypeError, as the next test shows.
    EXPECT_THROW(loader.Load("Nonexistent", "labelled.json"), AssetLoadError);
}

TEST(AssetTypesTest, LoadingAClassThatWasNeverRegisteredIsASetUpError) {
    class Unregistered : public Asset {};
    Testing::TempDirectory root;
    root.Write("x.json", "{}");
    AssetLoader loader(root.Path(), AssetTypes{});

    EXPECT_THROW(loader.Load<Unregistered>("x.json"), AssetTypeError);
}

TEST(AssetTypesTest, ATagOrAClassRegisteredTwiceIsASetUpError) {
    AssetTypes types = TestTypes();
    // The auto parameter lets one reader serve both classes registered below.
    auto nothing = [](const ordered_json&, auto&, AssetLoader&) {};

    EXPECT_THROW(types.Register<AssetList>("NumberConfig", nothing), AssetTypeError);
    // The tag is new but the class already has one. The refused call must not leave its tag
    // behind, which the last check confirms.
    EXPECT_THROW(types.Register<NumberConfig>("OtherTag", nothing), AssetTypeError);
    EXPECT_TRUE(types.Contains("AssetList"));
    EXPECT_FALSE(types.Contains("OtherTag"));
}

}  // namespace
