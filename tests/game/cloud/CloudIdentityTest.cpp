/*
 * Checks how a device's cloud identity is turned into a transfer code and back, and how it is kept
 * in a file. The code tests work in memory, while the others use a temporary folder that goes
 * through EnsureSecret, Keep and Load. Input that cannot be read, and a folder that cannot be
 * written, must both leave an identity with an empty secret.
 */
#include "game/cloud/CloudIdentity.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "game/core/AppPlatform.h"
#include "tests/support/TempFolder.h"

namespace quorvel {
namespace {

constexpr const char* kId = "0123456789abcdef0123456789abcdef";

TEST(CloudIdentity, ATransferCodeCarriesTheIdAndSecretAndRefusesTypos) {
    CloudIdentity identity{kId, "00112233445566778899aabbccddeeff", 12};
    const auto code = identity.TransferCode();
    ASSERT_TRUE(code);
    // Eleven groups of five for reading aloud.
    EXPECT_EQ(code->size(), 55u + 10u) << *code;
    EXPECT_EQ(std::count(code->begin(), code->end(), '-'), 10);

    auto back = CloudIdentity::FromTransferCode(*code);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->DeviceId, kId);
    EXPECT_EQ(back->Secret, identity.Secret);
    // The counter of 12 is not part of the code, so the decoded identity starts again at 0.
    EXPECT_EQ(back->SaveCounter, 0);

    // Read aloud and typed again: case, spacing and the look-alike letters do not matter.
    std::string typed;
    // Each dash becomes two spaces, 0 becomes o, 1 becomes l, and other letters go to lower case.
    for (char c : *code) {
        if (c == '-') {
            typed += "  ";
        } else if (c == '0') {
            typed += 'o';
        } else if (c == '1') {
            typed += 'l';
        } else {
            typed += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
    }
    back = CloudIdentity::FromTransferCode(typed);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Secret, identity.Secret);

    std::string swapped = *code;
    std::swap(swapped[0], swapped[1]);
    std::string changed = *code;
    // Picks B when the character is already A, so this string differs from the code in each run.
    changed[20] = changed[20] == 'A' ? 'B' : 'A';
    for (const std::string& wrong : {swapped, changed, code->substr(0, code->size() - 1), *code + "7", std::string("U") + *code,
                                     std::string()}) {
        // Swapping two equal leading characters gives the valid code back, so that case is
        // skipped.
        if (wrong == *code) continue;
        EXPECT_FALSE(CloudIdentity::FromTransferCode(wrong)) << wrong;
    }
    // Without a secret, or with an id that is not one of ours, there is no code.
    EXPECT_FALSE((CloudIdentity{kId, "", 0}.TransferCode()));
    EXPECT_FALSE((CloudIdentity{"device-1", identity.Secret, 0}.TransferCode()));
}

TEST(CloudIdentity, TheSecretIsMadeOnceAndKeptForTheOwnerOnly) {
    testing_support::TempFolder folder;
    const std::string config = (folder / "config").string();
    CloudIdentity identity = CloudIdentity::Load(config);
    EXPECT_EQ(identity.Secret, "");
    ASSERT_TRUE(identity.EnsureSecret(config));
    EXPECT_EQ(identity.Secret.size(), 32u);
    const std::string secret = identity.Secret;
    // With a secret already present the second call succeeds and leaves it unchanged.
    ASSERT_TRUE(identity.EnsureSecret(config));
    EXPECT_EQ(identity.Secret, secret);

    identity.SaveCounter = 4;
    ASSERT_TRUE(identity.Keep(config));
    const CloudIdentity read = CloudIdentity::Load(config);
    EXPECT_EQ(read.Secret, secret);
    EXPECT_EQ(read.SaveCounter, 4);
    struct stat info {};
    ASSERT_EQ(stat((folder / "config" / CloudIdentity::FileName).c_str(), &info), 0);
    // The mask drops the file type bits; 0600 is read and write for the owner and nothing for
    // others.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_FALSE(std::filesystem::exists(folder / "config" / (std::string(CloudIdentity::FileName) + ".new")));

    // The platform's id applies until a transfer code brings another.
    AppPlatform::Current().Device.UniqueIdentifier = "platform-id";
    EXPECT_EQ(read.EffectiveDeviceId(), "platform-id");
    // The platform settings are shared by the whole process, so they are put back for later tests.
    AppPlatform::Current() = AppPlatform{};
}

TEST(CloudIdentity, ADamagedFileIsReadAsNoIdentity) {
    testing_support::TempFolder folder;
    for (const char* text : {"not json", R"({"Secret": 5})", R"({"Secret": "short"})", R"({"SaveCounter": -1})"}) {
        // The temporary stream replaces the previous text and closes at the end of the statement,
        // before Load reads the file.
        std::ofstream(folder / CloudIdentity::FileName) << text;
        const CloudIdentity identity = CloudIdentity::Load(folder.Path().string());
        EXPECT_EQ(identity.Secret, "") << text;
        EXPECT_EQ(identity.SaveCounter, 0) << text;
    }
}

TEST(CloudIdentity, ASecretThatCannotBeKeptIsNotUsed) {
    testing_support::TempFolder folder;
    // A plain file occupies the path, so no folder can be made there and keeping the secret must
    // fail.
    std::ofstream(folder / "file") << "a file where the folder should be";
    CloudIdentity identity;
    EXPECT_FALSE(identity.EnsureSecret((folder / "file").string()));
    EXPECT_EQ(identity.Secret, "");
}

}  // namespace
}  // namespace quorvel
