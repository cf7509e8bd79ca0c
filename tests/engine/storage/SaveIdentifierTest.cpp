/*
 * Checks how an identifier divides into a file name and an optional tag, and which identifiers are
 * refused. The first test calls the parser directly. The second goes through a store's save,
 * existence check and raw load, so the refusal is seen where callers meet it, and then looks at
 * the disk for anything written outside the folder.
 */
#include "engine/storage/SaveIdentifier.h"

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/storage/SaveStore.h"
#include "tests/engine/storage/StorageTestSupport.h"

namespace engine {
namespace {

TEST(SaveIdentifierTest, SplitsFileAndTag) {
    struct Case {
        const char* Identifier;
        const char* File;
        const char* Tag;
        bool HasTag;
    };
    // Only the first "?tag=" separates the parts, so "Data.txt?tag=a?tag=b" gives the tag
    // "a?tag=b". Without a separator the tag is empty and HasTag is false.
    const Case cases[] = {
        {"Data_Achievement.txt?tag=10010", "Data_Achievement.txt", "10010", true},
        {"Data.txt", "Data.txt", "", false},
        {"Data.txt?tag=a?tag=b", "Data.txt", "a?tag=b", true},
        {"name with spaces", "name with spaces", "", false},
    };
    for (const Case& c : cases) {
        auto id = SaveIdentifier::Parse(c.Identifier);
        ASSERT_TRUE(id) << c.Identifier;
        EXPECT_EQ(id.Value().File, c.File);
        EXPECT_EQ(id.Value().Tag, c.Tag);
        EXPECT_EQ(id.Value().HasTag, c.HasTag);
    }
}

TEST(SaveIdentifierTest, RefusesAnythingButAPlainFileInsideTheFolder) {
    storage_testing::TempFolder parent;
    // The store works one level below the temporary folder, so a file written through "../" would
    // land in the parent, where the test can look for it.
    std::filesystem::create_directories(parent / "saves");
    SaveStore store((parent / "saves").string());
    // These cover paths leading out of or below the folder, leading dots, empty names or tags, an
    // unknown query, and names that the store uses for its own backup, temporary and set-aside
    // files.
    const char* refused[] = {
        "../Escape.txt?tag=a", "..?tag=a",         "sub/File.txt?tag=a", "/tmp/File.txt?tag=a",
        "sub\\File.txt?tag=a", ".hidden?tag=a",    "?tag=a",             "File.txt?tag=",
        "File.txt?x=1",        "Data.txt.bak?tag=a", "Data.txt.tmp-1-2?tag=a", "Data.txt.damaged-x?tag=a",
        ".lock?tag=a",
    };
    for (const char* identifier : refused) {
        Debug::Capture log;
        EXPECT_EQ(store.Save(identifier, true).Code(), SaveErrorCode::InvalidIdentifier) << identifier;
        EXPECT_TRUE(log.Contains(LogLevel::Error, "Save library")) << identifier;
        EXPECT_FALSE(store.Exists(identifier)) << identifier;
        EXPECT_EQ(store.LoadRaw(identifier).Status().Code(), SaveErrorCode::InvalidIdentifier) << identifier;
    }
    EXPECT_TRUE(parent.FilesContaining("Escape").empty());
    EXPECT_FALSE(std::filesystem::exists(parent / "saves" / "sub"));
}

}  // namespace
}  // namespace engine
