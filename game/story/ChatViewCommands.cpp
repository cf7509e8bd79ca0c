// The story engine's triples and what their commands leave to the chat view: sounds
// and the death, dream and ending sequences.

#include "game/story/ChatViewUIController.h"

#include <array>
#include <functional>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "game/core/PluginController.h"
#include "game/core/SoundController.h"
#include "game/state/GameData.h"
#include "game/state/ProgressBatch.h"
#include "game/story/StoryTriples.h"
#include "game/tables/Table.h"

namespace quorvel {

namespace {

constexpr const char* DeathTemplate = "Prefabs/UIViewController/UICanvas_Death";
constexpr const char* DreamTemplate = "Prefabs/UIViewController/UICanvas_Dream";

using TripleSet = StoryTripleSet;
using Triple = StoryTriple;

TripleSet TriplesOf(std::int32_t type) { return StoryTriplesOf(type); }
Triple TripleOf(const ChatData& node, int number) { return StoryTripleOf(node, number); }

}  // namespace

// Stops at the first triple that fails, so a fault in a later triple goes unseen. With type 2, a
// failing triple 3 means triple 4 is not tested; a type without triples holds.
bool ChatViewUIController::CheckConditionParams(std::int32_t checkType) {
    const TripleSet set = TriplesOf(checkType);
    const ChatData& node = Table::ChatData[GameData::Data_ID()];
    for (int i = 0; i < set.Count; ++i) {
        Triple triple = TripleOf(node, set.Triples[static_cast<std::size_t>(i)]);
        if (!CheckConditionParam(triple.Command, triple.Parameter, triple.Value)) return false;
    }
    return true;
}

bool ChatViewUIController::CheckConditionParam(std::int32_t commandParam, std::int32_t targetParamm, std::string_view valueParam) {
    const StoryCondition result = TestStoryCondition(commandParam, targetParamm, valueParam);
    // A fault only raises halted_ and leaves the answer to Holds. Continue and OnAdoptAction clear
    // the flag before testing and read it after the commands have run, so a fault found here does
    // not keep those commands from running.
    if (result.Fault) halted_ = true;
    return result.Holds;
}

void ChatViewUIController::ExecuteCommandParams(std::int32_t excuteType) {
    const TripleSet set = TriplesOf(excuteType);
    // A copy: a sequence may replace nothing in the table, but keep the triples stable.
    const ChatData node = Table::ChatData[GameData::Data_ID()];
    // A fault does not break the loop: the remaining triples still run, and the caller sees
    // halted_ afterwards. A death or dream moves the current node midway, yet the triples keep
    // coming from the node read at the start.
    for (int i = 0; i < set.Count; ++i) {
        Triple triple = TripleOf(node, set.Triples[static_cast<std::size_t>(i)]);
        ExecuteCommandParam(triple.Command, triple.Parameter, triple.Value);
    }
}

void ChatViewUIController::ExecuteCommandParam(std::int32_t commandParam, std::int32_t targetParam, std::string_view valueParam) {
    // The node id is read afresh for each command, so a triple after a death, dream or ending
    // passes the id that screen moved to.
    CarryOut(ExecuteStoryCommand(commandParam, targetParam, valueParam, GameData::Data_ID()));
}

void ChatViewUIController::CarryOut(const StoryEffect& effect) {
    using K = StoryEffect::Kind;
    // Without a sound controller the sound effects are dropped silently and the story goes on.
    SoundController* sound = SoundController::Instance.Get();
    switch (effect.What) {
        case K::None: return;
        case K::Fault: halted_ = true; return;
        case K::PlayEffectSound:
            if (sound) sound->PlayES(effect.Name);
            return;
        case K::PlayMusic:
            if (sound) sound->PlayBGM(effect.Name, false, false);
            return;
        case K::StopMusic:
            if (sound) sound->StopBGM();
            return;
        case K::ShowDeath: ShowDeath(effect.Id); return;
        case K::ShowDream: ShowDream(effect.Id); return;
        case K::ShowEnd: ShowEnd(effect.Id); return;
    }
}

namespace {

// Makes the screen template under the game scene's canvas and hands it to setup.
void OpenScreen(engine::Engine& engine, const char* path, const StoryScreens& screens,
                const std::function<void(engine::GameObject&, std::int32_t)>& setup, std::int32_t id) {
    // By now the callers have committed their progress, so a missing canvas costs only the screen:
    // the story has still moved to its restart node.
    engine::GameObject* canvas = screens.ScreenCanvas ? screens.ScreenCanvas() : nullptr;
    if (!canvas) {
        engine::Debug::LogWarning(engine::Str("No canvas for the story screen ", path));
        return;
    }
    engine::GameObject* screen = engine::Instantiate(engine, path, canvas);
    if (screen && setup) setup(*screen, id);
}

}  // namespace

void ChatViewUIController::ShowDeath(std::int32_t id) {
    PluginController::LogEvent_GameOver(id);
    // The row is looked up before any state changes, so a missing death leaves the current node
    // where it was.
    const Death* death = Table::Death.Find(id);
    if (!death) {
        engine::Debug::LogError(engine::Str("The story stops: death ", id, " is missing"));
        halted_ = true;
        return;
    }
    // OnAdoptAction compares the current node with the choice to tell that a screen opened; if the
    // id stayed the same, an answer with successor 0 would count as a dead end and halt the story.
    GameData::Data_ID(death->ResetIndex);
    GameData::LoadData_OnChapterStart();
    // The restart point and the cleared conversation reach the save together.
    ProgressBatch().GameData().DeleteChatData(0).Commit("the death");
    if (Screens.StopSavingGame) Screens.StopSavingGame();
    OpenScreen(GetEngine(), DeathTemplate, Screens, Screens.SetupDeath, id);
}

void ChatViewUIController::CloseChapter(bool gameComplete) {
    // The chapter's results, its archive and the cleared running conversation reach the
    // save together: a failure or a kill leaves the chapter open or closed, never half.
    ProgressBatch batch;
    // The archive takes chatData whole, including the current node's lines that GetChatData would
    // leave out. The list in memory is not cleared here, only saved slot 0, the one Setup loads.
    batch.GameData().ChatData(GameData::Data_RouteID(), chatData).DeleteChatData(0);
    if (gameComplete) batch.GameComplete(true);
    batch.Commit(gameComplete ? "the ending" : "the chapter's end");
    if (Screens.StopSavingGame) Screens.StopSavingGame();
}

void ChatViewUIController::ShowDream(std::int32_t id) {
    PluginController::LogEvent_ChapterEnd(id);
    const Dream* dream = Table::Dream.Find(id);
    if (!dream) {
        engine::Debug::LogError(engine::Str("The story stops: dream ", id, " is missing"));
        halted_ = true;
        return;
    }
    // Set before CloseChapter so that the restart node is already current when the chapter is
    // committed.
    GameData::Data_ID(dream->ResetIndex);
    CloseChapter(false);
    OpenScreen(GetEngine(), DreamTemplate, Screens, Screens.SetupDream, id);
}

// Needs no table row, so an unknown id cannot halt the story here; the id only reaches the event
// log and the setup callback. The ending shares the dream's template, and SetupEnd makes the
// difference.
void ChatViewUIController::ShowEnd(std::int32_t id) {
    PluginController::LogEvent_ScenarioEnd(id);
    GameData::Data_ID(TagManager::Table::PR::Default_StartID);
    GameData::ResetReliability();
    GameData::ResetEventLog();
    CloseChapter(true);
    OpenScreen(GetEngine(), DreamTemplate, Screens, Screens.SetupEnd, id);
}

}  // namespace quorvel
