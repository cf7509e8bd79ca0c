/*
 * Checks how pictures that are listed but not yet on disk are stood in for, fetched, stored and
 * retried. A test installs a list together with a data source it answers by hand, asks for a
 * picture, lets the source answer, and then calls Poll with a time of its own choosing. An answer
 * takes effect in Poll, so the order is always load, answer, poll. The installed list is shared
 * state behind static calls, which is why the fixture takes it down after each test.
 */
#include "engine/io/LateFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/Debug.h"
#include "engine/render/DrawList.h"
#include "engine/render/FrameBuffer.h"
#include "engine/render/PartialRenderer.h"
#include "engine/render/PictureFile.h"
#include "engine/scene/Assets.h"
#include "tests/engine/support/ManualDataSource.h"
#include "tests/engine/support/UiFixtures.h"

namespace engine {
namespace {

// The channels run red, green, blue, alpha from the high byte down: 200, 10, 10, 255 gives C8 0A
// 0A FF, the colour RedPng fills with.
constexpr std::uint32_t kRed = 0xC80A0AFF;
constexpr std::uint32_t kBlack = 0x000000FF;

// The bytes of a 4 × 3 PNG of one red.
std::vector<std::uint8_t> RedPng(const testing::ResourceFolder& folder) {
    // Written to the resource folder only to be read back, then removed, so that no stray picture
    // is left where LoadPicture looks.
    const auto path = folder.Path() / "made.png";
    EXPECT_TRUE(SavePng(*Picture::Filled(4, 3, 200, 10, 10), path.string()));
    std::ifstream in(path, std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as the
    // declaration of a function.
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::filesystem::remove(path);
    return bytes;
}

// Width and height match the picture RedPng makes, so the size known beforehand is also that of
// the file that arrives.
LateFile ListedPicture(const std::string& file, std::size_t size) {
    LateFile listed;
    listed.File = file;
    listed.Size = size;
    listed.Width = 4;
    listed.Height = 3;
    return listed;
}

class LateFilesTest : public ::testing::Test {
protected:
    LateFilesTest() : source(std::make_shared<testing::ManualDataSource>()), png(RedPng(folder)) {}
    ~LateFilesTest() override { LateFiles::Uninstall(); }

    // Gives every listed file the byte size of the complete PNG, so an answer cut to 20 bytes is
    // shorter than its entry says.
    void List(std::vector<std::string> files) {
        std::vector<LateFile> listed;
        for (const std::string& file : files) listed.push_back(ListedPicture(file, png.size()));
        LateFiles::Install(std::move(listed), source);
    }

    // Members are initialised in this order, and png is made with the help of folder, so folder
    // has to stay first.
    testing::ResourceFolder folder;
    std::shared_ptr<testing::ManualDataSource> source;
    std::vector<std::uint8_t> png;
};

// Puts the picture unscaled at the top left of an 8 x 8 frame with a white tint, so pixel (1, 1)
// lies inside it and shows its colour unchanged.
DrawList PictureAt(std::shared_ptr<const Picture> picture) {
    DrawList list;
    DrawCommand command;
    command.Kind = DrawKind::Picture;
    command.Destination = {0, 0, 4, 3};
    command.Clip = {0, 0, 8, 8};
    command.Tint = {1, 1, 1, 1};
    command.Texture = std::move(picture);
    command.Source = {0, 0, 4, 3};
    list.Add(std::move(command));
    return list;
}

TEST_F(LateFilesTest, APictureKeepsItsSizeDrawsNothingAndAppearsWhenItArrives) {
    List({"History/harbour.png"});
    auto picture = LoadPicture("History/harbour");
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Width, 4);
    EXPECT_EQ(picture->Height, 3);
    EXPECT_TRUE(picture->IsWaiting());
    // Wanted again while on its way: the same picture, one fetch.
    EXPECT_EQ(LoadPicture("History/harbour"), picture);
    // The picture is asked for without an extension, while the source gets the listed name with
    // it.
    EXPECT_EQ(source->Requested, std::vector<std::string>{"History/harbour.png"});

    FrameBuffer frame(8, 8);
    PartialRenderer renderer;
    renderer.Render(PictureAt(picture), frame, {0, 0, 0, 1});
    EXPECT_EQ(frame.PixelAt(1, 1), kBlack);
    // Render gives back what it changed. The same list with the picture still waiting changes
    // nothing.
    EXPECT_TRUE(renderer.Render(PictureAt(picture), frame, {0, 0, 0, 1}).empty());

    source->Files["History/harbour.png"] = png;
    source->AnswerAll();
    LateFiles::Poll(1);
    EXPECT_FALSE(picture->IsWaiting());
    EXPECT_TRUE(std::filesystem::is_regular_file(folder.Path() / "History/harbour.png"));
    // The very same draw list: the picture that came is drawn on the next frame.
    EXPECT_FALSE(renderer.Render(PictureAt(picture), frame, {0, 0, 0, 1}).empty());
    EXPECT_EQ(frame.PixelAt(1, 1), kRed);
    EXPECT_TRUE(LateFiles::Settled());
}

TEST_F(LateFilesTest, AFailedFetchIsLoggedAndAskedAgainLaterAndLater) {
    struct Case {
        const char* Name;
        bool Truncated;
    };
    for (const Case& c : {Case{"offline", false}, Case{"cut short", true}}) {
        SCOPED_TRACE(c.Name);
        List({"Dream/shore.png"});
        // Both cases use the fixture's one source, so the requests of the first have to go before
        // the second counts its own.
        source->Requested.clear();
        auto picture = LoadPicture("Dream/shore");
        ASSERT_TRUE(picture);
        // Without an entry in Files the source answers with a failure; with this one it delivers
        // only the first 20 bytes. Both must end in the same warning and retry.
        if (c.Truncated) source->Files["Dream/shore.png"] = std::vector<std::uint8_t>(png.begin(), png.begin() + 20);
        source->AnswerAll();
        Debug::Capture capture;
        LateFiles::Poll(100);
        EXPECT_TRUE(capture.Contains(LogLevel::Warning, "Dream/shore.png"));
        EXPECT_TRUE(picture->IsWaiting());
        // A file that failed and waits for its next try does not count as work under way, though
        // its picture is still waiting.
        EXPECT_TRUE(LateFiles::Settled());
        EXPECT_FALSE(std::filesystem::exists(folder.Path() / "Dream/shore.png"));

        // The wait runs from the poll that saw the failure, here 100: half a second early nothing
        // is asked, at the full time the second request goes out.
        LateFiles::Poll(100 + LateFiles::RetrySeconds - 0.5);
        EXPECT_EQ(source->Requested.size(), 1u);
        LateFiles::Poll(100 + LateFiles::RetrySeconds);
        EXPECT_EQ(source->Requested.size(), 2u);
        // A second failure waits twice as long.
        source->AnswerAll();
        LateFiles::Poll(110);
        LateFiles::Poll(110 + 2 * LateFiles::RetrySeconds - 0.5);
        EXPECT_EQ(source->Requested.size(), 2u);
        LateFiles::Poll(110 + 2 * LateFiles::RetrySeconds);
        ASSERT_EQ(source->Requested.size(), 3u);

        source->Files["Dream/shore.png"] = png;
        source->AnswerAll();
        LateFiles::Poll(130);
        EXPECT_FALSE(picture->IsWaiting());
        // Clears the way for the next case: no ready answer, no remembered picture and no stored
        // file, any of which would let the load succeed at once.
        source->Files.clear();
        ForgetPicture("Dream/shore");
        std::filesystem::remove(folder.Path() / "Dream/shore.png");
    }
}

TEST_F(LateFilesTest, AFileThatArrivesWhenNothingWaitsIsKeptAndAnAnswerAfterTheListWentIsDropped) {
    List({"Profile/keeper.png", "Profile/ferryman.png"});
    // The returned picture is not kept, so nobody holds it when the answer comes in.
    LoadPicture("Profile/keeper");
    source->Files["Profile/keeper.png"] = png;
    source->AnswerAll();
    LateFiles::Poll(1);
    // The scene that wanted it is gone; the next one reads the file that came.
    ForgetPicture("Profile/keeper");
    auto again = LoadPicture("Profile/keeper");
    ASSERT_TRUE(again);
    EXPECT_FALSE(again->IsWaiting());
    // Still one request, so the second load was served from the stored file.
    EXPECT_EQ(source->Requested.size(), 1u);

    LoadPicture("Profile/ferryman");
    // The request for this file is still open. Its answer comes after the list is gone and must
    // not write anything to the folder.
    LateFiles::Uninstall();
    source->Files["Profile/ferryman.png"] = png;
    source->AnswerAll();
    LateFiles::Poll(2);
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "Profile/ferryman.png"));
}

TEST_F(LateFilesTest, ThePrefetchTakesOneFileAtATimeInTheListsOrderAfterWhatTheGameWants) {
    List({"Images/a.png", "Images/b.png", "Images/c.png"});
    for (const char* file : {"Images/a.png", "Images/b.png", "Images/c.png"}) source->Files[file] = png;
    auto wanted = LoadPicture("Images/b");
    LateFiles::Prefetch(true);
    // The prefetch is on, but the fetch of b is still open, so this poll asks for nothing more.
    LateFiles::Poll(1);
    EXPECT_EQ(source->Requested, std::vector<std::string>{"Images/b.png"});
    // Each round answers the one open request, and the poll then sends the next: b, then a, then
    // c. The third poll finds nothing left, and b is not fetched twice.
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(LateFiles::Settled());
        EXPECT_EQ(source->Open(), 1u);
        source->AnswerAll();
        LateFiles::Poll(2 + i);
    }
    EXPECT_EQ(source->Requested, (std::vector<std::string>{"Images/b.png", "Images/a.png", "Images/c.png"}));
    EXPECT_TRUE(LateFiles::Settled());
    EXPECT_FALSE(wanted->IsWaiting());
}

TEST(LateFilesListTest, TheListKeepsFilesOfTheFolderWithWhatIsKnownOfThem) {
    const auto files = LateFiles::ParseList(R"({
        "History/harbour.png": {"size": 120, "width": 1080, "height": 720},
        "Sounds/bgm_01.ogg": {"size": 9000, "length": 61.5, "frequency": 44100, "channels": 2},
        "../outside.png": {"size": 1},
        "Images/odd.png": 7,
        "Images/huge.png": {"size": 10, "width": 1e30, "height": 4},
        "Sounds/odd.ogg": {"size": 10, "length": "long"}
    })");
    // Four entries are dropped one by one without losing the rest: a path that leaves the folder,
    // a value that is not an object, a width no int can hold, and a length given as text.
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files[0].File, "History/harbour.png");
    EXPECT_EQ(files[0].Width, 1080);
    EXPECT_EQ(files[0].Height, 720);
    EXPECT_EQ(files[1].File, "Sounds/bgm_01.ogg");
    EXPECT_DOUBLE_EQ(files[1].Length, 61.5);
    EXPECT_EQ(files[1].Channels, 2);
    Debug::Capture capture;
    EXPECT_TRUE(LateFiles::ParseList("[1, 2]").empty());
    EXPECT_TRUE(LateFiles::ParseList("{ not json").empty());
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "not a JSON object"));
}

}  // namespace
}  // namespace engine
