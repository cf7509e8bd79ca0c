// The game executable. For now it runs the start-up's table loading on the frame
// loop, exactly as the game will, and reports what it read: every table, the texts of
// the chosen language, and the opening of the story.

#include <chrono>
#include <cstdio>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "app/AppOptions.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/io/DataSource.h"
#include "engine/io/StandardFolders.h"
#include "game/localisation/DeviceLanguage.h"
#include "game/localisation/LanguageManager.h"
#include "game/state/GameData.h"
#include "game/state/OldDataConverter.h"
#include "game/state/UserData.h"
#include "game/tables/RecordTypes.h"
#include "game/tables/Table.h"
#include "game/tables/TableLoad.h"

#ifndef QUORVEL_VERSION
#define QUORVEL_VERSION "0.0.0"
#endif

namespace quorvel {
namespace {

constexpr double kFrame = 1.0 / 60;

// Runs frames until the loader is idle: on the virtual clock when headless, else in
// real time at 60 frames a second.
void RunUntilIdle(engine::Engine& engine, const TableLoad& loader, bool headless) {
    auto next = std::chrono::steady_clock::now();
    while (!loader.isWorkingDone()) {
        engine.Step(kFrame);
        if (!headless) {
            next += std::chrono::microseconds(16667);
            std::this_thread::sleep_until(next);
        }
    }
}

void ReportTables() {
    std::cout << "Tables:\n";
    ForEachRecordType([](auto type) {
        using T = typename decltype(type)::type;
        const auto& dictionary = TableOf(static_cast<const T*>(nullptr));
        if (dictionary.Empty()) return;
        std::printf("  %-18s %6zu records\n", std::string(T::TypeName).c_str(), dictionary.Count());
    });
}

void ReportProgress(const std::string& folder) {
    const LanguageManager& texts = *LanguageManager::Instance;
    std::cout << "Progress (saved in " << folder << "): node " << GameData::Data_ID() << ", day "
              << GameData::Data_Date() << ", route " << GameData::Data_RouteID()
              << (GameData::Data_GameComplete() ? ", story finished once" : "") << "\n";
    for (const Characters& character : Table::Characters) {
        std::cout << "  " << texts.GetContent(character.Name) << ": reliability "
                  << GameData::GetReliability(character.Num)
                  << (GameData::GetCharacterUnlocked(character.Num) ? ", met" : "") << "\n";
    }
}

// Follows the story from its first node along the first successors, as a player who
// always answers first would see it, stopping at a node seen before.
void ReportOpening(int limit) {
    using TagManager::Table::Tag::NodeType;
    const LanguageManager& texts = *LanguageManager::Instance;
    std::cout << "Opening:\n";
    std::vector<std::int32_t> seen;
    std::int32_t id = TagManager::Table::PR::Default_StartID;
    for (int shown = 0; id != 0 && shown < limit; ++shown) {
        const ChatData* node = Table::ChatData.Find(id);
        if (!node) break;
        for (auto s : seen) {
            if (s == id) return;
        }
        seen.push_back(id);
        std::string speaker = node->Name ? texts.GetContent(node->Name) : "";
        std::string side = node->NodePosition == TagManager::Table::Tag::NodePos::Right ? "R" : "L";
        std::string kind(EnumName(node->NodeType));
        std::string text = node->NodeType == NodeType::Blank ? "" : texts.GetContent(node->Num);
        std::cout << "  " << id << " " << side << " " << kind;
        if (!speaker.empty()) std::cout << " " << speaker << ":";
        if (!text.empty()) std::cout << " " << text;
        std::cout << "\n";
        id = node->Sel01_NextIndex_Suc;
    }
}

int Run(const AppOptions& options) {
    if (options.Log) engine::Debug::EnableStandardError();
    engine::DataFolder::ApplyEnvironment();
    if (!options.DataDir.empty()) engine::DataFolder::SetLocation(options.DataDir);

    engine::Engine engine;
    // Headless frames run far faster than real time, so a file read on a worker thread
    // would finish after an arbitrary amount of game time; read at once instead, which
    // keeps headless runs identical from one machine to the next.
    if (options.Headless) {
        engine.SetDataSource(std::make_unique<engine::FileDataSource>(engine::FileDataSource::Mode::Immediate));
    }
    engine.Folders() = engine::StandardFolders::FromEnvironment("quorvel");
    if (!options.SaveDir.empty()) engine.Folders().Data = options.SaveDir;
    if (!options.ConfigDir.empty()) engine.Folders().Config = options.ConfigDir;
    if (!options.StateDir.empty()) engine.Folders().State = options.StateDir;

    GameData::SetPersistentDataPath(engine.Folders().Data);
    UserData::SetPreferencesFolder(engine.Folders().Config);

    // First start: the interface language and text speed come from the device language;
    // a stored language is never overwritten.
    std::string locale = options.Lang.empty() ? SystemLocaleFromEnvironment() : options.Lang;
    bool firstStart = UserData::LanguageSetting() == Language::NONE;
    if (firstStart) {
        Language device = LanguageFromLocale(locale);
        UserData::LanguageSetting(device);
        UserData::GameSpeed(DefaultGameSpeed(device));
    }

    engine::GameObject& root = engine.CreateObject("SuperManager");
    root.SetSurvivesSceneLoad(true);
    TableLoad& loader = root.AddComponent<TableLoad>();

    std::cout << "Quorvel " << QUORVEL_VERSION << "\n";
    std::cout << "Data folder: " << engine::DataFolder::Location() << "\n";
    loader.DoTableLoad();
    RunUntilIdle(engine, loader, options.Headless);
    if (Table::ChatData.Empty()) {
        std::cerr << "quorvel: no story found in " << engine::DataFolder::Location()
                  << " (build the content, or pass --data-dir)\n";
        return 1;
    }

    GameData::InitializeData();
    OldDataConverter converter;
    converter.ConvertOldGameState();
    converter.ConvertOldChatData();
    converter.ConvertOldCharacterData();
    converter.ConvertOldRouteData();
    converter.ConvertOldHistoryData();
    converter.ConvertOldAchievementData();
    GameData::LoadData_GameData();

    Language language = UserData::LanguageSetting();
    LanguageManager::Instance = LanguageManager::Create(language);
    loader.DoTableLoad(TextTableName(language));
    RunUntilIdle(engine, loader, options.Headless);

    ReportTables();
    const LanguageInfo& info = GetLanguageInfo(language);
    std::cout << "Language: " << EnumName(language)
              << (firstStart ? " (first start, from \"" + locale + "\")" : std::string(" (stored)")) << ", font "
              << info.FontResource << ", text speed " << UserData::GameSpeed() << "\n";
    ReportProgress(engine.Folders().Data);
    ReportOpening(40);
    std::printf("Start-up took %lld frames (%.2f s of game time)\n",
                static_cast<long long>(engine.GetTime().FrameCount), engine.GetTime().Now);
    return 0;
}

}  // namespace
}  // namespace quorvel

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    quorvel::ParseResult parsed = quorvel::ParseAppOptions(arguments);
    if (!parsed.Error.empty()) {
        std::cerr << "quorvel: " << parsed.Error << "\n" << quorvel::AppUsage();
        return 2;
    }
    if (parsed.Options.Help) {
        std::cout << quorvel::AppUsage();
        return 0;
    }
    if (parsed.Options.Version) {
        std::cout << "quorvel " << QUORVEL_VERSION << "\n";
        return 0;
    }
    engine::Debug::EnableFromEnvironment();
    return quorvel::Run(parsed.Options);
}
