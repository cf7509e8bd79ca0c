/*
 * Checks how trouble with save files becomes messages to the player. Hear and Tell queue text ids,
 * Pending lists those waiting, and the component on the canvas shows them as popups. The queue is
 * static and shared by the tests, so each calls Listen first and counts on starting with nothing
 * pending. Two tests feed notices by hand; the last makes real saves fail and follows them to the
 * screen.
 */
#include "game/widgets/SaveProblemNotice.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "game/localisation/LanguageManager.h"
#include "game/state/GameData.h"
#include "game/tables/Table.h"
#include "tests/engine/storage/StorageTestSupport.h"
#include "tests/game/widgets/PopupFixture.h"
#include "tests/support/FreshProgressStore.h"

namespace quorvel::testing {
namespace {

using Kind = engine::SaveNoticeKind;

// Each trouble is told once: a player who plays on with a full disk must not get a
// popup at every save, and a damaged file is told once however often it is read.
TEST(SaveProblemNoticeTest, EachTroubleIsToldOnce) {
    struct Case {
        const char* Name;
        std::vector<engine::SaveNotice> Heard;
        std::vector<std::int32_t> Told;
    };
    const std::int32_t notSaved = SaveProblemNotice::NotSavedText;
    // Repeats are judged differently by kind. Failed writes give one message across files A and B
    // until a write succeeds, after which the next failure is told again. Newer files also give
    // one message in all, while unreadable values give one for each file, so A, A, B gives two.
    const std::vector<Case> cases = {
        {"a run of failures", {{Kind::WriteFailed, "A", ""}, {Kind::WriteFailed, "B", ""}, {Kind::WriteFailed, "A", ""}}, {notSaved}},
        {"a failure after a recovery",
         {{Kind::WriteFailed, "A", ""}, {Kind::WriteSucceeded, "A", ""}, {Kind::WriteFailed, "A", ""}},
         {notSaved, notSaved}},
        {"damaged files",
         {{Kind::RestoredFromBackup, "A", ""}, {Kind::RestoredFromBackup, "A", ""}, {Kind::DamagedWithoutCopy, "B", ""}},
         {SaveProblemNotice::RestoredText, SaveProblemNotice::LostText}},
        {"newer files", {{Kind::NewerFormat, "A", ""}, {Kind::NewerFormat, "B", ""}}, {SaveProblemNotice::NewerText}},
        {"unreadable values",
         {{Kind::UnreadableValue, "A", ""}, {Kind::UnreadableValue, "A", ""}, {Kind::UnreadableValue, "B", ""}},
         {SaveProblemNotice::UnreadableText, SaveProblemNotice::UnreadableText}},
        {"only successes", {{Kind::WriteSucceeded, "A", ""}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Called for each case, so that what an earlier case heard does not silence this one.
        SaveProblemNotice::Listen();
        for (const auto& notice : c.Heard) SaveProblemNotice::Hear(notice);
        EXPECT_EQ(SaveProblemNotice::Pending(), c.Told);
    }
}

// What the game made of a damaged file takes the place of the message about the
// damage, so the player reads one message about it.
TEST(SaveProblemNoticeTest, AConsequenceToldOfAFileReplacesItsWaitingMessage) {
    SaveProblemNotice::Listen();
    SaveProblemNotice::Hear({Kind::DamagedWithoutCopy, "A", ""});
    SaveProblemNotice::Hear({Kind::UnreadableValue, "B", ""});
    // B's waiting message changes in place and keeps its position behind A's, which stays as it
    // is.
    SaveProblemNotice::Tell(SaveProblemNotice::ProgressResetText, "B");
    SaveProblemNotice::Tell(SaveProblemNotice::ProgressResetText, "C");
    // The order can also be reversed: C's consequence is already told, so the later notice about C
    // adds nothing. The reset text stands twice in the result, once for B and once for C.
    SaveProblemNotice::Hear({Kind::UnreadableValue, "C", ""});
    EXPECT_EQ(SaveProblemNotice::Pending(), (std::vector<std::int32_t>{SaveProblemNotice::LostText,
                                                                       SaveProblemNotice::ProgressResetText,
                                                                       SaveProblemNotice::ProgressResetText}));
}

class SaveProblemPopupTest : public PopupTest {
protected:
    // As a member it outlives TearDown, so the folder is still there while the store's listener is
    // removed.
    testing_support::TempFolder folder;

    void SetUp() override {
        PopupTest::SetUp();
        testing_support::UseFreshProgressStore(folder, std::make_shared<engine::AnalyticsClient>());
        // The two texts the popup shows, its message and its button label; the test compares the
        // labels with them.
        for (auto [id, text] : {std::pair{40, "Your progress could not be saved."}, std::pair{32, "OK"}}) {
            Multilingual_Eng record;
            record.Num = id;
            record.Content = text;
            Table::Multilingual_Eng.TryAdd(id, std::move(record));
        }
        LanguageManager::Instance = LanguageManager::Create(Language::Eng);
    }
    void TearDown() override {
        LanguageManager::Instance.reset();
        // The store, the tables and the language manager are global, so they are reset here to
        // keep this test's state out of the next one.
        GameData::Store().SetListener(nullptr);
        Table::ClearAll();
    }
};

TEST_F(SaveProblemPopupTest, AFailedSaveOpensOneMessageThatTheBackKeyCloses) {
    SaveProblemNotice::Listen();
    canvas->AddComponent<SaveProblemNotice>();
    {
        // Writes fail with ENOSPC, the error for a full disk, until the block ends. Both saves
        // have to happen inside it.
        storage_testing::FaultScope full(engine::SaveIoStep::Write, ENOSPC);
        engine::Debug::Capture quiet;
        EXPECT_FALSE(GameData::SetHistory(6001, true));
        // A second failure in the same run, which must not lead to a second popup.
        EXPECT_FALSE(GameData::SetHistory(6002, true));
    }
    ui.Step();
    ui.Step();
    std::vector<UISingleButtonMessage*> popups;
    canvas->GetComponentsInChildren(popups);
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0]->Text_Main->GetText(), "Your progress could not be saved.");
    EXPECT_EQ(popups[0]->Text_01->GetText(), "OK");
    SaveShot("save-failed.png");
    root->OnPressESC();
    ui.Step();
    // The vector still points at the popup just closed, so it is emptied before the new search.
    popups.clear();
    canvas->GetComponentsInChildren(popups);
    EXPECT_TRUE(popups.empty());
    EXPECT_TRUE(SaveProblemNotice::Pending().empty());
}

}  // namespace
}  // namespace quorvel::testing
