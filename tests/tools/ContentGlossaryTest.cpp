// content/Glossary.md against the texts. A text whose English names someone must name
// them in every language the way the glossary writes it, so a name spelt two ways is
// caught; a text that is exactly an interface term must read as the glossary has it; and
// every text naming a chapter follows the glossary's chapter names and labels.

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "tests/tools/TempFolder.h"
#include "tools/tables/Csv.h"

namespace quorvel::tabletools {
namespace {

// One row of the glossary's table: per language column (Eng, Jpn, ...), the accepted
// forms ("ミレル / 姉ちゃん" gives two).
struct GlossaryTerm {
    // Entries at the same index belong together: Languages[1] is the header of the column that
    // Forms[1] comes from. Index 0 is the column that identifies the row, the English text or, in
    // the chapter table, the chapter number.
    std::vector<std::string> Languages;
    // One list per cell of the row, so a row with a missing cell makes this shorter than
    // Languages; the checks compare the sizes before they index. A list has at least one form, as
    // Split returns at least one part.
    std::vector<std::vector<std::string>> Forms;
};

std::string Trim(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return std::string(text);
}

// Empty parts are kept: "a||b" split at "|" gives "a", "" and "b", and an empty text gives one
// empty part. This holds the cells of a table in their columns. separator must not be empty, since
// at would then stop advancing.
std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> parts;
    for (std::size_t at = 0;;) {
        std::size_t next = text.find(separator, at);
        parts.push_back(Trim(text.substr(at, next == std::string_view::npos ? std::string_view::npos : next - at)));
        if (next == std::string_view::npos) return parts;
        at = next + separator.size();
    }
}

// "| a | b |" gives {"a", "b"}.
std::vector<std::string> TableCells(std::string_view line) {
    // Needs a line that starts with "|", which ReadTable checks before the call. If the outer bars
    // stayed, Split would add an empty cell at each end and shift the columns.
    line.remove_prefix(1);
    if (!line.empty() && line.back() == '|') line.remove_suffix(1);
    return Split(line, "|");
}

// The first table under the heading ("## Names and places").
std::vector<GlossaryTerm> ReadTable(std::string_view markdown, const std::string& heading) {
    std::vector<GlossaryTerm> terms;
    // Only a whole line counts as the heading. Unless it opens the document, the search hits the
    // line break before it, and the increment below moves on to the heading itself.
    std::size_t at = markdown.starts_with(heading + "\n") ? 0 : markdown.find("\n" + heading + "\n");
    if (at == std::string_view::npos) return terms;
    if (at != 0) ++at;
    std::vector<std::string> header;
    bool inTable = false;
    for (std::string_view rest = markdown.substr(at); !rest.empty();) {
        std::size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        // The next section ends the search, so a section without a table gives an empty result
        // rather than its neighbour's table. The wanted heading also starts with "## ", hence the
        // comparison, without which the loop would stop at once.
        if (line.starts_with("## ") && line != heading) break;
        if (!line.starts_with("|")) {
            // Prose and blank lines before the table are passed over; once inside it, the first
            // line without a bar ends it.
            if (inTable) break;
            continue;
        }
        inTable = true;
        if (line.starts_with("|---")) continue;
        std::vector<std::string> cells = TableCells(line);
        if (header.empty()) {
            header = cells;
            continue;
        }
        GlossaryTerm term{header, {}};
        for (const std::string& cell : cells) term.Forms.push_back(Split(cell, " / "));
        terms.push_back(std::move(term));
    }
    return terms;
}

// Encodes one code point in one to four bytes: the lead byte tells the length and each later byte
// carries six bits. U+043C becomes 0xD0 (0xC0 | 0x10) and 0xBC (0x80 | 0x3C).
void AppendUtf8(std::string& out, char32_t point) {
    if (point < 0x80) {
        out += static_cast<char>(point);
    } else if (point < 0x800) {
        out += static_cast<char>(0xC0 | (point >> 6));
        out += static_cast<char>(0x80 | (point & 0x3F));
    } else if (point < 0x10000) {
        out += static_cast<char>(0xE0 | (point >> 12));
        out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (point & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (point >> 18));
        out += static_cast<char>(0x80 | ((point >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (point & 0x3F));
    }
}

// Latin and Cyrillic capitals lowered (Tobin types in lower case); the rest as it is.
std::string Lower(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        auto byte = static_cast<unsigned char>(text[i]);
        // The lead byte gives the length, and 0x7F >> length keeps its data bits, a mask of 0x1F
        // for two bytes. For the Cyrillic capital М, 0xD0 0x9C, that leaves 0x10, then 0x10 << 6 |
        // 0x1C = 0x41C, which is lowered to 0x43C.
        int length = byte < 0x80 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
        char32_t point = length == 1 ? byte : byte & (0x7F >> length);
        // The bound keeps a sequence cut short at the end of the text from being read past it.
        for (int k = 1; k < length && i + static_cast<std::size_t>(k) < text.size(); ++k) {
            point = (point << 6) | (static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]) & 0x3F);
        }
        i += static_cast<std::size_t>(length);
        if (point >= 'A' && point <= 'Z') point += 0x20;
        // The capitals U+0410 to U+042F lie 0x20 below their small letters, as in ASCII; Ё is
        // outside that run and needs its own mapping. Accented Latin capitals stay as they are.
        if (point >= 0x0410 && point <= 0x042F) point += 0x20;
        if (point == 0x0401) point = 0x0451;
        AppendUtf8(out, point);
    }
    return out;
}

// "text 8 in Kor names Harrow Reach without 해로 리치": one line per text and language
// that names a glossary term in English but not in the glossary's form.
std::vector<std::string> CheckNames(const std::vector<GlossaryTerm>& terms, const CsvDocument& texts) {
    std::vector<std::string> problems;
    if (texts.Rows.empty()) return {"the texts have no header"};
    const std::vector<std::string>& header = texts.Rows[0].Cells;
    for (const GlossaryTerm& term : terms) {
        // Such a row is reported once and skipped, because the loops below index Forms by the
        // position of a language.
        if (term.Forms.empty() || term.Forms.size() != term.Languages.size()) {
            problems.push_back("a glossary row does not have one cell per language");
            continue;
        }
        const std::string english = Lower(term.Forms[0][0]);
        for (std::size_t r = 1; r < texts.Rows.size(); ++r) {
            const std::vector<std::string>& cells = texts.Rows[r].Cells;
            // English is taken from the second column whatever the header says. The name may stand
            // anywhere in the text, so one text can be checked against several terms.
            if (cells.size() < 2 || Lower(cells[1]).find(english) == std::string::npos) continue;
            for (std::size_t l = 1; l < term.Languages.size(); ++l) {
                // The column is found by its header name, so the glossary and the texts may order
                // their languages differently. A language the texts lack leaves column at
                // header.size(), and a row with no cell there is skipped. An empty cell is not
                // skipped: it lacks the name and is reported.
                std::size_t column = 0;
                while (column < header.size() && header[column] != term.Languages[l]) ++column;
                if (column >= cells.size()) continue;
                const std::string text = Lower(cells[column]);
                bool found = false;
                // One form is enough, and as a part of the text, so the Russian ending in
                // "Острина" still matches "Острин".
                for (const std::string& form : term.Forms[l]) found = found || text.find(Lower(form)) != std::string::npos;
                if (!found) {
                    problems.push_back("text " + cells[0] + " in " + term.Languages[l] + " names " + term.Forms[0][0] +
                                       " without " + term.Forms[l][0] + ": " + cells[column]);
                }
            }
        }
    }
    return problems;
}

// "text 7 in Ger reads Zuverlässigkeit, not Vertrauen": one line per text and language
// whose English is exactly an interface term but whose translation is not the glossary's.
std::vector<std::string> CheckTerms(const std::vector<GlossaryTerm>& terms, const CsvDocument& texts) {
    std::vector<std::string> problems;
    if (texts.Rows.empty()) return {"the texts have no header"};
    const std::vector<std::string>& header = texts.Rows[0].Cells;
    for (const GlossaryTerm& term : terms) {
        if (term.Forms.empty() || term.Forms.size() != term.Languages.size()) {
            problems.push_back("a glossary row does not have one cell per language");
            continue;
        }
        for (std::size_t r = 1; r < texts.Rows.size(); ++r) {
            const std::vector<std::string>& cells = texts.Rows[r].Cells;
            // Unlike in CheckNames, the whole cell has to match, capitals included: "Reliability
            // is low" is not the term "Reliability".
            if (cells.size() < 2 || cells[1] != term.Forms[0][0]) continue;
            for (std::size_t l = 1; l < term.Languages.size(); ++l) {
                std::size_t column = 0;
                while (column < header.size() && header[column] != term.Languages[l]) ++column;
                // Only the first form counts here; alternatives after " / " are not accepted.
                if (column >= cells.size() || cells[column] == term.Forms[l][0]) continue;
                problems.push_back("text " + cells[0] + " in " + term.Languages[l] + " reads " + cells[column] +
                                   ", not " + term.Forms[l][0]);
            }
        }
    }
    return problems;
}

// The cell of a text in a language's column; empty when either is missing.
std::string TextIn(const CsvDocument& texts, std::string_view id, std::string_view language) {
    if (texts.Rows.empty()) return {};
    const std::vector<std::string>& header = texts.Rows[0].Cells;
    std::size_t column = 0;
    while (column < header.size() && header[column] != language) ++column;
    for (std::size_t r = 1; r < texts.Rows.size(); ++r) {
        const std::vector<std::string>& cells = texts.Rows[r].Cells;
        // The first row with the id wins. Ids are compared as text, so "4" does not find "04".
        if (!cells.empty() && cells[0] == id) return column < cells.size() ? cells[column] : std::string();
    }
    return {};
}

// The format with {0} and {1} filled in one pass.
std::string Fill(std::string_view format, std::string_view first, std::string_view second) {
    std::string out;
    // Inserted text is not scanned again, so a name that holds "{1}" stays as written. Near the
    // end substr gives fewer than three characters, which match neither placeholder. Filling "{0}:
    // {1}" with "Chapter 4" and an empty name gives "Chapter 4: ".
    for (std::size_t at = 0; at < format.size();) {
        if (format.substr(at, 3) == "{0}" || format.substr(at, 3) == "{1}") {
            out += format[at + 1] == '0' ? first : second;
            at += 3;
        } else {
            out += format[at++];
        }
    }
    return out;
}

// "text 540 in Ger reads Kapitel 4: Die Flut, not Kapitel 4: Rennos Schlüssel": one line per
// text and language that names a chapter otherwise than the glossary's "## Chapters" table
// (rows: the chapter, then its name per language) and the label and title texts 3, 4 and 20
// do. The routes (route id, its checkpoints) say which checkpoint belongs to which chapter.
std::vector<std::string> CheckChapters(const std::vector<GlossaryTerm>& chapters, const CsvDocument& texts,
                                       const std::map<int, std::vector<std::string>>& routes) {
    std::vector<std::string> problems;
    // A missing text reads as empty and so is reported too, unless nothing is wanted. With prefix
    // set, the text may go on after the wanted start, which the message marks with an ellipsis.
    auto expect = [&](int id, const std::string& language, const std::string& wanted, bool prefix) {
        const std::string text = TextIn(texts, std::to_string(id), language);
        if (prefix ? text.starts_with(wanted) : text == wanted) return;
        problems.push_back("text " + std::to_string(id) + " in " + language + " reads " + text + ", not " + wanted +
                           (prefix ? "…" : ""));
    };
    for (const GlossaryTerm& row : chapters) {
        if (row.Forms.size() != row.Languages.size() || row.Forms.empty()) {
            problems.push_back("a chapter row does not have one cell per language");
            continue;
        }
        // std::stoi throws if the cell does not start with a number, so the first column must hold
        // chapter numbers.
        const int chapter = std::stoi(row.Forms[0][0]);
        // Index 0 is the chapter number, so English is checked here like the other languages.
        for (std::size_t l = 1; l < row.Languages.size(); ++l) {
            const std::string& language = row.Languages[l];
            const std::string& name = row.Forms[l][0];
            // Chapter 0 is the prologue, with a label of its own in text 4; the others put their
            // number into text 3, so "Chapter {0}" becomes "Chapter 4".
            const std::string label =
                chapter == 0 ? TextIn(texts, "4", language) : Fill(TextIn(texts, "3", language), std::to_string(chapter), "");
            const std::string format = TextIn(texts, "20", language);
            // The ids follow from the chapter: 4 gives text 540 with label and name, and texts
            // 1040 and 10041 with the name alone.
            expect(500 + chapter * 10, language, Fill(format, label, name), false);
            expect(1000 + chapter * 10, language, name, false);
            expect(10001 + chapter * 10, language, name, false);
            for (const auto& [route, checkpoints] : routes) {
                // The route id contains the chapter: 1041 % 1000 is 41, and 41 / 10 is 4. The last
                // digit drops out, so 1040 and 1041 are both routes of chapter 4.
                if (route % 1000 / 10 != chapter) continue;
                for (const std::string& checkpoint : checkpoints) {
                    // An empty name leaves the label and the separator of that language, such as
                    // "Chapter 4: ", and the checkpoint's own title may follow.
                    expect(std::stoi(checkpoint), language, Fill(format, label, ""), true);
                }
            }
        }
    }
    return problems;
}

// Route.csv's rows: a route id and its checkpoints.
std::map<int, std::vector<std::string>> ReadRoutes(const CsvDocument& routes) {
    std::map<int, std::vector<std::string>> out;
    // Row 0 is the header. A route id that occurs twice keeps its later row.
    for (std::size_t r = 1; r < routes.Rows.size(); ++r) {
        const std::vector<std::string>& cells = routes.Rows[r].Cells;
        if (cells.size() >= 2) out[std::stoi(cells[0])] = Split(cells[1], " ");
    }
    return out;
}

std::string ReadText(const std::filesystem::path& path) {
    std::vector<std::uint8_t> bytes = testing::ReadBytes(path);
    return std::string(bytes.begin(), bytes.end());
}

// No problems give an empty string, so the tests compare with "" and a failure shows the full
// list.
std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

TEST(ContentGlossaryTest, BundledTextsNameEveryoneAsTheGlossaryDoes) {
    const std::filesystem::path content(QUORVEL_TEST_CONTENT_DIR);
    const std::string glossary = ReadText(content / "Glossary.md");
    std::vector<GlossaryTerm> names = ReadTable(glossary, "## Names and places");
    std::vector<GlossaryTerm> terms = ReadTable(glossary, "## Interface terms");
    // An empty list would let the checks pass without looking at a single text, and names[0] below
    // needs an element.
    ASSERT_FALSE(names.empty()) << "no table under \"## Names and places\" in Glossary.md";
    ASSERT_FALSE(terms.empty()) << "no table under \"## Interface terms\" in Glossary.md";
    EXPECT_EQ(names[0].Languages.size(), 12u);
    EXPECT_EQ(terms[0].Languages.size(), 12u);
    CsvDocument texts = ParseCsv(ReadText(content / "Multilingual.csv"));
    ASSERT_FALSE(texts.Error);
    EXPECT_EQ(Joined(CheckNames(names, texts)), "");
    EXPECT_EQ(Joined(CheckTerms(terms, texts)), "");
    std::vector<GlossaryTerm> chapters = ReadTable(glossary, "## Chapters");
    // CheckChapters reports nothing for an empty table, so this count keeps a lost row or a
    // renamed heading from passing unnoticed.
    EXPECT_EQ(chapters.size(), 8u) << "the table under \"## Chapters\" in Glossary.md names the prologue and seven chapters";
    CsvDocument routes = ParseCsv(ReadText(content / "Route.csv"));
    ASSERT_FALSE(routes.Error);
    EXPECT_EQ(Joined(CheckChapters(chapters, texts, ReadRoutes(routes))), "");
}

TEST(ContentGlossaryTest, ReportsANameWrittenAnotherWay) {
    const std::string glossary =
        "# Glossary\n\nintro\n\n## Names and places\n\n"
        "| Eng | Jpn | Rus |\n|---|---|---|\n"
        "| Mirel | ミレル / 姉ちゃん | Мирел |\n"
        "| Ostrin | オストリン | Острин |\n\n"
        "## Recurring terms\n\n| Eng | Jpn | Rus |\n|---|---|---|\n| the fog | 霧 | туман |\n";
    std::vector<GlossaryTerm> terms = ReadTable(glossary, "## Names and places");
    ASSERT_EQ(terms.size(), 2u);
    struct Case {
        const char* What;
        const char* Row;
        const char* Problem;  // empty: none
    };
    // In the sixth case the Japanese name has a long-vowel mark inside it, which breaks the match
    // with ミレル, while the Russian cell is right, so exactly one line is expected.
    for (const Case& c : {
             Case{"the glossary's forms", "1,Mirel runs the clinic,ミレルは診療所を営む,Мирел заведует медпунктом", ""},
             Case{"lower case in English and Russian", "2,\"wow, mirel\",うわミレル,\"ого, мирел\"", ""},
             Case{"the second form", "3,don't tell mirel,姉ちゃんには内緒,не говори мирел", ""},
             Case{"a Russian case ending", "4,Ostrin's Way,オストリンの道,Путь Острина", ""},
             Case{"a text naming nobody", "5,The fog,霧,Туман", ""},
             Case{"a name spelt another way", "6,Mirel?,ミレール？,Мирел?",
                  "text 6 in Jpn names Mirel without ミレル: ミレール？\n"},
             Case{"a name left out", "7,Thank you. Ostrin.,ありがとう。,Спасибо. Острин.",
                  "text 7 in Jpn names Ostrin without オストリン: ありがとう。\n"},
         }) {
        SCOPED_TRACE(c.What);
        CsvDocument texts = ParseCsv(std::string("id,Eng,Jpn,Rus\n") + c.Row + "\n");
        ASSERT_FALSE(texts.Error);
        EXPECT_EQ(Joined(CheckNames(terms, texts)), c.Problem);
    }
}

TEST(ContentGlossaryTest, ReportsAnInterfaceTermTranslatedAnotherWay) {
    std::vector<GlossaryTerm> terms = ReadTable(
        "## Interface terms\n\n| Eng | Ger |\n|---|---|\n| Reliability | Vertrauen |\n| Chapter {0} | Kapitel {0} |\n",
        "## Interface terms");
    ASSERT_EQ(terms.size(), 2u);
    // Text 7 agrees and 11001 does not; 3 shows that "{0}" is compared as plain characters, and 12
    // is passed over because its English is more than the term.
    CsvDocument texts = ParseCsv(
        "id,Eng,Ger\n7,Reliability,Vertrauen\n11001,Reliability,Zuverlässigkeit\n3,Chapter {0},Kapitel {0}\n"
        "12,Reliability is low,Wenig Vertrauen\n");
    ASSERT_FALSE(texts.Error);
    EXPECT_EQ(Joined(CheckTerms(terms, texts)), "text 11001 in Ger reads Zuverlässigkeit, not Vertrauen\n");
}

TEST(ContentGlossaryTest, ReportsAChapterNamedAnotherWay) {
    std::vector<GlossaryTerm> chapters =
        ReadTable("## Chapters\n\n| Chapter | Eng | Fre |\n|---|---|---|\n| 0 | The Night | La nuit |\n"
                  "| 4 | Renno's Key | La clé de Renno |\n",
                  "## Chapters");
    ASSERT_EQ(chapters.size(), 2u);
    const std::map<int, std::vector<std::string>> routes{{1000, {"1100"}}, {1040, {"1700"}}, {1041, {"1710"}}};
    const std::string labels =
        "id,Eng,Fre\n3,Chapter {0},Chapitre {0}\n4,Prologue,Prologue\n20,{0}: {1},{0}\u00a0: {1}\n";
    // These rows meet the expectations for chapters 0 and 4 in both languages. A case below
    // changes at most one place, so it expects at most one line.
    const std::string agreeing =
        "500,Prologue: The Night,Prologue\u00a0: La nuit\n540,Chapter 4: Renno's Key,Chapitre 4\u00a0: La clé de Renno\n"
        "1000,The Night,La nuit\n1040,Renno's Key,La clé de Renno\n10001,The Night,La nuit\n"
        "10041,Renno's Key,La clé de Renno\n1100,Prologue: the first message,Prologue\u00a0: le premier message\n"
        "1700,Chapter 4: morning,Chapitre 4\u00a0: le matin\n1710,Chapter 4: Ostrin's key,Chapitre 4\u00a0: la clé d'Ostrin\n";
    struct Case {
        const char* What;
        const char* From;  // a row of the agreeing texts
        const char* To;    // what it is changed to
        const char* Problem;
    };
    for (const Case& c : {
             Case{"texts that agree", "", "", ""},
             Case{"a prologue screen with another name", "500,Prologue: The Night", "500,Prologue: Low Tide",
                  "text 500 in Eng reads Prologue: Low Tide, not Prologue: The Night\n"},
             Case{"a route with another name", "1040,Renno's Key", "1040,The Tide Runs Early",
                  "text 1040 in Eng reads The Tide Runs Early, not Renno's Key\n"},
             Case{"a route with the label in its name", "1000,The Night", "1000,Prologue: The Night",
                  "text 1000 in Eng reads Prologue: The Night, not The Night\n"},
             Case{"a lobby title with another name", "10001,The Night,La nuit", "10001,Harrow Reach,La nuit",
                  "text 10001 in Eng reads Harrow Reach, not The Night\n"},
             Case{"a checkpoint of a later route under another label", "1710,Chapter 4:", "1710,Day 4:",
                  "text 1710 in Eng reads Day 4: Ostrin's key, not Chapter 4: …\n"},
             Case{"a French colon without its no-break space", "Chapitre 4\u00a0: le matin", "Chapitre 4 : le matin",
                  "text 1700 in Fre reads Chapitre 4 : le matin, not Chapitre 4\u00a0: …\n"},
         }) {
        SCOPED_TRACE(c.What);
        std::string rows = agreeing;
        if (*c.From) {
            // The first match is replaced, so From has to be long enough to be unique, for
            // instance by starting with the row's id. The assertion stops a case whose From does
            // not occur, as replace throws when given npos.
            const std::size_t at = rows.find(c.From);
            ASSERT_NE(at, std::string::npos);
            rows.replace(at, std::string_view(c.From).size(), c.To);
        }
        CsvDocument texts = ParseCsv(labels + rows);
        ASSERT_FALSE(texts.Error);
        EXPECT_EQ(Joined(CheckChapters(chapters, texts, routes)), c.Problem);
    }
}

}  // namespace
}  // namespace quorvel::tabletools
