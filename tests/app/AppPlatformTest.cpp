/*
 * Covers which links may be handed to the desktop, how the system's name is read from os-release
 * text, and how the device identifier is kept on disk. The identifier test works in a temporary
 * folder.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "app/DeviceInformation.h"
#include "app/UrlOpener.h"
#include "tests/support/TempFolder.h"

namespace quorvel {
namespace {

TEST(UrlOpenerTest, OnlyWebAndMailLinksReachTheOpener) {
    EXPECT_TRUE(IsOpenableUrl("https://example.org/review?id=1&lang=en"));
    // Spaces and shell characters pass, so this check does not make a link fit to be pasted into a
    // shell command.
    EXPECT_TRUE(IsOpenableUrl("http://example.org/a b;$(rm -rf ~)"));
    EXPECT_TRUE(IsOpenableUrl("mailto:support@example.org?subject=Hi"));
    // Words that start with a dash would be read as options by an opener program, and a line break
    // is refused even after an accepted scheme.
    for (const char* refused : {"", "-h", "--help", "file:///etc/passwd", "/tmp/x", "javascript:alert(1)",
                                "https://example.org/\nsecond"}) {
        SCOPED_TRACE(refused);
        EXPECT_FALSE(IsOpenableUrl(refused));
        EXPECT_FALSE(OpenUrlWithDesktop(refused));
    }
}

TEST(DeviceInformationTest, OsReleaseNameAndVersion) {
    // NAME and VERSION_ID are joined and their quotes dropped; PRETTY_NAME is not used. Without a
    // version the name stands alone.
    EXPECT_EQ(OperatingSystemFromOsRelease("PRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\nNAME=\"Debian GNU/Linux\"\n"
                                           "VERSION_ID=\"12\"\nID=debian\n"),
              "Debian GNU/Linux 12");
    EXPECT_EQ(OperatingSystemFromOsRelease("NAME=Arch Linux\nID=arch\n"), "Arch Linux");
    EXPECT_EQ(OperatingSystemFromOsRelease("garbage"), "");
}

TEST(DeviceInformationTest, TheIdentifierIsMadeOnceAndKept) {
    testing_support::TempFolder folder;
    std::string config = (folder.Path() / "config").string();
    DeviceInformation first = ReadDeviceInformation(config, "io.quorvel.game", "1.2.3");
    EXPECT_EQ(first.UniqueIdentifier.size(), 32u);
    EXPECT_EQ(first.AppIdentifier, "io.quorvel.game");
    EXPECT_EQ(first.AppVersion, "1.2.3");
    EXPECT_FALSE(first.OperatingSystem.empty());
    EXPECT_FALSE(first.Name.empty());
    // The identifier depends on the config folder, not on the application's name or version.
    EXPECT_EQ(ReadDeviceInformation(config, "a", "b").UniqueIdentifier, first.UniqueIdentifier);
    // A damaged file is replaced by a new identifier.
    std::ofstream(folder.Path() / "config" / "device-id") << "not an id\n";
    std::string remade = ReadDeviceInformation(config, "a", "b").UniqueIdentifier;
    EXPECT_EQ(remade.size(), 32u);
    EXPECT_NE(remade, first.UniqueIdentifier);
}

}  // namespace
}  // namespace quorvel
