// Queueing, texts, timings and the close button of the notification banner.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/Debug.h"
#include "engine/scene/Assets.h"
#include "game/core/NotificationContent.h"
#include "game/state/GameData.h"
#include "tests/game/core/NotificationFixture.h"

namespace quorvel::testing {
namespace {

using T = eNotificationType;

// Y counts upward from the resting place: at 0 the banner is fully in view, at its own height it
// sits just above the top edge. The later tests read the slide through these two values.
TEST_F(NotificationTest, SetupHidesTheBannerAboveTheTopEdgeOnACanvasOfItsOwn) {
    EXPECT_EQ(NotificationController::Instance.Get(), banner);
    // Its canvas covers the screen only as a root; it survives scene loads.
    EXPECT_EQ(banner->GetGameObject().GetParent(), nullptr);
    // The fixture instantiates the banner under another object, so Setup has to detach it before
    // the parent check can hold.
    EXPECT_TRUE(banner->GetGameObject().SurvivesSceneLoad());
    EXPECT_FALSE(Shown());
    EXPECT_GT(Height(), 0.f);
    EXPECT_FLOAT_EQ(Y(), Height());
    EXPECT_TRUE(banner->Text_Content->GetFont());

    // A second controller leaves the live one alone.
    engine::GameObject* other = engine::Instantiate(ui.GetEngine(), NotificationController::TemplatePath, nullptr);
    ASSERT_NE(other, nullptr);
    // Setup on the newcomer must keep the existing Instance, or callers would reach a different
    // banner from the one already showing.
    other->GetComponent<NotificationController>()->Setup();
    EXPECT_EQ(NotificationController::Instance.Get(), banner);
}

// One reliability change with its expected banner text; the sign of Change selects both the colour
// and the printed plus sign.
struct StatCase {
    std::int32_t Id;
    std::int32_t Change;
    const char* Text;  // nullptr: nothing is shown
};

TEST_F(NotificationTest, ReliabilityChangeShowsNameLabelAndSignedChangeInColour) {
    const StatCase cases[] = {
        {3, -4, "Mirel\n<color=red>Trust -4</color>"},
        {3, 4, "Mirel\n<color=green>Trust +4</color>"},
        {3, 0, nullptr},
        {0, 5, nullptr},
    };
    for (const StatCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.Id << " " << c.Change);
        // Clears the banner left by the case before. Without it the +4 change would wait in the
        // queue behind -4 and the old text would still be read.
        banner->SetupUI();
        banner->Append(T::STATCHANGED, c.Id, c.Change);
        ui.Step(1, kFrame);
        // A change of 0 and a character id of 0 are dropped on arrival: they neither show nor stay
        // queued.
        if (!c.Text) {
            EXPECT_FALSE(Shown());
            EXPECT_TRUE(banner->Queue_Notification.empty());
            continue;
        }
        EXPECT_TRUE(Shown());
        EXPECT_EQ(Text(), c.Text);
        // Stops here on a missing sprite, since two sprites that both failed to load could compare
        // equal below.
        ASSERT_TRUE(banner->Image_Thumbnail->GetSprite());
        EXPECT_EQ(banner->Image_Thumbnail->GetSprite(), engine::LoadSprite("Thumbnail/mirel"));
    }
}

struct KindCase {
    T Type;
    const char* Text;
    const char* Picture;
    double DisplayTime;
};

// Display time runs from the start of the slide in, not from its end. For a 3 second kind the
// banner rests from 0.5 to 3, slides out until 3.5 and is then hidden.
TEST_F(NotificationTest, EachKindSlidesInStaysItsDisplayTimeAndSlidesOut) {
    const KindCase cases[] = {
        {T::STATCHANGED, "Mirel\n<color=green>Trust +2</color>", "Thumbnail/mirel", 3},
        {T::ACHIEVEMENTUNLOCKED, "Achievement unlocked", "Thumbnail/ico_archive", 3},
        {T::ONDEATH, nullptr, "Thumbnail/quill", 10},
        {T::ONEND, "The end", "Thumbnail/quill", 10},
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Type));
        // Read before Append, because the timings below count from that call. The previous case
        // ended hidden, so this one starts at once instead of queueing.
        const double start = Now();
        banner->Append(c.Type, 3, 2);
        EXPECT_TRUE(Shown());
        EXPECT_FLOAT_EQ(Y(), Height());  // starts hidden
        EXPECT_FALSE(CloseInteractable());
        // The death text is drawn at random from several, so its case leaves the text unchecked.
        if (c.Text) {
            EXPECT_EQ(Text(), c.Text);
        }
        EXPECT_EQ(banner->Image_Thumbnail->GetSprite(), engine::LoadSprite(c.Picture));
        ui.Step(1, kFrame);
        EXPECT_TRUE(CloseInteractable());  // from the start of the slide
        EXPECT_LT(Y(), Height());
        // Two frames of slack on either side of each deadline absorb the rounding of times to
        // whole 1/60 second frames.
        StepUntil(start, 0.5 + 2 * kFrame);
        EXPECT_FLOAT_EQ(Y(), 0.f);
        StepUntil(start, c.DisplayTime - 2 * kFrame);
        EXPECT_FLOAT_EQ(Y(), 0.f);
        EXPECT_TRUE(CloseInteractable());
        StepUntil(start, c.DisplayTime + 0.25);
        EXPECT_FALSE(CloseInteractable());
        EXPECT_GT(Y(), 0.f);
        EXPECT_LT(Y(), Height());
        StepUntil(start, c.DisplayTime + 0.5 + 2 * kFrame);
        EXPECT_FALSE(Shown());
        EXPECT_FLOAT_EQ(Y(), Height());
        // A finished run must clear its process as well as hide the banner.
        EXPECT_TRUE(banner->currentProcess.IsEmpty());
    }
}

// Each of these banners takes 3 seconds plus a 0.5 second slide out, so they start at 0, 3.5 and 7
// and the last is gone at 10.5.
TEST_F(NotificationTest, QueuedNotificationsFollowOneAnotherInArrivalOrder) {
    const double start = Now();
    banner->Append(T::STATCHANGED, 3, -1);
    banner->Append(T::ACHIEVEMENTUNLOCKED, 0, 0);
    banner->Append(T::STATCHANGED, 3, 7);
    // The first record is taken off the queue inside Append, which leaves two of the three
    // waiting.
    EXPECT_EQ(banner->Queue_Notification.size(), 2u);
    EXPECT_EQ(Text(), "Mirel\n<color=red>Trust -1</color>");

    StepUntil(start, 1);
    SaveShot("notification-banner.png");
    StepUntil(start, 3.5 - 2 * kFrame);  // the first is still sliding out
    EXPECT_EQ(Text(), "Mirel\n<color=red>Trust -1</color>");
    StepUntil(start, 3.5 + 2 * kFrame);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Text(), "Achievement unlocked");
    StepUntil(start, 7.0 + 2 * kFrame);
    EXPECT_EQ(Text(), "Mirel\n<color=green>Trust +7</color>");
    StepUntil(start, 10.5 + 2 * kFrame);
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(banner->Queue_Notification.empty());
}

// Row 1 holds five texts and the draw leaves out the fifth, "Death spare". A row with a single
// text has to be exempt, or row 2 would have nothing to show.
TEST_F(NotificationTest, DeathAndEndingPickAnyTextButTheLast) {
    // The fixed seed makes the draws repeatable. The same generator runs through the whole loop,
    // so its state advances; 200 draws are ample to meet four texts.
    std::mt19937 random(3);
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) seen.insert(BuildNotificationContent({1}, random).Text);
    EXPECT_EQ(seen, (std::set<std::string>{"Death one", "Death two", "Death three", "Death four"}));
    // A row with one text shows it; an empty row shows no text but does not fail.
    EXPECT_EQ(BuildNotificationContent({2}, random).Text, "The end");
    Table::Notification.Find(2)->Content.clear();
    engine::Debug::Capture log;
    // With the texts gone the kind still keeps its 10 second display time and a warning is logged.
    NotificationContent empty = BuildNotificationContent({2}, random);
    EXPECT_EQ(empty.Text, "");
    EXPECT_DOUBLE_EQ(empty.DisplayTime, 10);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "lists no text"));
}

TEST_F(NotificationTest, BadRecordsAreLoggedAndShowWhatExists) {
    engine::Debug::Capture log;
    std::mt19937 random(1);
    // A record starts with the kind. 42 has no row, so the content stays unfilled and gets the 3
    // second display time.
    NotificationContent unknown = BuildNotificationContent({42, 1, 1}, random);
    EXPECT_FALSE(unknown.Filled);
    EXPECT_DOUBLE_EQ(unknown.DisplayTime, 3);
    // Kind 0 carries a character id and a change. Character 99 does not exist, so the name before
    // the line break is blank and the picture is missing, while the label and number remain.
    NotificationContent stranger = BuildNotificationContent({0, 99, 2}, random);
    EXPECT_EQ(stranger.Text, "\n<color=green>Trust +2</color>");
    EXPECT_FALSE(stranger.Thumbnail);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "99"));
}

TEST_F(NotificationTest, CloseButtonDismissesInAThirdOfASecondThenTheNextStarts) {
    // 0.2 presses during the slide in and 1.5 while the banner rests; both must take the same 0.3
    // seconds to leave.
    for (double pressAt : {0.2, 1.5}) {
        SCOPED_TRACE(pressAt);
        // The second round would otherwise begin with the +5 banner of the first still on screen.
        banner->SetupUI();
        const double start = Now();
        banner->Append(T::ACHIEVEMENTUNLOCKED, 0, 0);
        banner->Append(T::STATCHANGED, 3, 5);
        StepUntil(start, pressAt);
        ASSERT_TRUE(ui.Click(kClosePath));
        const double closed = Now();
        // The click ends the running sequence at once, but the old text stays until the banner has
        // left.
        EXPECT_TRUE(banner->currentProcess.IsEmpty());
        EXPECT_EQ(Text(), "Achievement unlocked");
        StepUntil(closed, 0.3 - 2 * kFrame);
        EXPECT_TRUE(Shown());
        EXPECT_GT(Y(), 0.f);
        StepUntil(closed, 0.3 + 2 * kFrame);
        // The next one started as the slide ended.
        EXPECT_TRUE(Shown());
        EXPECT_EQ(Text(), "Mirel\n<color=green>Trust +5</color>");
        // The next banner gets its full 0.5 second slide, counted from the end of the dismissal.
        StepUntil(closed, 0.3 + 0.5 + 2 * kFrame);
        EXPECT_FLOAT_EQ(Y(), 0.f);
    }
}

TEST_F(NotificationTest, CloseButtonIgnoresPressesBeforeTheSlideAndWhileHidden) {
    ui.Step(1, kFrame);
    ui.Click(kClosePath);  // hidden: nothing to press
    banner->Append(T::ACHIEVEMENTUNLOCKED, 0, 0);
    EXPECT_FALSE(CloseInteractable());
    const double closed = Now();
    // Calls Close directly, as the button cannot be pressed yet. The banner still counts as
    // showing and goes through the 0.3 second dismissal.
    banner->Close();
    // Six frames are 0.1 seconds, well inside the dismissal. If the second Close restarted it, the
    // end would move from 0.3 to 0.4 and the check below would still find the banner shown.
    ui.Step(6, kFrame);
    banner->Close();  // a second close while sliding away changes nothing
    StepUntil(closed, 0.3 + 2 * kFrame);
    EXPECT_FALSE(Shown());
    EXPECT_FLOAT_EQ(Y(), Height());
    banner->Close();  // nothing on screen
    EXPECT_FALSE(Shown());
}

TEST_F(NotificationTest, AppendWhileClosingTakesTheBannerOverAtOnce) {
    banner->Append(T::ACHIEVEMENTUNLOCKED, 0, 0);
    ui.StepSeconds(1, kFrame);
    banner->Close();
    ui.Step(3, kFrame);
    const double start = Now();
    // Three frames into the dismissal the new banner replaces the old one in the call itself,
    // without waiting in the queue.
    banner->Append(T::STATCHANGED, 3, -2);
    EXPECT_EQ(Text(), "Mirel\n<color=red>Trust -2</color>");
    // The abandoned dismissal would have ended about 0.25 seconds after this Append, so a leftover
    // callback would have hidden the banner by now.
    StepUntil(start, 0.5 + 2 * kFrame);
    // The closing slide's end does not hide the new banner.
    EXPECT_TRUE(Shown());
    EXPECT_FLOAT_EQ(Y(), 0.f);
    StepUntil(start, 3.5 + 2 * kFrame);
    EXPECT_FALSE(Shown());
}

TEST_F(NotificationTest, ResetDropsTheQueueAndWhatIsOnScreen) {
    banner->Append(T::ONDEATH, 0, 0);
    banner->Append(T::ONEND, 0, 0);
    banner->Append(T::ACHIEVEMENTUNLOCKED, 0, 0);
    ui.StepSeconds(1, kFrame);
    banner->SetupUI();
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(banner->Queue_Notification.empty());
    EXPECT_FLOAT_EQ(Y(), Height());
    // The death banner had 9.5 seconds left to run. After 12 the ending banner would be showing if
    // the queue or the old sequence had survived.
    ui.StepSeconds(12, kFrame);
    EXPECT_FALSE(Shown());
    // The banner works as new afterwards.
    banner->Append(T::ACHIEVEMENTUNLOCKED, 0, 0);
    EXPECT_TRUE(Shown());
}

// The hooks reach the banner without a direct Append: the first announcement shows at once and the
// second waits.
TEST_F(NotificationTest, ProgressStoreAnnouncementsQueueBanners) {
    GameData::Hooks.ReliabilityAnnounced(3, -4);
    EXPECT_EQ(Text(), "Mirel\n<color=red>Trust -4</color>");
    GameData::Hooks.AchievementUnlocked();
    // Must stop on an empty queue, because front() on an empty container is undefined.
    ASSERT_EQ(banner->Queue_Notification.size(), 1u);
    // An achievement is queued as its kind number alone, with no character or change after it.
    EXPECT_EQ(banner->Queue_Notification.front(), std::vector<std::int32_t>{3});
}

}  // namespace
}  // namespace quorvel::testing
