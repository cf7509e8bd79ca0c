/*
 * Feeds argument lists to the command line parser and checks the error text and options that come
 * back. An empty Error means the list was accepted; a refusal only has to leave some text there,
 * so the wording can change without breaking a test. Much of what is checked is how options depend
 * on each other: some need a partner, others exclude one another. The parser gets plain string
 * lists, so no window or game is started.
 */
#include "app/AppOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorvel {
namespace {

TEST(AppOptionsTest, FramesAndScreenshotGoTogether) {
    ParseResult both = ParseAppOptions({"--headless", "--frames", "400", "--screenshot", "out.png"});
    EXPECT_EQ(both.Error, "");
    EXPECT_TRUE(both.Options.Headless);
    EXPECT_EQ(both.Options.Frames, 400);
    EXPECT_EQ(both.Options.Screenshot, "out.png");
    // A value may also be joined to its option with an equals sign, and both spellings must give
    // the same result.
    ParseResult joined = ParseAppOptions({"--frames=12", "--screenshot=a.png"});
    EXPECT_EQ(joined.Error, "");
    EXPECT_EQ(joined.Options.Frames, 12);
}

TEST(AppOptionsTest, UsageErrorsAreReported) {
    // Each list breaks one rule. Some lack a value or give a malformed one: 12x has trailing
    // letters, 99999999999 is more than a 32-bit integer holds, and answers:12 lacks the comma
    // between two answers. Others miss a partner: --frames and --screenshot need each other,
    // --until needs --autoplay, and --content needs --watch. The rest combine options that exclude
    // each other, such as --read-log with --restart-checkpoint.
    const std::vector<std::vector<std::string>> bad = {
        {"--frames"},
        {"--frames", "0", "--screenshot", "a.png"},
        {"--frames", "-3", "--screenshot", "a.png"},
        {"--frames", "12x", "--screenshot", "a.png"},
        {"--frames", "10"},
        {"--screenshot", "a.png"},
        {"--lang"},
        {"--autotap"},
        {"--autoplay", "third"},
        {"--autoplay", "random:"},
        {"--autoplay", "random:-1"},
        {"--autoplay", "random:12x"},
        {"--autoplay", "answers:1,3"},
        {"--autoplay", "answers:1,,2"},
        {"--autoplay", "answers:1,2,"},
        {"--autoplay", "answers:12"},
        {"--autoplay", "first", "--until", "victory"},
        {"--until", "death"},
        {"--autoplay", "first", "--dev-show", "death"},
        {"--autoplay", "first", "--restart-checkpoint", "1181"},
        {"--autoplay", "first", "--until", "dream", "--restart-checkpoint", "11x"},
        {"--autoplay", "first", "--until", "dream", "--read-log", "99999999999"},
        {"--autoplay", "first", "--until", "dream", "--read-log", "1000", "--restart-checkpoint", "1181"},
        {"--read-log", "1000"},
        {"--autoplay", "first", "--until", "ending", "--open", "credits"},
        {"--autoplay", "first", "--until", "ending", "--open", "profile:"},
        {"--autoplay", "first", "--until", "ending", "--open", "profile:0"},
        {"--autoplay", "first", "--until", "ending", "--open", "profile:3x"},
        {"--autoplay", "first", "--open", "history"},
        {"--autoplay", "first", "--until", "ending", "--open", "history", "--read-log", "1000"},
        {"--content", "stories/draft"},
        {"--assets", "art"},
        {"--watch", "--content"},
        {"--watch", "--data-dir", "build/data"},
        {"--report-startup"},
        {"--report-startup", "--headless", "--autoplay", "first"},
        {"--report-startup", "--headless", "--frames", "3", "--screenshot", "a.png"},
    };
    for (const auto& arguments : bad) {
        // The trace names the list in a failure message; the size check keeps a list of one
        // argument from being read past its end.
        SCOPED_TRACE(arguments.front() + (arguments.size() > 1 ? " " + arguments[1] : ""));
        EXPECT_NE(ParseAppOptions(arguments).Error, "");
    }
}

TEST(AppOptionsTest, AutoplayTakesAPolicyAndAnEvent) {
    struct Case {
        std::vector<std::string> Arguments;
        AutoplayPolicy::Kind Answers;
        std::uint64_t Seed;
        std::optional<AutoplayEvent> Until;
        // Defaults to empty, so that rows without listed answers can leave it out.
        std::vector<int> Sequence = {};
    };
    // The long seed is 2^64 - 1, the largest value the field holds, so a parser that went through
    // a signed or narrower type would fail here. An answers: policy with nothing after the colon
    // is accepted as an empty list, although a trailing comma after a number is refused above. One
    // row puts --until first to show that order does not matter.
    const Case cases[] = {
        {{"--autoplay", "first"}, AutoplayPolicy::Kind::First, 0, std::nullopt},
        {{"--autoplay=second", "--until=death"}, AutoplayPolicy::Kind::Second, 0, AutoplayEvent::Death},
        {{"--autoplay", "random:18446744073709551615", "--until", "stop"}, AutoplayPolicy::Kind::Random,
         18446744073709551615ull, AutoplayEvent::Stop},
        {{"--until", "ending", "--autoplay", "random:0"}, AutoplayPolicy::Kind::Random, 0, AutoplayEvent::Ending},
        {{"--autoplay", "answers:1,2,2,1"}, AutoplayPolicy::Kind::Listed, 0, std::nullopt, {1, 2, 2, 1}},
        {{"--autoplay", "answers:2"}, AutoplayPolicy::Kind::Listed, 0, std::nullopt, {2}},
        {{"--autoplay", "answers:"}, AutoplayPolicy::Kind::Listed, 0, std::nullopt, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Arguments[1]);
        ParseResult parsed = ParseAppOptions(c.Arguments);
        // These two stop the test at the first bad row, because the checks below dereference
        // Autoplay.
        ASSERT_EQ(parsed.Error, "");
        ASSERT_TRUE(parsed.Options.Autoplay);
        EXPECT_EQ(parsed.Options.Autoplay->Answers, c.Answers);
        EXPECT_EQ(parsed.Options.Autoplay->Seed, c.Seed);
        EXPECT_EQ(parsed.Options.Autoplay->Sequence, c.Sequence);
        EXPECT_EQ(parsed.Options.Until, c.Until);
    }
}

// A detour is accepted only together with a policy and an awaited event. The option that was not
// given stays empty instead of becoming 0, which is how later code can tell that no detour was
// asked for.
TEST(AppOptionsTest, ATimelineDetourFollowsTheAwaitedEvent) {
    ParseResult restart = ParseAppOptions({"--autoplay", "first", "--until", "death", "--restart-checkpoint", "1181"});
    ASSERT_EQ(restart.Error, "");
    EXPECT_EQ(restart.Options.RestartCheckpoint, 1181);
    EXPECT_EQ(restart.Options.ReadLog, std::nullopt);
    ParseResult log = ParseAppOptions({"--read-log=1000", "--until", "dream", "--autoplay", "first"});
    ASSERT_EQ(log.Error, "");
    EXPECT_EQ(log.Options.ReadLog, 1000);
}

TEST(AppOptionsTest, AViewToOpenFollowsTheAwaitedEvent) {
    struct Case {
        const char* Text;
        AutoplayView::Kind View;
        // Stays 0 for views that take no number. The parser refuses profile:0, so 0 cannot be
        // mistaken for a character.
        std::int32_t Character;
        bool InLobby;
    };
    // The first three views belong to the lobby and the last two do not; InLobby must tell them
    // apart by the kind alone, as no option states it.
    for (const Case& c : {Case{"history", AutoplayView::Kind::History, 0, true},
                          Case{"achievements", AutoplayView::Kind::Achievements, 0, true},
                          Case{"lobby", AutoplayView::Kind::Lobby, 0, true},
                          Case{"followers", AutoplayView::Kind::Followers, 0, false},
                          Case{"profile:7", AutoplayView::Kind::Profile, 7, false}}) {
        SCOPED_TRACE(c.Text);
        ParseResult parsed = ParseAppOptions({"--autoplay", "first", "--until", "dream", "--open", c.Text});
        ASSERT_EQ(parsed.Error, "");
        ASSERT_TRUE(parsed.Options.Open);
        EXPECT_EQ(parsed.Options.Open->View, c.View);
        EXPECT_EQ(parsed.Options.Open->Character, c.Character);
        EXPECT_EQ(parsed.Options.Open->InLobby(), c.InLobby);
    }
}

TEST(AppOptionsTest, TheLivePreviewTakesItsFolders) {
    // The preview runs without folders being named; Content then stays empty rather than being
    // filled with the default.
    ParseResult plain = ParseAppOptions({"--watch", "--headless"});
    ASSERT_EQ(plain.Error, "");
    EXPECT_TRUE(plain.Options.Watch);
    EXPECT_EQ(plain.Options.Content, "");
    ParseResult folders = ParseAppOptions({"--watch", "--content", "drafts/content", "--assets=drafts/assets", "--autoplay", "first"});
    ASSERT_EQ(folders.Error, "");
    EXPECT_EQ(folders.Options.Content, "drafts/content");
    EXPECT_EQ(folders.Options.Assets, "drafts/assets");
    // Ties the help text to the default folder in the code, so changing one without the other
    // fails.
    EXPECT_NE(AppUsage().find(DefaultContentFolder()), std::string::npos);
}

}  // namespace
}  // namespace quorvel
