#pragma once
// The content as the checker's rules read it: each table's rows as the game's record
// types with their lines, the texts cell by cell as written, and the assets folder.

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/localisation/Language.h"
#include "game/tables/Table.h"
#include "tools/tables/Build.h"

namespace quorvel::tabletools {

// The rows of one table that parsed, in file order.
template <class T>
struct LintTable {
    std::string File;  // as shown in findings
    bool Present = false;
    std::vector<T> Records;
    std::vector<int> Lines;
    std::unordered_map<std::int32_t, std::size_t> Index;

    const T* Find(std::int32_t key) const {
        auto found = Index.find(key);
        return found == Index.end() ? nullptr : &Records[found->second];
    }
    bool Has(std::int32_t key) const { return Index.contains(key); }
    int LineOf(std::int32_t key) const {
        auto found = Index.find(key);
        return found == Index.end() ? 0 : Lines[found->second];
    }
};

// One row of Multilingual.csv as written: the cell of each language, and whether the
// file has that language's column at all.
struct LintText {
    std::int32_t Id = 0;
    int Line = 0;
    std::array<std::string, kLanguageCount> Cells;  // [language - 1]
};

struct LintTextTable {
    std::string File;
    bool Present = false;
    std::array<bool, kLanguageCount> HasColumn{};
    std::vector<LintText> Rows;
    std::unordered_map<std::int32_t, std::size_t> Index;

    const LintText* Find(std::int32_t id) const {
        auto found = Index.find(id);
        return found == Index.end() ? nullptr : &Rows[found->second];
    }
    // The text the game shows in the language: the cell, or English when it is empty.
    static const std::string& Shown(const LintText& text, Language language) {
        const std::string& cell = text.Cells[static_cast<std::size_t>(language) - 1];
        return cell.empty() ? text.Cells[0] : cell;
    }
};

struct LintData {
    std::filesystem::path Content;
    std::filesystem::path Assets;
    BuildResult Build;
    LintTable<quorvel::ChatData> Nodes;
    LintTable<quorvel::Achievements> Achievements;
    LintTable<quorvel::Characters> Characters;
    LintTable<quorvel::Checkpoint> Checkpoints;
    LintTable<quorvel::Death> Deaths;
    LintTable<quorvel::Dream> Dreams;
    LintTable<quorvel::End> Ends;
    LintTable<quorvel::History> History;
    LintTable<quorvel::Informations> Informations;
    LintTable<quorvel::LobbyDialog> LobbyDialogs;
    LintTable<quorvel::Notification> Notifications;
    LintTable<quorvel::Prologue> Prologues;
    LintTable<quorvel::Route> Routes;
    LintTable<quorvel::SourceList> Pictures;
    LintTextTable Texts;

    // "content/ChatData.csv": a source file as findings name it.
    std::string Shown(std::string_view name) const { return (Content / name).generic_string(); }
};

// Builds the content in memory (its errors stay in Build.Errors) and reads what the
// rules need. Never throws for bad or missing data.
LintData ReadLintData(const std::filesystem::path& content, const std::filesystem::path& assets);

}  // namespace quorvel::tabletools
