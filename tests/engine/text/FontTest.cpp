#include "engine/text/Font.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "tests/engine/support/UiFixtures.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

// A descriptor damaged in every way a face entry can be: the sound entries still make
// the font, and each bad one is logged with the descriptor's path.
TEST(FontTest, DamagedFaceEntriesAreLoggedAndSkippedOrReadAsTheFirstFace) {
    testing::ResourceFolder folder;
    folder.Write("Fonts/Damaged.json", R"({ "Faces": [
        { "Index": 0 },
        { "File": 5 },
        "NotoSans-Bold.ttf",
        { "File": "NotoSans-Bold.ttf", "Index": "second" },
        { "File": "NotoSans-Bold.ttf", "Index": 1e300 },
        { "File": "NotoSans-Bold.ttf", "Index": -1 } ] })");
    Debug::Capture log;
    auto font = Font::Load("Fonts/Damaged");
    ASSERT_TRUE(font);
    EXPECT_EQ(font->Faces().size(), 3u);
    EXPECT_EQ(log.Count(LogLevel::Warning, "Font descriptor Fonts/Damaged: a face without a \"File\""), 3);
    EXPECT_EQ(log.Count(LogLevel::Warning, "\"Index\" of NotoSans-Bold.ttf is not a face number"), 3);
}

// The faces of a font as file name and index.
std::vector<std::string> FacesOf(const Font& font) {
    std::vector<std::string> faces;
    for (const auto& face : font.Faces()) {
        faces.push_back(std::filesystem::path(face->File()).filename().string() + "#" + std::to_string(face->Index()));
    }
    return faces;
}

TEST(FontTest, ALocalesRegionalFaceReplacesTheFaceOfItsFileOrFollowsThePrimary) {
    testing::ResourceFolder folder;
    folder.Write("Fonts/Regional.json", R"({ "Faces": [
        { "File": "NotoSans-Bold.ttf" }, { "File": "NotoSansCJK-Bold.ttc", "Index": 2 } ],
      "Regional": { "ko": { "File": "NotoSansCJK-Bold.ttc", "Index": 1 },
                    "th": { "File": "NotoSansThai-Bold.ttf" } } })");
    folder.Write("Fonts/BadRegional.json", R"({ "Faces": [ { "File": "NotoSans-Bold.ttf" } ], "Regional": [ 1 ] })");
    struct Case {
        const char* Locale;
        std::vector<std::string> Faces;
    };
    const Case cases[] = {
        {"", {"NotoSans-Bold.ttf#0", "NotoSansCJK-Bold.ttc#2"}},
        {"ko", {"NotoSans-Bold.ttf#0", "NotoSansCJK-Bold.ttc#1"}},
        {"th", {"NotoSans-Bold.ttf#0", "NotoSansThai-Bold.ttf#0", "NotoSansCJK-Bold.ttc#2"}},
        {"fr", {"NotoSans-Bold.ttf#0", "NotoSansCJK-Bold.ttc#2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Locale);
        auto font = Font::Load("Fonts/Regional", c.Locale);
        ASSERT_TRUE(font);
        EXPECT_EQ(FacesOf(*font), c.Faces);
        EXPECT_EQ(font->Locale(), c.Locale);
        EXPECT_EQ(font->Name(), "Fonts/Regional");
    }
    EXPECT_EQ(Font::Load("Fonts/Regional", "ko"), Font::Load("Fonts/Regional", "ko"));
    EXPECT_NE(Font::Load("Fonts/Regional", "ko"), Font::Load("Fonts/Regional"));
    Debug::Capture log;
    ASSERT_TRUE(Font::Load("Fonts/BadRegional", "ko"));
    EXPECT_EQ(log.Count(LogLevel::Warning, "\"Regional\" is not an object"), 1);
}

// Japanese, Korean, Simplified and Traditional Chinese each draw Han characters with
// their own regional face of the collection (JP 0, KR 1, SC 2, TC 3).
TEST(FontTest, TheInterfaceFontsGiveEachCjkLocaleItsRegionalFace) {
    const std::pair<const char*, const char*> cases[] = {
        {"ja", "NotoSansCJK-Bold.ttc#0"}, {"ko", "NotoSansCJK-Bold.ttc#1"},
        {"zh-Hans", "NotoSansCJK-Bold.ttc#2"}, {"zh-Hant", "NotoSansCJK-Bold.ttc#3"}};
    for (const char* path : {"Fonts/NotoSans-Bold", "Fonts/Boku2-Bold", "Fonts/NotoSansThai-Bold"}) {
        for (const auto& [locale, face] : cases) {
            SCOPED_TRACE(std::string(path) + " " + locale);
            auto font = Font::Load(path, locale);
            ASSERT_TRUE(font);
            std::vector<std::string> faces = FacesOf(*font);
            EXPECT_EQ(faces[font->FaceFor(U'漢')], face);
            EXPECT_EQ(std::count_if(faces.begin(), faces.end(), [](const std::string& f) { return f.find("CJK") != f.npos; }), 1);
        }
    }
}

// A font folder of its own for a test, in place of the system's: the system's Latin and
// Thai faces copied in (under the names given) are all the fonts find until it is gone.
class OwnFontFolder {
public:
    OwnFontFolder() {
        for (const char* file : {"NotoSans-Bold.ttf", "NotoSansThai-Bold.ttf"}) system_[file] = FindFontFile(file);
        const char* previous = std::getenv("QUORVEL_FONT_DIRS");
        if (previous) restore_ = previous;
        hadPrevious_ = previous != nullptr;
        setenv("QUORVEL_FONT_DIRS", fonts_.Path().c_str(), 1);
        Font::FontFilesAdded();
    }
    ~OwnFontFolder() {
        if (hadPrevious_) setenv("QUORVEL_FONT_DIRS", restore_.c_str(), 1);
        else unsetenv("QUORVEL_FONT_DIRS");
        Font::FontFilesAdded();
    }
    // Copies one of the two system files in as name; false when the system lacks it.
    bool Add(const std::string& systemFile, const std::string& name) {
        const std::string& from = system_[systemFile];
        if (from.empty()) return false;
        std::filesystem::copy_file(from, fonts_.Path() / name);
        return true;
    }

private:
    std::map<std::string, std::string> system_;
    testing_support::TempFolder fonts_;
    std::string restore_;
    bool hadPrevious_ = false;
};

// A page fetches a language's face after the game started: the face is found once the
// font folders are said to have changed, even for a descriptor loaded without it.
TEST(FontTest, AFaceThatArrivesLaterIsFoundAfterFontFilesAdded) {
    OwnFontFolder fonts;
    ASSERT_TRUE(fonts.Add("NotoSans-Bold.ttf", "NotoSans-Bold.ttf"));
    testing::ResourceFolder folder;
    folder.Write("Fonts/Later.json", R"({ "Faces": [ { "File": "NotoSans-Bold.ttf" }, { "File": "NotoSansThai-Bold.ttf" } ] })");

    auto before = Font::Load("Fonts/Later", "th");
    ASSERT_TRUE(before);
    EXPECT_EQ(before->Faces().size(), 1u);
    ASSERT_TRUE(fonts.Add("NotoSansThai-Bold.ttf", "NotoSansThai-Bold.ttf"));
    EXPECT_EQ(Font::Load("Fonts/Later", "th"), before) << "loaded fonts are kept until told";
    Font::FontFilesAdded();
    auto after = Font::Load("Fonts/Later", "th");
    ASSERT_TRUE(after);
    EXPECT_EQ(after->FaceFor(U'\u0E01'), 1u);
    EXPECT_EQ(before->Faces().size(), 1u) << "a font handed out keeps its faces";
}

// The page's fonts: a face it leaves for later is missing (and said to be), an optional
// face that this build lacks is skipped without a word, one it carries fills in, and
// Covers tells which texts the faces at hand can draw.
TEST(FontTest, OptionalFacesAreSkippedSilentlyWhenAbsentAndFillInWhenPresent) {
    OwnFontFolder fonts;
    ASSERT_TRUE(fonts.Add("NotoSans-Bold.ttf", "NotoSans-Bold.ttf"));
    ASSERT_TRUE(fonts.Add("NotoSansThai-Bold.ttf", "Names-Bold.ttf"));
    testing::ResourceFolder folder;
    folder.Write("Fonts/Page.json", R"({ "Faces": [ { "File": "NotoSans-Bold.ttf" }, { "File": "NotoSansCJK-Bold.ttc" },
        { "File": "Absent-Bold.otf", "Optional": true }, { "File": "Names-Bold.ttf", "Optional": true } ] })");

    Debug::Capture log;
    auto font = Font::Load("Fonts/Page");
    ASSERT_TRUE(font);
    EXPECT_EQ(FacesOf(*font), (std::vector<std::string>{"NotoSans-Bold.ttf#0", "Names-Bold.ttf#0"}));
    EXPECT_EQ(log.Count(LogLevel::Warning, "no font file NotoSansCJK-Bold.ttc"), 1);
    EXPECT_EQ(log.Count(LogLevel::Warning, "Absent-Bold.otf"), 0);
    const struct {
        const char* Text;
        bool Covered;
    } cases[] = {{"English", true}, {"ภาษาไทย", true}, {"Português(BR)\n ", true}, {"日本語", false}, {"English 한국어", false}};
    for (const auto& c : cases) EXPECT_EQ(font->Covers(c.Text), c.Covered) << c.Text;
}

}  // namespace
}  // namespace engine
