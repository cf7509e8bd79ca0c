/*
 * Turns a node count and a seed into CSV sources that the table tool compiles for the loading
 * benchmarks. The header-only tables are written first, then one loop writes the story and its
 * texts side by side, so a node and its text share an id. Chance decides the wording alone: links,
 * choices and conditions follow from the node's index.
 */
#include "bench/StoryGenerator.h"

#include <filesystem>
#include <fstream>
#include <random>
#include <string_view>

namespace quorvel::bench {
namespace {

// A word listed twice, such as "the", is drawn twice as often.
constexpr std::string_view kWords[] = {
    "the",   "light", "over",  "harbour", "was",   "wrong", "again", "tonight", "I",     "saw",
    "it",    "from",  "the",   "roof",    "you",   "said", "wait",  "message", "never", "arrived",
    "call",  "me",    "when",  "signal",  "comes", "back", "door",  "was",     "open",  "someone",
    "left",  "a",     "note",  "under",   "it",    "fine", "okay",  "where",   "are",   "you"};

// Each pair is a file name without its extension and the header row that becomes the file's whole
// content.
const char* const kEmptyTables[][2] = {
    {"Achievements", "Num,Image_Code,Code_Android,RelatedDataID"},
    {"Characters", "Num,Name,Thumbnail,Background"},
    {"Checkpoint", "Num,ID,Stat_Ostrin,Stat_Tobin,Stat_Mirel,Stat_Veyla"},
    {"Credit", "Num,Type_Node,Content"},
    {"Death", "Num,Subtitle,ResetIndex"},
    {"Dream", "Num,Image,Subtitle,ResetIndex"},
    {"End", "Num,Image,Subtitle,BGM"},
    {"History", "Num,Image_Code,RelatedDataID"},
    {"Informations", "Num,Content,Type,Image"},
    {"LobbyDialog", "Num,Title,Subtitle"},
    {"Notification", "Num,Image,Content"},
    {"PR", "Num,Type,Key,Value,Comment"},
    {"Prologue", "Num,Image,BGM,StartID"},
    {"Route", "Num,Arr_Checkpoint"},
    {"SourceList", "Num,Image"},
};

// A chat line of 3 to 20 words, as a writer would type it.
std::string Line(std::mt19937& random) {
    std::uniform_int_distribution<int> count(3, 20);
    // Both bounds are inclusive, hence the minus one: 40 words give indexes 0 to 39.
    std::uniform_int_distribution<std::size_t> word(0, std::size(kWords) - 1);
    std::string text;
    // The length is drawn once, when the loop starts.
    for (int i = count(random); i > 0; --i) {
        if (!text.empty()) text += ' ';
        text += kWords[word(random)];
    }
    text[0] = static_cast<char>(text[0] - 'a' + 'A');
    return text + ".";
}

}  // namespace

bool WriteGeneratedStory(const std::string& folder, int nodes, unsigned seed) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) return false;
    std::mt19937 random(seed);

    for (const auto& table : kEmptyTables) {
        std::ofstream out(folder + "/" + table[0] + ".csv");
        out << table[1] << "\n";
        if (!out) return false;
    }

    std::ofstream story(folder + "/ChatData.csv");
    std::ofstream texts(folder + "/Multilingual.csv");
    story << "Num,NodePosition,NodeType,Thumbnail,Name,Sel01_NextIndex_Suc,Sel01_NextIndex_Fail,"
             "Sel02_NextIndex_Suc,Sel02_NextIndex_Fail,Delay,Parameter01,Command01,Value01,Parameter02,"
             "Command02,Value02,Parameter03,Command03,Value03,Parameter04,Command04,Value04\n";
    texts << "id,Eng\n8001,Mirel\n8002,Ostrin\n";
    const int first = 10000100;
    for (int i = 0; i < nodes; ++i) {
        int id = first + i;
        // Zero ends the chain: three nodes get ids 10000100 to 10000102 and link to 10000101,
        // 10000102 and 0.
        int next = i + 1 < nodes ? id + 1 : 0;
        bool choice = i % 10 == 9;
        bool right = i % 3 == 2;
        // Success and failure share one target, so no condition can change the path. A plain
        // node's second answer links to 0.
        story << id << (right ? ",Right," : ",Left,") << (choice ? "Selection," : "NormalDialogue,")
              << (right ? "player," : "mirel,") << (right ? 0 : 8001) << "," << next << "," << next << ","
              << (choice ? next : 0) << "," << (choice ? next : 0) << ",1.2,";
        if (choice) {
            story << "Mirel,Add,5,None,None,,Mirel,Substract,5,Event,Add,\n";
        } else if (i % 7 == 0) {
            // Index 49 is also a multiple of 7, but the choice branch takes it first.
            story << "Mirel,Bigger,50,Ostrin,Add,2,None,None,,None,None,\n";
        } else {
            story << "None,None,,None,None,,None,None,,None,None,\n";
        }
        // The quotes need no escaping, since the word list holds no quote marks.
        texts << id << ",\"" << Line(random) << "\"\n";
    }
    return static_cast<bool>(story) && static_cast<bool>(texts);
}

}  // namespace quorvel::bench
