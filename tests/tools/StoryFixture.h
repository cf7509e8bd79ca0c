/*
 * Builds the input of the story tests as text: CSV tables and asset files held in maps from file
 * name to contents, which WriteStory then puts on disk. StoryNodes and StoryTexts give rows keyed
 * by id, JoinNodes and JoinTexts put them under their headers, and StoryContent adds the smaller
 * tables. The maps are returned by value, so a test can change one row or drop one file in its own
 * copy before writing. Ids tie the tables together, so a changed id has to change wherever it is
 * named.
 */
#pragma once
// A small story that the checker finds clean, with the assets it names: a start, a
// message, a choice whose first answer leads through a router to the ending and whose
// second leads to a death, an animation and a picture. Tests break one thing at a
// time; StoryRow writes a ChatData row.

#include <filesystem>
#include <map>
#include <string>

#include "tests/tools/TempFolder.h"

namespace quorvel::tabletools::testing {

using StoryFiles = std::map<std::string, std::string>;

// Ten fixed columns and four groups of Parameter, Command and Value make 22; StoryRow has to write
// its cells in this same order.
inline constexpr const char* kChatHeader =
    "Num,NodePosition,NodeType,Thumbnail,Name,Sel01_NextIndex_Suc,Sel01_NextIndex_Fail,Sel02_NextIndex_Suc,"
    "Sel02_NextIndex_Fail,Delay,Parameter01,Command01,Value01,Parameter02,Command02,Value02,Parameter03,"
    "Command03,Value03,Parameter04,Command04,Value04\n";

// "Mirel,Add,5" etc.: up to four triples; the rest are None.
inline std::string StoryRow(std::string num, std::string type, std::string thumbnail, std::string name,
                            std::string next1, std::string fail1, std::string next2, std::string fail2,
                            std::vector<std::string> triples = {}) {
    while (triples.size() < 4) triples.push_back("None,None,");
    // Left and 1.0 fill NodePosition and Delay. The filler "None,None," ends in a comma and so
    // still gives three cells, the last one empty, which keeps the row at 22. Triples after the
    // fourth are dropped. Cells are not quoted, so a comma inside a plain argument shifts the
    // columns after it.
    return num + ",Left," + type + "," + thumbnail + "," + name + "," + next1 + "," + fail1 + "," + next2 + "," +
           fail2 + ",1.0," + triples[0] + "," + triples[1] + "," + triples[2] + "," + triples[3] + "\n";
}

// Every node of the clean story, by id, as StoryRow writes it.
inline std::map<std::string, std::string> StoryNodes() {
    // Both answers share 10000100 to 10000102; the first then goes through 10000103 to 10000105,
    // the second through 10000106 to 10000107. The router 10000103 takes 10000105 when its Event
    // condition holds and 10000104 otherwise. Each key repeats the first cell of its row and has
    // to stay equal to it.
    return {
        {"10000100", StoryRow("10000100", "SystemMessage", "", "0", "10000101", "10000101", "0", "0",
                              {"Route,Unlock,1000", "Mirel,Unlock,"})},
        {"10000101",
         StoryRow("10000101", "NormalDialogue", "mirel", "8003", "10000102", "10000102", "0", "0", {"Event,Add,"})},
        {"10000102", StoryRow("10000102", "Selection", "", "0", "10000103", "10000103", "10000106", "10000106",
                              {"Mirel,Add,5", "History,Add,6001", "Mirel,Substract,5"})},
        {"10000103",
         StoryRow("10000103", "Blank", "", "0", "10000105", "10000104", "0", "0", {"Event,Contains,10000101"})},
        {"10000104", StoryRow("10000104", "Action", "", "0", "10000105", "10000105", "0", "0", {"EM,Play,em_knock"})},
        {"10000105", StoryRow("10000105", "NormalDialogue", "mirel", "8003", "0", "0", "0", "0",
                              {"Achievement,Add,2001", "Mirel,AddInfo,9001", "End,Show,5001"})},
        {"10000106", StoryRow("10000106", "Image", "", "0", "10000107", "10000107", "0", "0")},
        {"10000107", StoryRow("10000107", "NormalDialogue", "mirel", "8003", "0", "0", "0", "0", {"Death,Show,3001"})},
    };
}

inline std::string JoinNodes(const std::map<std::string, std::string>& nodes) {
    std::string text = kChatHeader;
    // The keys only set the order of the rows and are not written, so the Num inside the row is
    // what the table gets.
    for (const auto& [id, row] : nodes) text += row;
    return text;
}

// A text row with the same text in all twelve languages.
inline std::string TextRow(const std::string& id, const std::string& text) {
    std::string row = id;
    // Twelve copies match the twelve language columns after id in the header of JoinTexts. The
    // text is not quoted, so it must hold no comma.
    for (int i = 0; i < 12; ++i) row += "," + text;
    return row + "\n";
}

inline std::map<std::string, std::string> StoryTexts() {
    // Cells of other tables point at these ids: achievement 2001 has RelatedDataID 2501, and
    // character 3 has Name 8003.
    return {
        {"500", "Prologue"},     {"501", "The night"},    {"1000", "Route one"},     {"1100", "The start"},
        {"2001", "First badge"}, {"2501", "You got it"},  {"3001", "Fallen"},        {"3501", "You fell"},
        {"5001", "The end"},     {"5501", "It ends"},     {"6001", "Archive"},       {"6501", "Old records"},
        {"8001", "Saffa"},       {"8002", "Ostrin"},      {"8003", "Mirel"},         {"9501", "Likes tea"},
        {"10001", "Day 0"},      {"10002", "Arrival"},    {"11101", "Someone died"}, {"10000100", "Welcome"},
        {"10000101", "Hello"},   {"10000102", "Stay/Go"}, {"10000104", "Knock"},     {"10000105", "Bye"},
        {"10000106", "pic"},     {"10000107", "Oh no"},
    };
}

inline std::string JoinTexts(const std::map<std::string, std::string>& texts) {
    std::string text = "id,Eng,Jpn,Kor,CNS,CNT,PRT,Ger,Fre,Rus,Esp,Idn,Tha\n";
    // The map orders ids as strings, so 10000100 comes before 10001 and the rows are not in
    // numeric order.
    for (const auto& [id, value] : texts) text += TextRow(id, value);
    return text;
}

inline StoryFiles StoryContent() {
    // References run between the rows: route 1000 names checkpoint 1100, whose ID is the start
    // node 10000100, and death 3001 resets to that same node. Image codes go through SourceList,
    // as 301 to Achievement/ach, whose picture StoryAssets supplies. Dream.csv has a header and no
    // rows.
    return {
        {"ChatData.csv", JoinNodes(StoryNodes())},
        {"Multilingual.csv", JoinTexts(StoryTexts())},
        {"Achievements.csv", "Num,Image_Code,Code_Android,RelatedDataID\n2001,301,a,2501\n"},
        {"Characters.csv", "Num,Name,Thumbnail,Background\n1,8001,101,201\n2,8002,101,201\n3,8003,101,201\n"},
        {"Checkpoint.csv", "Num,ID,Stat_Ostrin,Stat_Tobin,Stat_Mirel,Stat_Veyla\n1100,10000100,0,0,0,0\n"},
        {"Credit.csv", "Num,Type_Node,Content\n0,0,Writer\n"},
        {"Death.csv", "Num,Subtitle,ResetIndex\n3001,3501,10000100\n"},
        {"Dream.csv", "Num,Image,Subtitle,ResetIndex\n"},
        {"End.csv", "Num,Image,Subtitle,BGM\n5001,end,5501,bgm_end\n"},
        {"History.csv", "Num,Image_Code,RelatedDataID\n6001,401,6501\n"},
        {"Informations.csv", "Num,Content,Type,Image\n9001,9501,0,0\n"},
        {"LobbyDialog.csv", "Num,Title,Subtitle\n0,10001,10002\n"},
        {"Notification.csv", "Num,Image,Content\n1,0,11101\n"},
        {"PR.csv", "Num,Type,Key,Value,Comment\n1,float,TableVersion,0.557,\n"},
        {"Prologue.csv", "Num,Image,BGM,StartID\n0,601,bgm_01,10000100\n"},
        {"Route.csv", "Num,Arr_Checkpoint\n1000,1100\n"},
        {"SourceList.csv",
         "Num,Image\n101,Thumbnail/mirel\n201,Profile/wall\n301,Achievement/ach\n401,History/hist\n601,Prologue/pro\n"},
    };
}

// The resources the story names, by path under assets/ (contents do not matter
// except for the fonts and the chat template).
inline StoryFiles StoryAssets() {
    StoryFiles files;
    for (const char* path : {"Thumbnail/mirel.png", "Profile/wall.png", "Achievement/ach.png", "History/hist.png",
                             "History/end.png", "Prologue/pro.png", "Images/pic.png", "Images/Knock01.png",
                             "Sounds/bgm_01.ogg", "Sounds/bgm_end.ogg", "Sounds/em_knock.ogg"}) {
        files[path] = "";
    }
    // The animation's name, Knock, equals the text of the Action node 10000104 in StoryTexts.
    files["Prefabs/UIViewController/UIViewport_Chat.json"] =
        R"({"Children": [{"Name": "Popup", "Components": [{"Type": "AnimationPopupUIController"},
           {"Type": "Animator", "Animations": [{"Name": "Knock", "Length": 1.5}]}]}]})";
    return files;
}

// Writes content/ and assets/ under root; the fonts are the project's own descriptors.
inline void WriteStory(const std::filesystem::path& root, const StoryFiles& content, const StoryFiles& assets,
                       const std::filesystem::path& projectAssets) {
    for (const auto& [name, text] : content) {
        // Made inside the loop, so an empty content map leaves no content folder; a folder that
        // already exists is accepted.
        std::filesystem::create_directories(root / "content");
        WriteText(root / "content" / name, text);
    }
    for (const auto& [name, text] : assets) {
        // Asset names contain folders, so the parent of each file has to exist before the write.
        std::filesystem::create_directories((root / "assets" / name).parent_path());
        WriteText(root / "assets" / name, text);
    }
    std::filesystem::create_directories(root / "assets" / "Fonts");
    // The iterator throws if projectAssets has no Fonts folder. Overwriting lets a second call use
    // the same root, but files of an earlier call that the new maps lack stay there.
    for (const auto& entry : std::filesystem::directory_iterator(projectAssets / "Fonts")) {
        std::filesystem::copy_file(entry.path(), root / "assets" / "Fonts" / entry.path().filename(),
                                   std::filesystem::copy_options::overwrite_existing);
    }
}

}  // namespace quorvel::tabletools::testing
