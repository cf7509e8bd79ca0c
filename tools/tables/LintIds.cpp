// Table keys double as text ids, so every table keeps its ids to itself.

#include <map>

#include "engine/core/Debug.h"
#include "game/tables/TagManager.h"
#include "tools/tables/LintRules.h"

namespace quorvel::tabletools {

using engine::Str;

namespace {

struct Owner {
    std::string What;  // "the title of Death 3001", "Characters.Name"
    std::string File;
    int Line = 0;
    int Column = 0;
};

// The first claim of an id stands and each later one is reported against it: three owners of one
// id give two errors, both naming the first.
class IdClaims {
public:
    explicit IdClaims(LintReport& report) : report_(report) {}

    void Claim(std::int32_t id, Owner owner) {
        // The owner is copied into the map, not moved, because the message below still needs it
        // when the id is already taken.
        auto [first, added] = owners_.try_emplace(id, owner);
        if (added) return;
        report_.Error(owner.File, owner.Line, owner.Column,
                      Str("id ", id, " is ", owner.What, " and already ", first->second.What, " (", first->second.File,
                          ":", first->second.Line, "); give each its own id"));
    }

    template <class T>
    void Keys(const LintTable<T>& table) {
        // Walks Records rather than Index, so a key repeated within one table is claimed twice and
        // reported too. Lines runs parallel to Records.
        for (std::size_t i = 0; i < table.Records.size(); ++i) {
            Claim(table.Records[i].Num, {Str("a key of ", T::TypeName), table.File, table.Lines[i], 1});
        }
    }

    // Claims the id that get reads from each record. The column is only used to place the finding
    // and nothing ties it to the field, so it must be changed along with the table's layout.
    template <class T, class F>
    void Field(const LintTable<T>& table, std::string_view field, int column, F&& get) {
        for (std::size_t i = 0; i < table.Records.size(); ++i) {
            Claim(get(table.Records[i]), {Str("the text ", T::TypeName, ".", field, " of ", table.Records[i].Num),
                                          table.File, table.Lines[i], column});
        }
    }

private:
    LintReport& report_;
    std::map<std::int32_t, Owner> owners_;
};

}  // namespace

// The order of the claims decides which side is blamed. If a node and a death both have key 3001,
// the node claims it first, and the error lands on the death's row and names the node's file and
// line.
void LintIds(const LintData& data, LintReport& report) {
    IdClaims claims(report);
    // Keys that are the ids of their titles (or, for nodes, of their lines).
    claims.Keys(data.Nodes);
    claims.Keys(data.Achievements);
    claims.Keys(data.History);
    claims.Keys(data.Deaths);
    claims.Keys(data.Dreams);
    claims.Keys(data.Ends);
    claims.Keys(data.Routes);
    claims.Keys(data.Checkpoints);
    claims.Keys(data.Informations);
    // Second texts: descriptions, subtitles, names, lobby titles.
    claims.Field(data.Characters, "Name", 2, [](const Characters& r) { return r.Name; });
    // These ids share one space with the keys above, the row's own key included: an achievement
    // with key 40 and RelatedDataID 40 is reported.
    claims.Field(data.Achievements, "RelatedDataID", 4, [](const Achievements& r) { return r.RelatedDataID; });
    claims.Field(data.History, "RelatedDataID", 3, [](const History& r) { return r.RelatedDataID; });
    claims.Field(data.Deaths, "Subtitle", 2, [](const Death& r) { return r.Subtitle; });
    claims.Field(data.Dreams, "Subtitle", 3, [](const Dream& r) { return r.Subtitle; });
    claims.Field(data.Ends, "Subtitle", 3, [](const End& r) { return r.Subtitle; });
    claims.Field(data.Informations, "Content", 2, [](const Informations& r) { return r.Content; });
    // Only the texts of lobby dialogs are claimed, as with characters; their keys may equal a text
    // id without a finding.
    claims.Field(data.LobbyDialogs, "Title", 2, [](const LobbyDialog& r) { return r.Title; });
    claims.Field(data.LobbyDialogs, "Subtitle", 3, [](const LobbyDialog& r) { return r.Subtitle; });
}

}  // namespace quorvel::tabletools
