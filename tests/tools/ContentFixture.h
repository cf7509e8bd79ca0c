/*
 * Supplies a content folder as data, a map from file name to CSV text, together with a function
 * that writes such a map to disk. ValidContent builds a new map for each caller, so a test can
 * change or erase an entry and pass the result to WriteContent without touching other tests. The
 * folder written this way can then be given to the build command.
 */
#pragma once
// A small, valid content folder with a source for every table: four story nodes that
// use every node field, and one or two rows for each other table, all referring to
// each other correctly. Tests break one file at a time.

#include <filesystem>
#include <map>
#include <string>

#include "tests/tools/TempFolder.h"

namespace quorvel::tabletools::testing {

using ContentFiles = std::map<std::string, std::string>;

// The rows point at each other by number, so a change needs its counterpart: route 800 lists
// checkpoint 700, whose ID is node 100, and death 400 takes its subtitle from text 401. Some cells
// matter for their form: doubled quotes, a comma or a line break inside quotes, the list "930 931"
// and the empty list of route 801. Tests also rely on row counts, such as 2 routes, 4 nodes and 26
// texts.
inline ContentFiles ValidContent() {
    return {
        {"ChatData.csv",
         "Num,NodePosition,NodeType,Thumbnail,Name,Sel01_NextIndex_Suc,Sel01_NextIndex_Fail,Sel02_NextIndex_Suc,"
         "Sel02_NextIndex_Fail,Delay,Parameter01,Command01,Value01,Parameter02,Command02,Value02,Parameter03,"
         "Command03,Value03,Parameter04,Command04,Value04\n"
         "100,Left,Monologue,mirel,900,101,101,0,0,1.5,None,None,,None,None,,None,None,,None,None,\n"
         "101,Right,Selection,,0,102,102,103,103,0.1,Mirel,Bigger,10,Ostrin,Add,-2,None,None,,None,None,\n"
         "102,Left,Blank,,0,103,103,0,0,0,None,None,,None,None,,None,None,,None,None,\n"
         "103,Left,Artifact,,0,0,0,0,0,2,Death,Show,400,Dream,Show,500,End,Show,600,5,7,\"line \"\"one\"\"\n"
         "line two\"\n"},
        {"Achievements.csv", "Num,Image_Code,Code_Android,RelatedDataID\n200,1,CgkIach_01,201\n"},
        {"Characters.csv", "Num,Name,Thumbnail,Background\n1,901,1,2\n2,902,2,1\n"},
        {"Checkpoint.csv", "Num,ID,Stat_Ostrin,Stat_Tobin,Stat_Mirel,Stat_Veyla\n700,100,1,2,3,-4\n"},
        {"Credit.csv", "Num,Type_Node,Content\n0,0,Writer\n1,1,\"Mirel \"\"M\"\" Doe, Jr.\"\n"},
        {"Death.csv", "Num,Subtitle,ResetIndex\n400,401,100\n"},
        {"Dream.csv", "Num,Image,Subtitle,ResetIndex\n500,1,501,101\n"},
        {"End.csv", "Num,Image,Subtitle,BGM\n600,end_a,601,bgm_end\n"},
        {"History.csv", "Num,Image_Code,RelatedDataID\n300,2,301\n"},
        {"Informations.csv", "Num,Content,Type,Image\n1,910,0,2\n2,911,1,0\n"},
        {"LobbyDialog.csv", "Num,Title,Subtitle\n1,920,921\n"},
        {"Notification.csv", "Num,Image,Content\n1,0,930 931\n2,0,932\n"},
        {"PR.csv", "Num,Type,Key,Value,Comment\n1,float,TableVersion,0.557,\n"},
        {"Prologue.csv", "Num,Image,BGM,StartID\n1,1,bgm_day1,100\n"},
        {"Route.csv", "Num,Arr_Checkpoint\n800,700\n801,\n"},
        {"SourceList.csv", "Num,Image\n1,Pictures/one\n2,\"Pictures/two, wide\"\n"},
        {"Multilingual.csv",
         "id,Eng,Jpn\n"
         "100,\"Hello, Saffa.\",こんにちは\n"
         "101,Choose,\n"
         "103,\"The door \"\"opens\"\".\",扉が開く\n"
         "200,First step,\n201,You began,\n300,Archive,\n301,Old records,\n"
         "400,Fallen,\n401,You fell,\n500,Dream one,\n501,Water everywhere,\n"
         "600,Ending A,\n601,It ends,\n700,Checkpoint one,\n800,Route one,\n801,Route two,\n"
         "900,Mirel,ミレル\n901,Mirel,\n902,Ostrin,\n910,Likes tea,\n911,Secret,\n"
         "920,Day 1,\n921,Arrival,\n930,Someone died,\n931,A loss,\n932,The end came,\n"},
    };
}

// create_directories makes missing parents and accepts a folder that exists. Files already there
// under names outside the map stay, so a test for a missing source needs a fresh folder.
inline void WriteContent(const std::filesystem::path& folder, const ContentFiles& files) {
    std::filesystem::create_directories(folder);
    for (const auto& [name, text] : files) WriteText(folder / name, text);
}

}  // namespace quorvel::tabletools::testing
