/*
 * Checks a store of typed values that lives in memory until Save writes it to one file. Each test
 * works in its own temporary folder and opens further Preferences on it to see what really reached
 * the disk. The later tests cover what happens when that file is shared, cannot be written, is
 * damaged or comes from a newer format: reads fall back to a backup or to defaults, and the values
 * set in memory stay usable.
 */
#include "engine/storage/Preferences.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <limits>
#include <span>

#include "engine/core/Debug.h"
#include "engine/storage/Crc32.h"
#include "tests/engine/storage/StorageTestSupport.h"

namespace engine {
namespace {

using storage_testing::ReadBytes;
using storage_testing::TempFolder;

class PreferencesTest : public ::testing::Test {
protected:
    TempFolder folder;
    // Takes its path from folder, so it has to be declared after it.
    Preferences prefs{folder.String()};
};

TEST_F(PreferencesTest, TypedValuesPersistOnlyOnceSaved) {
    EXPECT_FALSE(prefs.HasKey("BGMVolume"));
    EXPECT_EQ(prefs.GetFloat("BGMVolume"), 0.0f);
    EXPECT_EQ(prefs.GetFloat("BGMVolume", 0.5f), 0.5f);
    EXPECT_EQ(prefs.GetInt("Language", 7), 7);

    prefs.SetFloat("BGMVolume", 0.0f);
    prefs.SetInt("Language", 3);
    prefs.SetString("Name", "Mirel");
    EXPECT_TRUE(prefs.HasKey("BGMVolume"));
    EXPECT_EQ(prefs.GetFloat("BGMVolume", 0.5f), 0.0f) << "a stored 0 is not the default";
    // A second instance knows only what is on disk, so it shows whether a value was saved or
    // merely set.
    EXPECT_FALSE(Preferences(folder.String()).HasKey("Language")) << "nothing on disk before Save";

    ASSERT_TRUE(prefs.Save());
    Preferences reopened(folder.String());
    EXPECT_EQ(reopened.GetInt("Language"), 3);
    EXPECT_EQ(reopened.GetString("Name"), "Mirel");
    EXPECT_EQ(reopened.GetFloat("BGMVolume", 0.5f), 0.0f);

    reopened.DeleteKey("Name");
    ASSERT_TRUE(reopened.Save());
    EXPECT_FALSE(Preferences(folder.String()).HasKey("Name"));
}

TEST_F(PreferencesTest, AValueOfAnotherTypeReadsAsTheDefault) {
    prefs.SetInt("GameSpeed", 1);
    Debug::Capture log;
    // The stored integer 1 is not converted to 1.0: the caller gets its own default, 0.25, and a
    // warning.
    EXPECT_EQ(prefs.GetFloat("GameSpeed", 0.25f), 0.25f);
    EXPECT_EQ(prefs.GetString("GameSpeed", "none"), "none");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "holds a 32-bit integer, not a float"));
}

TEST_F(PreferencesTest, AFloatThatIsNoFiniteNumberReadsAsTheDefault) {
    // Setting and saving accept these values; the check comes on reading. The ordinary 2.0 saved
    // with them must come back unharmed.
    prefs.SetFloat("BGMVolume", std::numeric_limits<float>::quiet_NaN());
    prefs.SetFloat("EFMVolume", -std::numeric_limits<float>::infinity());
    prefs.SetFloat("GameSpeed", 2.0f);
    ASSERT_TRUE(prefs.Save());
    Preferences reopened(folder.String());
    Debug::Capture log;
    EXPECT_EQ(reopened.GetFloat("BGMVolume", 0.5f), 0.5f);
    EXPECT_EQ(reopened.GetFloat("EFMVolume", 0.75f), 0.75f);
    EXPECT_EQ(reopened.GetFloat("GameSpeed", 1.0f), 2.0f);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"BGMVolume\" holds nan, not a finite number"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"EFMVolume\" holds -inf, not a finite number"));
}

TEST_F(PreferencesTest, SavesFromTwoProcessesMergeByKey) {
    // Opened before either side saves, so it never read BGMVolume. Its Save must merge with the
    // file on disk, or it would erase the value prefs wrote.
    Preferences other(folder.String());
    prefs.SetFloat("BGMVolume", 0.2f);
    other.SetFloat("EFMVolume", 0.9f);
    ASSERT_TRUE(prefs.Save());
    ASSERT_TRUE(other.Save());
    Preferences reopened(folder.String());
    EXPECT_EQ(reopened.GetFloat("BGMVolume"), 0.2f);
    EXPECT_EQ(reopened.GetFloat("EFMVolume"), 0.9f);
}

TEST_F(PreferencesTest, AFailedSaveKeepsTheFileAndRetriesLater) {
    prefs.SetInt("Language", 2);
    ASSERT_TRUE(prefs.Save());
    const auto before = ReadBytes(folder / "Preferences.sav");
    prefs.SetInt("Language", 5);
    {
        // The fault lasts until the end of this block, so the Save after it can succeed. ENOSPC is
        // the error behind the text "No space left on device".
        storage_testing::FaultScope full(SaveIoStep::Write, ENOSPC);
        Debug::Capture log;
        EXPECT_EQ(prefs.Save().Code(), SaveErrorCode::Io);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "No space left on device"));
    }
    EXPECT_EQ(ReadBytes(folder / "Preferences.sav"), before);
    EXPECT_EQ(prefs.GetInt("Language"), 5);
    ASSERT_TRUE(prefs.Save());
    EXPECT_EQ(Preferences(folder.String()).GetInt("Language"), 5);
}

TEST_F(PreferencesTest, ADamagedFileFallsBackToItsLastGoodCopy) {
    prefs.SetInt("Language", 2);
    ASSERT_TRUE(prefs.Save());
    // The second save makes the version holding 2 the backup. Once the main file is overwritten, 2
    // is read back, not 4.
    prefs.SetInt("Language", 4);
    ASSERT_TRUE(prefs.Save());
    storage_testing::WriteText(folder / "Preferences.sav", "garbage");
    Debug::Capture log;
    Preferences reopened(folder.String());
    EXPECT_EQ(reopened.GetInt("Language"), 2);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "is damaged"));
    // The damaged file is kept under another name, not deleted.
    EXPECT_EQ(folder.FilesContaining(".damaged-").size(), 1u);
}

// Settings a newer build wrote stay for it: an older build reads its defaults and
// does not save over them.
TEST_F(PreferencesTest, AFileOfANewerFormatIsNeverOverwritten) {
    prefs.SetInt("Language", 2);
    ASSERT_TRUE(prefs.Save());
    auto bytes = storage_testing::ReadBytes(folder / "Preferences.sav");
    bytes[6] = 2;
    // The checksum covers all but the last four bytes, which hold it. It is computed again after
    // the change, so the file counts as intact and is refused for its format, not as damaged.
    std::uint32_t crc = Crc32(std::span(bytes).first(bytes.size() - 4));
    // Stores the lowest byte first: 0x11223344 becomes 44 33 22 11.
    for (int i = 0; i < 4; ++i) bytes[bytes.size() - 4 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(crc >> (8 * i));
    storage_testing::WriteBytes(folder / "Preferences.sav", bytes);

    Debug::Capture log;
    Preferences older(folder.String());
    EXPECT_EQ(older.GetInt("Language", 0), 0);
    older.SetInt("Language", 5);
    EXPECT_EQ(older.Save().Code(), SaveErrorCode::Unsupported);
    EXPECT_EQ(older.GetInt("Language", 0), 5) << "the change holds for this run";
    EXPECT_EQ(storage_testing::ReadBytes(folder / "Preferences.sav"), bytes);
    // An unsupported file is not a damaged one, so it stays under its own name.
    EXPECT_TRUE(folder.FilesContaining(".damaged-").empty());
}

}  // namespace
}  // namespace engine
